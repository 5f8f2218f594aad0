// The reports window on a test group, on the tax company of each engine: the grids read from
// the group and the stored documents, the mark, the hot keys, the jump between grids, the
// selected report's options shown in the window, and its run from the run button: F4 exports
// and FIN prints through the queue to a PDF printer, both read back with QtPdf.

#include "CapturaFinestres.h"
#include "DocumentStorage.h"
#include "EmpresaTXFixture.h"
#include "FakePrinterService.h"
#include "M72.Controls.InfoImpre.h"
#include "M72.Defs.CuaImpressio.h"
#include "ReportRender.h"
#include "ReportTestDocuments.h"
#include "Llistats.Motor.Document.h"
#include "M72.Defs.Missatges.h"
#include "M72.Controls.Idioma.Escriptori.h"
#include "M72.GLOB.h"
#include "M72.TrarF.h"
#include "M72.Finestres.Llista.h"
#include "M72.Finestres.Llistats.h"
#include "MainWindowReportGroups.h"
#include "StringGrid.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The runs of the window's test reports, by destination.
QList<tM72DestiLlista> gExecucions;

class tLlistatFinestraProva : public tM72LISRDef {
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override { return std::make_unique<tLlistatFinestraProva>(); }
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread*) override
    {
        tM72DialegDefObjecteFormulari titol;
        titol.Tipus = tM72DialegDefTipusObjecteTitol;
        titol.TexteLabelSenseTag = QStringLiteral("Listado de empresas");
        tM72DialegDefObjecteFormulari document;
        document.Tipus = tM72DialegDefTipusObjecteCalculNomLlistat;
        document.CalculNomInforme = QStringLiteral("LISEMPRESAS01");
        return {titol, document};
    }
    void ExecutaDocumentSenseOpEnPro(tM72DestiLlista& parDesti, tM72Opcions&, tLLImpressora*, QIODevice*,
                                     tM72ConnexioLlistat*, tLLCanvas*) const override
    {
        gExecucions << parDesti;
    }
};

// The companies' list for real.
class tLlistatEmpresesFinestraProva : public tLlistatFinestraProva {
public:
    using tLlistatFinestraProva::tLlistatFinestraProva;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override { return std::make_unique<tLlistatEmpresesFinestraProva>(); }
    void ExecutaDocumentSenseOpEnPro(tM72DestiLlista& parDesti, tM72Opcions& parOpcions, tLLImpressora* parImpressora,
                                     QIODevice* parStream, tM72ConnexioLlistat* parConnexio, tLLCanvas* parCanvas) const override
    {
        tM72LISRDef::ExecutaDocumentSenseOpEnPro(parDesti, parOpcions, parImpressora, parStream, parConnexio, parCanvas);
    }
};

// Two fixed reports (the second with a user format), one kind of user lists and one of charts.
class GrupFinestraProva : public tM72LlistDEFF {
public:
    tM72PropietatsGrupLlistes DefineixPropietatsGrupLlistes() const override
    {
        tM72PropietatsGrupLlistes p;
        p.NumTagMenu = 10106;
        p.NumTagProgramables = 47153;
        p.Color = 0x8B0000;
        p.TagMantenimentAssociat = 99430;
        return p;
    }
    tM72ArrayDefLlistesFixes DefineixArrayLlistesFixes() const override
    {
        tM72ArrayDefLlistesFixes fixes;
        for (int i = 0; i < 2; ++i)
            fixes << tM72DefLlistaFixa{[] { return std::make_unique<tLlistatFinestraProva>(); },
                                       QStringLiteral("tTXLWIN%1F").arg(i), 10032 + i, 0, i == 1 ? "U" : ""};
        fixes << tM72DefLlistaFixa{[] { return std::make_unique<tLlistatEmpresesFinestraProva>(); }, QStringLiteral("tTXLWIN2F"),
                                   10034, 0, ""};
        return fixes;
    }
    tM72ArrayDefLlistesUsuari DefineixArrayLlistesUsuari() const override
    {
        return {tM72DefLlistaUsuari{{}, QStringLiteral("WIN"), 47151, false}};
    }
    tM72ArrayDefGraficsUsuari DefineixArrayGraficsUsuari() const override { return {{QStringLiteral("WIN"), 47154}}; }
};

QStringList Columna(const tM72StringGrid* parReixa, int parCol)
{
    QStringList valors;
    for (int i = 0; i < parReixa->RowCount(); ++i)
        valors << parReixa->Cells(parCol, i);
    return valors;
}

class ReportsWindowTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!context->ConnexioComuLlistats())
            context->ObraBDComu();
        Esborra();
        const char* files[][4] = {{"TXLWIN0", "Mi formato", "", "PROVES"}, {"TX_PROG_LWIN", "Altas", "U", "PROVES"}};
        for (const auto& fila : files)
            context->ConnexioComuLlistats()->ExecSQL(
                QStringLiteral("INSERT INTO DOCUMENTOS (D_GRUPO,D_NOMBRE,D_ACCESO,D_USUARIO) VALUES (:G,:N,:A,:U)"),
                DbParams({{"G", fila[0]}, {"N", fila[1]}, {"A", fila[2]}, {"U", fila[3]}}));
    }
    void TearDown() override
    {
        if (TM72LLISTF* finestra = FinestraLlistats())
            delete finestra;
        if (context && context->ConnexioComuLlistats())
            Esborra();
    }
    void Esborra()
    {
        context->ConnexioComuLlistats()->ExecSQL(
            QStringLiteral("DELETE FROM DOCUMENTOS WHERE D_GRUPO LIKE 'TX_PROG_%WIN%' OR D_GRUPO LIKE 'TXLWIN%'"));
    }
};

TEST_P(ReportsWindowTest, ShowsTheGroupAndTheSelectedReportsOptionsAndPreviewsIt)
{
    // The main menu hands the group registered under its tag to the reports window.
    RegistraGrupLlistes(99410, [] { return std::make_unique<GrupFinestraProva>(); });
    const auto abans = OnObreGrupLlistes;
    OnObreGrupLlistes = ObreGrupLlistesRegistrat;
    EXPECT_FALSE(ObreGrupLlistesDelMenu(99411));
    EXPECT_TRUE(ObreGrupLlistesDelMenu(99410));
    OnObreGrupLlistes = abans;
    TM72LLISTF* finestra = FinestraLlistats();
    ASSERT_NE(finestra, nullptr);
    finestra->activateWindow();
    QApplication::processEvents();

    ASSERT_EQ(finestra->ReixaFixes->RowCount(), 3);
    EXPECT_TRUE(finestra->ReixaFixes->Cells(0, 0).startsWith(QStringLiteral("1 ")));
    EXPECT_TRUE(finestra->ReixaFixes->Cells(0, 1).startsWith(QStringLiteral("2 ")));
    EXPECT_EQ(Columna(finestra->ReixaFixes, 1), (QStringList{"*", "U", ""}));
    EXPECT_EQ(Columna(finestra->ReixaLProg, 1).mid(1), QStringList{"Altas"});
    EXPECT_EQ(Columna(finestra->ReixaLProg, 3), (QStringList{"1", ""}));
    EXPECT_EQ(finestra->ReixaGProg->RowCount(), 1);
    EXPECT_EQ(finestra->DonaReixaActiva(), finestra->ReixaFixes);
    CapturaFinestra(finestra, QStringLiteral("ventana_listados"));
    // The small buttons show their own pictures: no key cap is painted over them.
    for (tM72SpeedButton* boto : {finestra->BotoIdioma, finestra->BotoMarca, finestra->BotoPautat, finestra->BotoMembret}) {
        EXPECT_EQ(boto->TeclaPintada(), tCap) << boto->objectName().toStdString();
        EXPECT_NE(boto->TipusImatge(), tCap) << boto->objectName().toStdString();
        EXPECT_EQ(boto->size(), QSize(26, 24)) << boto->objectName().toStdString();
    }

    // The mark toggles "*" and "N" on a report with a stored format; the "U" row has no mark button.
    finestra->ActivaReixa(finestra->ReixaFixes, 0);
    finestra->RefrescaBotonsSegonsPosicio();
    ASSERT_TRUE(finestra->BotoMarca->isEnabled());
    finestra->BotoMarca->click();
    EXPECT_EQ(finestra->ReixaFixes->Cells(1, 0), "N");
    EXPECT_EQ(finestra->OpcionsBoto(finestra->BotoINT).fBuscaValorOpcio(QStringLiteral("{NoUsarFormatoModificado}")).toString(), "S");
    finestra->BotoMarca->click();
    EXPECT_EQ(finestra->ReixaFixes->Cells(1, 0), "*");
    EXPECT_TRUE(finestra->CalActivarBotoSUP());

    // The hot key "2" selects the second report; Down on the last report jumps to the user lists.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    EXPECT_EQ(finestra->ReixaFixes->Row(), 1);
    EXPECT_FALSE(finestra->BotoMarca->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(finestra->DonaReixaActiva(), finestra->ReixaLProg);
    EXPECT_EQ(finestra->ReixaLProg->Row(), 0);
    // The group row is no document: nothing to delete there.
    EXPECT_FALSE(finestra->CalActivarBotoSUP());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    EXPECT_EQ(finestra->DonaReixaActiva(), finestra->ReixaFixes);
    EXPECT_EQ(finestra->ReixaFixes->Row(), 0);

    // The selected report's options are shown in the window; Enter goes to the run button,
    // which then previews it.
    ASSERT_NE(finestra->DefinicioFinestraActual(), nullptr);
    EXPECT_EQ(NomDocumentDefinicio(*finestra->DefinicioFinestraActual()), "LISEMPRESAS01");
    EXPECT_FALSE(finestra->FinestraOpcions->isHidden());
    gExecucions.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(finestra->BotoINT->hasFocus());
    EXPECT_EQ(finestra->BotoINT->TipusImatge(), tBoto_INT_PantallaEnfocat);
    CapturaFinestra(finestra, QStringLiteral("ventana_listados_opciones"));
    finestra->BotoINT->click();
    EXPECT_EQ(gExecucions, QList<tM72DestiLlista>{tM72DestiLlistaPantalla});
    EXPECT_EQ(finestra->ReixaFixes->Row(), 0);
    EXPECT_EQ(Columna(finestra->ReixaFixes, 1), (QStringList{"*", "U", ""}));
}

QString TextPdfA4(const QString& parFitxer, int& parPlanes)
{
    QPdfDocument pdf;
    if (pdf.load(parFitxer) != QPdfDocument::Error::None)
        return {};
    parPlanes = pdf.pageCount();
    EXPECT_NEAR(pdf.pagePointSize(0).width(), 595.3, 1);
    EXPECT_NEAR(pdf.pagePointSize(0).height(), 841.9, 1);
    return pdf.getAllText(0).text();
}

// A fixed report listing TXEMP selected in the window: F4 with the run button focused exports
// it through the export dialog, FIN prints it through the queue to the panel's PDF printer.
TEST_P(ReportsWindowTest, F4FromTheRunButtonExportsAndFinPrintsTheShownReport)
{
    RegistraExportacionsRender();
    if (Compta(QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO BETWEEN 4411 AND 4412")) == 0) {
        CreaEmpresa(4411, DbParams({{QStringLiteral("E_NOMBRE"), QStringLiteral("Fusteria O'Neil SL")}}));
        CreaEmpresa(4412, DbParams({{QStringLiteral("E_NOMBRE"), QStringLiteral("Assessors Ana SA")}}));
    }
    QTemporaryDir carpeta;
    const QString exportat = carpeta.filePath(QStringLiteral("exportat.pdf"));
    const QString imprès = carpeta.filePath(QStringLiteral("impres.pdf"));
    tLLDialegsExportacio dialegs;
    int dialegsMostrats = 0;
    dialegs.TriaFitxer = [&](const QString&, const QString&, const QStringList&, bool) {
        ++dialegsMostrats;
        tLLRespostaDialegExportacio resposta;
        resposta.Acceptat = true;
        resposta.NomFitxer = exportat;
        return resposta;
    };
    dialegs.ConfirmaSubstituir = [](const QString&) { return true; };
    PosaDialegsExportacio(dialegs);
    const tM72HooksLlista abans = HooksLlista();
    {
        tM72CuaImpressio cua(nullptr, {});
        cua.Hooks.CopiaImpressora = CopiaImpressoraFalsa;
        tM72HooksLlista hooks;
        hooks.Cua = [&cua] { return &cua; };
        hooks.DonaLlistatMaster = [](const QString& parNom) {
            return parNom == QLatin1String("LISEMPRESAS01") ? DocumentEmpreses(QStringLiteral("E_NUMERO BETWEEN 4411 AND 4412"))
                                                            : QByteArray();
        };
        PosaHooksLlista(hooks);
        TM72LLISTF* finestra = MostraGrupLlistes(std::make_unique<GrupFinestraProva>());
        ASSERT_NE(finestra, nullptr);
        finestra->activateWindow();
        QApplication::processEvents();
        finestra->ActivaReixa(finestra->ReixaFixes, 2);
        ASSERT_NE(finestra->DefinicioFinestraActual(), nullptr);
        finestra->InfoImpre->Impressora().PosaFitxerPDF(imprès);
        // F4 on the grid is the maintenance; with the run button focused it exports.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(finestra->BotoINT->hasFocus());
        ASSERT_TRUE(finestra->BotoF4->isEnabled());
        EXPECT_EQ(finestra->BotoF4->TipusImatge(), tBoto_F4_Exportar);
        EXPECT_EQ(finestra->BotoFIN->TipusImatge(), tBoto_FIN_Impres);
        finestra->BotoF4->click();
        finestra->BotoFIN->click();
        while (cua.Count() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        delete finestra;
    }
    PosaHooksLlista(abans);
    PosaDialegsExportacio({});
    EXPECT_EQ(dialegsMostrats, 1);
    for (const QString& fitxer : {exportat, imprès}) {
        int planes = 0;
        const QString text = TextPdfA4(fitxer, planes);
        EXPECT_EQ(planes, 1) << fitxer.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Fusteria O'Neil SL"))) << fitxer.toStdString() << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Assessors Ana SA")));
    }
}

// A main window of menus only: the groups' items and the maintenance item, and the messages it gets.
class PrincipalProva : public QWidget {
public:
    PrincipalProva()
    {
        auto* barra = new QMenuBar(this);
        QMenu* llistats = barra->addMenu(QStringLiteral("Listados"));
        auto afegeix = [](QMenu* parMenu, int parTag, bool parVisible = true) {
            QAction* accio = parMenu->addAction(QStringLiteral("Item %1").arg(parTag));
            accio->setProperty("Tag", parTag);
            accio->setVisible(parVisible);
            return accio;
        };
        afegeix(llistats, 99409);
        llistats->addSeparator();
        Grup = afegeix(llistats, 10106);
        QPixmap dibuix(16, 16);
        dibuix.fill(Qt::darkBlue);
        Grup->setIcon(QIcon(dibuix));
        afegeix(llistats, 99407, false);
        Seguent = afegeix(llistats, 99408);
        Manteniment = afegeix(barra->addMenu(QStringLiteral("Empresas")), 99430);
    }
    bool event(QEvent* parEvent) override
    {
        if (parEvent->type() == tM72Missatge::Tipus())
            Missatges << static_cast<tM72Missatge*>(parEvent)->Numero();
        return QWidget::event(parEvent);
    }
    QAction* Grup;
    QAction* Seguent;
    QAction* Manteniment;
    QList<int> Missatges;
};

// The confirmation of the next delete answered with parResultat.
void ResponConfirmacio(int parResultat)
{
    ResponModal([parResultat](QWidget* parModal) { static_cast<QDialog*>(parModal)->done(parResultat); });
}

// The properties dialog answered with a name.
void ResponPropietats(const QString& parNom, const QString& parCaptura = QString())
{
    ResponModal("TM72TRARF", [parNom, parCaptura](QWidget* parModal) {
        auto* finestra = static_cast<TM72TRARF*>(parModal);
        auto* nom = finestra->findChild<QLineEdit*>(QStringLiteral("Nombre"));
        if (!nom) {
            ADD_FAILURE() << "no Nombre";
            finestra->BotoESC->click();
            return;
        }
        if (!parCaptura.isEmpty())
            CapturaFinestra(finestra, parCaptura);
        nom->setFocus();
        nom->selectAll();
        QTest::keyClicks(nom, parNom);
        finestra->BotoINT->click();
    });
}

class ReportsWindowCommandsTest : public ReportsWindowTest {
protected:
    void SetUp() override
    {
        ReportsWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The program's texts: the dialogs' choices and the questions come from them. The
        // company's context stays the main one.
        tM72DadesDeThread* principalActual = ThreadPrincipal();
        identitat = tM72Idioma::IdentitatPrograma();
        glob = std::make_unique<tM72GLOB>(QStringList{});
        PosaThreadPrincipal(principalActual);
        tM72Idioma::PosaIdentitatPrograma(identitat);
        InstallaTraduccioEscriptori();
        ASSERT_TRUE(glob->Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
        // The user list holds a document, which a new list copies.
        context->ConnexioComuLlistats()->ExecSQL(
            QStringLiteral("UPDATE DOCUMENTOS SET D_DOCUMENTO=:D WHERE D_GRUPO='TX_PROG_LWIN'"),
            DbParams({{"D", QString::fromUtf8(TexteDocumentDefinicio(tLLDocument()))}}));
        finestra = MostraGrupLlistes(std::make_unique<GrupFinestraProva>());
        ASSERT_NE(finestra, nullptr);
        finestra->activateWindow();
        QApplication::processEvents();
        // The menus are there from now on: the window reads them when it loads its group.
        abans = std::exchange(ConfiguracioContext().FormulariPrincipal, &principal);
        finestra->CarregaTitoliReixes(true);
    }
    void TearDown() override
    {
        ReportsWindowTest::TearDown();
        if (context && context->ConnexioComuLlistats() && context->ConnexioComuLlistats()->InTransaction())
            ADD_FAILURE() << "a transaction was left open on the documents' connection";
        ConfiguracioContext().FormulariPrincipal = abans;
        if (glob) {
            tM72DadesDeThread* principalActual = ThreadPrincipal();
            glob.reset();
            PosaThreadPrincipal(principalActual);
            tM72Idioma::PosaIdentitatPrograma(identitat);
        }
    }
    int Documents(const char* parGrup, const QString& parNom)
    {
        auto q = context->ConnexioComuLlistats()->Open(
            QStringLiteral("SELECT COUNT(*) FROM DOCUMENTOS WHERE D_GRUPO=:G AND D_NOMBRE=:N"),
            DbParams({{"G", parGrup}, {"N", parNom}}));
        return q->Next() ? q->Value(0).toInt() : -1;
    }
    std::unique_ptr<tM72GLOB> glob;
    tM72IdentitatPrograma identitat;
    PrincipalProva principal;
    QObject* abans = nullptr;
    TM72LLISTF* finestra = nullptr;
};

// Delete: a cancelled confirmation keeps the formats; confirmed, they go with the row's "*"; a
// user list goes from the grid and the table.
TEST_P(ReportsWindowCommandsTest, DeleteRemovesStoredFormatsAndUserListsAfterConfirmation)
{
    // The window carries the group's menu picture and asked the main window to list it.
    EXPECT_EQ(finestra->windowIcon().cacheKey(), principal.Grup->icon().cacheKey());
    QApplication::processEvents();
    EXPECT_TRUE(principal.Missatges.contains(M72MSG_RefaMenuFinestres));

    finestra->ActivaReixa(finestra->ReixaFixes, 0);
    finestra->RefrescaBotonsSegonsPosicio();
    ASSERT_TRUE(finestra->BotoSUP->isEnabled());
    ResponConfirmacio(mr::Cancel);
    finestra->BotoSUP->click();
    EXPECT_EQ(Documents("TXLWIN0", "Mi formato"), 1);
    EXPECT_EQ(finestra->ReixaFixes->Cells(1, 0), "*");
    ResponConfirmacio(mr::Ok);
    finestra->BotoSUP->click();
    EXPECT_EQ(Documents("TXLWIN0", "Mi formato"), 0);
    EXPECT_EQ(finestra->ReixaFixes->Cells(1, 0), "");
    EXPECT_EQ(finestra->ReixaFixes->Row(), 0);
    EXPECT_FALSE(finestra->BotoSUP->isEnabled());

    // The user list "Altas": its popup offers delete, which removes the row.
    finestra->ActivaReixa(finestra->ReixaLProg, 1);
    finestra->RefrescaBotonsSegonsPosicio();
    finestra->PopupMenuProgramablesPopup();
    EXPECT_TRUE(finestra->ItemSuprimeix->isEnabled());
    EXPECT_TRUE(finestra->ItemNou->isEnabled());
    ResponConfirmacio(mr::Ok);
    finestra->ItemSuprimeix->trigger();
    EXPECT_EQ(Documents("TX_PROG_LWIN", "Altas"), 0);
    EXPECT_EQ(Columna(finestra->ReixaLProg, 1).size(), 1);
    EXPECT_EQ(finestra->ReixaLProg->Row(), 0);
    // On the group row nothing can be deleted or renamed.
    finestra->PopupMenuProgramablesPopup();
    EXPECT_FALSE(finestra->ItemSuprimeix->isEnabled());
    EXPECT_FALSE(finestra->ItemPropietats->isEnabled());
}

// New copies the selected list under the name given and leaves it selected; properties rename it.
TEST_P(ReportsWindowCommandsTest, NewAndPropertiesStoreTheListAndSelectIt)
{
    finestra->ActivaReixa(finestra->ReixaLProg, 1);
    finestra->RefrescaBotonsSegonsPosicio();
    ASSERT_TRUE(finestra->BotoINS->isEnabled());
    ResponPropietats(QStringLiteral("Bajas"), QStringLiteral("ventana_listados_propiedades"));
    finestra->BotoINS->click();
    EXPECT_EQ(Documents("TX_PROG_LWIN", "Bajas"), 1);
    EXPECT_EQ(Documents("TX_PROG_LWIN", "Altas"), 1);
    EXPECT_EQ(finestra->DonaReixaActiva(), finestra->ReixaLProg);
    EXPECT_EQ(finestra->ReixaLProg->Cells(1, finestra->ReixaLProg->Row()), "Bajas");

    ResponPropietats(QStringLiteral("Bajas 2026"));
    finestra->ItemPropietats->trigger();
    EXPECT_EQ(Documents("TX_PROG_LWIN", "Bajas"), 0);
    EXPECT_EQ(Documents("TX_PROG_LWIN", "Bajas 2026"), 1);
    EXPECT_EQ(finestra->ReixaLProg->Cells(1, finestra->ReixaLProg->Row()), "Bajas 2026");
    CapturaFinestra(finestra, QStringLiteral("ventana_listados_nuevo"));
}

// Right on a grid runs the menu's next usable group (past a hidden one), Left would run the one
// before the separator; F4 on a grid opens the group's maintenance item.
TEST_P(ReportsWindowCommandsTest, ArrowsReachTheNeighbouringGroupAndF4TheMaintenance)
{
    int siguiente = 0;
    QObject::connect(principal.Seguent, &QAction::triggered, [&] { ++siguiente; });
    int manteniment = 0;
    QObject::connect(principal.Manteniment, &QAction::triggered, [&] { ++manteniment; });
    finestra->ActivaReixa(finestra->ReixaFixes, 0);
    ASSERT_NE(finestra->DonaMenuGrupVei(false), nullptr);
    EXPECT_EQ(finestra->DonaMenuGrupVei(false)->property("Tag").toInt(), 99409);
    EXPECT_EQ(finestra->DonaMenuGrupVei(true), principal.Seguent);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(siguiente, 1);
    ASSERT_TRUE(finestra->BotoF4->isEnabled());
    finestra->BotoF4->click();
    EXPECT_EQ(manteniment, 1);
}

// The mouse coming onto the run button while a grid has the focus: the first click focuses it,
// the second previews the report.
TEST_P(ReportsWindowCommandsTest, AFirstClickOnTheRunButtonOnlyFocusesIt)
{
    finestra->ActivaReixa(finestra->ReixaFixes, 0);
    finestra->RefrescaBotonsSegonsPosicio();
    ASSERT_TRUE(finestra->BotoINT->isEnabled());
    gExecucions.clear();
    QEvent entra(QEvent::Enter);
    QApplication::sendEvent(finestra->BotoINT, &entra);
    finestra->BotoINT->click();
    QApplication::processEvents();
    EXPECT_TRUE(gExecucions.isEmpty());
    EXPECT_TRUE(finestra->BotoINT->hasFocus());
    finestra->BotoINT->click();
    EXPECT_EQ(gExecucions, QList<tM72DestiLlista>{tM72DestiLlistaPantalla});
}

INSTANTIATE_TEST_SUITE_P(Engines, ReportsWindowCommandsTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

INSTANTIATE_TEST_SUITE_P(Engines, ReportsWindowTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
