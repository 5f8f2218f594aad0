/*
 * Checks the decisions behind a record window as plain functions: which edits count as changed,
 * how codes and identifiers are formed, how a picture is fitted to a screen and what the button
 * bar offers. The bar tests share a fixture in which Estat builds a state, the test alters a few
 * fields and Prepara turns it into modifications indexed by button. Each Prepara starts from the
 * defaults, so a result depends on the state passed and not on earlier calls.
 */
#include "../../database/tests/TaulesProva.h"
#include "M72.BD.Estruc.h"
#include "M72.Finestres.MantenimentR_B.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(RegistreCanvis, AmountsCompareWithFourDecimalsAndEmptyDiffersFromZeroWhenNullable)
{
    struct Cas {
        const char* original;
        const char* text;
        bool admetNull;
        bool canviat;
    };
    // The two rows around the limit show the precision: 10.00001 is still 10.0000 at four
    // decimals, while 10.0001 differs in the last one that counts.
    const Cas casos[] = {
        {"", "0", true, true},          // empty nullable amount now 0: a value of its own
        {"", "0", false, false},        // not nullable: empty already meant 0
        {"0", "0.00", true, false},     // same zero, another format
        {"10", "10.00001", false, false},  // below the fourth decimal
        {"10", "10.0001", false, true},
        {"0", "", true, true},
        {"12.5", "12.50", true, false},
    };
    for (const Cas& c : casos)
        EXPECT_EQ(HaCanviatImport(c.original, c.text, c.admetNull), c.canviat)
            << c.original << " -> " << c.text << (c.admetNull ? " (null)" : "");
}

TEST(RegistreCanvis, FirstChangedBoundControlInListOrder)
{
    tM72DefTaula def = DefinicioNova(QStringLiteral("PROVA"));
    def.DefCamps->Add("P_CODI", tCaracter, tcPrimarykey, 10, 0, d_Total);
    // tcAdmetNull is what makes the later step from empty to "0" a change; in a column without it
    // both mean zero.
    def.DefCamps->Add("P_IMPORT", tMoneda, tcAdmetNull, 15, 2, d_Total);
    def.DefCamps->Add("P_MARCA", tCaracter, tcNormal, 1, 0, d_Total);
    tM72ControlEnllacat codi(tM72TipusControl::Edit, "Codi", "P_CODI");
    tM72ControlEnllacat import(tM72TipusControl::Edit, "Import", "P_IMPORT", tMoneda);
    tM72ControlEnllacat marca(tM72TipusControl::CheckBox, "Marca", "P_MARCA");
    tM72ControlEnllacat lliure(tM72TipusControl::Edit, "Lliure", "");
    // The unbound edit goes first, so the search must pass over its differing text before it
    // reaches the bound controls.
    const tM72LlistaObj llista{&lliure, &codi, &import, &marca};
    // Text and original are set together, so the code stays unchanged throughout and is never the
    // control returned.
    codi.Text = codi.vOriginal = "1";
    lliure.Text = "escrit";  // not bound: never a change
    EXPECT_EQ(PrimerControlCanviat(llista, &def), nullptr);
    import.Text = "0";
    EXPECT_EQ(PrimerControlCanviat(llista, &def), &import) << "nullable amount from empty to 0";
    import.Enabled = false;
    EXPECT_EQ(PrimerControlCanviat(llista, &def), nullptr) << "a disabled edit is not looked at";
    // The amount still differs from its original but is disabled, so the search goes on past it to
    // the check box.
    marca.Checked = true;
    EXPECT_EQ(PrimerControlCanviat(llista, &def), &marca);
}

TEST(RegistreCodi, IniStripsWildcardsAndPoints)
{
    EXPECT_EQ(TreuComodinsCodi("*1.2*"), "12");
    EXPECT_EQ(TreuComodinsCodi("AB"), "AB");
}

TEST(RegistrePredefinits, IdentifierTakesFiveCharactersOfTheTable)
{
    EXPECT_EQ(TM72MANTRF_B::IdentificadorValorsPredefinits("TXEMP"), "VPREDEF_TXEMP");
    // A longer table name is cut, so USUARIOS gives USUAR; the five letters of TXEMP above stay
    // whole.
    EXPECT_EQ(TM72MANTRF_B::IdentificadorValorsPredefinits("USUARIOS"), "VPREDEF_USUAR");
}

TEST(RegistreImatge, ZoomedPictureKeepsProportionsAndIsCentred)
{
    // The width is the limit here: 1920/3000 = 0.64, so the height is 1500 * 0.64 = 960 and the
    // 120 rows left over are split into 60 above and 60 below.
    const tM72RectangleImatge r = AmpliaImatgeAMonitor(1920, 1080, 3000, 1500);
    EXPECT_EQ(r.Width, 1920);
    EXPECT_EQ(r.Height, 960);
    EXPECT_EQ(r.Left, 0);
    EXPECT_EQ(r.Top, 60);
    // A small, tall picture is enlarged until the height is the limit: 1080/200 = 5.4 gives a
    // width of 540, and (1920 - 540) / 2 = 690 is the left margin.
    const tM72RectangleImatge alta = AmpliaImatgeAMonitor(1920, 1080, 100, 200);
    EXPECT_EQ(alta.Height, 1080);
    EXPECT_EQ(alta.Width, 540);
    EXPECT_EQ(alta.Left, 690);
}

// ---- Button bar

class BarraRegistre : public ::testing::Test {
protected:
    // The defaults must go in before PreparaBarraRegistre, which then changes what the state calls
    // for.
    tModificacionsAFerAControls Prepara(const tM72EstatBarraRegistre& parEstat)
    {
        tModificacionsAFerAControls m;
        PosaModificacionsPerDefecte(m);
        PreparaBarraRegistre(parEstat, m);
        return m;
    }
    // Fields not set here keep the defaults of tM72EstatBarraRegistre; a test that needs another
    // value assigns it after this call.
    tM72EstatBarraRegistre Estat(tEstat parEstat, tM72Posicio parPosicio, tM72ControlActiuRegistre parActiu)
    {
        tM72EstatBarraRegistre e;
        e.Estat = parEstat;
        e.Posicio = parPosicio;
        e.ControlActiu = parActiu;
        e.TeLogica = true;
        e.TaulaBuida = false;
        // A user with full access to the window's operation.
        e.DretModificar = true;
        e.DretAlta = true;
        return e;
    }
};

TEST_F(BarraRegistre, IniOnTheCodeOfAnEmptyWindowIsFirstAndNeedsRecords)
{
    auto e = Estat(etBuit, poMRCodi, tM72ControlActiuRegistre::Codi);
    e.TaulaBuida = true;
    auto m = Prepara(e);
    // Tag and image are already those of the first-record button while it is disabled: an empty
    // table takes away the enabling, not the role.
    EXPECT_EQ(m[tBotoINI].pTag, 5017);
    EXPECT_EQ(m[tBotoINI].pTipusImatge, tBoto_INI_Primer);
    EXPECT_FALSE(m[tBotoINI].pEnabled);
    EXPECT_FALSE(m[tBotoFIN].pEnabled);
    EXPECT_EQ(m[tBotoConfig].pTag, 5000);
    e.TaulaBuida = false;
    m = Prepara(e);
    EXPECT_TRUE(m[tBotoINI].pEnabled);
    EXPECT_TRUE(m[tBotoFIN].pEnabled);
    EXPECT_EQ(m[tBotoFIN].pTag, 5019);
}

TEST_F(BarraRegistre, AtTheButtonsOfAShownRecordFinPrintsAndIniEditsWithTheModifyRight)
{
    auto e = Estat(etMostra, poMRBotons, tM72ControlActiuRegistre::Boto);
    auto m = Prepara(e);
    EXPECT_EQ(m[tBotoFIN].pTag, 5020);
    EXPECT_EQ(m[tBotoFIN].pTipusImatge, tBoto_FIN_Impres);
    EXPECT_EQ(m[tBotoINI].pTag, 5014);
    EXPECT_EQ(m[tBotoINI].pTipusImatge, tBoto_INI_Rectificar);
    EXPECT_TRUE(m[tBotoINI].pEnabled);
    EXPECT_TRUE(m[tBotoSUP].pEnabled);
    EXPECT_TRUE(m[tBotoINS].pEnabled);
    EXPECT_TRUE(m[tBotoConfig].pEnabled) << "predefined values of the shown record";
    EXPECT_EQ(m[tBotoConfig].pTag, 5001);
    // Both rights and the permission to delete are withdrawn together, and each of the three
    // buttons goes off.
    e.DretModificar = false;
    e.DretAlta = false;
    e.PermetreBaixes = false;
    m = Prepara(e);
    EXPECT_FALSE(m[tBotoINI].pEnabled);
    EXPECT_FALSE(m[tBotoINS].pEnabled) << "no insert right";
    EXPECT_FALSE(m[tBotoSUP].pEnabled);
    // Giving back the modify right alone separates the causes: SUP stays off because of
    // PermetreBaixes, whatever that right says.
    e.DretModificar = true;
    m = Prepara(e);
    EXPECT_FALSE(m[tBotoSUP].pEnabled) << "PermetreBaixes false never enables SUP";
}

TEST_F(BarraRegistre, WhileEditingIniUndoesAChangedEditButNeverACheckBox)
{
    auto e = Estat(etModificant, poMRCodi, tM72ControlActiuRegistre::Edit);
    // The edit does not differ yet, so there is nothing to undo.
    EXPECT_FALSE(Prepara(e)[tBotoINI].pEnabled);
    e.EditDifereix = true;
    auto m = Prepara(e);
    EXPECT_TRUE(m[tBotoINI].pEnabled);
    EXPECT_EQ(m[tBotoINI].pTag, 5016);
    // EditDifereix is still true, so the kind of active control alone turns the button off here
    // and on again for the memo below.
    e.ControlActiu = tM72ControlActiuRegistre::CheckBox;
    EXPECT_FALSE(Prepara(e)[tBotoINI].pEnabled);
    e.ControlActiu = tM72ControlActiuRegistre::Memo;
    EXPECT_TRUE(Prepara(e)[tBotoINI].pEnabled);
}

TEST_F(BarraRegistre, SearchButtonOffInAPasswordEditAndCancelsASearch)
{
    auto e = Estat(etBuit, poMRCodi, tM72ControlActiuRegistre::Edit);
    auto m = Prepara(e);
    EXPECT_TRUE(m[tBotoF3].pEnabled);
    EXPECT_EQ(m[tBotoF3].pTag, 5005);
    e.ControlActiu = tM72ControlActiuRegistre::EditClau;
    EXPECT_FALSE(Prepara(e)[tBotoF3].pEnabled);
    // A new state replaces the password edit; with the focus on a button F3 is off as well, which
    // gives the next step its contrast.
    e = Estat(etMostra, poMRBotons, tM72ControlActiuRegistre::Boto);
    EXPECT_FALSE(Prepara(e)[tBotoF3].pEnabled);
    // A running sequential search outweighs the focus: the state that had F3 off now has it on,
    // with another tag and image.
    e.BuscantSequencial = true;
    m = Prepara(e);
    EXPECT_TRUE(m[tBotoF3].pEnabled);
    EXPECT_EQ(m[tBotoF3].pTag, 5006);
    EXPECT_EQ(m[tBotoF3].pTipusImatge, tBoto_F3_Desactivat);
}

TEST_F(BarraRegistre, MovingNeedsARecordAndStopsAtTheEnds)
{
    auto e = Estat(etMostra, poMRBotons, tM72ControlActiuRegistre::Boto);
    // Being at the start of the table blocks only the step back; the step forward stays.
    e.IniciTaula = true;
    auto m = Prepara(e);
    EXPECT_FALSE(m[tBotoANT].pEnabled);
    EXPECT_TRUE(m[tBotoSIG].pEnabled);
    // IniciTaula is still true and would turn ANT off by itself, so SIG is the button that shows
    // the effect of TeLogica.
    e.TeLogica = false;
    m = Prepara(e);
    EXPECT_FALSE(m[tBotoANT].pEnabled);
    EXPECT_FALSE(m[tBotoSIG].pEnabled);
    // Building the state again sets TeLogica back to true, so the buttons below are off because
    // the window is empty.
    e = Estat(etBuit, poMRCodi, tM72ControlActiuRegistre::Codi);
    m = Prepara(e);
    EXPECT_FALSE(m[tBotoSIG].pEnabled);
    EXPECT_FALSE(m[tBotoINT].pEnabled);
    EXPECT_TRUE(m[tBotoESC].pEnabled);
    EXPECT_TRUE(m[tModCodi].pEnabled);
    // Passing from empty to modifying reverses both results above: the code can no longer be
    // changed and ESC is off.
    e.Estat = etModificant;
    m = Prepara(e);
    EXPECT_FALSE(m[tModCodi].pEnabled);
    EXPECT_FALSE(m[tBotoESC].pEnabled);
}

}  // namespace
