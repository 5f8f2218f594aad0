// The modules window offscreen on both engines: the empty window, a company's activity shown
// by typing its number, units typed into the grid and saved, the switch to real data, the
// navigation bounds, an epigraph without modules refused, the two dialogs' rules, Backspace
// back through the blocks, the activity sheet printed from its buttons, the list of a global
// recalculation, and grabs.

#include "Buttons.h"
#include "ChoiceFields.h"
#include "CapturaFinestres.h"
#include "ControlTexts.h"
#include "EmpresaTXFixture.h"
#include "FakePrinterService.h"
#include "FullesModuls.h"
#include "Memo.h"
#include "Llistats.Motor.Document.h"
#include "M72.Controls.InfoImpre.h"
#include "M72.Defs.CuaImpressio.h"
#include "M72.Defs.Errors.h"
#include "M72.Finestres.Llista.h"
#include "M72.GLOB.h"
#include "PainterCanvas.h"
#include "ReportRender.h"
#include "M72.Defs.Funcions.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "ProgramaTXDeProva.h"
#include "StringGrid.h"
#include "TX.Processos.Moduls.Comu.h"
#include "TX.Processos.Moduls.DadesActivitat.h"
#include "TX.Processos.Moduls.DetallPersonal.h"
#include "TX.Processos.Moduls.DialegsRegles.h"
#include "TX.Processos.Moduls.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace {

// Checks the modules window from the user's side: a test stores companies and activities straight
// in the tables, types or clicks in the window, then reads the window's state, its grids and the
// tables again. Sheets written by the tests supply the epigraphs and their modules, so the
// expected amounts can be worked out by hand. A first group tests the dialogs' rules with plain
// numbers, and a derived fixture replaces printer and preview with PDF files. The program
// environment is registered here, during static initialization, because googletest sets it up
// before the first test; googletest also owns and deletes it.
const auto* const programaTX = ::testing::AddGlobalTestEnvironment(new ProgramaTXDeProva);

// ---- The dialogs' rules, without a window

TEST(ReglesDialegsModuls, StartYearAndPreviousSeasonDays)
{
    // The start year may be the year of the return or the one before, and 0 stands for no year.
    // Zero is the accepted answer; anything else is the number of the message to show.
    EXPECT_EQ(ValidaAnyIniciActivitat(2018, 2018, 0), 0);
    EXPECT_EQ(ValidaAnyIniciActivitat(2017, 2018, 0), 0);
    EXPECT_EQ(ValidaAnyIniciActivitat(0, 2018, 90), 0);
    EXPECT_EQ(ValidaAnyIniciActivitat(2016, 2018, 0), cTextAnyIniciActivitat);
    EXPECT_EQ(ValidaAnyIniciActivitat(2019, 2018, 0), cTextAnyIniciActivitat);
    // The year 2018 alone passes and 90 days alone pass, but a start year together with days of a
    // previous season is refused with a message of its own.
    EXPECT_EQ(ValidaAnyIniciActivitat(2018, 2018, 30), cTextAnyIniciIDies);
    // The limit of 180 is inclusive. At 181 the value is emptied and the answer still counts as
    // accepted, so the message informs but does not hold the user in the field.
    const tValidacioDies d180 = ValidaDiesTemporadaAnterior(180, 0);
    EXPECT_EQ(d180.Missatge, 0);
    EXPECT_TRUE(d180.Acceptada);
    const tValidacioDies d181 = ValidaDiesTemporadaAnterior(181, 0);
    EXPECT_EQ(d181.Missatge, cTextDiesTemporadaAnterior);
    EXPECT_TRUE(d181.Buida && d181.Acceptada);
    // Unlike too many days, a clash with the start year is not accepted, although 30 is well
    // within the limit.
    const tValidacioDies ambAny = ValidaDiesTemporadaAnterior(30, 2018);
    EXPECT_EQ(ambAny.Missatge, cTextAnyIniciIDies);
    EXPECT_FALSE(ambAny.Acceptada);
}

// Works the units from yearly hours over the agreement's hours. For the non-salaried, the expected
// values halve the spouse's part when the holder fills the agreement hours and there is at most
// one salaried person: 1800/1800 + (900/1800)/2 = 1.25. With a holder at 1,700 hours the half is
// not taken: 0.9444 + 0.5 = 1.4444.
TEST(ReglesDialegsModuls, PersonnelUnits)
{
    // Taking the 1,800 hours as one whole unit, the 900 of the third argument add 0.3, which is
    // 60% of 900/1800, and the 900 of the last one add 0.2, which is 40%. Together they make 1.5,
    // and without the last argument 1.3.
    EXPECT_EQ(UnitatsPersonalAssalariatHores(1800, 1800, 900, 900), Money::fromString(u"1.5"));
    EXPECT_EQ(UnitatsPersonalAssalariatHores(1800, 1800, 900, 0), Money::fromString(u"1.3"));
    EXPECT_EQ(TexteUnitats(UnitatsPersonalAssalariatHores(1800, 1800, 900, 0)), MonedaATexte(Money::fromString(u"1.3")));
    // Zero agreement hours would be the divisor, so the result is zero units instead of a
    // division.
    EXPECT_EQ(UnitatsPersonalAssalariatHores(0, 1800, 900, 0), Money()) << "no agreement hours";
    // Holder 1,800 and spouse 900 with at most one salaried person: 1.25; with two: 1.50.
    EXPECT_EQ(UnitatsPersonalNoAssalariatHores(1800, 0, 0, true, 0, 900, 1800), Money::fromString(u"1.25"));
    // 3,600 salaried hours over 1,800 make two persons, so the spouse counts in full: 1 + 0.5.
    EXPECT_EQ(UnitatsPersonalNoAssalariatHores(1800, 3600, 0, true, 0, 900, 1800), Money::fromString(u"1.5"));
    // Holder 1,700 and spouse 900: 1.4444 cut to 1.44.
    EXPECT_EQ(UnitatsPersonalNoAssalariatHores(1800, 0, 0, true, 0, 900, 1700), Money::fromString(u"1.44"));
    // An existing activity with three persons at the start keeps them whatever the hours.
    EXPECT_EQ(UnitatsPersonalNoAssalariatHores(1800, 0, 3, false, 0, 900, 1800), Money::fromString(u"1.5"));
    // The same three persons on a new activity do not count: the units come from the hours again,
    // there are no salaried ones, and the spouse is halved to 0.25.
    EXPECT_EQ(UnitatsPersonalNoAssalariatHores(1800, 0, 3, true, 0, 900, 1800), Money::fromString(u"1.25"));
    // Without agreement hours the salaried persons count 1,800 hours each.
    EXPECT_EQ(UnitatsPersonalNoAssalariatHores(0, 3600, 0, true, 0, 900, 1800), Money::fromString(u"1.5"));
}

// The next message box is accepted and its text kept.
void AcceptaMissatge(QString& parMissatge)
{
    // Call this before the action that opens the box: the box is modal, so the test's next
    // statement does not run until it is closed. The answer writes through the reference, so the
    // caller's string has to be alive when the box appears. The text is read before the click that
    // closes the box.
    ResponModal("TM72DLGF", [&parMissatge](QWidget* parCaixa) {
        auto* caixa = static_cast<TM72DLGF*>(parCaixa);
        parMissatge = caixa->Texto->toPlainText();
        caixa->Aceptar->click();
    });
}

// Gives each window test an empty range of companies, helpers to store an activity and read a
// column back, and a window opened ready for typing. The tests run once for each engine and tell
// their companies apart by a fixed offset from the base number.
class FinestraModulsTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        // A fatal failure or a skip in the base's SetUp only leaves that function, so it has to be
        // asked for here; going on would use a connection that may not be there.
        if (HasFatalFailure() || IsSkipped())
            return;
        InstallaTraduccioControls();
        // Written again for each test, because several of them replace the sheets with their own
        // epigraphs.
        EscriuDefinicionsDeProva();
        // Each engine has its own hundred numbers: 5500 to 5599 on MySQL and 5600 to 5699 on
        // Firebird.
        empresa = MySql() ? 5500 : 5600;
        // Clears what an earlier run left, from the base number up to but not including the base
        // plus 100. A leftover activity would take the order a test is about to store, and a
        // leftover company could enable the previous and next buttons that the first test expects
        // closed.
        Connexio().ExecSQL("DELETE FROM TXMOD WHERE M_EMPRESA>=:a AND M_EMPRESA<:b",
                           DbParams({{"a", empresa}, {"b", empresa + 100}}));
        Connexio().ExecSQL("DELETE FROM TXEMP WHERE E_NUMERO>=:a AND E_NUMERO<:b",
                           DbParams({{"a", empresa}, {"b", empresa + 100}}));
    }
    // The suffix keeps the pictures of one engine from overwriting those of the other.
    QString Captura(const char* parNom) const { return QLatin1String(parNom) + (MySql() ? "_mysql" : ""); }
    // Stores a row directly, without the window or its calculation, so a test can plant figures
    // that do not agree with each other or an epigraph the sheets lack. Company and order are set
    // over whatever the base holds; the epigraph becomes T1 only when the base leaves it empty.
    void Activitat(int parEmpresa, int parOrdre, const tTXActivitatDades& parBase = tTXActivitatDades())
    {
        tTXActivitatDades a = parBase;
        a.M_EMPRESA = parEmpresa;
        a.M_ORDEN = parOrdre;
        if (a.M_EPI.isEmpty())
            a.M_EPI = QStringLiteral("T1");
        AfegeixActivitatATaula(a, *context, Connexio());
    }
    // Reads the table and not the window's state, which proves that a value was really saved. A
    // column name cannot be a bound parameter, so it is joined into the text; company and order
    // are bound. It serves for yields as well as units.
    Money Unitats(const char* parCamp, int parEmpresa, int parOrdre = 1)
    {
        return Money::fromVariant(Valor(QStringLiteral("SELECT ") + QLatin1String(parCamp)
                                            + QStringLiteral(" FROM TXMOD WHERE M_EMPRESA=:e AND M_ORDEN=:o"),
                                        DbParams({{"e", parEmpresa}, {"o", parOrdre}})));
    }
    // The window has to be shown and active before a test types, because Qt gives keyboard focus
    // only inside the active window and several checks ask who has it. The caller owns the window,
    // and as a local of the test it is destroyed before TearDown.
    std::unique_ptr<TTXModuF> Obre()
    {
        std::unique_ptr<TTXModuF> f(CreaFinestra<TTXModuF>(cOperacioModuls, {}));
        f->show();
        QApplication::setActiveWindow(f.get());
        QApplication::processEvents();
        return f;
    }
    // Types as a user would. The events are run after the focus change so that whatever the field
    // does on entry is over before the text is selected; otherwise it could undo the selection and
    // the new text would be added to the old.
    static void Entra(tM72Edit* parEdit, const QString& parText)
    {
        parEdit->setFocus();
        QApplication::processEvents();
        parEdit->selectAll();
        QTest::keyClicks(parEdit, parText);
        QTest::keyClick(parEdit, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Base of the engine's range. The tests add 0 to 7 to it, well inside the hundred that SetUp
    // clears.
    int empresa = 0;
};

// Follows one activity from the empty window to saved forecast and real units. The unit arrays
// start at 0 and the columns at 1, so M_M_UPn[0] is read back from M_M_UP1.
TEST_P(FinestraModulsTest, EmptyWindowThenACompanysActivityShownEditedAndSaved)
{
    CreaEmpresa(empresa, DbParams({{"E_NIF", "12345678Z"}, {"E_NOMBRE", "MARTIN SOLER, EVA"}, {"E_131", "S"}}));
    tTXActivitatDades base;
    base.M_M_UPn[0] = Money(1);
    base.M_M_UPn[1] = Money(1);
    // Two units, the sum of the salaried and the non-salaried one above, so the stored row starts
    // out consistent with the rule checked after the edit.
    base.M_I_UPn[0] = Money(2);
    base.M_A_RED5 = QStringLiteral("S");
    base.M_A_UNLOCP = QStringLiteral("S");
    Activitat(empresa, 1, base);
    // A second activity gives the down button somewhere to go; with a single one both arrows would
    // be closed.
    Activitat(empresa, 2, base);

    auto f = Obre();
    // Empty: only the company field is open and the title says "Módulos".
    EXPECT_TRUE(f->Codi->isEnabled());
    EXPECT_FALSE(f->Epigraf->isEnabled());
    EXPECT_FALSE(f->GridIRPF->isEnabled());
    EXPECT_FALSE(f->GridIVA->isEnabled());
    EXPECT_FALSE(f->BotoINT->isEnabled());
    EXPECT_EQ(f->TitolFitxer->text(), TextPrograma(28104));
    CapturaFinestra(f.get(), Captura("moduls_buida"));

    Entra(f->Codi, QString::number(empresa));
    // A reference into the window's own state: it follows each later step without being fetched
    // again, and lasts as long as the window.
    tTXEstatModuls& e = f->EstatModuls();
    // Stops the test here with the state's own message, since the checks that follow mean nothing
    // without an activity shown.
    ASSERT_EQ(e.Estat, etMostra) << e.Missatge.toStdString();
    EXPECT_EQ(e.TXActivitatDades.M_ORDEN, 1) << "the lowest order";
    EXPECT_TRUE(f->BotoINT->hasFocus());
    EXPECT_EQ(f->GridIRPF->Cells(1, 0), QStringLiteral("Personal asalariado"));
    EXPECT_EQ(f->GridIRPF->Cells(6, 0), MonedaATexte(Money(1000))) << "the yield per unit";
    EXPECT_TRUE(f->GridIRPF->isEnabled());
    EXPECT_FALSE(f->GridIVA->isEnabled()) << "the VAT lines mirror the income-tax ones";
    // Order 1 of two is shown, so there is an activity below and none above.
    EXPECT_TRUE(f->BotoAvall->isEnabled());
    EXPECT_FALSE(f->BotoAmunt->isEnabled());
    EXPECT_FALSE(f->BotoANTERIOR->isEnabled()) << "the lowest company";
    EXPECT_FALSE(f->BotoSEGUENT->isEnabled()) << "and the highest";
    EXPECT_TRUE(f->TitolFitxer->text().endsWith(QStringLiteral(" 1")));
    CapturaFinestra(f.get(), Captura("moduls_previsio"));

    // The next activity, then forecast units typed and saved.
    f->BotoAvall->click();
    QApplication::processEvents();
    EXPECT_EQ(e.TXActivitatDades.M_ORDEN, 2);
    f->BotoINIClick();
    QApplication::processEvents();
    EXPECT_EQ(e.Estat, etModificant);
    // Line index, real or forecast, and units. This goes to the state directly and bypasses the
    // grid, so what is tested from here on is the calculation and the saving.
    e.PosaUnitatsIRPF(0, false, Money(3));
    f->BotoFINClick();
    QApplication::processEvents();
    EXPECT_EQ(e.Estat, etMostra);
    EXPECT_EQ(Unitats("M_M_UP1", empresa, 2), Money(3));
    // 3 units at 1,000 each. The next check adds the 3 salaried units to the 1 non-salaried unit
    // of the base to reach 4.
    EXPECT_EQ(Unitats("M_M_RN1", empresa, 2), Money(3000));
    EXPECT_EQ(Unitats("M_I_UP1", empresa, 2), Money(4)) << "IRPF personnel units reach VAT module 26";

    // Real units switch the activity to real data and the titles follow.
    f->BotoINIClick();
    e.PosaUnitatsIRPF(0, true, Money(2));
    EXPECT_TRUE(e.CalcularSobreReal);
    // The state was changed without the window, so the grids show the old figures until they are
    // filled again.
    f->MostraActivitat();
    // Two real units at 1,000 each: on real data the yield follows the real column, not the 3
    // forecast units, which would give 3,000.
    EXPECT_EQ(f->GridIRPF->Cells(5, 0), MonedaATexte(Money(2000)));
    EXPECT_FALSE(f->GridIRPF->ObtePropietatsCelda(3, 0).Editable) << "the forecast is read-only on real data";
    EXPECT_TRUE(f->GridIRPF->ObtePropietatsCelda(4, 0).Editable);
    f->BotoFINClick();
    QApplication::processEvents();
    CapturaFinestra(f.get(), Captura("moduls_real"));
    EXPECT_EQ(Unitats("M_M_UR1", empresa, 2), Money(2));

    // INT goes back to the company field.
    f->BotoINTClick();
    QApplication::processEvents();
    EXPECT_EQ(e.Estat, etBuit);
    EXPECT_TRUE(f->Codi->TextSenseFormat().isEmpty());
}

// A company without activities opens directly on a new one, with order 1 proposed. A refused
// epigraph must leave that new activity as it was, so that the user can type another.
TEST_P(FinestraModulsTest, WithoutActivitiesAndWithAnEpigraphWithoutModules)
{
    CreaEmpresa(empresa + 1, DbParams({{"E_NIF", "12345678Z"}, {"E_NOMBRE", "NUEVA, SL"}, {"E_131", "S"}}));
    auto f = Obre();
    Entra(f->Codi, QString::number(empresa + 1));
    tTXEstatModuls& e = f->EstatModuls();
    ASSERT_EQ(e.Estat, etAlta);
    EXPECT_TRUE(f->Epigraf->isEnabled());
    // An epigraph without modules: 28225, the company and order stay.
    EscriuFulla(CarpetaModuls2018() + "TXEPI.xls", {{"T1", "Prueba", "Prova", "0", "5", "4", "20"},
                                                    {"T9", "Sin modulos", "Sense moduls", "0", "5", "4", "20"}});
    // T9 has a row in the epigraph sheet, but this test writes no module rows for it, which is
    // what makes it refusable. The answer to the box is prepared before the typing that raises it.
    QString missatge;
    AcceptaMissatge(missatge);
    Entra(f->Epigraf, QStringLiteral("T9"));
    EXPECT_EQ(missatge, TextPrograma(28225));
    EXPECT_EQ(e.Estat, etAlta);
    EXPECT_EQ(f->Codi->TextSenseFormat(), QString::number(empresa + 1));
    EXPECT_EQ(f->Orden->TextSenseFormat(), QStringLiteral("1"));
    // A real epigraph: the new activity takes its defaults and is saved.
    Entra(f->Epigraf, QStringLiteral("T1"));
    // The defaults come with the epigraph: 1,800 agreement hours, and for the first quarter of
    // 2018 its full 31 + 28 + 31 = 90 days.
    EXPECT_EQ(e.TXActivitatDades.M_P_HORAS, 1800);
    EXPECT_EQ(e.TXActivitatDades.M_A_DIAnTP[0], 90);
    f->BotoFINClick();
    QApplication::processEvents();
    EXPECT_EQ(e.Estat, etMostra) << e.Missatge.toStdString();
    // Exactly one row: the refused epigraph left nothing behind and the accepted one was inserted
    // once.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM TXMOD WHERE M_EMPRESA=:e", DbParams({{"e", empresa + 1}})).toInt(), 1);
    // The state's lower bound has to take in the company just added. Other companies in the table
    // may have lower numbers, hence not an equality.
    EXPECT_EQ(e.PrimeraEmpresaDeclaracio <= empresa + 1, true);
}

// Drives the state's commands directly, without saving, on one forecast unit and a holder with
// 1,800 hours.
TEST_P(FinestraModulsTest, CommandsOnTheActivity)
{
    CreaEmpresa(empresa + 2, DbParams({{"E_NIF", "12345678Z"}, {"E_NOMBRE", "CANO, LUIS"}, {"E_131", "S"}}));
    tTXActivitatDades base;
    base.M_M_UPn[0] = Money(1);
    // Days in the first quarter only, so the conversion has a single fraction to apply: 1 × 91 /
    // 365 = 0.2493, which rounds to 0.25.
    base.M_A_DIAnTP = {91, 0, 0, 0};
    base.M_P_HPT = 1800;
    Activitat(empresa + 2, 1, base);
    auto f = Obre();
    Entra(f->Codi, QString::number(empresa + 2));
    tTXEstatModuls& e = f->EstatModuls();
    ASSERT_EQ(e.Estat, etMostra);
    // Forecast to real with 91 forecast days of 365: the units times 91/365 to cents.
    e.CanviaPrevistosReals();
    EXPECT_EQ(e.TXActivitatDades.M_M_URn[0], Money::fromString(u"0.25"));
    EXPECT_TRUE(e.CalcularSobreReal);
    // Back to the forecast: every real figure goes.
    e.CanviaPrevistosReals();
    EXPECT_TRUE(e.TXActivitatDades.M_M_URn[0].isZero());
    EXPECT_EQ(e.TXActivitatDades.M_A_DIAnTR[0], 0);
    EXPECT_FALSE(e.CalcularSobreReal);
    // Salaried persons changed with forecast holder hours: module 2's units cut to two decimals.
    tM72Opcions respostes = e.OpcionsDadesActivitat();
    // The answers start from the state's own options, so just the one changed here differs from
    // what the activity holds. Three salaried persons are more than one, so the spouse's 900 hours
    // count in full: 1800/1800 + 900/1800 = 1.5, where one person or none would give 1.25.
    respostes.fPosaValorOpcio("pM_A_PERS", 3);
    e.TXActivitatDades.M_P_HPC = 900;
    e.AplicaDadesActivitat(respostes);
    EXPECT_EQ(e.TXActivitatDades.M_M_UPn[1], Money::fromString(u"1.5"));
    // The plain personnel dialog: module 16 would reach VAT 26; here the units follow the answers.
    tM72Opcions personal = e.OpcionsDetallPersonal();
    // Tells which of the two personnel dialogs serves this activity; here it is the plain one,
    // whose options are filled in below.
    EXPECT_FALSE(e.UsaDetallPersonalE());
    personal.fPosaValorOpcio("pUniPAPrev", Money(2).toVariant());
    personal.fPosaValorOpcio("pUniPNAPrev", Money(1).toVariant());
    e.AplicaDetallPersonal(personal);
    EXPECT_EQ(e.TXActivitatDades.M_M_UPn[0], Money(2));
    // 2 salaried units plus 1 non-salaried unit.
    EXPECT_EQ(e.TXActivitatDades.M_I_UPn[0], Money(3)) << "VAT 26 takes salaried and non-salaried units";
}

// The dialogs take their data from an options list and hand it back in the same list, so they can
// be tested without a company or the main window.
TEST_P(FinestraModulsTest, DialogsShowTheirDataAndHandItBack)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio("pTeDretModificar", true);
    opcions.fPosaValorOpcio("pInternCalcularSobreReal", false);
    // -1 is the choice of no population bracket, and it has to come back as -1 and not as the
    // first bracket.
    opcions.fPosaValorOpcio("pM_A_HABIT", -1);
    // With two vehicles the load box is closed but stays ticked. The answer is still handed back
    // as "S" at the end, so closing the box does not lose what was stored.
    opcions.fPosaValorOpcio("pM_A_NVEHIP", 2);
    opcions.fPosaValorOpcio("pM_A_CARGAP", QStringLiteral("S"));
    std::unique_ptr<TTXModulsDadesActivitatF> dades(CreaFinestra<TTXModulsDadesActivitatF>(cOperacioModuls, opcions));
    dades->show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(dades->Checks["pM_A_CARGAP"]->isEnabled()) << "two vehicles";
    EXPECT_TRUE(dades->Checks["pM_A_CARGAP"]->Checked()) << "and the box keeps its state";
    CapturaFinestra(dades.get(), Captura("moduls_dades_activitat"));
    // A real value locks the general and forecast data.
    dades->Edits["pM_A_TRACTR"]->setText(QStringLiteral("1"));
    QApplication::processEvents();
    EXPECT_TRUE(dades->InternCalcularSobreReal);
    EXPECT_FALSE(dades->Edits["pM_A_PROPAR"]->isEnabled());
    // The lock depends on the real value being there: emptying the field opens the forecast data
    // again.
    dades->Edits["pM_A_TRACTR"]->setText(QString());
    QApplication::processEvents();
    EXPECT_TRUE(dades->Edits["pM_A_PROPAR"]->isEnabled());
    // INT is what writes the fields back into the options, so these are read after it.
    dades->BotoINTClick();
    EXPECT_EQ(dades->Opcions.fBuscaValorOpcio("pM_A_HABIT").toInt(), -1) << "no bracket";
    EXPECT_EQ(dades->Opcions.fBuscaValorOpcio("pM_A_CARGAP").toString(), QStringLiteral("S"));

    // The same hours as in the rules' test above, 1,800 plus 900 in the reduced group over 1,800,
    // so the dialog must show the same 1.3 units.
    tM72Opcions hores;
    hores.fPosaValorOpcio("pTeDretModificar", true);
    hores.fPosaValorOpcio("pEsAlta", true);
    hores.fPosaValorOpcio("pM_P_HORAS", 1800);
    hores.fPosaValorOpcio("pM_P_AHP", 1800);
    hores.fPosaValorOpcio("pM_P_AHP19", 900);
    hores.fPosaValorOpcio("pM_P_HPT", 1700);
    hores.fPosaValorOpcio("pM_P_HPC", 900);
    std::unique_ptr<TTXModulsDetallPersonalF> personal(CreaFinestra<TTXModulsDetallPersonalF>(cOperacioModuls, hores));
    personal->show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(personal->Unitats["pUniPAPrev"]->Caption(), MonedaATexte(Money::fromString(u"1.3")));
    CapturaFinestra(personal.get(), Captura("moduls_personal"));
    // The extended dialog is opened on the same options, for its picture.
    std::unique_ptr<TTXModulsDetallPersonalEF> estes(CreaFinestra<TTXModulsDetallPersonalEF>(cOperacioModuls, hores));
    estes->show();
    QApplication::processEvents();
    QApplication::processEvents();
    CapturaFinestra(estes.get(), Captura("moduls_personal_estes"));
    personal->BotoINTClick();
    EXPECT_EQ(personal->Opcions.fBuscaValorOpcio("pM_P_AHP").toInt(), 1800);
    // The units are worked out by the dialog and were not among the options given, so finding them
    // here shows that results are handed back along with the answers.
    EXPECT_EQ(Money::fromVariant(personal->Opcions.fBuscaValorOpcio("pUniPAPrev")), Money::fromString(u"1.3"));
}

// An activity whose epigraph is not in the sheets is named and never shown blank, so nothing
// can be saved over its units.
TEST_P(FinestraModulsTest, AnActivityThatCannotBeShownIsNamedAndLeftAlone)
{
    CreaEmpresa(empresa + 4, DbParams({{"E_NIF", "12345678Z"}, {"E_NOMBRE", "PIQUER, ROSA"}, {"E_131", "S"}}));
    tTXActivitatDades base;
    base.M_EPI = QStringLiteral("999.9");
    // A value of 7 is easy to recognise when the row is read back: a blank activity saved over it
    // would leave another figure.
    base.M_M_UPn[0] = Money(7);
    Activitat(empresa + 4, 1, base);
    auto f = Obre();
    QString missatge;
    // Prepared before the company is typed, since the message appears while that key press is
    // still being handled.
    AcceptaMissatge(missatge);
    Entra(f->Codi, QString::number(empresa + 4));
    EXPECT_TRUE(missatge.contains(QStringLiteral("999.9"))) << missatge.toStdString();
    EXPECT_EQ(f->EstatModuls().Estat, etBuit);
    EXPECT_FALSE(f->BotoFIN->isEnabled() && f->EstatModuls().Estat != etBuit);
    EXPECT_EQ(Unitats("M_M_UP1", empresa + 4), Money(7)) << "the stored units stay";
}

// Epigraph "722" shows the waste percentage; the global recalculation paints its values in
// the background colour while it runs.
TEST_P(FinestraModulsTest, Epigraph722AndTheRecalculationsLook)
{
    // An epigraph needs its row here and its module rows in the two sheets below; with this row
    // alone it would be refused like T9.
    EscriuFulla(CarpetaModuls2018() + "TXEPI.xls", {{"T1", "Prueba", "Prova", "0", "5", "4", "20"},
                                                    {"722", "Transporte de mercancias", "Transport", "0", "5", "4", "20"}});
    EscriuFulla(CarpetaModuls2018() + "TXIRP.xls",
                {{"722", "1", "1", "Personal asalariado", "Personal assalariat", "Persona", "Persona", "1000"},
                 {"722", "2", "2", "Personal no asalariado", "Personal no assalariat", "Persona", "Persona", "2000"}});
    EscriuFulla(CarpetaModuls2018() + "TXIVA.xls",
                {{"722", "1", "26", "Personal empleado", "Personal ocupat", "Persona", "Persona", "100"}});
    CreaEmpresa(empresa + 3, DbParams({{"E_NIF", "12345678Z"}, {"E_NOMBRE", "TRANSPORTES GIL"}, {"E_131", "S"}}));
    tTXActivitatDades base;
    base.M_EPI = QStringLiteral("722");
    base.M_M_UPn[0] = Money(1);
    base.M_A_TRACTP = 1;
    Activitat(empresa + 3, 1, base);
    auto f = Obre();
    Entra(f->Codi, QString::number(empresa + 3));
    ASSERT_EQ(f->EstatModuls().Estat, etMostra) << f->EstatModuls().Missatge.toStdString();
    EXPECT_TRUE(f->GridTPCResidus->isVisible());
    CapturaFinestra(f.get(), Captura("moduls_722"));
    // Set by hand to hold the look of a running recalculation still for the checks. The flag does
    // not repaint anything by itself, so the activity is shown again after it.
    f->EstatModuls().Recalculant = true;
    f->MostraActivitat();
    EXPECT_EQ(f->GridIRPF->ObtePropietatsCelda(3, 0).FontColor, QColor(255, 255, 225)) << "values unreadable";
    EXPECT_FALSE(f->GridIRPF->isEnabled());
    CapturaFinestra(f.get(), Captura("moduls_recalcul"));
    f->EstatModuls().Recalculant = false;
    // Puts the common sheets back, as this test replaced all three.
    EscriuDefinicionsDeProva();
}

// ---- Backspace back through the blocks

// An epigraph whose VAT lines do not mirror its income-tax ones and that has commissions.
void EscriuEpigrafT2()
{
    // T2 is built for moving between blocks. Its VAT module 5 has no counterpart among the
    // income-tax lines, so the VAT grid has to be open for typing, and module 54 opens the
    // commissions. The income-tax lines are three and the VAT ones two besides the commissions, so
    // the last row differs from grid to grid and a wrong jump shows.
    const QString carpeta = CarpetaModuls2018();
    EscriuFulla(carpeta + "TXEPI.xls",
                {{"T1", "Prueba", "Prova", "0", "5", "4", "20"}, {"T2", "Bar", "Bar", "0", "5", "4", "20"}});
    EscriuFulla(carpeta + "TXIRP.xls",
                {{"T1", "1", "1", "Personal asalariado", "Personal assalariat", "Persona", "Persona", "1000"},
                 {"T1", "2", "2", "Personal no asalariado", "Personal no assalariat", "Persona", "Persona", "2000"},
                 {"T2", "1", "1", "Personal asalariado", "Personal assalariat", "Persona", "Persona", "1000"},
                 {"T2", "2", "2", "Personal no asalariado", "Personal no assalariat", "Persona", "Persona", "2000"},
                 {"T2", "3", "4", "Mesas", "Taules", "Mesa", "Taula", "300"}});
    EscriuFulla(carpeta + "TXIVA.xls",
                {{"T1", "1", "26", "Personal empleado", "Personal ocupat", "Persona", "Persona", "100"},
                 {"T1", "2", "54", "Comisiones", "Comissions", "Euro", "Euro", "0.5"},
                 {"T2", "1", "26", "Personal empleado", "Personal ocupat", "Persona", "Persona", "100"},
                 {"T2", "2", "5", "Potencia", "Potencia", "kW", "kW", "20"},
                 {"T2", "3", "54", "Comisiones", "Comissions", "Euro", "Euro", "0.5"}});
}

TEST_P(FinestraModulsTest, BackspaceGoesBackThroughTheBlocks)
{
    // The sheets come before the window opens and the activity is loaded, since both depend on T2
    // being known.
    EscriuEpigrafT2();
    CreaEmpresa(empresa + 5, DbParams({{"E_NIF", "12345678Z"}, {"E_NOMBRE", "BAR CENTRAL"}, {"E_131", "S"}}));
    tTXActivitatDades base;
    base.M_EPI = QStringLiteral("T2");
    base.M_M_UPn[0] = Money(1);
    Activitat(empresa + 5, 1, base);
    auto f = Obre();
    Entra(f->Codi, QString::number(empresa + 5));
    tTXEstatModuls& e = f->EstatModuls();
    ASSERT_EQ(e.Estat, etMostra) << e.Missatge.toStdString();
    // The route tested below needs both blocks open; if one were closed Backspace would pass over
    // it and the later checks would fail for the wrong reason.
    ASSERT_TRUE(f->GridIVA->isEnabled());
    ASSERT_TRUE(f->GridComissionsIVA->isEnabled());
    const auto focus = [] { return QApplication::focusWidget(); };
    // The events are run after the key so that any focus change it causes has settled before the
    // check.
    const auto retrocedeix = [](QWidget* parControl) {
        QTest::keyClick(parControl, Qt::Key_Backspace);
        QApplication::processEvents();
    };

    // From the bar: the observations when their frame shows, else the refund field.
    retrocedeix(f->BotoINT);
    EXPECT_EQ(focus(), f->MarcObservacions->isVisible() ? static_cast<QWidget*>(f->Observacions)
                                                        : static_cast<QWidget*>(f->ImpDevQSopAP));
    // Input VAT with text after the caret deletes as usual; at the start it goes back to the
    // commissions' last quarter.
    f->ImpQSop->setFocus();
    f->ImpQSop->PosaTextSenseFormat(QStringLiteral("12"));
    f->ImpQSop->setCursorPosition(2);
    retrocedeix(f->ImpQSop);
    EXPECT_EQ(focus(), f->ImpQSop);
    // Backspace with the caret at the end takes the 2 of "12" and leaves 1. It is compared as an
    // amount because the field may format its text.
    EXPECT_EQ(TexteAMoneda(f->ImpQSop->text()), Money(1)) << f->ImpQSop->text().toStdString();
    f->ImpQSop->setCursorPosition(0);
    retrocedeix(f->ImpQSop);
    EXPECT_EQ(focus(), f->GridComissionsIVA->Site());
    // Rows start at 0, so the fourth quarter is row 3.
    EXPECT_EQ(f->GridComissionsIVA->Row(), 3);
    EXPECT_EQ(e.Posicio, tpmComissions);
    // The commissions' first cell: the forecast column of the last VAT line with a module.
    f->GridComissionsIVA->Dades().Posiciona(1, 0);
    retrocedeix(f->GridComissionsIVA->Site());
    EXPECT_EQ(focus(), f->GridIVA->Site());
    // Column 3 is the forecast and row 1 the second line, "Potencia". The commissions are the
    // third VAT row of the sheet but have their own grid, so they are not taken for the last line
    // here.
    EXPECT_EQ(std::pair(f->GridIVA->Col(), f->GridIVA->Row()), std::pair(3, 1));
    EXPECT_EQ(e.Posicio, tpmIVAPrevist);
    // The VAT lines' first cell: the income-tax lines' last module, row 3.
    f->GridIVA->Dades().Posiciona(3, 0);
    retrocedeix(f->GridIVA->Site());
    EXPECT_EQ(focus(), f->GridIRPF->Site());
    // Row 2 counting from 0, the "Mesas" line, again in the forecast column.
    EXPECT_EQ(std::pair(f->GridIRPF->Col(), f->GridIRPF->Row()), std::pair(3, 2));

    // On real data the commissions are closed: the input VAT goes back to the VAT lines' real column.
    e.PosaUnitatsIRPF(0, true, Money(1));
    // The unit was set on the state alone; showing the activity is what closes the commissions and
    // opens the real columns.
    f->MostraActivitat();
    ASSERT_TRUE(e.CalcularSobreReal);
    ASSERT_FALSE(f->GridComissionsIVA->isEnabled());
    f->ImpQSop->setFocus();
    // With the whole text selected Backspace still leaves the field, just as with the caret at the
    // start.
    f->ImpQSop->selectAll();
    retrocedeix(f->ImpQSop);
    EXPECT_EQ(focus(), f->GridIVA->Site());
    EXPECT_EQ(std::pair(f->GridIVA->Col(), f->GridIVA->Row()), std::pair(4, 1));
    EXPECT_EQ(e.Posicio, tpmIVAReal);
    // T2 is of use to this test alone, so the common sheets are put back.
    EscriuDefinicionsDeProva();
}

// ---- Printing

// The text of each page of a PDF.
QStringList TextPdf(const QString& parFitxer)
{
    // A file that is missing or cannot be read gives an empty list, so the callers check the
    // number of pages before they look at the first one.
    QStringList planes;
    QPdfDocument pdf;
    if (pdf.load(parFitxer) != QPdfDocument::Error::None)
        return planes;
    for (int i = 0; i < pdf.pageCount(); ++i)
        planes << pdf.getAllText(i).text();
    return planes;
}

// The first page of a PDF as a picture in the captures' folder.
void CapturaPdf(const QString& parFitxer, const QString& parNom)
{
    // Without a captures' folder nothing is drawn and the file is not even opened. The page size
    // is in points, 72 to the inch, so doubling it gives a picture of 144 dots per inch.
    QPdfDocument pdf;
    if (DirectoriCaptures().isEmpty() || pdf.load(parFitxer) != QPdfDocument::Error::None)
        return;
    pdf.render(0, (pdf.pagePointSize(0) * 2).toSize()).save(QDir(DirectoriCaptures()).filePath(parNom + ".png"));
}

// The report path on the documents the installation ships, a print queue whose printer writes
// a PDF file, and a preview that prints its first page to PDF.
class InformesFinestraModulsTest : public FinestraModulsTest {
protected:
    // Takes the place of the preview window: it owns the document it is given and, instead of
    // showing it, draws page 1 into a PDF and answers as if the user had closed it. That lets the
    // report run to its end without anybody at the screen.
    class PreviewAPdf : public tM72PreviewLlista {
    public:
        explicit PreviewAPdf(QString parFitxer) : fFitxer(std::move(parFitxer)) {}
        tLLImpressora* Impressora() override { return nullptr; }
        void PosaDocument(std::unique_ptr<tLLDocument> parDocument) override { fDocument = std::move(parDocument); }
        tLLDocument* Document() override { return fDocument.get(); }
        std::unique_ptr<tLLDocument> TreuDocument() override { return std::move(fDocument); }
        void PosaMostrarPautat(tM72PautatPreview) override {}
        int ShowModalInicial() override
        {
            QPdfWriter pdf(fFitxer);
            // Set before the painter starts, because a QPdfWriter takes its resolution when
            // painting begins.
            pdf.setResolution(cLLResolucioPDF);
            QPainter pintor(&pdf);
            tLLCanvasPainter canvas(pintor);
            // The document may have been taken out by TreuDocument, which leaves this pointer
            // empty.
            if (fDocument)
                fDocument->ImprimirPlana(1, &canvas);
            // Painting has to end for the PDF to be complete, and the test reads the file after
            // this returns.
            pintor.end();
            return cResultatPreviewTancat;
        }
        int ShowModal() override { return cResultatPreviewTancat; }

    private:
        QString fFitxer;
        std::unique_ptr<tLLDocument> fDocument;
    };

    // Puts the report path on test hooks: jobs go to this fixture's queue, previews to a PDF and
    // errors to a list, while the documents are the installed ones. The program's hooks are kept
    // first so that TearDown can put them back.
    void SetUp() override
    {
        FinestraModulsTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        RegistraExportacionsRender();
        // The report texts (the population brackets in words).
        for (int idioma : {1, 2})
            ASSERT_TRUE(GLOB()->IdiomaLlistats[idioma - 1]->ObraLlibreria(QStringLiteral("TX"), true, idioma,
                                                                          QStringLiteral(TAXORA_TEXTS_DIR)));
        abans = HooksLlista();
        cua = std::make_unique<tM72CuaImpressio>(nullptr, QStringList{});
        // Called for a job's own printer, which is pointed at a PDF file and counted. The file
        // name is the same each time, so a later job replaces the earlier one's pages and a test
        // reads the file before it prints again.
        cua->Hooks.CopiaImpressora = [this](tLLImpressora* parOrigen) {
            tLLImpressora* copia = CopiaImpressoraFalsa(parOrigen);
            static_cast<tM72Printer*>(copia)->PosaFitxerPDF(Fitxer("imprès"));
            ++impresos;
            return copia;
        };
        // Starts from the hooks in force and changes just the four set below; the rest keep
        // working as in the program.
        tM72HooksLlista hooks = abans;
        hooks.DonaLlistatMaster = DocumentMasterInstallat;
        // The hook lends a bare pointer; the fixture stays the owner, so the hook must be gone
        // before the queue is used by anybody else.
        hooks.Cua = [this] { return cua.get(); };
        hooks.CreaPreview = [this](const tM72LISRDef& parDefinicio) -> std::unique_ptr<tM72PreviewLlista> {
            definicionsPreview << parDefinicio.NomClasse();
            return std::make_unique<PreviewAPdf>(Fitxer("preview"));
        };
        // Errors are collected instead of shown, so a failing report reaches the test's check and
        // no box waits for an answer.
        hooks.MissatgeError = [this](const QString& parText) { errors << parText; };
        PosaHooksLlista(hooks);
    }
    void TearDown() override
    {
        // The order matters: pending jobs run code that uses this fixture, so they are waited for
        // before the queue is destroyed, and the program's hooks return before the base closes
        // down. The queue is null when SetUp left early.
        if (cua)
            EsperaCua();
        cua.reset();
        PosaHooksLlista(abans);
        FinestraModulsTest::TearDown();
    }
    QString Fitxer(const char* parNom) const { return carpeta.filePath(QLatin1String(parNom) + ".pdf"); }
    // Printing goes on after the click returns, so call this before reading a PDF or the job
    // count. The event loop has to turn for the jobs to finish; each wait lasts 100 ms at most
    // before the count is looked at again.
    void EsperaCua()
    {
        while (cua->Count() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }

    tM72HooksLlista abans;
    std::unique_ptr<tM72CuaImpressio> cua;
    // A folder for each test, deleted with the fixture, so a PDF left by another test cannot
    // satisfy a check.
    QTemporaryDir carpeta;
    QStringList definicionsPreview;
    QStringList errors;
    // Counts printer copies, which stand for the jobs sent to the queue.
    int impresos = 0;
};

TEST_P(InformesFinestraModulsTest, TheSheetButtonsPrintTheActivityShown)
{
    CreaEmpresa(empresa + 6, DbParams({{"E_NIF", "12345678Z"}, {"E_NOMBRE", "SALA, MARTA"}, {"E_131", "S"}}));
    tTXActivitatDades base;
    // The two activities differ in their units, 2 and 5, so the printed page tells which one it
    // came from. The bracket text "De 2.000 a 5.000" has a point where the units have a comma, so
    // it does not upset the search for "2,00".
    base.M_M_UPn[0] = Money(2);
    base.M_A_HABIT = 2;
    Activitat(empresa + 6, 1, base);
    base.M_M_UPn[0] = Money(5);
    Activitat(empresa + 6, 2, base);
    auto f = Obre();
    Entra(f->Codi, QString::number(empresa + 6));
    f->BotoAvall->click();
    QApplication::processEvents();
    ASSERT_EQ(f->EstatModuls().TXActivitatDades.M_ORDEN, 2);
    // FIN depends on where the user is: while editing it saves, and on the button bar it prints.
    // The test has to be on the bar before the click.
    ASSERT_EQ(f->EstatModuls().Posicio, tpmBotons);

    // FIN on the bar prints straight away: no options window, one job, that activity.
    ASSERT_TRUE(f->BotoFIN->isEnabled());
    f->BotoFIN->click();
    EsperaCua();
    EXPECT_EQ(impresos, 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    QStringList planes = TextPdf(Fitxer("imprès"));
    ASSERT_EQ(planes.size(), 1);
    EXPECT_TRUE(planes[0].contains(QStringLiteral("SALA, MARTA"))) << planes[0].toStdString();
    EXPECT_TRUE(planes[0].contains(QStringLiteral("Personal asalariado")));
    EXPECT_TRUE(planes[0].contains(QStringLiteral("5,00"))) << "the units of activity 2";
    EXPECT_FALSE(planes[0].contains(QStringLiteral("2,00"))) << "not those of activity 1";
    EXPECT_TRUE(planes[0].contains(QStringLiteral("De 2.000 a 5.000 habitantes")));
    CapturaPdf(Fitxer("imprès"), Captura("moduls_fitxa_impresa"));

    // F4: the options window, which asks nothing and names the activity; printed from it.
    QStringList textos;
    QString document;
    // Runs while the click on F4 below is still waiting for the window, so it can fill the test's
    // variables by reference.
    ResponModal("TM72LISRF", [&](QWidget* parModal) {
        auto* opcions = static_cast<TM72LISRF*>(parModal);
        document = opcions->NomDocumentDefinicio();
        for (const QLabel* label : opcions->findChildren<QLabel*>())
            if (label->isVisible())
                textos << label->text();
        CapturaFinestra(opcions, Captura("moduls_fitxa_opcions"));
        // FIN prints and leaves the window open, so ESC is needed to close it and let the click on
        // F4 return.
        opcions->BotoFIN->click();
        opcions->BotoESC->click();
    });
    f->BotoF4->click();
    EsperaCua();
    // One job from the bar and one from the options window: opening the options must not print by
    // itself.
    EXPECT_EQ(impresos, 2);
    EXPECT_TRUE(document.startsWith(QStringLiteral("TXMOFT01"))) << document.toStdString();
    const QString tot = textos.join(u'|');
    EXPECT_TRUE(tot.contains(TextPrograma(28590))) << tot.toStdString();
    EXPECT_TRUE(tot.contains(QStringLiteral("SALA, MARTA"))) << tot.toStdString();
    EXPECT_FALSE(tot.contains(TextPrograma(28582))) << "no company question";
    planes = TextPdf(Fitxer("imprès"));
    ASSERT_EQ(planes.size(), 1);
    EXPECT_TRUE(planes[0].contains(QStringLiteral("5,00")));
}

TEST_P(InformesFinestraModulsTest, TheGlobalRecalculationListsWhatChangedAndNamesWhatItSkipped)
{
    // Only this case's activities: the recalculation reads the whole table.
    Connexio().ExecSQL("DELETE FROM TXMOD");
    CreaEmpresa(empresa + 7, DbParams({{"E_NIF", "12345678Z"}, {"E_NOMBRE", "GIL, ANA"}, {"E_131", "S"}}));
    tTXActivitatDades desfasada;
    desfasada.M_M_UPn[0] = Money(1);
    // One unit at 1,000 is far from a yield of 1, so the recalculation must find this activity
    // changed. The second one has an epigraph the sheets lack, so it cannot be computed and has to
    // be named instead of listed.
    desfasada.M_M_RN = Money(1);  // computed with other modules
    Activitat(empresa + 7, 1, desfasada);
    tTXActivitatDades senseEpigraf;
    senseEpigraf.M_EPI = QStringLiteral("999.9");
    Activitat(empresa + 7, 2, senseEpigraf);
    auto f = Obre();
    QString missatge;
    // The message about the skipped activity appears during the recalculation, so its answer has
    // to be ready before.
    AcceptaMissatge(missatge);
    f->FerRecalculGlobal();
    QApplication::processEvents();
    EXPECT_EQ(f->EstatModuls().Estat, etBuit);
    // A single preview, of the list's report class: the list goes straight there without an
    // options window.
    EXPECT_EQ(definicionsPreview, QStringList{"TTXMODRF"});
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    const QStringList planes = TextPdf(Fitxer("preview"));
    ASSERT_EQ(planes.size(), 1);
    EXPECT_TRUE(planes[0].contains(QStringLiteral("GIL, ANA"))) << planes[0].toStdString();
    EXPECT_TRUE(planes[0].contains(QString::number(empresa + 7)));
    EXPECT_TRUE(planes[0].contains(QStringLiteral("T1")));
    EXPECT_FALSE(planes[0].contains(QStringLiteral("999.9"))) << "the skipped one is not listed";
    EXPECT_TRUE(missatge.contains(QStringLiteral("999.9"))) << "but named" << missatge.toStdString();
    CapturaPdf(Fitxer("preview"), Captura("moduls_recalculats"));
    // Read from the table, so this proves the new yield was stored as well as listed.
    EXPECT_NE(Unitats("M_M_RN", empresa + 7), Money(1)) << "the stale activity was saved";
}

// Each fixture class is a suite of its own in googletest: deriving from the window fixture does
// not bring its tests or its engines along, so both suites are instantiated for the two engines.
INSTANTIATE_TEST_SUITE_P(Motors, InformesFinestraModulsTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

INSTANTIATE_TEST_SUITE_P(Motors, FinestraModulsTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
