// The old text macros and macro descriptions: the key events of accented capitals, AltGr
// characters and a final "*", and macro files read back as text ("más" from m, the acute dead
// key, a, s), written by the start-up's text macros and read back the same.

#include "StartedFramework.h"

#include "M61MACRO.Textos.h"
#include "M61MACRO.h"

#include <gtest/gtest.h>

namespace {

// One typed text with the whole event sequence it must produce. Presses and releases of Shift,
// Control and Alt are listed too, because the test compares the sequences from end to end.
struct TCasTexteMacro {
    const char* Nom;
    const char* Text;
    std::vector<std::pair<quint32, quint32>> Tecles;  // message, key word
};

// In each key word the upper byte repeats the event's second parameter: 0x2A10 / 256 is 0x2A, the
// 42 that the description tests write out for Shift.
constexpr quint32 kShiftTexteMacro = 0x2A10, kControlTexteMacro = 0x1D11, kAltTexteMacro = 0x3812, kAgutTexteMacro = 0x28DE;

class MacroTextToKeys : public ::testing::TestWithParam<TCasTexteMacro> {};

TEST_P(MacroTextToKeys, TypesTheTextOnTheSpanishLayout)
{
    // The two flags say that the left or the right Shift is still held. With both false nothing is
    // appended after the text's own keys.
    const std::optional<EsdevenimentsMacro> esdeveniments =
        EsdevenimentsTexteMacroM61(QString::fromUtf8(GetParam().Text), false, false);
    // ASSERT, not EXPECT: the optional is dereferenced in the loop below, which has no defined
    // result when it is empty.
    ASSERT_TRUE(esdeveniments);
    std::vector<std::pair<quint32, quint32>> tecles;
    for (const EsdevenimentMacro& e : *esdeveniments) {
        tecles.emplace_back(e.Missatge, e.Parametre1);
        // Holds for modifiers as well as letters, for instance 0x1E41 / 256 = 0x1E.
        EXPECT_EQ(e.Parametre2, e.Parametre1 / 256);
        EXPECT_EQ(e.Temps, 0u);
    }
    EXPECT_EQ(tecles, GetParam().Tecles);
}

// Message 256 presses a key and 257 releases it. For "Ü" Shift goes down for the dead key, up, and
// down again for the U. For "@" Control and Alt are pressed with 260 and Alt is released with 261,
// while Control, let go last, gets 257. A final "_" types nothing itself but keeps the blank
// before it, which would otherwise be trimmed. The last argument takes the test names from Nom, so
// these may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, MacroTextToKeys,
    ::testing::Values(
        TCasTexteMacro{"CapitalUWithDiaeresis", "Ü",
                       {{256, kShiftTexteMacro}, {256, kAgutTexteMacro}, {257, kAgutTexteMacro}, {257, kShiftTexteMacro}, {256, kShiftTexteMacro}, {256, 0x1655},
                        {257, 0x1655}, {257, kShiftTexteMacro}}},
        TCasTexteMacro{"AtSignThroughControlAndAlt", "@",
                       {{260, kControlTexteMacro}, {260, kAltTexteMacro}, {256, 0x0332}, {257, 0x0332}, {261, kAltTexteMacro}, {257, kControlTexteMacro}}},
        TCasTexteMacro{"FinalAsteriskIsEnter", "a*", {{256, 0x1E41}, {257, 0x1E41}, {256, 0x1C0D}, {257, 0x1C0D}}},
        TCasTexteMacro{"AsteriskElsewhereIsTyped", "*a",
                       {{256, kShiftTexteMacro}, {256, 0x1BBB}, {257, 0x1BBB}, {257, kShiftTexteMacro}, {256, 0x1E41}, {257, 0x1E41}}},
        TCasTexteMacro{"FinalUnderscoreKeepsTheBlankBeforeIt", "  x _", {{256, 0x2D58}, {257, 0x2D58}, {256, 0x3920}, {257, 0x3920}}},
        TCasTexteMacro{"BlanksAroundAreNotTyped", "  x  ", {{256, 0x2D58}, {257, 0x2D58}}}),
    [](const ::testing::TestParamInfo<TCasTexteMacro>& parInfo) { return std::string(parInfo.param.Nom); });

TEST(MacroTextShift, AShiftKeyStillHeldIsPressedAgainAtTheEnd)
{
    const std::optional<EsdevenimentsMacro> esquerre = EsdevenimentsTexteMacroM61(QStringLiteral("a"), true, false);
    ASSERT_TRUE(esquerre);
    // Press and release of the "a", then the Shift press. The size is asserted first because
    // last() needs a non-empty list.
    ASSERT_EQ(esquerre->size(), 3);
    EXPECT_EQ(esquerre->last(), (EsdevenimentMacro{256, kShiftTexteMacro, kShiftTexteMacro / 256, 0, 0}));
    // An empty text still gives a value, holding just the press that restores the Shift. The right
    // Shift has its own key word, so the flags must not be swapped.
    const std::optional<EsdevenimentsMacro> buit = EsdevenimentsTexteMacroM61(QString(), false, true);
    ASSERT_TRUE(buit);
    EXPECT_EQ(*buit, (EsdevenimentsMacro{{256, 0x3610, 0x36, 0, 0}}));
}

// Turns each key word into a press directly followed by its release, with bits 8 to 15 as second
// parameter: 0x324D gives 0x32. A modifier that has to stay down across other keys can't be built
// this way and is appended by hand.
EsdevenimentsMacro PremTeclesMacro(std::initializer_list<quint32> parTecles)
{
    EsdevenimentsMacro esdeveniments;
    for (quint32 tecla : parTecles) {
        esdeveniments.append({256, tecla, (tecla >> 8) & 0xFF, 0, 0});
        esdeveniments.append({257, tecla, (tecla >> 8) & 0xFF, 0, 0});
    }
    return esdeveniments;
}

class MacroDescriptions : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
    }
    // Goes through a file on purpose, so that writing and reading are tested together. An empty
    // string from GravaFitxerMacro means success. The check is an EXPECT because ASSERT can't be
    // used in a function that returns a value. Every call writes the same file name, so the latest
    // recording is the one described.
    QString Descripcio(const EsdevenimentsMacro& parGravats)
    {
        const QString nom = QStringLiteral("C:\\VELTR\\TXFMT9A.MCR");
        EXPECT_EQ(GravaFitxerMacro(nom, true, parGravats), QString());
        return DescripcioMacro(nom, true);
    }
};

TEST_F(MacroDescriptions, TheAccentGoesToTheVowelAfterIt)
{
    // Four keys give three characters: the dead key adds none of its own and turns the next "a"
    // into "á".
    EXPECT_EQ(Descripcio(PremTeclesMacro({0x324D, kAgutTexteMacro, 0x1E41, 0x1F53})), QStringLiteral("más"));
}

TEST_F(MacroDescriptions, ShiftMakesCapitalsAndEnterIsAnAsterisk)
{
    // Shift spans only the key 0x2348, so just the H is a capital; the three keys after its
    // release stay small.
    EsdevenimentsMacro gravats{{256, kShiftTexteMacro, 42, 0, 0}};
    gravats.append(PremTeclesMacro({0x2348}));
    gravats.append({257, kShiftTexteMacro, 42, 0, 0});
    gravats.append(PremTeclesMacro({0x184F, 0x264C, 0x1E41, 0x1C0D}));
    EXPECT_EQ(Descripcio(gravats), QStringLiteral("Hola*"));
}

TEST_F(MacroDescriptions, ItEndsAfterTheKeyBeyondTwoHundredCharactersAndAFinalBlankIsAnUnderscore)
{
    // The 201 letters take the text past two hundred, so reading stops there and the last key,
    // 0x3042, leaves no character.
    EsdevenimentsMacro gravats;
    for (int i = 0; i < 201; ++i)
        gravats.append(PremTeclesMacro({0x1E41}));
    gravats.append(PremTeclesMacro({0x3042}));
    EXPECT_EQ(Descripcio(gravats), QString(201, u'a'));
    EXPECT_EQ(Descripcio(PremTeclesMacro({0x1E41, 0x3920})), QStringLiteral("a_"));
    // This test writes no file of that name; the description is then empty.
    EXPECT_EQ(DescripcioMacro(QStringLiteral("C:\\VELTR\\TXFMT10A.MCR"), true), QString());
}

TEST_F(MacroDescriptions, ATextMacroFileReadsBackAsItsText)
{
    // The texts mix dead keys, AltGr characters, inner blanks and a final asterisk, which is
    // written as Enter and must come back as "*".
    for (const char* text : {"Ü @ó", "Asesoría López", "[x]#{}", "7*"}) {
        // The macro is created under a .TXT name and read back from the .MCR file with the same
        // base name.
        ASSERT_TRUE(CreaMacroDeTexte(QStringLiteral("C:\\VELTR\\TXLBASCA.TXT"), QString::fromUtf8(text), false)) << text;
        EXPECT_EQ(DescripcioMacro(QStringLiteral("C:\\VELTR\\TXLBASCA.MCR"), false), QString::fromUtf8(text)) << text;
    }
}

}  // namespace
