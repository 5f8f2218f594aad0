// The DOS code page of text-mode printing with "/MODOTEXTOOEM".

#include "TextModeCharacters.h"

#include <gtest/gtest.h>

using namespace m61;

namespace {

// Each pair holds a Windows code and the DOS code expected for it. Accented capitals come down to
// their plain letter (201 gives 'E'), while 209 and 220 show that Ñ keeps a code of its own and Ü
// does not.
TEST(TextModeCharacters, EveryLetterOfTheTable)
{
    struct Cas {
        char16_t windows;
        char16_t dos;
    } taula[] = {{161, 173}, {170, 166}, {186, 167}, {191, 168}, {192, 'A'}, {193, 'A'}, {199, 'C'},
                 {200, 'E'}, {201, 'E'}, {205, 'I'}, {207, 'I'}, {209, 165}, {210, 'O'}, {211, 'O'},
                 {218, 'U'}, {220, 'U'}, {224, 133}, {225, 160}, {231, 135}, {232, 138}, {233, 130},
                 {237, 161}, {239, 139}, {241, 164}, {242, 149}, {243, 162}, {250, 163}, {252, 129}};
    for (const Cas& cas : taula) {
        const QString convertit = ConverteixAOEM(QString(QChar(cas.windows)));
        // Fatal, because at(0) below must not be reached on an empty result.
        ASSERT_EQ(convertit.size(), 1);
        EXPECT_EQ(convertit.at(0).unicode(), cas.dos) << int(cas.windows);
    }
}

TEST(TextModeCharacters, OtherCharactersStay)
{
    EXPECT_EQ(ConverteixAOEM(QString()), QString());
    const QString ascii = QStringLiteral("Total 1.234,56 EUR (x) ~");
    EXPECT_EQ(ConverteixAOEM(ascii), ascii);

    // Only ñ and É change here; ä, Ä and € are outside the table and must come through untouched,
    // not as a substitute.
    const QString text = QString::fromUtf8("Año ÉPOCA äÄ€");
    const QString convertit = ConverteixAOEM(text);
    ASSERT_EQ(convertit.size(), text.size());
    EXPECT_EQ(convertit, QStringLiteral("A") + QChar(164) + QString::fromUtf8("o EPOCA äÄ€"));
}

TEST(TextModeCharacters, TextValues)
{
    EXPECT_TRUE(EsVariantText(QVariant(QStringLiteral("12"))));
    // A null string still counts as text: the variant's type decides, not its content.
    EXPECT_TRUE(EsVariantText(QVariant(QString())));
    EXPECT_FALSE(EsVariantText(QVariant(12)));
    EXPECT_FALSE(EsVariantText(QVariant(12.5)));
    EXPECT_FALSE(EsVariantText(QVariant()));
}

}  // namespace
