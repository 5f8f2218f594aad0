/*
 * Checks the code page conversions in both directions against fixed byte strings, then the
 * handling of characters a page cannot hold. The parameterized suite feeds each RoundTrip row
 * through encoding, decoding and CapEnCodePage. The plain tests cover refusal, substitution, the
 * ASCII half and all 256 byte values. No state is shared between tests, so they can run in any
 * order.
 */
#include "CodePages.h"

#include <gtest/gtest.h>

namespace {

// One row of the round trip: text and bytes must match in both directions, so a character that
// needs a substitute does not belong here.
struct RoundTrip {
    const char* name;
    CodePage page;
    QString text;
    QByteArray bytes;
};

class CodePageRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(CodePageRoundTrip, EncodesAndDecodesTheSameBytes)
{
    const RoundTrip& c = GetParam();
    // Hex on both sides makes a mismatch readable when the bytes are not printable.
    EXPECT_EQ(CodificaCodePage(c.text, c.page).toHex(), c.bytes.toHex());
    EXPECT_EQ(DescodificaCodePage(c.bytes, c.page), c.text);
    EXPECT_TRUE(CapEnCodePage(c.text, c.page));
}

// The same letter has a different byte in each page: Ñ is D1 in Windows-1252 and A5 in CP850, so a
// mix-up of pages fails here. The empty row holds because Qt compares a null and an empty string
// as equal. The lambda's names become part of the test names, so they must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Pages, CodePageRoundTrip,
    testing::Values(
        RoundTrip{"AnsiSpanish", CodePage::Windows1252, QStringLiteral("PEÑA Ç àé€"),
                  QByteArray::fromHex("5045d14120c720e0e980")},
        RoundTrip{"AnsiEmpty", CodePage::Windows1252, QString(), QByteArray()},
        RoundTrip{"OemSpanish", CodePage::Cp850, QStringLiteral("PEÑA Ç àé·ºª"),
                  QByteArray::fromHex("5045a5412080208582faa7a6")},
        RoundTrip{"OemBoxDrawing", CodePage::Cp850, QStringLiteral("╔═╗"), QByteArray::fromHex("c9cdbb")},
        RoundTrip{"AnsiAsciiWithControls", CodePage::Windows1252, QStringLiteral("A1 ~\t\r\n") + QChar(1),
                  QByteArray::fromHex("4131207e090d0a01")},
        RoundTrip{"OemAsciiWithControls", CodePage::Cp850, QStringLiteral("B00000001 12.50"),
                  QByteArray("B00000001 12.50")}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

TEST(CodePages, RefusesACharacterThePageCannotHoldNamingIt)
{
    struct Case {
        CodePage page;
        QString text;
        QString refused;
        qsizetype at;
    };
    const Case cases[] = {
        {CodePage::Windows1252, QStringLiteral("ab\u0141c"), QStringLiteral("\u0141"), 2},
        {CodePage::Cp850, QStringLiteral("precio 5€"), QStringLiteral("€"), 8},
        // A character outside the BMP is one character, and the index counts UTF-16 units.
        {CodePage::Windows1252, QStringLiteral("x\U0001F600y\u0141"), QStringLiteral("\U0001F600"), 1},
    };
    for (const Case& c : cases) {
        try {
            // Must throw; the next line is reached only when the text was accepted.
            CodificaCodePage(c.text, c.page);
            ADD_FAILURE() << "accepted " << c.text.toStdString();
        } catch (const ECodePageError& e) {
            EXPECT_EQ(e.Caracter(), c.refused);
            EXPECT_EQ(e.Posicio(), c.at);
            EXPECT_TRUE(e.Missatge().contains(c.refused)) << e.Missatge().toStdString();
            EXPECT_TRUE(e.Missatge().contains(QString::fromLatin1(NomCodePage(c.page))));
        }
        QString character;
        // No real index is -1, so an out-parameter left unwritten shows up in the comparison
        // below.
        qsizetype at = -1;
        EXPECT_FALSE(CapEnCodePage(c.text, c.page, &character, &at));
        EXPECT_EQ(character, c.refused);
        EXPECT_EQ(at, c.at);
    }
}

TEST(CodePages, ReplacesEveryCharacterThePageCannotHold)
{
    // The emoji is two UTF-16 units but gives a single '?', so substitution works by code point.
    EXPECT_EQ(CodificaCodePageSubstituint(QStringLiteral("\u0141a\U0001F600b€"), CodePage::Cp850),
              QByteArray("?a?b?"));
    EXPECT_EQ(CodificaCodePageSubstituint(QStringLiteral("€\u0141"), CodePage::Windows1252, '_'),
              QByteArray::fromHex("805f"));
}

// ASCII is the same in both pages, each byte alone and among others.
TEST(CodePages, EveryAsciiByteIsItself)
{
    QByteArray all;
    for (int b = 0; b < 128; ++b)
        all.append(char(b));
    for (CodePage page : {CodePage::Windows1252, CodePage::Cp850}) {
        SCOPED_TRACE(NomCodePage(page));
        EXPECT_EQ(DescodificaCodePage(all, page), QString::fromLatin1(all));
        EXPECT_EQ(CodificaCodePage(QString::fromLatin1(all), page), all);
        // The added Ñ makes the text more than pure ASCII; left(128) then drops its byte before
        // comparing.
        EXPECT_EQ(CodificaCodePage(QString::fromLatin1(all) + QStringLiteral("Ñ"), page).left(128), all)
            << "the same bytes through the converter";
    }
}

TEST(CodePages, EveryByteDecodes)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    for (CodePage page : {CodePage::Windows1252, CodePage::Cp850}) {
        const QString text = DescodificaCodePage(all, page);
        // One UTF-16 unit for each byte.
        ASSERT_EQ(text.size(), 256);
        // Getting the same 256 bytes back also proves that no two bytes decode to the same
        // character.
        EXPECT_EQ(CodificaCodePage(text, page), all) << NomCodePage(page);
    }
    // Windows-1252 leaves 0x81 undefined: it stands for the C1 control of the same value.
    EXPECT_EQ(DescodificaCodePage(QByteArray::fromHex("81"), CodePage::Windows1252), QString(QChar(0x81)));
}

}  // namespace
