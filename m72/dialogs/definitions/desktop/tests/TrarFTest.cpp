// Declared dialogs on a real panel and in the process window, offscreen: the rows and columns
// of the controls, and the process run from the window's keys and buttons inside its exec().

#include "CapturaFinestres.h"
#include "Buttons.h"
#include "ChoiceFields.h"
#include "FrameworkApplication.h"
#include "M72.GLOB.h"
#include "M72.TrarF.h"
#include "QuestionControl.h"
#include "StoredValueCombo.h"
#include "TempInstallRoot.h"
#include "TypedEdit.h"

#include <QDir>

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "../../tests/DialegDefTestSupport.h"

namespace {

tM72GLOB& Glob()
{
    return GlobDeProva();
}

tM72DialegDefObjecteFormulari Obj(tM72DialegDefTipusObjecte parTipus, const QString& parNom, const QString& parCaption = {})
{
    return Objecte(parTipus, parNom, parCaption);
}

// A definition whose questions and behaviour the test supplies. ObreDialegTractament creates the
// object itself, so the test cannot reach it beforehand; that is why the script and the counter
// are static.
class DefinicioFixa : public tM72TrarDef {
public:
    using tM72TrarDef::tM72TrarDef;
    static inline tM72LisrDefArrayObjecteFormulari Objectes;
    // Script for each run; it receives the run's number counting from 0 and may change the result
    // the base class left.
    static inline std::function<void(tM72ParemetresProces&, int)> Pas;
    static inline int Execucions = 0;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread*) override { return Objectes; }
    QString NomClasse() const override { return QStringLiteral("TTXPRUEBAF"); }
    void ExecutaProces(tM72ParemetresProces& p) override
    {
        // The base runs first, so that Pas has the last word on the parameters. The counter goes
        // up after Pas: the first run sees 0, and a run that throws is not counted.
        tM72TrarDef::ExecutaProces(p);
        if (Pas)
            Pas(p, Execucions);
        ++Execucions;
    }
};

class TrarF : public ::testing::Test {
protected:
    // The statics outlive a test, and Pas may capture the locals of the test that set it, so
    // everything is reset before the next one.
    void SetUp() override
    {
        Glob();
        DefinicioFixa::Objectes.clear();
        DefinicioFixa::Pas = nullptr;
        DefinicioFixa::Execucions = 0;
    }

    // A panel of the process window's size with the definition's controls built.
    struct Panell {
        QWidget finestra;
        QWidget* panell;
        DefinicioFixa* def;
        tM72PanellDialeg* dialeg;
        // The form is built in the constructor, so DefinicioFixa::Objectes must be filled before a
        // Panell is declared. The panel and the definition are children of finestra and are
        // deleted with it.
        Panell()
        {
            panell = new QWidget(&finestra);
            panell->resize(506, 377);
            def = new DefinicioFixa(&finestra);
            dialeg = new tM72PanellDialeg(def, panell, true);
            dialeg->ConstrueixFormulari({});
        }
        // Finds a control by its object name, or null. Labels and frames without a name are called
        // "_n", where n is the object's place in Objectes counting from 0: "_4" is the label of C,
        // the fifth object.
        QWidget* W(const char* parNom) const { return panell->findChild<QWidget*>(QString::fromLatin1(parNom)); }
    };
};

// Rows start at 10 and are 28 apart: A at 10, B at 38, the frame at 66, C at 94 and D at 122. The
// tests below follow that count through the end of the frame, a hidden object and the final panel
// height.
TEST_F(TrarF, RowsColumnsFramesAndSharedRows)
{
    auto marc = Obj(tM72DialegDefTipusObjecteMarc, {}, QStringLiteral("Periodo"));
    // The frame takes in the next two rows, C and D.
    marc.LiniesDinsMarc = 2;
    auto dreta = Obj(tM72DialegDefTipusObjecteCheckBox, QStringLiteral("Dreta"), QStringLiteral("Resumen"));
    // An explicit x lets this control stand on the row of the one before it, so it shares row 38
    // with B.
    dreta.CoordenadaX = 400;
    auto amagat = Obj(tM72DialegDefTipusObjecteEdit, QStringLiteral("Amagat"), QStringLiteral("Oculto"));
    // A condition that is false from the start: the control is built but hidden, and uses up no
    // row.
    amagat.FormulaVisible = QStringLiteral("(1=2)");
    auto despres = Obj(tM72DialegDefTipusObjecteCheckBox, QStringLiteral("Despres"), QStringLiteral("Tras oculto"));
    // The same x as Dreta, but its predecessor is hidden, so there is no row to share.
    despres.CoordenadaX = 400;
    DefinicioFixa::Objectes = {
        Obj(tM72DialegDefTipusObjecteEdit, QStringLiteral("A"), QStringLiteral("Primero")),      // row 10
        Obj(tM72DialegDefTipusObjecteEdit, QStringLiteral("B"), QStringLiteral("Segundo")),      // row 38
        dreta,                                                                                  // row 38 too
        marc,                                                                                   // row 66
        Obj(tM72DialegDefTipusObjecteEdit, QStringLiteral("C"), QStringLiteral("Desde")),        // 94, framed
        Obj(tM72DialegDefTipusObjecteEdit, QStringLiteral("D"), QStringLiteral("Hasta")),        // 122, framed
        Obj(tM72DialegDefTipusObjecteEdit, QStringLiteral("E"), QStringLiteral("Fuera")),        // 150 + 15
        amagat,                                                                                 // hidden
        despres,                                                                                // own row
    };
    Panell p;
    EXPECT_EQ(p.W("A")->pos(), QPoint(126, 10));
    EXPECT_EQ(p.W("_0")->pos(), QPoint(10, 10));
    EXPECT_EQ(p.W("B")->y(), 38);
    EXPECT_EQ(p.W("Dreta")->pos(), QPoint(400, 38));
    EXPECT_EQ(p.W("_3")->pos(), QPoint(10, 66));
    // Inside the frame both columns move 20 to the right: the control from 126 to 146 and its
    // label from 10 to 30.
    EXPECT_EQ(p.W("C")->pos(), QPoint(146, 94));
    EXPECT_EQ(p.W("_4")->pos(), QPoint(30, 94));
    EXPECT_EQ(p.W("D")->y(), 122);
    // The frame runs from its own row at 66 to the row after D at 150, plus 5, which makes 89.
    EXPECT_EQ(p.W("_3")->height(), 150 - 66 + 5);
    // The first row after a frame gets 15 extra pixels: 150 + 15 = 165.
    EXPECT_EQ(p.W("E")->pos(), QPoint(126, 165));
    EXPECT_TRUE(p.W("Amagat")->isHidden());
    EXPECT_TRUE(p.W("_7")->isHidden()) << "the label goes with its control";
    EXPECT_EQ(p.W("Despres")->y(), 193) << "a row after a hidden object stands on its own";
    // The last row starts at 193 and takes 28, which gives 221.
    EXPECT_EQ(p.panell->height(), 221);
    CapturaFinestra(&p.finestra, QStringLiteral("files_i_marcs"));
}

TEST_F(TrarF, ComboValuesRadioColumnsAndCompanyQuestion)
{
    auto combo = Obj(tM72DialegDefTipusObjecteCombo, QStringLiteral("Orden"), QStringLiteral("Orden"));
    // Entries are separated by $, and # splits the stored value from the shown text: "A#First"
    // shows First and answers A, while a plain "B" serves as both.
    combo.ValorsResultatRadiooCombo = QStringLiteral("A#First$B");
    // The first part is the group's title and the rest are its options, so this group has three
    // and the next one two.
    auto tres = Obj(tM72DialegDefTipusObjecteRadioGroup, QStringLiteral("Tres"), QStringLiteral("Tipo$Uno$Dos$Tres"));
    auto dues = Obj(tM72DialegDefTipusObjecteRadioGroup, QStringLiteral("Dues"), QStringLiteral("Modo$Sí$No"));
    auto edit = Obj(tM72DialegDefTipusObjecteEdit, QStringLiteral("Lejos"), QStringLiteral("Lejos"));
    edit.CoordenadaX = 0;
    auto preg = Obj(tM72DialegDefTipusObjectePreg, QStringLiteral("Empresa"), QStringLiteral("Empresa"));
    preg.TipusPreg = tM72PregTXEmpresa;
    // Declaration 303P turns the company question into its own type; 999, used by the copy below,
    // leaves the type as declared.
    preg.PregDeclaracioTAXORA7 = QStringLiteral("303P");
    auto altra = preg;
    altra.Name = QStringLiteral("Otra");
    altra.PregDeclaracioTAXORA7 = QStringLiteral("999");
    auto lluny = Obj(tM72DialegDefTipusObjectePreg, QStringLiteral("Lejana"), QStringLiteral("Lejana"));
    lluny.TipusPreg = tM72PregAny;
    lluny.CoordenadaX = 400;
    DefinicioFixa::Objectes = {combo, tres, dues, preg, altra, lluny};
    // The label checked at the end is "_5", because Lejana is the sixth object in the list.
    Panell p;
    auto* c = static_cast<tM72ComboBox*>(p.W("Orden"));
    ASSERT_EQ(c->count(), 2);
    EXPECT_EQ(c->itemText(0), QStringLiteral("First"));
    EXPECT_EQ(c->itemText(1), QStringLiteral("B"));
    // The answer must be the stored value and not the text on screen, so both kinds of entry are
    // selected and read back.
    c->setCurrentIndex(0);
    EXPECT_EQ(p.dialeg->ConstrueixOpcionsDialeg().fBuscaValorOpcio(QStringLiteral("Orden")).toString(), QStringLiteral("A"));
    c->setCurrentIndex(1);
    EXPECT_EQ(p.dialeg->ConstrueixOpcionsDialeg().fBuscaValorOpcio(QStringLiteral("Orden")).toString(), QStringLiteral("B"));
    EXPECT_EQ(static_cast<tM72Preg*>(p.W("Empresa"))->Tipus(), tM72PregTXEmpresa303P);
    EXPECT_EQ(static_cast<tM72Preg*>(p.W("Otra"))->Tipus(), tM72PregTXEmpresa);
    // Two radio groups of three and two options: the second makes the dialog two-column,
    // so the label of a question beyond 390 goes to 310.
    EXPECT_EQ(p.W("_5")->x(), 310);
    CapturaFinestra(&p.finestra, QStringLiteral("combo_radios_preguntas"));
}

// A click where a user would click: through the window, onto whatever lies at that point.
void ClicaALaFinestra(QWidget* parControl, const QPoint& parPunt)
{
    QWidget* finestra = parControl->window();
    // The event goes to the native window so that Qt finds the widget under the point itself; a
    // frame lying over the radio buttons would take the click and fail the test. windowHandle() is
    // null until the window has been created, so the window must be shown first.
    QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, {}, parControl->mapTo(finestra, parPunt));
    QCoreApplication::processEvents();
}

// Centre of the circle or of the label, as the current style lays them out, in the button's own
// coordinates, which is what mapTo expects. The text has to be filled in because the style may
// need it to measure the label.
QPoint PuntDeRadio(QRadioButton* parBoto, QStyle::SubElement parPart)
{
    QStyleOptionButton opcio;
    opcio.initFrom(parBoto);
    opcio.text = parBoto->text();
    return parBoto->style()->subElementRect(parPart, &opcio, parBoto).center();
}

// The choices of an import inside their frame, as the return windows' imports show them: a
// click on an option's circle or on its label chooses it.
TEST_F(TrarF, ARadioGroupInAFrameTakesClicksOnItsCirclesAndLabels)
{
    auto marc = Obj(tM72DialegDefTipusObjecteMarc, {});
    // One framed line, so the radio group that follows stands inside the frame.
    marc.LiniesDinsMarc = 1;
    auto origen = Obj(tM72DialegDefTipusObjecteRadioGroup, QStringLiteral("Origen"),
                      QStringLiteral("$Contabilidad$Módulos$Acumulación de las declaraciones del modelo 303"));
    origen.NumeroColumnes = 1;
    // Values go with options by position: index 0 is LG, 1 is MO and 2 is AC.
    origen.ValorsResultatRadiooCombo = QStringLiteral("LG$MO$AC");
    DefinicioFixa::Objectes = {marc, origen};
    Panell p;
    // The window takes the panel's size so that every option lies within it and can be clicked.
    p.finestra.resize(p.panell->size());
    p.finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.finestra));
    auto* grup = static_cast<tM72RadioGroup*>(p.W("Origen"));
    ASSERT_EQ(grup->NombreBotons(), 3);
    const auto triat = [&] {
        return p.dialeg->ConstrueixOpcionsDialeg().fBuscaValorOpcio(QStringLiteral("Origen")).toString();
    };
    // The first option is chosen from the start, so the test clicks the other two, where a lost
    // click would show.
    ASSERT_EQ(triat(), QStringLiteral("LG"));
    ClicaALaFinestra(grup->GetButtons(2), PuntDeRadio(grup->GetButtons(2), QStyle::SE_RadioButtonIndicator));
    EXPECT_EQ(grup->ItemIndex(), 2);
    EXPECT_EQ(triat(), QStringLiteral("AC"));
    // Index 1 is chosen while 2 is still on, so this also checks that the earlier option is
    // released.
    ClicaALaFinestra(grup->GetButtons(1), PuntDeRadio(grup->GetButtons(1), QStyle::SE_RadioButtonContents));
    EXPECT_EQ(grup->ItemIndex(), 1);
    EXPECT_TRUE(grup->GetButtons(1)->isChecked());
    EXPECT_FALSE(grup->GetButtons(2)->isChecked());
    EXPECT_EQ(triat(), QStringLiteral("MO"));
    CapturaFinestra(&p.finestra, QStringLiteral("radios_en_marco"));
}

// A formatted text row reads as the panel's text: a line of 17 pixels shows whole, with no scroll
// bar, in the enabled text colour, though its panel takes no clicks.
TEST_F(TrarF, AFormattedTextRowIsReadableAndShowsNoScrollBar)
{
    DefinicioFixa::Objectes = {Obj(tM72DialegDefTipusObjecteRichEdit, QStringLiteral("Aviso"),
                                   QStringLiteral("Pulse Aceptar para continuar")),
                               Obj(tM72DialegDefTipusObjecteEdit, QStringLiteral("Nombre"), QStringLiteral("Nombre"))};
    Panell p;
    p.finestra.show();
    auto* text = qobject_cast<QTextEdit*>(p.W("Aviso"));
    ASSERT_NE(text, nullptr);
    // The disabled parent is what keeps clicks out. It also makes the text draw with the Disabled
    // colours, so those are compared with the Active ones below.
    EXPECT_FALSE(text->parentWidget()->isEnabled());
    EXPECT_EQ(text->height(), 17);
    EXPECT_FALSE(text->verticalScrollBar()->isVisible());
    EXPECT_FALSE(text->horizontalScrollBar()->isVisible());
    EXPECT_EQ(text->palette().color(QPalette::Disabled, QPalette::Text),
              text->palette().color(QPalette::Active, QPalette::Text));
    // The document itself must fit in the 17 pixels; hiding the scroll bars alone would still let
    // the line be cut.
    EXPECT_LE(text->document()->size().height(), 17.0);
}

TEST_F(TrarF, FolderTreeHeightByItsRow)
{
    TempInstallRoot arrel;
    // The folder has to exist before the panel is built, because the tree's initial value points
    // into it.
    QDir().mkpath(arrel.file(QStringLiteral("drives/C/AEAT")));
    // The two cases lie either side of the height change: five edits put the tree at 10 + 140 + 2
    // = 152 with a height of 150, and six put it at 180 with a height of 100.
    for (const auto& [edits, alcada] : {std::pair{5, 150}, std::pair{6, 100}}) {
        DefinicioFixa::Objectes.clear();
        for (int i = 0; i < edits; ++i)
            DefinicioFixa::Objectes << Obj(tM72DialegDefTipusObjecteEdit, QStringLiteral("E") + QString::number(i), QStringLiteral("Campo"));
        auto arbre = Obj(tM72DialegDefTipusObjecteTreeCarpetes, QStringLiteral("CarpetaDestino"), QStringLiteral("Carpeta"));
        // The initial value is a path through the tree's own nodes; the answer read below is the
        // plain folder, without DESKTOP\DRIVES in front.
        arbre.ValorPredefinit = QStringLiteral("DESKTOP\\DRIVES\\C:\\AEAT\\");
        DefinicioFixa::Objectes << arbre;
        Panell p;
        QWidget* w = p.W("CarpetaDestino");
        EXPECT_EQ(w->y(), 10 + 28 * edits + 2);
        EXPECT_EQ(w->height(), alcada) << "top " << w->y();
        EXPECT_EQ(p.dialeg->ConstrueixOpcionsDialeg().fBuscaValorOpcio(QStringLiteral("CarpetaDestino")).toString(),
                  QStringLiteral("C:\\AEAT\\"));
        if (edits == 6)
            CapturaFinestra(&p.finestra, QStringLiteral("arbol_carpetas"));
    }
}

TEST_F(TrarF, EnterOnTheLastQuestionThenEnterAccepts)
{
    DefinicioFixa::Objectes = {Obj(tM72DialegDefTipusObjecteEdit, QStringLiteral("Nombre"), QStringLiteral("Nombre")),
                               Obj(tM72DialegDefTipusObjecteEdit, QStringLiteral("Fichero"), QStringLiteral("Fichero"))};
    QString foco;
    // The reply is registered before the dialog opens, because ObreDialegTractament does not
    // return until its modal loop ends; the lambda runs inside that loop.
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        auto* finestra = static_cast<TM72TRARF*>(parModal);
        CapturaFinestra(finestra, QStringLiteral("ventana_proceso"));
        // Keys go to whatever has the focus at that moment, so the texts reach the right questions
        // only if Enter really moves on from Nombre to Fichero.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ACME"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("SALIDA.TXT"));
        // Enter on the last question only moves to the accept button; the process must not have
        // run yet, as the counter check below confirms. The third Enter starts it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        foco = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        EXPECT_EQ(DefinicioFixa::Execucions, 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    tM72Opcions respostes;
    EXPECT_EQ(ObreDialegTractament<DefinicioFixa>(0, 0, respostes, {}), mr::Ok);
    EXPECT_EQ(foco, QStringLiteral("BotoINT"));
    EXPECT_EQ(DefinicioFixa::Execucions, 1);
    EXPECT_EQ(respostes.fBuscaValorOpcio(QStringLiteral("Nombre")).toString(), QStringLiteral("ACME"));
    EXPECT_EQ(respostes.fBuscaValorOpcio(QStringLiteral("Fichero")).toString(), QStringLiteral("SALIDA.TXT"));
}

TEST_F(TrarF, BackToAQuestionThenButtonsAThatStayOpen)
{
    // This object is not a question: its name asks the window to show button A.
    auto a = Obj(tM72DialegDefTipusObjecteValorConstant, QStringLiteral("{MostrarBoto2LinAEnTratamiento}"));
    a.Tag = 5022;
    DefinicioFixa::Objectes = {Obj(tM72DialegDefTipusObjecteEdit, QStringLiteral("Uno"), QStringLiteral("Uno")),
                               Obj(tM72DialegDefTipusObjecteEdit, QStringLiteral("Dos"), QStringLiteral("Dos")), a};
    // Three runs are scripted: run 0, from the accept button, goes back to Uno; run 1, from button
    // A, goes to Dos; run 2 keeps the base class's result and closes the window.
    DefinicioFixa::Pas = [](tM72ParemetresProces& p, int parRun) {
        if (parRun == 0) {
            p.Resultat = rp_ContinuaPreguntes;
            p.ControlAEnfocar = QStringLiteral("Uno");
        } else if (parRun == 1) {
            p.Resultat = rp_ContinuaPreguntes;
            p.ControlAEnfocar = QStringLiteral("Dos");
        }
    };
    QString enfocat;
    QString polsatA;
    bool visibleA = false;
    bool obertaDespresA = false;
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        auto* f = static_cast<TM72TRARF*>(parModal);
        visibleA = !f->Boto2LinA->isHidden();
        // The window's key filter acts on Enter only when the accept button is the focused widget,
        // so it gets the focus first.
        f->BotoINT->setFocus();
        QTest::keyClick(f->BotoINT, Qt::Key_Return);
        enfocat = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        f->Boto2LinA->click();
        // Read while the window is still open, because the next press of the accept button changes
        // the mark.
        polsatA = f->DefinicioFinestraTractamentActual->OpcionsResposta
                      .fBuscaValorOpcio(QStringLiteral("{PulsadoBoto2LinAEnTratamiento}"))
                      .toString();
        obertaDespresA = f->isVisible();
        CapturaFinestra(f, QStringLiteral("ventana_proceso_boton_a"));
        f->BotoINT->click();
    });
    tM72Opcions respostes;
    EXPECT_EQ(ObreDialegTractament<DefinicioFixa>(0, 0, respostes, {}), mr::Ok);
    EXPECT_TRUE(visibleA);
    EXPECT_EQ(enfocat, QStringLiteral("Uno"));
    EXPECT_EQ(polsatA, QStringLiteral("S"));
    EXPECT_TRUE(obertaDespresA);
    EXPECT_EQ(DefinicioFixa::Execucions, 3);
    // The last press was the accept button, so A's mark has gone from "S" back to "N" in the
    // returned answers.
    EXPECT_EQ(respostes.fBuscaValorOpcio(QStringLiteral("{PulsadoBoto2LinAEnTratamiento}")).toString(), QStringLiteral("N"));
}

TEST_F(TrarF, ConfirmationBoxYesRunsAgain)
{
    DefinicioFixa::Objectes = {Obj(tM72DialegDefTipusObjecteEdit, QStringLiteral("Uno"), QStringLiteral("Uno"))};
    QString confirmacio;
    // Run 0 asks for a confirmation box by filling in its title, text and buttons. Yes makes the
    // process run again, and run 1 finds the answer among its options.
    DefinicioFixa::Pas = [&](tM72ParemetresProces& p, int parRun) {
        if (parRun == 0) {
            p.Resultat = rp_ContinuaPreguntes;
            p.DialegTitol = QStringLiteral("Presentación");
            p.DialegDescripcio = QStringLiteral("¿Sobrescribir el archivo?");
            p.DialegBotons = mbYes | mbCancel;
        } else {
            confirmacio = p.Opcions.fBuscaValorOpcio(QStringLiteral("{ResultadoDialogoConfirmacion}")).toString();
        }
    };
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        // The reply to the inner box is registered before the click, since the click does not
        // return until the box has been answered and the second run is over.
        ResponModal("TM72DLGF", [](QWidget* parCaixa) {
            CapturaFinestra(parCaixa, QStringLiteral("confirmacion"));
            parCaixa->findChild<QAbstractButton*>(QStringLiteral("Si"))->click();
        });
        static_cast<TM72TRARF*>(parModal)->BotoINT->click();
    });
    tM72Opcions respostes;
    EXPECT_EQ(ObreDialegTractament<DefinicioFixa>(0, 0, respostes, {}), mr::Ok);
    // One click on the accept button accounts for both runs.
    EXPECT_EQ(DefinicioFixa::Execucions, 2);
    EXPECT_EQ(confirmacio, QStringLiteral("mryes"));
}

TEST_F(TrarF, AnExceptionCancelsAndReachesTheErrorWindow)
{
    DefinicioFixa::Objectes = {Obj(tM72DialegDefTipusObjecteEdit, QStringLiteral("Uno"), QStringLiteral("Uno"))};
    DefinicioFixa::Pas = [](tM72ParemetresProces&, int) { throw EM72Error(QStringLiteral("Disco lleno")); };
    QStringList errors;
    // Collects the errors that reach the application's handler, so the test can tell that the
    // exception was passed on after the window closed.
    tM72Aplicacio::PosaOnExcepcio([&](const std::exception& e) { errors << tM72Aplicacio::TextError(e); });
    // The button is pressed, not clicked with the mouse: an error that unwinds through Qt's
    // delivery of a mouse event leaves Qt's own copy of the event behind.
    ResponModal("TM72TRARF", [&](QWidget* parModal) { static_cast<TM72TRARF*>(parModal)->BotoINT->click(); });
    tM72Opcions respostes;
    const int resultat = ObreDialegTractament<DefinicioFixa>(0, 0, respostes, {});
    // Puts back a handler that fails the test on any unexpected error. The one above refers to the
    // local list and must not stay installed after this test.
    tM72Aplicacio::PosaOnExcepcio([](const std::exception& parError) {
        ADD_FAILURE() << "Excepción en un manejador de eventos: " << tM72Aplicacio::TextError(parError).toStdString();
    });
    EXPECT_EQ(resultat, mr::Cancel);
    EXPECT_EQ(errors, QStringList{QStringLiteral("Disco lleno")});
}

TEST_F(TrarF, WrongAccountTakesTheFocusBackAndTheLanguageButtonFollows)
{
    auto iban = Obj(tM72DialegDefTipusObjecteEdit, QStringLiteral("IBAN"), QStringLiteral("Cuenta"));
    // This button type makes the edit check its text as an account number when it is left.
    iban.TipusBoto = TbVerificarIBAN;
    DefinicioFixa::Objectes = {iban, Obj(tM72DialegDefTipusObjecteEdit, QStringLiteral("Nombre"), QStringLiteral("Nombre"))};
    QString focusMalament, focusBe, textBe;
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        auto* edit = parModal->findChild<tM72Edit*>(QStringLiteral("IBAN"));
        edit->setFocus();
        // The bare twenty digits are refused, so Enter must leave the focus on IBAN.
        QTest::keyClicks(edit, QStringLiteral("21000418450200051332"));
        QTest::keyClick(edit, Qt::Key_Return);
        // Lets pending events run, so the focus is read once it has settled.
        QCoreApplication::processEvents();
        focusMalament = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        edit->clear();
        // The same digits with es91 in front are accepted, although typed in lower case; the text
        // read afterwards has the ES in capitals.
        QTest::keyClicks(edit, QStringLiteral("es9121000418450200051332"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
        focusBe = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        textBe = edit->TextSenseFormat();
        // Only the focus and the text matter here, so the window is closed with escape and its
        // result is ignored.
        static_cast<TM72TRARF*>(parModal)->BotoESC->click();
    });
    tM72Opcions respostes;
    ObreDialegTractament<DefinicioFixa>(0, 0, respostes, {});
    EXPECT_EQ(focusMalament, QStringLiteral("IBAN"));
    EXPECT_EQ(focusBe, QStringLiteral("Nombre"));
    EXPECT_EQ(textBe, QStringLiteral("ES9121000418450200051332"));

    // Every "botoidioma" button of the window takes the language the logic found.
    Panell p;
    // Both buttons belong to the window and not to the question panel, so finding the first shows
    // that the whole window is searched. The second has another name and must keep its picture.
    auto* boto = new tM72SpeedButton(&p.finestra);
    boto->setObjectName(QStringLiteral("BotoIdioma"));
    auto* altre = new tM72SpeedButton(&p.finestra);
    altre->setObjectName(QStringLiteral("BotoF3"));
    tM72EstatDialeg estat = p.dialeg->LlegeixEstat();
    // Writing back the state just read is the neutral case: no language has been found, and the
    // picture stays tCap.
    p.dialeg->EscriuEstat(estat);
    EXPECT_EQ(boto->TipusImatge(), tCap);
    estat.ImatgeBotoIdioma = tBoto_Catala;
    p.dialeg->EscriuEstat(estat);
    EXPECT_EQ(boto->TipusImatge(), tBoto_Catala);
    EXPECT_EQ(altre->TipusImatge(), tCap);
}

TEST_F(TrarF, BlankAccountQuestionGetsItsEntryTextBack)
{
    auto cuenta = Obj(tM72DialegDefTipusObjectePreg, QStringLiteral("Cuenta"), QStringLiteral("Cuenta"));
    cuenta.TipusPreg = tM72PregLGSBC;
    DefinicioFixa::Objectes = {cuenta, Obj(tM72DialegDefTipusObjecteEdit, QStringLiteral("Nombre"), QStringLiteral("Nombre"))};
    Panell p;
    auto* preg = static_cast<tM72Preg*>(p.W("Cuenta"));
    // The account is set before the editor is entered, because the text present on entry is the
    // one to be restored.
    preg->PosaTextSenseFormat(QStringLiteral("5720000"));
    // The question is entered holding its account.
    p.finestra.show();
    p.finestra.activateWindow();
    // Qt gives keyboard focus only within the active window, so the click that enters the question
    // has to wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.finestra));
    QTest::mouseClick(preg->Editor(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // The account format may lengthen 5720000, so the comparison uses the padded text and only its
    // beginning is fixed.
    const QString abans = preg->TextSenseFormat();  // as the account format pads it
    ASSERT_TRUE(abans.startsWith(QStringLiteral("5720000")));
    ASSERT_EQ(preg->Editor()->TexteInicialSenseFormat(), abans) << "the entry keeps the text";
    // Leaving the emptied question with Enter must bring back the entry text and not store a blank
    // account.
    preg->Editor()->clear();
    QTest::keyClick(preg->Editor(), Qt::Key_Return);
    EXPECT_EQ(preg->TextSenseFormat(), abans);
}

}  // namespace
