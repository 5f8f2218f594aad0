// The model 390 window offscreen on both engines: the automatic quota and the deductible block of
// typed boxes, the checks of typed boxes, the 658/659 placement, the group regime's flags, the
// representative from the company, the check button; the grabs of six pages.

#include "CapturaFinestres.h"
#include "ChoiceFields.h"
#include "ControlTexts.h"
#include "FullesModuls.h"
#include "ImportFixture.h"
#include "M72.Defs.Funcions.h"
#include "PassiveControls.h"
#include "ProgramaTXDeProva.h"
#include "RespostesModals.h"
#include "TX.Processos.Declaracio390.Calcul.h"
#include "TX.Processos.Declaracio390.Importacio.h"
#include "TX.Processos.Declaracio390.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QTest>

namespace {

// Drives a real window through simulated typing and focus changes, then reads the stored TX390 row
// back, so the expectations cover what reached the table as well as what the controls show. SetUp
// leaves one company without 390 or 303 rows, each test inserts its own declaration, and Obre then
// loads it by typing the company number. Boxes are worked out when focus leaves an editor, which
// is why Escriu is followed by Deixa. Two global hooks, for the main window's period and for the
// list of differences, are set on the way and must be null again after each test.
const auto* const programaTX = ::testing::AddGlobalTestEnvironment(new ProgramaTXDeProva);
// The fixture's deletions and the rows the tests insert all carry this number, so cleaning up
// leaves other companies' data alone.
constexpr int cEmpresa = 3905;

// Takes a dot as decimal mark, unlike the text typed into editors, which uses a comma ("1,35").
Money M(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText));
}

class Finestra390Test : public ImportacioTest {
protected:
    void SetUp() override
    {
        ImportacioTest::SetUp();
        // A fatal failure or a skip in the base SetUp only returns from that function, so it has
        // to be looked at here before the connection is used.
        if (HasFatalFailure() || IsSkipped())
            return;
        InstallaTraduccioControls();
        InstallaDeclaracio390();
        context->PosaNumEmpresa(QStringLiteral("1"));
        context->ObraBDComu();
        // Table names cannot be bound as SQL parameters, so they are concatenated from this fixed
        // list and only the company number is bound. Clearing TX303 also gives the last test its
        // year without 303 returns.
        for (const char* taula : {"TX390", "TX303"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula) + " WHERE D_EMPRESA=:e",
                               DbParams({{"e", cEmpresa}}));
        Connexio().ExecSQL("DELETE FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", cEmpresa}}));
        // The representative is stored as surnames, comma, name, with accents and mixed case, so
        // that loading the window has to split, normalise and cut it.
        Empresa(Connexio(), cEmpresa,
                {{"E_NIF", "B07010701"}, {"E_NOMBRE", "TRES NUEVE CERO SL"}, {"E_390", "S"}, {"E_303", "S"},
                 {"E_NIF_REP", "00000000T"}, {"E_REPNOMBR", "García López-Fernández, Juanjo"},
                 {"E_NOTARIA", "PRIMERA"}});
        // Stands in for the display of differences: the rows are collected in NUMERO order while
        // the temporary connection is still at hand. The lambda keeps a pointer to this fixture.
        MostraDiferencies390() = [this](tM72ConnexioTemporal& parConnexio) {
            auto q = parConnexio.Open("SELECT ERROR FROM TXTEM ORDER BY NUMERO");
            while (q->Next())
                Diferencies << q->Value(0).toString();
        };
    }
    void TearDown() override
    {
        // googletest destroys the fixture after each test, so a hook left in place would hold a
        // dangling pointer.
        MostraDiferencies390() = nullptr;
        OnDonaPeriodeFinestraPrincipal = nullptr;
        ImportacioTest::TearDown();
    }
    // The engine suffix keeps the captures of the two runs of each test under different names.
    QString Captura(const char* parNom) const { return QLatin1String(parNom) + (MySql() ? "_mysql" : ""); }
    // Moving the focus is what sets off the exit handling of the editor being left. The second
    // pass lets through whatever the first one queued while handling the change.
    static void Deixa(QWidget* parDesti)
    {
        parDesti->setFocus();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // Selecting everything makes the keys replace the old value instead of adding to it. The new
    // text stays pending in the editor until focus moves on, by Deixa or by another Escriu.
    static void Escriu(tM72Edit* parEdit, const QString& parText)
    {
        parEdit->setFocus();
        QApplication::processEvents();
        parEdit->selectAll();
        QTest::keyClicks(parEdit, parText);
    }
    // The declaration must be in the table beforehand, as Return on the company number loads it.
    // The period hook is set before the window exists, and the window is activated before typing
    // because Qt gives keyboard focus only within the active window. The caller owns the result,
    // so the window is gone before TearDown runs.
    std::unique_ptr<tTXMantenimentDeclaracio390MF> Obre()
    {
        OnDonaPeriodeFinestraPrincipal = [] { return peAnual; };
        std::unique_ptr<tTXMantenimentDeclaracio390MF> finestra(
            CreaFinestra<tTXMantenimentDeclaracio390MF>(cOperacioFinestra390, {}));
        finestra->show();
        QApplication::setActiveWindow(finestra.get());
        QApplication::processEvents();
        Escriu(finestra->EditEmpresa, QString::number(cEmpresa));
        QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
        QApplication::processEvents();
        return finestra;
    }
    // Asks the table and not the window, so a value that is shown but never posted fails the test.
    // The key is the one the tests insert: annual period, declaration 0.
    QVariant Camp(const QString& parCamp)
    {
        return Valor("SELECT " + parCamp + " FROM TX390 WHERE D_EMPRESA=:E AND D_PERIODO='AN' AND D_NUM_DEC=0",
                     DbParams({{"E", cEmpresa}}));
    }
    Money Import(int parCasella) { return Money::fromVariant(Camp(CampCasella390(parCasella))); }
    // Trimmed because fixed-width columns can come back padded. NULL also reads as "", so an empty
    // expectation does not tell NULL from blank.
    QString Text(const char* parCamp) { return Camp(QLatin1String(parCamp)).toString().trimmed(); }
    void Pagina(tTXMantenimentDeclaracio390MF& parFinestra, int parPagina, const char* parCaptura)
    {
        parFinestra.PageControl->setCurrentIndex(parPagina);
        QApplication::processEvents();
        CapturaFinestra(&parFinestra, Captura(parCaptura));
    }
    // Calls the editor's check directly, without any focus change. The handler takes its text by
    // reference, hence the local copy.
    static bool Valida(tM72Edit* parEdit, const QString& parText, bool parMostra = false)
    {
        QString text = parText;
        return parEdit->OnValida(parEdit, text, parMostra);
    }

    QStringList Diferencies;
};

TEST_P(Finestra390Test, TypedBoxesQuotasBlocksAndTheirChecks)
{
    // [4] already holds a quota, [190] and [191] are one line of the deductible block, and 999 in
    // [48] deliberately disagrees with them.
    Declaracio(Connexio(), "390", cEmpresa, "AN", 0,
               {{"D_004", M("75").toVariant()}, {"D_190", M("10").toVariant()}, {"D_191", M("1").toVariant()},
                {"D_048", M("999").toVariant()}});
    auto finestra = Obre();
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_EQ(finestra->PageControl->count(), 19);

    // The first representative comes from the company.
    EXPECT_EQ(Text("D_NOMR01"), "JUANJO");
    EXPECT_EQ(Text("D_APER01"), "GARCIA LOPEZ-FERNA") << "cut to the column";
    EXPECT_EQ(Text("D_NIFR01"), "00000000T");
    EXPECT_EQ(finestra->Edit("D_NOMR01")->TextSenseFormat().trimmed(), "JUANJO");
    EXPECT_EQ(Text("D_NOTR01"), "PRIMERA");

    finestra->PageControl->setCurrentIndex(1);
    QApplication::processEvents();
    Escriu(finestra->Edit("D_001"), "2000");
    Deixa(finestra->Edit("D_003"));
    EXPECT_EQ(Import(1), M("2000"));
    EXPECT_EQ(Import(2), M("80")) << "the 4 % quota";
    Escriu(finestra->Edit("D_003"), "1000");
    Deixa(finestra->Edit("D_005"));
    EXPECT_EQ(Import(4), M("75")) << "a typed quota stays";
    // 80 worked out in [2] plus the 75 kept in [4].
    EXPECT_EQ(Import(34), M("155"));
    Pagina(*finestra, 1, "model390_2a");

    // Leaving [605] rebuilds its block's subtotals; the computation alone kept the stale [48].
    EXPECT_EQ(Import(48), M("999"));
    finestra->PageControl->setCurrentIndex(4);
    QApplication::processEvents();
    Escriu(finestra->Edit("D_605"), "100");
    Deixa(finestra->Edit("D_606"));
    // 100 at 21 %. The block then adds up with the stored line: 10 + 100 = 110 in [48] and 1 + 21
    // = 22 in [49], which replaces the stale 999.
    EXPECT_EQ(Import(606), M("21"));
    EXPECT_EQ(Import(48), M("110"));
    EXPECT_EQ(Import(49), M("22"));
    EXPECT_EQ(finestra->Panell("Parcial48")->Caption(), FormataImportMoneda(false, M("110")));
    Pagina(*finestra, 4, "model390_3a");

    // Checks of typed boxes.
    RespostesModals respostes;
    EXPECT_TRUE(Valida(finestra->Edit("D_1E_00"), "1,35"));
    // This is the one call that asks for the message, so the recorder must hold exactly one text.
    EXPECT_FALSE(Valida(finestra->Edit("D_1E_00"), "1,20", true));
    EXPECT_EQ(respostes.Textos, QStringList{TextImportacio(33211)});
    // The values from here on sit at the edges: 1 against 0,999, two digits against three, key 7
    // just past the last one, a negative amount and a percentage just over 100.
    EXPECT_FALSE(Valida(finestra->Edit("D_AAI_01"), "1"));
    EXPECT_TRUE(Valida(finestra->Edit("D_AAI_01"), "0,999"));
    EXPECT_FALSE(Valida(finestra->Edit("D_1_114"), "12"));
    EXPECT_TRUE(Valida(finestra->Edit("D_1_114"), "123"));
    EXPECT_FALSE(Valida(finestra->Edit("D_CL00"), "7"));
    EXPECT_FALSE(Valida(finestra->Edit("D_095"), "-1"));
    EXPECT_FALSE(Valida(finestra->Edit("D_087"), "100,01"));
    // The message shown above may have taken the activation, and the typing below depends on it.
    QApplication::setActiveWindow(finestra.get());
    finestra->PageControl->setCurrentIndex(16);
    QApplication::processEvents();
    Escriu(finestra->Edit("D_1_117"), "e");
    Deixa(finestra->Edit("D_1_118"));
    EXPECT_EQ(Text("D_1_117"), "E");
    Pagina(*finestra, 16, "model390_7b");
    Pagina(*finestra, 10, "model390_5a");
}

TEST_P(Finestra390Test, TheCommonTerritoryShareMovesTheSettlementBoxes)
{
    // [84] already agrees with its parts, 100 of quota and 10 in [658].
    Declaracio(Connexio(), "390", cEmpresa, "AN", 0,
               {{"D_658", M("10").toVariant()}, {"D_002", M("100").toVariant()}, {"D_084", M("110").toVariant()}});
    auto finestra = Obre();
    ASSERT_EQ(finestra->Estat(), etMostra);
    finestra->PageControl->setCurrentIndex(13);
    QApplication::processEvents();
    EXPECT_FALSE(finestra->CaixesALAdministracio());
    EXPECT_TRUE(finestra->DControlActiu(finestra->Control("D_085")));
    EXPECT_FALSE(finestra->DControlActiu(finestra->Control("D_092")));
    // Kept to prove later that the same editor is moved.
    const QRect abans = finestra->Control("D_658")->geometry();
    EXPECT_EQ(finestra->Panell("Parcial84A")->Caption(), FormataImportMoneda(false, M("110")));
    Escriu(finestra->Edit("D_087"), "100");
    Deixa(finestra->Edit("D_088"));
    EXPECT_EQ(Import(87), M("100"));
    // 100 % of the 110 in [84]; any percentage above zero also switches the column.
    EXPECT_EQ(Import(92), M("110"));
    EXPECT_TRUE(finestra->CaixesALAdministracio());
    EXPECT_EQ(TexteAMoneda(finestra->Edit("D_092")->TextSenseFormat()), M("110")) << "the computed share is shown";
    EXPECT_NE(finestra->Control("D_658")->geometry(), abans);
    EXPECT_GT(finestra->Control("D_658")->x(), abans.x()) << "the administrations' column";
    // The total is shown in one column at a time, so the panel of the column left behind must be
    // emptied.
    EXPECT_TRUE(finestra->Panell("Parcial84A")->Caption().isEmpty());
    EXPECT_EQ(finestra->Panell("Parcial84B")->Caption(), FormataImportMoneda(false, M("110")));
    EXPECT_FALSE(finestra->DControlActiu(finestra->Control("D_085")));
    EXPECT_TRUE(finestra->DControlActiu(finestra->Control("D_092")));
    Pagina(*finestra, 13, "model390_6a");
    Pagina(*finestra, 14, "model390_6b");
    Pagina(*finestra, 15, "model390_7a");
    Pagina(*finestra, 12, "model390_5c");
    Pagina(*finestra, 17, "model390_8a");
    Pagina(*finestra, 9, "model390_4a");
    Pagina(*finestra, 3, "model390_2c");
}

TEST_P(Finestra390Test, UntickingTheGroupRegimeClearsItsFlagsAtOnce)
{
    // D_GR_DEPE is set and the dominant company's NIF filled, so that clearing has something to
    // remove; D_GR_DOMI starts at N and must stay there.
    Declaracio(Connexio(), "390", cEmpresa, "AN", 0,
               {{"D_RG_GENT", "S"}, {"D_GR_DEPE", "S"}, {"D_TRE_163", "S"}, {"D_AL_UPER", "S"}, {"D_GR_DOMI", "N"},
                {"D_NIF_EDOM", "B12345674"}, {"D_NOMR01", "ANA"}});
    auto finestra = Obre();
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_EQ(Text("D_NOMR01"), "ANA") << "a typed representative is kept";
    EXPECT_TRUE(finestra->DControlActiu(finestra->Control("D_NIF_EDOM")));
    Pagina(*finestra, 0, "model390_1");
    tM72CheckBox* grup = finestra->Check("D_RG_GENT");
    ASSERT_TRUE(grup->Checked());
    grup->setFocus();
    QApplication::processEvents();
    // Near the left edge, where the indicator is drawn; the middle of a wide check box may lie
    // outside the area that reacts.
    QTest::mouseClick(grup, Qt::LeftButton, {}, QPoint(6, grup->height() / 2));
    QApplication::processEvents();
    EXPECT_FALSE(grup->Checked());
    // Nothing has left the check box yet, so the click itself must have stored the flag.
    EXPECT_EQ(Text("D_RG_GENT"), "N");
    for (const char* camp : {"D_GR_DOMI", "D_GR_DEPE", "D_TRE_163", "D_AL_UPER"}) {
        EXPECT_EQ(Text(camp), "N") << camp;
        EXPECT_FALSE(finestra->Check(QLatin1String(camp))->Checked()) << camp;
    }
    EXPECT_EQ(Text("D_NIF_EDOM"), "");
    EXPECT_FALSE(finestra->DControlActiu(finestra->Control("D_N_GRUPO")));

    // A heading typed beside an empty description writes it; a filled one stays.
    EscriuFulla(winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\M72IAE.xls")),
                {{"659A", "COMERCIO DE PRUEBA", "1"}, {"659B", "OTRO EPIGRAFE", "2"}});
    QApplication::setActiveWindow(finestra.get());
    finestra->PageControl->setCurrentIndex(0);
    QApplication::processEvents();
    // 659A is a kind 1 row of the sheet just written, and its description D_AC01 is still empty.
    Escriu(finestra->Edit("D_EP01"), "659A");
    Deixa(finestra->Edit("D_EP02"));
    EXPECT_EQ(Text("D_EP01"), "659A");
    EXPECT_EQ(Text("D_AC01"), "COMERCIO DE PRUEBA");
    Escriu(finestra->Edit("D_AC02"), "MI ACTIVIDAD");
    // Same heading as before, but focus leaves D_AC02 here with a text already typed, which must
    // win over the sheet's.
    Escriu(finestra->Edit("D_EP02"), "659A");
    Deixa(finestra->Edit("D_EP03"));
    EXPECT_EQ(Text("D_AC02"), "MI ACTIVIDAD");
    // 659B is in the sheet too, but as kind 2, so D_AC03 stays blank.
    Escriu(finestra->Edit("D_EP03"), "659B");
    Deixa(finestra->Edit("D_EP04"));
    EXPECT_EQ(Text("D_AC03"), "") << "only headings of kind 1";

    // F3 on the activity keys, on the headings of keys 1 to 3 and on the modules' epigraphs.
    QApplication::setActiveWindow(finestra.get());
    // Focuses the control, has the window refresh its buttons for that position and gives the
    // operation F3 would open, or 0 when the button is disabled.
    const auto f3 = [&](const char* parCamp) {
        finestra->Control(QLatin1String(parCamp))->setFocus();
        QApplication::processEvents();
        finestra->PosaPosicio(poMRCodi2);
        return finestra->BotoF3->isEnabled() ? int(finestra->BotoF3->F3BuscarATaula) : 0;
    };
    EXPECT_EQ(f3("D_CL00"), 10013);
    finestra->Edit("D_CL00")->PosaTextSenseFormat("2");
    EXPECT_EQ(f3("D_EP00"), 10015);
    finestra->Edit("D_CL00")->PosaTextSenseFormat("4");
    EXPECT_EQ(f3("D_EP00"), 0) << "no list for that key";
    finestra->PageControl->setCurrentIndex(10);
    QApplication::processEvents();
    EXPECT_EQ(f3("D_E2_66"), 10131);

    // The check against the 303 returns of a year without any.
    finestra->Boto2LinBClick();
    // With no 303 rows to compare, the check reports a single line, which arrives through the hook
    // set in SetUp.
    EXPECT_EQ(Diferencies, QStringList{TextImportacio(33451)});
}

INSTANTIATE_TEST_SUITE_P(Motors, Finestra390Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
