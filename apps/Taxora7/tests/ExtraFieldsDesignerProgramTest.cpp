// The extra-fields designer as an adviser meets it: from the program's own start-up, the
// companies window's design button on its empty window; a field, a label and a frame added with
// the tool buttons and dropped on the first tab, moved, aligned and resized, the design accepted:
// the table has the column, the layout is stored and the tab shows it after reopening; a field
// renamed in a second design keeps its data; deleting a field on the surface keeps it, from the
// structure tree drops it. A read-only level has no design button.

#include "AdviserSteps.h"
#include "ProcesPython.h"
#include "ProgramTestSupport.h"

#include "DbConnection.h"
#include "ExtraFieldStructure.h"
#include "ExtraFieldTabs.h"
#include "M72.BD.h"
#include "M72.CampsExtra.Dialegs.h"
#include "M72.CampsExtra.Frame.h"
#include "M72.Defs.Configuracions.h"
#include "M72.Defs.Constants.Escriptori.h"
#include "M72.Defs.DretsAcces.h"
#include "ExtraFieldDesignRules.h"
#include "M72.Finestres.ConstructorExpressions.h"
#include "M72.ConstructorExpressions.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "TX.Finestres.Empreses.h"
#include "TaxMainWindow.h"

#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QProcess>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

constexpr int cOperacioEmpreses = 10102;

void Envia(QWidget* parWidget, QEvent::Type parTipus, QPoint parGlobal, Qt::KeyboardModifiers parTecles = {})
{
    QMouseEvent event(parTipus, parWidget->mapFromGlobal(parGlobal), parGlobal,
                      parTipus == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      parTipus == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, parTecles);
    QApplication::sendEvent(parWidget, &event);
}

class ExtraFieldsDesignerProgramTest : public PassesAssessor {
protected:
    void SetUp() override
    {
        PassesAssessor::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
        ASSERT_NO_FATAL_FAILURE(TornaCampsExtraInicials());
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO = 1"));
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE) VALUES (1, 'TALLERES ARGA SL')"));
    }
    void TearDown() override
    {
        PassesAssessor::TearDown();
        // The supervisor back, as the next test expects him.
        TornaSupervisor();
    }
    tM72DadesDeThread& Context() { return *Glob().ThreadPrincipal; }

    // The companies' extra fields as the company had them before the first test: a design an
    // earlier test accepted is undone through the program's own cycle (the columns it added
    // dropped, the layout stored again), so that no test depends on another's.
    void TornaCampsExtraInicials()
    {
        static QDomDocument inicial;
        const int numTaula = Context().QuinaTaulaEs(QStringLiteral("TXEMP"));
        ASSERT_GE(numTaula, 0);
        tM72cExtraControls* model = Context().Taules.at(numTaula).cExtraControls.get();
        ASSERT_NE(model, nullptr);
        if (inicial.isNull()) {
            model->GravaADocXML(inicial);
            return;
        }
        QDomDocument actual;
        model->GravaADocXML(actual);
        if (actual.toByteArray() == inicial.toByteArray())
            return;
        const tM72cExtraEstructura abans = model->EstructuraBD;
        ASSERT_TRUE(model->CarregaDeDocXML(inicial));
        bool canviPredefinits = false, canviEstructura = false;
        ASSERT_TRUE(GravaEstructuraCampsExtra(QStringLiteral("TXEMP"), false, *model, abans, canviPredefinits,
                                              canviEstructura, &Context()));
    }

    // The design button of the empty window clicked: the surface and its dialogs.
    TM72cExtraFrameDisseny* ObreDisseny(TTXEMPMF* parFinestra)
    {
        parFinestra->PosaTotEnBlanc();
        parFinestra->RefrescaBotonsSegonsPosicio();
        EXPECT_TRUE(parFinestra->BotoConfig->isEnabled());
        Clica(parFinestra->BotoConfig);
        QApplication::processEvents();
        auto* disseny = qobject_cast<TM72cExtraFrameDisseny*>(parFinestra->CExtraFrameDisseny());
        EXPECT_NE(disseny, nullptr);
        if (disseny)
            EXPECT_NE(disseny->FinestraObjectes, nullptr);
        return disseny;
    }
    // A tool button pressed and its new object dropped on the active tab at parPosicio.
    QWidget* Afegeix(TM72cExtraFrameDisseny* parDisseny, QToolButton* parEina, QPoint parPosicio)
    {
        Clica(parEina);
        auto* estructura = parDisseny->FinestraObjectes->DlgEstructura;
        EXPECT_TRUE(estructura->Arrossegant());
        QScrollArea* scroll = parDisseny->ScrollBoxActiu();
        const QPoint desti = scroll->viewport()->mapToGlobal(parPosicio);
        QWidget* vista = estructura->TreeView->viewport();
        Envia(vista, QEvent::MouseMove, desti);
        Envia(vista, QEvent::MouseButtonRelease, desti);
        const QList<QWidget*> seleccio = parDisseny->ControlsSeleccionats();
        return seleccio.size() == 1 ? seleccio.first() : nullptr;
    }
    void Arrossega(QWidget* parControl, QPoint parDesplacament, Qt::KeyboardModifiers parTecles = {})
    {
        const QPoint inici = parControl->mapToGlobal(QPoint(4, 4));
        Envia(parControl, QEvent::MouseButtonPress, inici, parTecles);
        Envia(parControl, QEvent::MouseMove, inici + parDesplacament, parTecles);
        Envia(parControl, QEvent::MouseButtonRelease, inici + parDesplacament, parTecles);
    }
    void Accepta(TM72cExtraFrameDisseny* parDisseny, TTXEMPMF* parFinestra)
    {
        Clica(parDisseny->FinestraObjectes->BotoINT);
        QApplication::processEvents();
        EXPECT_EQ(parFinestra->CExtraFrameDisseny(), nullptr);
    }
    bool ExisteixColumna(const QString& parColumna)
    {
        try {
            Connexio().Open(QStringLiteral("SELECT ") + parColumna + QStringLiteral(" FROM TXEMP WHERE E_NUMERO = 1"));
            return true;
        } catch (const EM72Error&) {
            return false;
        }
    }
    QByteArray Document()
    {
        QByteArray bytes;
        CarregaStreamConfiguracio(tM72tc_Si_Empresa, QStringLiteral("CEXTRA_TXEMP"), QString(), &Context(), bytes);
        return bytes;
    }
};

TEST_F(ExtraFieldsDesignerProgramTest, AFieldALabelAndAFrameDesignedOnTheCompaniesWindow)
{
    TTXEMPMF* finestra = ObreEmpreses();
    ASSERT_NE(finestra, nullptr);
    TM72cExtraFrameDisseny* disseny = ObreDisseny(finestra);
    ASSERT_NE(disseny, nullptr);
    ASSERT_TRUE(disseny->isVisible());
    EXPECT_TRUE(disseny->FinestraObjectes->isVisible());
    const QString nom = TextPrograma(3757) + QStringLiteral("1");

    QWidget* camp = Afegeix(disseny, disseny->BotoCamp, QPoint(150, 40));
    ASSERT_NE(camp, nullptr);
    EXPECT_EQ(camp->objectName(), QStringLiteral("CAMPO_EXTRA_") + nom);
    QWidget* etiqueta = Afegeix(disseny, disseny->BotoEtiqueta, QPoint(20, 42));
    ASSERT_NE(qobject_cast<QLabel*>(etiqueta), nullptr);
    QWidget* marc = Afegeix(disseny, disseny->BotoMarc, QPoint(400, 20));
    ASSERT_NE(qobject_cast<tM72MarcCampsExtra*>(marc), nullptr);
    EXPECT_EQ(marc->size(), QSize(65, 65));

    // Moved; a second label aligned under the first (labels align to the first selected label);
    // the frame resized from its corner handle.
    Arrossega(camp, QPoint(30, 12));
    EXPECT_EQ(camp->pos(), QPoint(180, 52));
    QWidget* etiqueta2 = Afegeix(disseny, disseny->BotoEtiqueta, QPoint(35, 90));
    ASSERT_NE(qobject_cast<QLabel*>(etiqueta2), nullptr);
    Arrossega(etiqueta, QPoint(0, 0));
    Arrossega(etiqueta2, QPoint(0, 0), Qt::ShiftModifier);
    ASSERT_EQ(disseny->ComptaObjectesSeleccionats(true), 2);
    disseny->PopupMenuPopup();
    ASSERT_TRUE(disseny->AlineamentHoritzontal1->isEnabled());
    disseny->AlineamentHoritzontal1->trigger();
    EXPECT_EQ(etiqueta2->x(), etiqueta->x());
    EXPECT_EQ(etiqueta2->y(), 90);
    Arrossega(marc, QPoint(0, 0));
    tNodeMarcatge* cantonada = nullptr;
    for (const auto& node : disseny->NodesMarcatge())
        if (node && node->Objecte() == marc && node->TipusResize == 4)
            cantonada = node;
    ASSERT_NE(cantonada, nullptr);
    const QPoint inici = cantonada->mapToGlobal(QPoint(2, 2));
    Envia(cantonada, QEvent::MouseButtonPress, inici);
    Envia(cantonada, QEvent::MouseMove, inici + QPoint(100, 60));
    Envia(cantonada, QEvent::MouseButtonRelease, inici + QPoint(100, 60));
    EXPECT_EQ(marc->size(), QSize(165, 125));
    CapturaFinestra(finestra, QStringLiteral("DisenoCamposExtra"));
    CapturaFinestra(disseny->FinestraObjectes, QStringLiteral("DisenoCamposExtra_Dialogos"));
    // The dialogs window, with its buttons, fits the screen.
    const QRect pantalla = disseny->FinestraObjectes->screen()->availableGeometry();
    EXPECT_LE(disseny->FinestraObjectes->frameGeometry().bottom(), pantalla.bottom())
        << "the dialogs window at " << disseny->FinestraObjectes->frameGeometry().y() << ", "
        << disseny->FinestraObjectes->frameGeometry().height() << " px high, passes the screen's "
        << pantalla.height() << " px";

    Accepta(disseny, finestra);
    EXPECT_TRUE(ExisteixColumna(nom)) << "the table altered";
    const QByteArray document = Document();
    EXPECT_TRUE(document.contains(nom.toUtf8()));
    EXPECT_TRUE(document.contains("<marco>"));

    // Reopened, the first extra tab shows them.
    finestra->close();
    QApplication::processEvents();
    finestra = ObreEmpreses();
    ASSERT_NE(finestra, nullptr);
    QWidget* pestanya = finestra->findChild<QWidget*>(QStringLiteral("Extra_1"));
    ASSERT_NE(pestanya, nullptr);
    QWidget* mostrat = pestanya->findChild<QWidget*>(QStringLiteral("CAMPO_EXTRA_") + nom);
    ASSERT_NE(mostrat, nullptr);
    EXPECT_EQ(mostrat->pos(), QPoint(180, 52));
    EXPECT_NE(pestanya->findChild<tM72MarcCampsExtra*>(), nullptr);
    EXPECT_NE(pestanya->findChild<QLabel*>(), nullptr);
    finestra->CanviaPestanya(finestra->PageControl->indexOf(pestanya));
    QApplication::processEvents();
    CapturaFinestra(finestra, QStringLiteral("CamposExtraEmpresa"));

    // A second design: the field renamed keeps its data.
    Connexio().ExecSQL(QStringLiteral("UPDATE TXEMP SET ") + nom + QStringLiteral(" = 'ARCHIVO 7' WHERE E_NUMERO = 1"));
    finestra->CanviaPestanya(finestra->PageControl->indexOf(finestra->Mant));
    disseny = ObreDisseny(finestra);
    ASSERT_NE(disseny, nullptr);
    QWidget* campDisseny = ContenidorScrollBox(disseny->ScrollBoxActiu())->findChild<QWidget*>(QStringLiteral("CAMPO_EXTRA_") + nom);
    ASSERT_NE(campDisseny, nullptr);
    Arrossega(campDisseny, QPoint(0, 0));
    auto* propietats = disseny->FinestraObjectes->DlgPropietats;
    ASSERT_NE(propietats->Editor(QStringLiteral("camp")), nullptr);
    EscriuA(propietats->Editor(QStringLiteral("camp")), QStringLiteral("ARCHIVO"));
    Prem(Qt::Key_Return);
    EXPECT_EQ(campDisseny->objectName(), QStringLiteral("CAMPO_EXTRA_ARCHIVO"));
    CapturaFinestra(disseny->FinestraObjectes, QStringLiteral("DisenoCamposExtra_Propiedades"));
    Accepta(disseny, finestra);
    EXPECT_FALSE(ExisteixColumna(nom));
    ASSERT_TRUE(ExisteixColumna(QStringLiteral("ARCHIVO")));
    auto q = Connexio().Open(QStringLiteral("SELECT ARCHIVO FROM TXEMP WHERE E_NUMERO = 1"));
    ASSERT_TRUE(q->Next());
    EXPECT_EQ(q->Value(0).toString().trimmed(), QStringLiteral("ARCHIVO 7"));

    // Delete on the surface takes it off the tab and keeps the field; from the tree it goes.
    disseny = ObreDisseny(finestra);
    ASSERT_NE(disseny, nullptr);
    campDisseny = ContenidorScrollBox(disseny->ScrollBoxActiu())->findChild<QWidget*>(QStringLiteral("CAMPO_EXTRA_ARCHIVO"));
    ASSERT_NE(campDisseny, nullptr);
    Arrossega(campDisseny, QPoint(0, 0));
    QTest::keyClick(disseny->fPageControl, Qt::Key_Delete);
    EXPECT_EQ(ContenidorScrollBox(disseny->ScrollBoxActiu())->findChild<QWidget*>(QStringLiteral("CAMPO_EXTRA_ARCHIVO")),
              nullptr);
    QStringList noms;
    for (const auto& definicio : disseny->cExtraControls->EstructuraBD)
        noms << definicio.NomCamp;
    // The table's own observations column is an extra field too.
    EXPECT_EQ(noms, (QStringList{QStringLiteral("OBSERVACIO"), QStringLiteral("ARCHIVO")}));
    auto* arbre = disseny->FinestraObjectes->DlgEstructura->TreeView;
    QTreeWidgetItem* camps = arbre->topLevelItem(2);
    ASSERT_EQ(camps->childCount(), 2);
    EXPECT_EQ(camps->child(1)->text(0), QStringLiteral("ARCHIVO")) << "still listed, now on no tab";
    Accepta(disseny, finestra);
    EXPECT_TRUE(ExisteixColumna(QStringLiteral("ARCHIVO"))) << "a field off its tab stays";

    disseny = ObreDisseny(finestra);
    ASSERT_NE(disseny, nullptr);
    arbre = disseny->FinestraObjectes->DlgEstructura->TreeView;
    camps = arbre->topLevelItem(2);
    ASSERT_EQ(camps->childCount(), 2);
    const QRect rect = arbre->visualItemRect(camps->child(1));
    QTest::mouseClick(arbre->viewport(), Qt::LeftButton, {}, rect.center());
    {
        Caixes caixes({mr::Yes});
        QTest::keyClick(arbre, Qt::Key_Delete);
    }
    ASSERT_EQ(camps->childCount(), 1);
    EXPECT_EQ(camps->child(0)->text(0), QStringLiteral("OBSERVACIO"));
    ASSERT_EQ(disseny->cExtraControls->EstructuraBD.size(), 1);
    EXPECT_EQ(disseny->cExtraControls->EstructuraBD.at(0).NomCamp, QStringLiteral("OBSERVACIO"));
    Accepta(disseny, finestra);
    EXPECT_FALSE(ExisteixColumna(QStringLiteral("ARCHIVO"))) << "dropped from the tree, dropped from the table";
    EXPECT_TRUE(ExisteixColumna(QStringLiteral("OBSERVACIO")));
}

TEST_F(ExtraFieldsDesignerProgramTest, ObjectsAddedWithTheDialogsWindowClosedAreNamedAndStored)
{
    TTXEMPMF* finestra = ObreEmpreses();
    ASSERT_NE(finestra, nullptr);
    TM72cExtraFrameDisseny* disseny = ObreDisseny(finestra);
    ASSERT_NE(disseny, nullptr);
    const QString nom = TextPrograma(3757) + QStringLiteral("1");
    // Each tool button pressed while the user has the dialogs window closed: it comes back with
    // the new object's node being dragged.
    disseny->FinestraObjectes->close();
    QApplication::processEvents();
    ASSERT_FALSE(disseny->FinestraObjectes->isVisible());
    QWidget* camp = Afegeix(disseny, disseny->BotoCamp, QPoint(150, 40));
    EXPECT_TRUE(disseny->FinestraObjectes->isVisible());
    ASSERT_NE(camp, nullptr);
    EXPECT_EQ(camp->objectName(), QStringLiteral("CAMPO_EXTRA_") + nom);
    disseny->FinestraObjectes->close();
    QApplication::processEvents();
    QWidget* etiqueta = Afegeix(disseny, disseny->BotoEtiqueta, QPoint(20, 42));
    ASSERT_NE(qobject_cast<QLabel*>(etiqueta), nullptr);
    const QString texte = static_cast<QLabel*>(etiqueta)->text();
    EXPECT_TRUE(texte.startsWith(TextPrograma(3754) + QStringLiteral(" "))) << texte.toStdString();
    Accepta(disseny, finestra);
    EXPECT_TRUE(ExisteixColumna(nom));

    // The stored layout: no field definition, field or label without its name.
    QDomDocument document;
    ASSERT_TRUE(static_cast<bool>(document.setContent(Document())));
    const auto textos = [&](const QString& parElement, const QString& parFill) {
        QStringList resultat;
        const QDomNodeList nodes = document.elementsByTagName(parElement);
        for (int i = 0; i < nodes.size(); ++i)
            resultat << nodes.at(i).firstChildElement(parFill).text();
        return resultat;
    };
    const QStringList definicions = textos(QStringLiteral("defcampo"), QStringLiteral("nombre"));
    const QStringList editors = textos(QStringLiteral("editor"), QStringLiteral("campo"));
    const QStringList etiquetes = textos(QStringLiteral("etiqueta"), QStringLiteral("texto"));
    EXPECT_TRUE(definicions.contains(nom)) << definicions.join('|').toStdString();
    EXPECT_EQ(editors, QStringList{nom});
    EXPECT_TRUE(etiquetes.contains(texte)) << etiquetes.join('|').toStdString();
    for (const QStringList* llista : {&definicions, &editors, &etiquetes})
        for (const QString& text : *llista)
            EXPECT_FALSE(text.trimmed().isEmpty()) << llista->join('|').toStdString();
}

// The property dialog of a new field: the dialogs window beside the companies window, the
// default value's search button opening the expression builder on the companies table with the
// SQL functions and a result of type C (the answer replaces the text, Enter applies it), and
// Ctrl+Insert in the value list putting an empty row before the current one.
TEST_F(ExtraFieldsDesignerProgramTest, TheDefaultValueSearchAndCtrlInsertInTheValueList)
{
    TTXEMPMF* finestra = ObreEmpreses();
    ASSERT_NE(finestra, nullptr);
    TM72cExtraFrameDisseny* disseny = ObreDisseny(finestra);
    ASSERT_NE(disseny, nullptr);
    TM72CampsExtraFinestraDlgContenidora* dialegs = disseny->FinestraObjectes;
    // Inside the main window: beside the companies window by the placement rule, from its place
    // in the windows' area read through the main window's client area, with the framework's
    // screen measures.
    auto* subfinestra = qobject_cast<QMdiSubWindow*>(finestra->parentWidget());
    ASSERT_NE(subfinestra, nullptr);
    QWidget* client = principal->centralWidget();
    ASSERT_NE(client, nullptr);
    tM72MesuresFinestraDialegs mesures;
    const QRect pantalla = dialegs->screen()->availableGeometry();
    mesures.AmpladaPantalla = pantalla.x() + pantalla.width();
    mesures.MargeSuperiorMDI = DonaAlcadaCapcalera();
    mesures.DesplacamentSuperiorMDI = DonaMargeSuperiorMDI();
    mesures.AlcadaUtilMDI = DonaAlcadaClientMDI();
    mesures.AmpladaPanellLateral = DonaAmpladaPanellLateral();
    mesures.TopClientPrincipal = client->mapToGlobal(QPoint(0, 0)).y();
    const QRect host(client->mapToGlobal(subfinestra->geometry().topLeft()), subfinestra->size());
    // The rule places the window's frame; it is as tall as its host unless that would pass the
    // screen's bottom.
    const QRect regla = LlocFinestraDialegsCampsExtra(false, host, 330, mesures);
    EXPECT_EQ(dialegs->frameGeometry().topLeft(), regla.topLeft());
    EXPECT_EQ(dialegs->width(), regla.width());
    EXPECT_EQ(dialegs->height(), qMin(subfinestra->height(), dialegs->height() + pantalla.bottom() - dialegs->frameGeometry().bottom()));
    EXPECT_LE(dialegs->frameGeometry().bottom(), pantalla.bottom());

    QWidget* camp = Afegeix(disseny, disseny->BotoCamp, QPoint(150, 40));
    ASSERT_NE(camp, nullptr);
    const QString nom = camp->objectName().mid(QStringLiteral("CAMPO_EXTRA_").size());
    auto* propietats = dialegs->DlgPropietats;
    tM72CampsExtraEditorPropietats* predefinit = propietats->Editor(QStringLiteral("predefinit"));
    ASSERT_NE(predefinit, nullptr);
    ASSERT_NE(propietats->BotoBuscaPredefinit, nullptr);
    EXPECT_TRUE(propietats->BotoBuscaPredefinit->isVisible());
    EscriuA(predefinit, QStringLiteral("'X'"));
    QString tipus, taules, expressio;
    bool funcionsSQL = false;
    RespostaModal<TM72ConstructorExpressionsF> constructor([&](TM72ConstructorExpressionsF* parConstructor) {
        tipus = parConstructor->Logica().TipusResultat;
        taules = parConstructor->Logica().Opcions.fBuscaValorOpcio(cCETablas).toString();
        funcionsSQL = parConstructor->Logica().Opcions.ExisteixOpcio(cCEFuncionesSQL);
        expressio = parConstructor->TextExpressio();
        CapturaFinestra(parConstructor, QStringLiteral("DisenoCamposExtra_Predefinido"));
        parConstructor->PosaTextExpressio(QStringLiteral("'MADRID'"));
        parConstructor->BotoINTClick();
    });
    Clica(propietats->BotoBuscaPredefinit);
    ASSERT_TRUE(constructor.Respost());
    EXPECT_EQ(tipus, QStringLiteral("C"));
    EXPECT_EQ(taules, QStringLiteral("TXEMP"));
    EXPECT_TRUE(funcionsSQL);
    EXPECT_EQ(expressio, QStringLiteral("'X'")) << "the builder starts from the editor's text";
    EXPECT_EQ(predefinit->text(), QStringLiteral("'MADRID'"));
    EXPECT_EQ(predefinit->selectedText(), QStringLiteral("'MADRID'"));
    // The answer is applied as it comes.
    const auto definicio = [&]() -> const tM72cExtraEstructuraCamp* {
        for (const tM72cExtraEstructuraCamp& c : disseny->cExtraControls->EstructuraBD)
            if (c.NomCamp == nom)
                return &c;
        return nullptr;
    };
    ASSERT_NE(definicio(), nullptr);
    EXPECT_EQ(definicio()->Predefinit, QStringLiteral("'MADRID'"));

    // The value list: Ctrl+Insert on an empty row adds none; on a row, an empty one before it
    // with its value cell being edited; one left empty goes when the cursor leaves it.
    QTableWidget* reixa = propietats->ReixaValors;
    ASSERT_NE(reixa, nullptr);
    dialegs->activateWindow();
    QCoreApplication::processEvents();
    // The grid's in-place editor while a cell is edited.
    const auto editorCela = [&]() -> QLineEdit* {
        for (QLineEdit* e : reixa->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    };
    const auto escriuCela = [&](int parFila, int parColumna, const QString& parText) {
        reixa->setFocus();
        reixa->setCurrentCell(parFila, parColumna);
        reixa->editItem(reixa->item(parFila, parColumna));
        QCoreApplication::processEvents();
        QLineEdit* editor = editorCela();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, parText);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    };
    const QString sep(cM72SeparadorValorText), fi(cM72FinalEntradaValors);
    const auto valors = [&] { return dynamic_cast<tM72cExtraControlEdit*>(propietats->fObj)->Valors; };
    ASSERT_NE(dynamic_cast<tM72cExtraControlEdit*>(propietats->fObj), nullptr);
    reixa->setFocus();
    reixa->setCurrentCell(0, 0);
    QTest::keyClick(reixa, Qt::Key_Insert, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(reixa->rowCount(), 1) << "an empty row takes no row before it";
    ASSERT_NO_FATAL_FAILURE(escriuCela(0, 0, QStringLiteral("M")));
    ASSERT_NO_FATAL_FAILURE(escriuCela(0, 1, QStringLiteral("Madrid")));
    ASSERT_EQ(reixa->rowCount(), 2);
    reixa->setFocus();
    reixa->setCurrentCell(0, 1);
    QTest::keyClick(reixa, Qt::Key_Insert, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(reixa->rowCount(), 3);
    EXPECT_EQ(reixa->currentRow(), 0);
    EXPECT_EQ(reixa->currentColumn(), 0);
    QLineEdit* editor = editorCela();
    ASSERT_NE(editor, nullptr) << "its value cell is edited";
    QTest::keyClicks(editor, QStringLiteral("B"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(escriuCela(0, 1, QStringLiteral("Barcelona")));
    EXPECT_EQ(valors(), "B" + sep + "Barcelona" + fi + "M" + sep + "Madrid" + fi);
    CapturaFinestra(dialegs, QStringLiteral("DisenoCamposExtra_Valores"));
    reixa->setFocus();
    reixa->setCurrentCell(1, 0);
    QTest::keyClick(reixa, Qt::Key_Insert, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(reixa->rowCount(), 4);
    if (QLineEdit* celda = editorCela())
        QTest::keyClick(celda, Qt::Key_Escape);
    reixa->setCurrentCell(0, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(reixa->rowCount(), 3) << "the empty row inserted and left goes";
    EXPECT_EQ(reixa->item(1, 0)->text(), QStringLiteral("M"));
    EXPECT_EQ(valors(), "B" + sep + "Barcelona" + fi + "M" + sep + "Madrid" + fi);

    Accepta(disseny, finestra);
    EXPECT_TRUE(ExisteixColumna(nom));
    const QByteArray document = Document();
    EXPECT_TRUE(document.contains("MADRID")) << document.constData();
    EXPECT_TRUE(document.contains("Barcelona")) << document.constData();
}

// A configuration file whose layout places a field its structure lacks (a field dropped from
// the file by hand): imported from the designer, the tab keeps no object bound to no field and
// the stored layout holds none.
TEST_F(ExtraFieldsDesignerProgramTest, AnImportedLayoutNamingAMissingFieldLeavesNoObjectForIt)
{
    TTXEMPMF* finestra = ObreEmpreses();
    ASSERT_NE(finestra, nullptr);
    TM72cExtraFrameDisseny* disseny = ObreDisseny(finestra);
    ASSERT_NE(disseny, nullptr);
    QWidget* primer = Afegeix(disseny, disseny->BotoCamp, QPoint(150, 40));
    ASSERT_NE(primer, nullptr);
    QWidget* altre = Afegeix(disseny, disseny->BotoCamp, QPoint(150, 80));
    ASSERT_NE(altre, nullptr);
    const QString nom = primer->objectName().mid(QStringLiteral("CAMPO_EXTRA_").size());
    const QString segon = altre->objectName().mid(QStringLiteral("CAMPO_EXTRA_").size());
    ASSERT_NE(nom, segon);
    QTemporaryDir carpeta;
    const QString fitxer = carpeta.filePath(QStringLiteral("campos.xml"));
    const auto triaFitxer = [&](const QString& parFitxer) {
        ResponModal("QFileDialog", [parFitxer](QWidget* parModal) {
            auto* dialeg = qobject_cast<QFileDialog*>(parModal);
            ASSERT_NE(dialeg, nullptr);
            dialeg->setDirectory(QFileInfo(parFitxer).path());
            auto* nomFitxer = dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nomFitxer, nullptr);
            nomFitxer->setText(QFileInfo(parFitxer).fileName());
            static_cast<QDialog*>(dialeg)->accept();
        });
    };
    triaFitxer(fitxer);
    Clica(disseny->FinestraObjectes->BotoExportar);
    QFile exportat(fitxer);
    ASSERT_TRUE(exportat.open(QIODevice::ReadOnly)) << "nothing exported";
    QDomDocument xml;
    ASSERT_TRUE(static_cast<bool>(xml.setContent(exportat.readAll())));
    exportat.close();
    // The second field's definition taken out; its editor stays on the tab.
    const QDomNodeList definicions = xml.elementsByTagName(QStringLiteral("defcampo"));
    bool tret = false;
    for (int i = 0; i < definicions.size() && !tret; ++i)
        if (definicions.at(i).firstChildElement(QStringLiteral("nombre")).text() == segon) {
            definicions.at(i).parentNode().removeChild(definicions.at(i));
            tret = true;
        }
    ASSERT_TRUE(tret) << xml.toString().toStdString();
    const QString retocat = carpeta.filePath(QStringLiteral("retocado.xml"));
    QFile sortida(retocat);
    ASSERT_TRUE(sortida.open(QIODevice::WriteOnly));
    sortida.write(xml.toByteArray());
    sortida.close();

    triaFitxer(retocat);
    Clica(disseny->FinestraObjectes->BotoImportar);
    QWidget* contingut = ContenidorScrollBox(disseny->ScrollBoxActiu());
    EXPECT_NE(contingut->findChild<QWidget*>(QStringLiteral("CAMPO_EXTRA_") + nom), nullptr);
    EXPECT_EQ(contingut->findChild<QWidget*>(QStringLiteral("CAMPO_EXTRA_") + segon), nullptr);
    EXPECT_EQ(contingut->findChild<QWidget*>(QStringLiteral("CAMPO_EXTRA_")), nullptr) << "no control of no field";
    const tM72cExtraControlScrollbox& pestanya = disseny->cExtraControls->Pestanya(0);
    for (int i = 0; i < pestanya.ControlCount(); ++i)
        if (auto* enllacat = dynamic_cast<const tM72cExtraControlEnllacataCamp*>(&pestanya.Control(i)))
            EXPECT_FALSE(enllacat->Camp.isEmpty()) << "object " << i << " bound to no field";
    auto* arbre = disseny->FinestraObjectes->DlgEstructura->TreeView;
    ASSERT_NE(arbre->topLevelItem(0), nullptr);
    Accepta(disseny, finestra);
    EXPECT_TRUE(ExisteixColumna(nom));
    EXPECT_FALSE(ExisteixColumna(segon));
    QDomDocument guardat;
    ASSERT_TRUE(static_cast<bool>(guardat.setContent(Document())));
    const QDomNodeList editors = guardat.elementsByTagName(QStringLiteral("editor"));
    QStringList camps;
    for (int i = 0; i < editors.size(); ++i)
        camps << editors.at(i).firstChildElement(QStringLiteral("campo")).text();
    EXPECT_TRUE(camps.contains(nom)) << camps.join(u',').toStdString();
    EXPECT_FALSE(camps.contains(segon)) << camps.join(u',').toStdString();
    EXPECT_FALSE(camps.contains(QString())) << "an editor of no field stored";
}

// The export named into a folder that does not exist: the user is told which file could not be
// created and the save dialog comes back; the name then given in a real folder is written, and
// Python's ElementTree reads it as the configuration file.
TEST_F(ExtraFieldsDesignerProgramTest, AnExportFileThatCannotBeCreatedIsToldAndTheDialogComesBack)
{
    TTXEMPMF* finestra = ObreEmpreses();
    ASSERT_NE(finestra, nullptr);
    TM72cExtraFrameDisseny* disseny = ObreDisseny(finestra);
    ASSERT_NE(disseny, nullptr);
    QWidget* camp = Afegeix(disseny, disseny->BotoCamp, QPoint(150, 40));
    ASSERT_NE(camp, nullptr);
    const QString nom = camp->objectName().mid(QStringLiteral("CAMPO_EXTRA_").size());
    // A label placed after the field.
    auto* etiqueta = qobject_cast<QLabel*>(Afegeix(disseny, disseny->BotoEtiqueta, QPoint(20, 42)));
    ASSERT_NE(etiqueta, nullptr);
    QTemporaryDir carpeta;
    const QString impossible = carpeta.filePath(QStringLiteral("no_existe/campos"));
    const QString bo = carpeta.filePath(QStringLiteral("campos"));
    const auto tria = [](QWidget* parModal, const QString& parCami) {
        auto* dialeg = qobject_cast<QFileDialog*>(parModal);
        ASSERT_NE(dialeg, nullptr);
        auto* nomFitxer = dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nomFitxer, nullptr);
        nomFitxer->setText(parCami);
        static_cast<QDialog*>(dialeg)->accept();
    };
    int dialegs = 0;
    Caixes caixes({mr::Ok});
    caixes.Captura = QStringLiteral("DisenoCamposExtra_ErrorExportar");
    ResponModal("QFileDialog", [&](QWidget* parPrimer) {
        ++dialegs;
        // The same dialog shown again once the message is answered.
        ResponModal("QFileDialog", [&](QWidget* parSegon) {
            ++dialegs;
            tria(parSegon, bo);
        });
        tria(parPrimer, impossible);
    });
    Clica(disseny->FinestraObjectes->BotoExportar);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialegs, 2);
    ASSERT_EQ(caixes.Textos.size(), 1);
    EXPECT_TRUE(caixes.Textos.first().startsWith(QStringLiteral("No se ha podido crear el archivo")))
        << caixes.Textos.first().toStdString();
    EXPECT_TRUE(caixes.Textos.first().contains(impossible + QStringLiteral(".XML"))) << caixes.Textos.first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(carpeta.filePath(QStringLiteral("no_existe"))));
    ASSERT_TRUE(QFile::exists(bo + QStringLiteral(".XML"))) << "the second name exported";
    // Read back by Python's ElementTree: the declared encoding, the root, version and table, the
    // structure, the label before the field on the first tab, the two empty tabs last.
    ProcesPython python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QStringLiteral(R"(
import sys, xml.etree.ElementTree as ET
raw = open(sys.argv[1], 'rb').read()
assert raw.startswith(b'<?xml version="1.0" encoding="ISO-8859-1"?>'), raw[:60]
root = ET.fromstring(raw)
print(root.tag, root.find('VERSION').text, root.find('nombre_tabla').text)
print(','.join(d.find('nombre').text + ':' + d.find('tipo').text for d in root.find('estructuraBD')))
for hoja in root.findall('hoja'):
    print(hoja.find('nombre').text, ' '.join(c.tag for c in hoja if c.tag != 'nombre'))
)"), bo + QStringLiteral(".XML")});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList linies = QString::fromLatin1(python.readAllStandardOutput()).trimmed().split(u'\n');
    ASSERT_EQ(linies.size(), 5) << linies.join(u'|').toStdString();
    EXPECT_EQ(linies.at(0), QStringLiteral("c_extra 000001 TXEMP"));
    EXPECT_TRUE(linies.at(1).endsWith(u',' + nom + QStringLiteral(":A"))) << linies.at(1).toStdString();
    // The first tab (it may hold what earlier designs stored): every label before the rest.
    const QString primera = linies.at(2);
    const qsizetype ultimaEtiqueta = primera.lastIndexOf(QStringLiteral(" etiqueta"));
    const qsizetype primerEditor = primera.indexOf(QStringLiteral(" editor"));
    ASSERT_GE(ultimaEtiqueta, 0) << primera.toStdString();
    ASSERT_GE(primerEditor, 0) << primera.toStdString();
    EXPECT_LT(ultimaEtiqueta, primerEditor) << primera.toStdString();
    EXPECT_EQ(linies.at(3).trimmed(), TextPrograma(3801)) << "empty tabs last";
    EXPECT_EQ(linies.at(4).trimmed(), TextPrograma(3801));
    Clica(disseny->FinestraObjectes->BotoESC);
    QApplication::processEvents();
}

TEST_F(ExtraFieldsDesignerProgramTest, AReadOnlyLevelHasTheDesignButtonOff)
{
    DefineixNivell(QStringLiteral("Empresas solo lectura"), {{cOperacioEmpreses, AcLectura}});
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(QStringLiteral("LUCIA"), QStringLiteral("lucia1"),
                                           QStringLiteral("Empresas solo lectura")));
    TTXEMPMF* finestra = ObreEmpreses();
    ASSERT_NE(finestra, nullptr);
    finestra->PosaTotEnBlanc();
    finestra->RefrescaBotonsSegonsPosicio();
    EXPECT_FALSE(finestra->BotoConfig->isEnabled());
    EXPECT_TRUE(bool(OnObreDissenyCampsExtra)) << "the program installed the designer";
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
