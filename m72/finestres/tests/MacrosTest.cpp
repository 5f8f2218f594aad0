// Macro texts to the stored events, the stored text read back, the recorder's rules, and
// MACROS written and read on both engines.

#include "../../app/tests/GlobProva.h"
#include "M72.Macros.h"

#include <gtest/gtest.h>

namespace {

using E = tM72EventMacro;
constexpr quint32 KD = MacroMsg::KeyDown, KU = MacroMsg::KeyUp, SD = MacroMsg::SysKeyDown, SU = MacroMsg::SysKeyUp;

E ev(quint32 parMissatge, quint32 parValor)
{
    return {parMissatge, parValor, parValor / 256, 0};
}

// Key values of the Spanish layout: virtual key + 256 × scan code.
constexpr quint32 cA = 65 + 256 * 30, cB = 66 + 256 * 48, cE = 69 + 256 * 18, cU = 85 + 256 * 22, cEnter = 13 + 256 * 28,
                  cMes = 187 + 256 * 27, c2 = '2' + 256 * 3, cEspai = 32 + 256 * 57, cShift = MacroKey::ShiftEsq;

struct CasText {
    const char* Nom;
    QString Text;
    tM72EventsMacro Esperat;
};

class MacroText : public ::testing::TestWithParam<CasText> {};

TEST_P(MacroText, BecomesTheKeysOfTheSpanishLayout)
{
    EXPECT_EQ(tM72Macro::TransformaStringAMacro(GetParam().Text), GetParam().Esperat);
}

INSTANTIATE_TEST_SUITE_P(
    Macros, MacroText,
    ::testing::Values(
        CasText{"FinalAsteriskIsEnter", QStringLiteral("Ab*"),
                {ev(KD, cShift), ev(KD, cA), ev(KU, cA), ev(KU, cShift), ev(KD, cB), ev(KU, cB), ev(KD, cEnter),
                 ev(KU, cEnter)}},
        CasText{"MiddleAsteriskIsTyped", QStringLiteral("*b"),
                {ev(KD, cShift), ev(KD, cMes), ev(KU, cMes), ev(KU, cShift), ev(KD, cB), ev(KU, cB)}},
        CasText{"AcuteThroughTheDeadKey", QStringLiteral("é"),
                {ev(KD, MacroKey::AccentAgut), ev(KU, MacroKey::AccentAgut), ev(KD, cE), ev(KU, cE)}},
        CasText{"CapitalDiaeresis", QStringLiteral("Ü"),
                {ev(KD, cShift), ev(KD, MacroKey::AccentAgut), ev(KU, MacroKey::AccentAgut), ev(KU, cShift),
                 ev(KD, cShift), ev(KD, cU), ev(KU, cU), ev(KU, cShift)}},
        CasText{"AtSignWithCtrlAndAltAsSystemKeys", QStringLiteral("@"),
                {ev(SD, MacroKey::Control), ev(SD, MacroKey::Alt), ev(KD, c2), ev(KU, c2), ev(SU, MacroKey::Alt),
                 ev(KU, MacroKey::Control)}},
        CasText{"FinalUnderscoreKeepsTheBlank", QStringLiteral("a _"),
                {ev(KD, 'A' + 256 * 30), ev(KU, 'A' + 256 * 30), ev(KD, cEspai), ev(KU, cEspai)}},
        CasText{"TrailingBlanksGo", QStringLiteral("a  "), {ev(KD, cA), ev(KU, cA)}}),
    [](const auto& parInfo) { return std::string(parInfo.param.Nom); });

TEST(Macros, TheHeldShiftKeysSurviveThePlayback)
{
    const tM72EventsMacro events = tM72Macro::TransformaStringAMacro(QStringLiteral("b"), true, true);
    ASSERT_EQ(events.size(), 4);
    EXPECT_EQ(events[2], ev(KD, MacroKey::ShiftEsq));
    EXPECT_EQ(events[3], ev(KD, MacroKey::ShiftDret));
}

TEST(Macros, StoredTextReadsBackSkippingABadGroupAndReleasingCtrlAndAlt)
{
    const tM72EventsMacro gravats = {{KD, cA, 30, 5}, {KU, cA, 30, 9}, {0, 1, 2, 3}, {SD, MacroKey::Control, 29, 12},
                                     {SD, MacroKey::Alt, 56, 13}};
    const QString dades = tM72Macro::TextDades(gravats);
    EXPECT_EQ(dades, QStringLiteral("[256,7745,30,5],[257,7745,30,9],[260,7441,29,12],[260,14354,56,13]"));

    const tM72EventsMacro llegits = tM72Macro::LlegeixDades(QStringLiteral("[256,7745,30,5],[25x,1,2,3],[1,2],")
                                                            + dades.mid(dades.indexOf(QStringLiteral("[257"))));
    const tM72EventsMacro esperats = {{KU, MacroKey::ShiftEsq, 1, 0}, {KD, cA, 30, 5}, {KU, cA, 30, 9},
                                      {KU, MacroKey::Control, 29, 0}, {SU, MacroKey::Alt, 1, 0}};
    EXPECT_EQ(llegits, esperats);
}

TEST(Macros, TheDisplayFormNamesKeysAndAccents)
{
    tM72EventsMacro events = tM72Macro::TransformaStringAMacro(QStringLiteral("Éa@b*"));
    // The display form stops four events from the end.
    events << E{} << E{} << E{} << E{};
    EXPECT_EQ(tM72Macro::TransformaMacroAString(events), QStringLiteral("Éa@b*"));
}

TEST(Macros, RecordingATileMacroSkipsTheStartingCtrlAltAndStopsOnItsKey)
{
    tM72GravadorMacro gravador(false);
    const tM72TeclaMacro control{17, 29}, alt{18, 56}, f7{118, 65}, a{65, 30};
    using R = tM72GravadorMacro::tResultat;
    // The keys that started it, released.
    EXPECT_EQ(gravador.Tecla(KU, f7, true, true, false, 0), R::Seguir);
    gravador.Tecla(KU, control, false, true, false, 1);
    gravador.Tecla(SU, alt, false, false, false, 2);
    gravador.Tecla(KD, a, false, false, true, 10);
    gravador.Tecla(KU, a, false, false, true, 11);
    gravador.Tecla(KD, control, true, false, true, 20);
    gravador.Tecla(SD, alt, true, true, true, 21);
    EXPECT_EQ(gravador.Tecla(KD, f7, true, true, true, 22), R::Seguir);
    EXPECT_EQ(gravador.Tecla(KU, f7, true, true, true, 23), R::Aturar);
    const tM72EventsMacro esperats = {{KD, cA, 30, 10}, {KU, cA, 30, 11}, {KD, MacroKey::Control, 29, 20},
                                      {SD, MacroKey::Alt, 56, 21}};
    EXPECT_EQ(gravador.Events(), esperats);
    // Stored and loaded, the Ctrl and Alt it ended on are released, and F7 is nowhere.
    const tM72EventsMacro llegits = tM72Macro::LlegeixDades(tM72Macro::TextDades(gravador.Events()));
    EXPECT_EQ(llegits.last(), (E{SU, MacroKey::Alt, 1, 0}));
    EXPECT_EQ(llegits[llegits.size() - 2], (E{KU, MacroKey::Control, 29, 0}));
    for (const E& e : llegits)
        EXPECT_NE(e.ParamL & 0xFF, 118u);
}

TEST(Macros, PauseInATextFieldPausesTheRecordingAsTheMarker)
{
    tM72GravadorMacro gravador(true);
    gravador.Tecla(KD, tM72TeclaMacro{19, 69}, false, false, true, 4);
    EXPECT_TRUE(gravador.Pausat());
    gravador.Tecla(KD, tM72TeclaMacro{65, 30}, false, false, true, 5);
    ASSERT_EQ(gravador.Events().size(), 1);
    EXPECT_EQ(gravador.Events()[0], (E{KD, MacroKey::Pausa, 69, 4}));
}

class MacrosBD : public GlobComuTest {
protected:
    void SetUp() override { ObraGlobAmbAna(); }
};

TEST_P(MacrosBD, AStoredMacroIsUpdatedAndReadPerUserAndKind)
{
    DbConnection& c = context->ConnexioComu();
    const tM72EventsMacro primer = tM72Macro::TransformaStringAMacro(QStringLiteral("Ab"));
    const tM72EventsMacro segon = tM72Macro::TransformaStringAMacro(QStringLiteral("l'any"));
    tM72Macro::GravaMacroaBD(c, tm_MacroBoto, QStringLiteral("ana"), QStringLiteral("7"), primer);
    tM72Macro::GravaMacroaBD(c, tm_MacroBoto, QStringLiteral("ana"), QStringLiteral("7"), segon);
    tM72Macro::GravaMacroaBD(c, tm_MacroFinestra, QString(), QStringLiteral("l'any"), primer);

    auto fila = c.Open(QStringLiteral("SELECT M_USUARIO,M_DATOS FROM MACROS WHERE M_IDENT='B7'"));
    ASSERT_TRUE(fila->Next());
    EXPECT_EQ(fila->Value(0).toString().trimmed(), QStringLiteral("ANA"));
    EXPECT_EQ(fila->Value(1).toString(), tM72Macro::TextDades(segon));
    EXPECT_FALSE(fila->Next());

    tM72EventsMacro esperat = segon;
    esperat.prepend({KU, MacroKey::ShiftEsq, 1, 0});
    esperat[esperat.size() - 2] = {KU, MacroKey::Control, 29, 0};
    esperat[esperat.size() - 1] = {SU, MacroKey::Alt, 1, 0};
    EXPECT_EQ(tM72Macro::LLegeixMacroDeBD(c, tm_MacroBoto, QStringLiteral("ANA"), QStringLiteral("7")), esperat);
    EXPECT_TRUE(tM72Macro::LLegeixMacroDeBD(c, tm_MacroBoto, QStringLiteral("PEP"), QStringLiteral("7")).isEmpty());
    EXPECT_EQ(tM72Macro::LLegeixMacroDeBD(c, tm_MacroFinestra, QString(), QStringLiteral("l'any")).size(),
              primer.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(Macros, MacrosBD, TAXORA_ENGINES);

}  // namespace
