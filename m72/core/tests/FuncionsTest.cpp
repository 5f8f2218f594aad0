/*
 * Calls text, number, money, date and code helpers with literal inputs and compares each result
 * with a literal answer, usually from a small table walked by a loop. Many of these helpers read
 * two settings shared by the whole process, the regional format and the century pivot, so the
 * fixture installs known values before a case and puts the old ones back afterwards. Cases that
 * need other separators or another pivot simply overwrite the shared setting and leave the
 * clean-up to the fixture. The two plain tests without the fixture look at the settings as the
 * program itself starts with them or derives them from a locale.
 */
#include "M72.Defs.Funcions.h"

#include "CoreTestTexts.h"
#include "M72.Defs.Regional.h"
#include "Printers.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// Every case runs under the Spanish settings and the default pivot unless it says otherwise.
class FuncionsTest : public ::testing::Test {
protected:
    // The current values are read before the new ones are installed; in the other order the test
    // values would be saved as the originals and leak into later tests.
    void SetUp() override
    {
        fSavedFormat = FormatRegionalActual();
        fSavedPivot = ConfiguracioPivotSegle();
        PosaFormatRegionalActual(FormatRegionalEspanyol());
        PosaConfiguracioPivotSegle(80);
    }
    // Runs after a failed assertion too, so a case may change either setting and leave at any
    // point without restoring it itself.
    void TearDown() override
    {
        PosaFormatRegionalActual(fSavedFormat);
        PosaConfiguracioPivotSegle(fSavedPivot);
    }

private:
    tM72FormatRegional fSavedFormat;
    int fSavedPivot = 0;
};

// Builds an expected amount from decimal text, with a dot whatever the regional separator is, so
// the expected side of a comparison does not pass through a double.
Money money(const char16_t* text)
{
    return Money::fromString(QStringView(text));
}

// ---- texts ----------------------------------------------------------------------------------

TEST_F(FuncionsTest, TreuEspaisRemovesEveryControlCharacterAtTheEnds)
{
    // Only the ends are trimmed: the blank inside "abc d" stays. Characters such as 0x01 and 0x1F
    // go the same way as spaces, tabs and line ends.
    EXPECT_EQ(TreuEspais(text(" \t abc d\r\n")), text("abc d"));
    EXPECT_EQ(TreuEspais(text("\x01x\x1f")), text("x"));
    EXPECT_EQ(TreuEspais(text("   ")), QString());
    EXPECT_EQ(TreuEspais(text("\xC2\xA0x")), text("\xC2\xA0x")) << "a no-break space is no blank";
}

TEST_F(FuncionsTest, CharactersFromEitherEnd)
{
    // A count larger than the text returns the whole text and a zero or negative count returns an
    // empty one, so callers need not check the length first.
    EXPECT_EQ(CaractersEsquerra(text("ABCDE"), 2), text("AB"));
    EXPECT_EQ(CaractersEsquerra(text("ABCDE"), 9), text("ABCDE"));
    EXPECT_EQ(CaractersEsquerra(text("ABCDE"), -1), QString());
    EXPECT_EQ(CaractersDreta(text("ABCDE"), 2), text("DE"));
    EXPECT_EQ(CaractersDreta(text("ABCDE"), 9), text("ABCDE"));
    EXPECT_EQ(CaractersDreta(text("ABCDE"), 0), QString());
    EXPECT_EQ(RepeteixTexte(text("ab"), 3), text("ababab"));
    EXPECT_EQ(RepeteixTexte(text("ab"), -2), QString());
}

TEST_F(FuncionsTest, PaddingFillsOrCuts)
{
    // Both functions cut by keeping the leftmost characters, so padding "ABCDE" to 3 on the left
    // still gives "ABC". The filler is written whole once per missing place: "7" to width 4 lacks
    // 3 places, and "ab" three times gives "ababab7", longer than the width asked for. An empty
    // filler counts as a blank.
    const struct {
        QString result;
        const char* expected;
    } cases[] = {
        {OmpleEsquerra(text("ABCDE"), 3), "ABC"},
        {OmpleEsquerra(text("7"), 4, text("ab")), "ababab7"},
        {OmpleEsquerra(text("7"), 4, QString()), "   7"},
        {OmpleEsquerra(text("7"), 4, text("0")), "0007"},
        {OmpleEsquerra(text("7"), 0, text("0")), ""},
        {OmpleDreta(text("ABCDE"), 3), "ABC"},
        {OmpleDreta(text("7"), 3, text("-")), "7--"},
        {OmpleDreta(text("7"), 3), "7  "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, text(c.expected));
}

TEST_F(FuncionsTest, SubstitueixTexteNeverMatchesWhatItBroughtIn)
{
    // The search goes left to right and resumes after the inserted text, so replacing "a" by "aa"
    // ends. Matches do not overlap: in "aaa" the pair "aa" is taken once and gives "ba". Ignoring
    // case does not fold accented letters, which is why "ÁÁ" survives a search for "á". An empty
    // search text leaves the input as it was.
    const struct {
        const char* text;
        const char* old;
        const char* replacement;
        bool ignoreCase;
        const char* expected;
    } cases[] = {
        {"aXa", "a", "aa", false, "aaXaa"},
        {"aaa", "aa", "b", false, "ba"},
        {"Hola HOLA hola", "hola", "adiós", true, "adiós adiós adiós"},
        {"Hola HOLA hola", "hola", "x", false, "Hola HOLA x"},
        {"ÁÁ á", "á", "a", true, "ÁÁ a"},
        {"abc", "", "x", true, "abc"},
        {"Abc", "a", "a", true, "Abc"},
        {"", "a", "b", false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SubstitueixTexte(text(c.text), text(c.old), text(c.replacement), c.ignoreCase),
                  text(c.expected))
            << c.text << " / " << c.old;
    EXPECT_EQ(ComptaCaracter(text("a#b##d"), u'#'), 3);
}

TEST_F(FuncionsTest, DonaCampSeparatPicksFieldsByPosition)
{
    // Fields count from 1, and a position below 1 reads the first field. The table starts at n =
    // -1, hence the index n + 1: n = 3 reads expected[4], the empty field between the two adjacent
    // separators, and n = 5 lies past the end and is empty as well.
    const char* expected[] = {"a", "a", "a", "b", "", "d", ""};
    for (int n = -1; n <= 5; ++n)
        EXPECT_EQ(DonaCampSeparat(text("a#b##d"), n, text("#")), text(expected[n + 1])) << n;
    EXPECT_EQ(DonaCampSeparat(text("a#b"), -3, text("#")), text("a"));
    // Without a separator there are no fields to pick, so even position 1 is empty.
    EXPECT_EQ(DonaCampSeparat(text("a#b"), 1, QString()), QString());
    // The text ends with its separator, so position 3 is empty, just like a position past the end;
    // the result alone cannot tell the two apart.
    const QString joined = text("01") + QChar(1) + text("Uno") + QChar(1);
    EXPECT_EQ(DonaCampSeparat(joined, 2, QString(QChar(1))), text("Uno"));
    EXPECT_EQ(DonaCampSeparat(joined, 3, QString(QChar(1))), QString());
    EXPECT_EQ(DonaCampSeparat(text("a::b::c"), 3, text("::")), text("c"));
}

TEST_F(FuncionsTest, BuscaValorLiniaClauFindsTheFirstKeyLine)
{
    // The sample mixes CRLF, LF and a lone CR as line ends, and has a key with blanks before it
    // and in another letter case. The second "CLAVE" line shows that the first match wins.
    const QString lines = text("Nombre: Juan\r\n  clave:  Valor Mixto \nCLAVE:otro\rULTIMA:y");
    QString value = text("stale");
    EXPECT_TRUE(BuscaValorLiniaClau(lines, text("Clave"), value));
    // Blanks after the colon belong to the value, while those at the end of the line are dropped.
    EXPECT_EQ(value, text("  Valor Mixto"));
    EXPECT_TRUE(BuscaValorLiniaClau(lines, text("ultima"), value));
    EXPECT_EQ(value, text("y"));
    // "Nom" is only the beginning of "Nombre", and a key must match whole. On failure the output
    // is emptied, so the "y" from the previous call does not survive.
    EXPECT_FALSE(BuscaValorLiniaClau(lines, text("Nom"), value));
    EXPECT_EQ(value, QString());
}

TEST_F(FuncionsTest, LetterCaseAndAccents)
{
    // Removing accents also turns the text into capitals. Ñ and Ç count as letters of their own
    // and keep their marks.
    EXPECT_EQ(TreuAccents(text("ÁÁ")), text("AA"));
    EXPECT_EQ(TreuAccents(text("niño")), text("NIÑO"));
    EXPECT_EQ(TreuAccents(text("çàéïôùý ÿÝ ÀÉÏÔÜ")), text("ÇAEIOUY YY AEIOU"));
    EXPECT_EQ(PassaAMinuscules(text("ÁÉÑ Ç ABC")), text("áéñ ç abc"));
}

TEST_F(FuncionsTest, SmallTextPredicatesAndFlags)
{
    EXPECT_TRUE(ComencaAmbDigit(text("7a")));
    EXPECT_FALSE(ComencaAmbDigit(text(" 7")));
    // The two digit checks differ on empty text: this one answers false, but NomesDigits answers
    // true, so a caller that needs a number must test for emptiness separately.
    EXPECT_FALSE(ComencaAmbDigit(QString()));
    EXPECT_TRUE(NomesDigits(text("0123")));
    EXPECT_TRUE(NomesDigits(QString()));
    EXPECT_FALSE(NomesDigits(text("12 ")));
    EXPECT_FALSE(NomesDigits(text("١٢"))) << "only ASCII digits";

    for (const char* yes : {"S", "s"})
        EXPECT_TRUE(EsValorS(text(yes))) << yes;
    // The flag must be exactly one letter; blanks around it are not trimmed and a longer word does
    // not count.
    for (const char* no : {" S", "SI", "", "N", "S "})
        EXPECT_FALSE(EsValorS(text(no))) << no;
    EXPECT_EQ(BooleaAValorS(true), text("S"));
    EXPECT_EQ(BooleaAValorS(false), text("N"));

    // "A" becomes "V" and "Z" becomes a blank, in either letter case. Other codes are only put in
    // capitals, and that step leaves "ñ" alone.
    const char* codes[][2] = {{"A", "V"}, {"a", "V"}, {"Z", " "}, {"z", " "},
                              {"b", "B"}, {"ab", "AB"}, {"ñ", "ñ"}, {"", ""}};
    for (const auto& code : codes)
        EXPECT_EQ(ConverteixCodiBD(text(code[0])), text(code[1])) << code[0];
}

TEST_F(FuncionsTest, TexteDeStreamDecodesWindows1252FromTheStart)
{
    // Byte 0x80 is the euro sign in Windows-1252, where Latin-1 has a control character. Byte 0x81
    // has no character assigned in Windows-1252 and must come through as U+0081 instead of being
    // lost or replaced.
    const QByteArray bytes("A\xF1o 2018: 5 \x80, \x93hola\x94 \x81");
    const QString expected = text("Año 2018: 5 €, “hola” ") + QChar(0x81);
    EXPECT_EQ(TexteDeStream(bytes), expected);

    // QBuffer works on the array it is given, so it gets a copy that can be modified and that
    // outlives it.
    QByteArray storage = bytes;
    QBuffer buffer(&storage);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // The device is moved off its start on purpose: the whole text must still come back, so the
    // reader has to rewind before reading.
    buffer.seek(5);
    EXPECT_EQ(TexteDeStream(&buffer), expected);
    EXPECT_EQ(TexteDeStream(nullptr), QString());
    EXPECT_EQ(TexteDeStream(QByteArray()), QString());
}

TEST_F(FuncionsTest, NetejaNomFullaCalculGivesAValidSheetName)
{
    // Each forbidden character turns into one blank and the ends are trimmed afterwards. The colon
    // and the blank after it therefore leave two blanks, while the "]*? " at the end disappears.
    EXPECT_EQ(NetejaNomFullaCalcul(text(" Ventas: 1/2 [2018]*? ")), text("Ventas  1 2  2018"));
    // Spreadsheet sheet names are limited to 31 characters, and the cut falls there even in the
    // middle of a word.
    EXPECT_EQ(NetejaNomFullaCalcul(text("Resumen anual de operaciones con terceros")),
              text("Resumen anual de operaciones co"));
    // A name made only of forbidden characters ends up empty, so the caller must be ready to
    // supply another one.
    EXPECT_EQ(NetejaNomFullaCalcul(text("[\\]")), QString());
}

// ---- numbers and money ----------------------------------------------------------------------

TEST_F(FuncionsTest, TexteAEnterIsTolerant)
{
    // Reads blanks, an optional sign, more blanks and then digits up to the first other character,
    // so "12.5" gives 12. A tab does not count as a blank. A value beyond the int range gives 0
    // and is not clamped: 2147483647 is read, 2147483648 is not.
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {" -12abc", -12}, {"+ 7", 7},   {"12.5", 12},           {"abc", 0},
        {"- 0", 0},       {"0042", 42}, {"2147483648", 0},      {"2147483647", 2147483647},
        {"-2147483647", -2147483647},   {"   ", 0},             {"", 0},
        {"\t5", 0},       {"--5", 0},   {"99999999999999999999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TexteAEnter(text(c.text)), c.value) << c.text;
}

TEST_F(FuncionsTest, TexteARealReadsTheCurrentDecimalSeparator)
{
    // Unlike the integer reading, the whole text must be a number, so "12a" gives 0 and not 12.
    // Thousands separators are not accepted either: under Spanish settings "1.000" gives 0,
    // whereas TexteAMoneda reads a thousand from it.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1,5", 1.5}, {" -2,25e1 ", -22.5}, {",5", 0.5}, {"+3", 3},
        {"1.000", 0}, {"12a", 0},           {"", 0},     {"1,5,0", 0}, {"e5", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TexteAReal(text(c.text)), c.value) << c.text;
}

TEST_F(FuncionsTest, TexteAMonedaIsExactAndTolerant)
{
    // Units are ten-thousandths, so "1.234,56" is 12345600. A fifth decimal is rounded with ties
    // going to the even unit: "1,23455" lies halfway between 12345 and 12346 and goes up, while
    // "1,23465" lies halfway between 12346 and 12347 and stays at 12346. Unreadable text and
    // amounts too large both give zero.
    const struct {
        const char* text;
        qint64 units;
    } cases[] = {
        {"1.234,56", 12345600}, {" 12 ", 120000},  {"1,23456", 12346}, {"1,23455", 12346},
        {"1,23465", 12346},     {"-0,5", -5000},   {"1.000", 10000000}, {"0,29", 2900},
        {"12a", 0},             {"", 0},           {" \t ", 0},        {"1,2,3", 0},
        {"99999999999999999999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TexteAMoneda(text(c.text)).units(), c.units) << c.text;
    // This variant takes the dot as the decimal sign even under Spanish settings, so "1.000" is
    // one and not a thousand.
    EXPECT_EQ(TexteAMonedaPunt(text("1.000")), Money(1));
    EXPECT_EQ(TexteAMonedaPunt(text("-12.5")), money(u"-12.5"));
}

TEST_F(FuncionsTest, MonedaATexteWritesEveryDigitWithTheCurrentSeparator)
{
    // Trailing zero decimals are left out and no thousands separators are written. The last amount
    // has sixteen significant digits, all of which must appear.
    const struct {
        Money amount;
        const char* text;
    } cases[] = {
        {money(u"12.5"), "12,5"},
        {Money(3), "3"},
        {money(u"-0.25"), "-0,25"},
        {Money(), "0"},
        {money(u"123456789012.3456"), "123456789012,3456"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MonedaATexte(c.amount), text(c.text));
        // Whatever is written must read back as the same amount under the same settings.
        EXPECT_EQ(TexteAMoneda(MonedaATexte(c.amount)), c.amount) << c.text;
    }
    EXPECT_EQ(MonedaATextePunt(money(u"-1234.5")), text("-1234.5"));
    EXPECT_EQ(SeparadorDecimal(), text(","));
    EXPECT_EQ(SeparadorMilers(), text("."));
}

TEST_F(FuncionsTest, AmountsFollowOtherSettings)
{
    // Both separators are swapped together; changing only the decimal one would leave the dot with
    // two meanings.
    tM72FormatRegional english = FormatRegionalEspanyol();
    english.SeparadorDecimal = u'.';
    english.SeparadorMilers = u',';
    PosaFormatRegionalActual(english);
    EXPECT_EQ(TexteAMoneda(text("1,234.56")), money(u"1234.56"));
    // The variant with a fixed dot gives the same answer as under Spanish settings, since it does
    // not follow them.
    EXPECT_EQ(TexteAMonedaPunt(text("1.5")), money(u"1.5"));
    EXPECT_EQ(MonedaATexte(money(u"1234.5")), text("1234.5"));
    EXPECT_DOUBLE_EQ(TexteAReal(text("2.5")), 2.5);
    EXPECT_EQ(SeparadorDecimal(), text("."));
    EXPECT_EQ(FormataNumeroLimitat(4, 2, -12345.6), text("-999.99"));
}

TEST_F(FuncionsTest, ArrodoneixMonedaRoundsHalvesAwayFromZero)
{
    // Halves move away from zero here, unlike the ties to even used when reading text. Rounding is
    // done in one step: 0.0499 to one decimal is 0, not 0.05 and then 0.1. A number of decimals
    // outside 0 to 4 is taken as 3, so both 7 and -1 turn 1.2345 into 1.235.
    const struct {
        int decimals;
        const char16_t* amount;
        const char16_t* expected;
    } cases[] = {
        {2, u"12.345", u"12.35"}, {2, u"-12.345", u"-12.35"}, {0, u"0.5", u"1"},
        {0, u"-0.5", u"-1"},      {2, u"0.005", u"0.01"},     {2, u"-0.005", u"-0.01"},
        {2, u"0.0049", u"0"},     {1, u"0.05", u"0.1"},       {1, u"-0.0499", u"0"},
        {3, u"1.2345", u"1.235"}, {4, u"1.2345", u"1.2345"},  {7, u"1.2345", u"1.235"},
        {-1, u"1.2345", u"1.235"}, {0, u"-2.4999", u"-2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArrodoneixMoneda(c.decimals, money(c.amount)), money(c.expected))
            << c.decimals << " " << QString::fromUtf16(c.amount).toStdString();
    EXPECT_EQ(ArrodoneixCentims(money(u"2.675")), money(u"2.68"));
    // The double nearest to 1.005 lies slightly below it, but turning it into Money first gives
    // exactly 10050 units, which then round up to 1.01.
    EXPECT_EQ(ArrodoneixCentims(Money::fromDouble(1.005)), money(u"1.01"));
    // The largest amount ends in 5807 ten-thousandths, so rounding it to a whole number goes up
    // and no longer fits in 64 bits. That must raise an error and not wrap round to a negative
    // amount.
    EXPECT_THROW(ArrodoneixMoneda(0, Money::fromUnits(std::numeric_limits<qint64>::max())),
                 EMoneyError);
}

TEST_F(FuncionsTest, FormataNumeroLimitatFitsTheField)
{
    // A value that does not fit becomes the largest one that does, and a minus sign uses up one
    // integer digit: with 4 digits the limits are 9999,99 and -999,99. The limit also holds after
    // rounding: 99.5 without decimals would become 100, so two digits give "99". Five decimals are
    // treated as three, and trailing zeros are not written.
    const struct {
        int integerDigits;
        int decimals;
        double value;
        const char* expected;
    } cases[] = {
        {4, 2, -12345.6, "-999,99"}, {4, 2, 12345, "9999,99"},  {4, 2, 1234.567, "1234,57"},
        {4, 2, 12.5, "12,5"},        {4, 2, 12.0, "12"},        {3, 0, 12.5, "13"},
        {2, 0, 99.5, "99"},          {12, 4, 0.1, "0,1"},       {4, 1, 2.25, "2,3"},
        {4, 2, 2.675, "2,68"},       {4, 5, 1.23456, "1,235"},  {4, 2, -999.994, "-999,99"},
        {3, 2, -999.5, "-99,99"},    {4, 2, 1e300, "9999,99"},  {4, 2, -1e300, "-999,99"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormataNumeroLimitat(c.integerDigits, c.decimals, c.value), text(c.expected))
            << c.integerDigits << "," << c.decimals << " " << c.value;
    EXPECT_EQ(FormataNumeroLimitat(12, 4, money(u"123456789012.3456")), text("123456789012,3456"));
    // NaN is neither above nor below a limit, so there is no nearest value to write and it has to
    // raise.
    EXPECT_THROW(FormataNumeroLimitat(4, 2, std::nan("")), EConvertError);
    EXPECT_EQ(TriaVariant(false, 1, text("b")), QVariant(text("b")));
}

// ---- regional settings ----------------------------------------------------------------------

TEST(FormatRegionalTest, BareAndEnglishLocalesGiveSpanishSettings)
{
    // C and US English would bring a decimal point and another date order, so they are replaced by
    // the Spanish settings; German shows that other locales keep their own.
    const tM72FormatRegional spanish = FormatRegionalEspanyol();
    EXPECT_EQ(spanish.SeparadorDecimal, u',');
    EXPECT_EQ(spanish.SeparadorMilers, u'.');
    EXPECT_EQ(spanish.SeparadorData, u'/');
    EXPECT_EQ(spanish.FormatDataCurta, text("dd/MM/yyyy"));
    EXPECT_EQ(FormatRegionalDeLocale(QLocale::c()), spanish);
    EXPECT_EQ(FormatRegionalDeLocale(QLocale(QLocale::English, QLocale::UnitedStates)), spanish);

    const tM72FormatRegional german = FormatRegionalDeLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(german.SeparadorDecimal, u',');
    EXPECT_EQ(german.SeparadorMilers, u'.');
    EXPECT_EQ(german.SeparadorData, u'.');
    // Compared with Qt's own answer and not with a literal, because the short date pattern comes
    // from Qt's locale data.
    EXPECT_EQ(german.FormatDataCurta, QLocale(QLocale::German).dateFormat(QLocale::ShortFormat));
}

// Without the fixture nothing sets the pivot first, so this reads the start value. It holds in any
// test order only because the other cases restore what they change.
TEST(PivotTest, StartsAt80)
{
    EXPECT_EQ(ConfiguracioPivotSegle(), 80);
}

// ---- dates and times ------------------------------------------------------------------------

TEST_F(FuncionsTest, FixedDateAndTimeFormats)
{
    const QDate may1(2018, 5, 1);
    EXPECT_EQ(DataATexteAAAAMMDD(may1), text("20180501"));
    // An invalid date is written as 30 December 1899, and the day and year functions below agree
    // with that. DataATexteDDMMAA differs and returns an empty text.
    EXPECT_EQ(DataATexteAAAAMMDD(QDate()), text("18991230"));
    EXPECT_EQ(DataATexteAAAAMMDD(QDate(987, 6, 5)), text("09870605"));
    EXPECT_EQ(DataATexteAAAAMMDD(QDate(1, 1, 1)), text("00010101"));
    EXPECT_EQ(DataATexteAAAAMMDD(QDate(9999, 12, 31)), text("99991231"));
    // The year is padded to four places but not cut, so year 10000 makes the text nine characters
    // long. A minus sign takes one of the four places, giving "-005" for year -5.
    EXPECT_EQ(DataATexteAAAAMMDD(QDate(10000, 1, 2)), text("100000102"));
    EXPECT_EQ(DataATexteAAAAMMDD(QDate(-5, 3, 4)), text("-0050304"));
    EXPECT_EQ(DataATexteISO(QDate(9, 10, 11)), text("0009-10-11"));
    EXPECT_EQ(DataATexteISO(may1), text("2018-05-01"));
    EXPECT_EQ(HoraATexteHHMMSS(QTime(7, 5, 9)), text("070509"));
    EXPECT_EQ(HoraATexteHHMMSS(QTime()), text("000000"));
    EXPECT_EQ(DataATexteDDMMAA(may1), text("01/05/18"));
    EXPECT_EQ(DataATexteDDMMAA(QDate()), QString());
    EXPECT_EQ(HoraATexteHHMM(QTime(7, 5, 9)), text("07:05"));
    // Thirty seconds past midnight is still a time and prints as "00:00"; exact midnight, like an
    // invalid time, counts as no time and prints nothing.
    EXPECT_EQ(HoraATexteHHMM(QTime(0, 0, 30)), text("00:00"));
    EXPECT_EQ(HoraATexte(QTime(7, 5, 9)), text("07:05:09"));
    for (const QTime& none : {QTime(), QTime(0, 0)}) {
        EXPECT_EQ(HoraATexteHHMM(none), QString());
        EXPECT_EQ(HoraATexte(none), QString());
    }
    EXPECT_EQ(DiaDeData(may1), 1);
    EXPECT_EQ(MesDeData(may1), 5);
    EXPECT_EQ(AnyDeData(may1), 2018);
    EXPECT_EQ(AnyDeData(QDate()), 1899);
    EXPECT_EQ(DiaDeData(QDate()), 30);

    // The two-digit year format takes its separator from the regional settings.
    tM72FormatRegional dashes = FormatRegionalEspanyol();
    dashes.SeparadorData = u'-';
    PosaFormatRegionalActual(dashes);
    EXPECT_EQ(DataATexteDDMMAA(may1), text("01-05-18"));
}

TEST_F(FuncionsTest, FixedDateAndTimeReadingsRaiseOnInvalidValues)
{
    EXPECT_EQ(TexteAAAAMMDDAData(text("20180501")), QDate(2018, 5, 1));
    EXPECT_EQ(TexteAAAAMMDDAData(text("20160229")), QDate(2016, 2, 29));
    // Besides impossible dates this refuses year 0 and a sign, although "-0010101" has the right
    // length.
    for (const char* bad : {"", "20180231", "abcdefgh", "00000101", "2018", "-0010101"})
        EXPECT_THROW(TexteAAAAMMDDAData(text(bad)), EConvertError) << bad;
    // The loop above already demands the exception for this text, so this block checks only the
    // wording, which quotes the input.
    try {
        TexteAAAAMMDDAData(text("20180231"));
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Missatge(), text("'20180231' no es una fecha válida"));
    }

    EXPECT_EQ(TexteHHMMSSAHora(text("070509")), QTime(7, 5, 9));
    // The seconds may be left out and are then zero.
    EXPECT_EQ(TexteHHMMSSAHora(text("2359")), QTime(23, 59));
    for (const char* bad : {"240000", "126000", "120060", "-10000"})
        EXPECT_THROW(TexteHHMMSSAHora(text(bad)), EConvertError) << bad;

    EXPECT_EQ(TexteAHora(text("7:05")), QTime(7, 5));
    EXPECT_EQ(TexteAHora(text("23:59")), QTime(23, 59));
    // Both parts are required here, so "7" and "12:" raise, while CompletaHora accepts a lone
    // hour.
    for (const char* bad : {"24:00", "12:60", "ab:cd", "", "7", "12:", "-1:30"})
        EXPECT_THROW(TexteAHora(text(bad)), EConvertError) << bad;
}

TEST_F(FuncionsTest, DiesDelMesFollowsTheGregorianCalendar)
{
    // The columns are month, year and expected days. 2000 is a leap year because 400 divides it;
    // 1900 and 2100 are not. Months outside 1 to 12 give 31 and do not raise.
    const int cases[][3] = {{4, 2018, 30}, {11, 2018, 30}, {2, 2018, 28}, {2, 2016, 29},
                            {2, 2000, 29}, {2, 2100, 28},  {2, 1900, 28}, {1, 2018, 31},
                            {12, 2018, 31}, {13, 2018, 31}, {0, 2018, 31}};
    for (const auto& c : cases)
        EXPECT_EQ(DiesDelMes(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

TEST_F(FuncionsTest, TexteADataExpandsTwoDigitYearsByThePivot)
{
    const int thisYear = QDate::currentDate().year();
    // A year of one or two digits above the pivot belongs to the 1900s, otherwise to the 2000s.
    // With pivot 80, 81 gives 1981 and 80 itself gives 2080; with pivot 25, 30 gives 1930. Four
    // digits are taken literally, so "0018" is the year 18, and a missing year is the current one.
    const struct {
        int pivot;
        const char* text;
        QDate expected;
    } cases[] = {
        {80, "1/5/18", QDate(2018, 5, 1)},     {80, "1/5/30", QDate(2030, 5, 1)},
        {25, "1/5/30", QDate(1930, 5, 1)},     {80, "1/5/81", QDate(1981, 5, 1)},
        {25, "1/5/81", QDate(1981, 5, 1)},     {80, "01/05/80", QDate(2080, 5, 1)},
        {80, "01/05/00", QDate(2000, 5, 1)},   {80, "01/05/2018", QDate(2018, 5, 1)},
        {25, "01/05/2099", QDate(2099, 5, 1)}, {80, "1/5/2018", QDate(2018, 5, 1)},
        {80, " 1/ 5/18", QDate(2018, 5, 1)},   {80, "29/2/16", QDate(2016, 2, 29)},
        {80, "01/05/9", QDate(2009, 5, 1)},    {80, "01/05", QDate(thisYear, 5, 1)},
        {80, " 1 / 5 ", QDate(thisYear, 5, 1)}, {80, "29/02/2000", QDate(2000, 2, 29)},
        {80, "1/5/0018", QDate(18, 5, 1)},    {80, "31/12/9999", QDate(9999, 12, 31)},
    };
    for (const auto& c : cases) {
        PosaConfiguracioPivotSegle(c.pivot);
        EXPECT_EQ(TexteAData(text(c.text)), c.expected) << c.text << " pivot " << c.pivot;
    }
    // The blank mask is refused like other bad input; falling back to today is left to the safe
    // readings. Years must lie between 1 and 9999.
    for (const char* bad : {"", "abc", "31/02/2018", "01-05-2018", "01/05/18x", "  /  /  ", "1/13/18", "29/02/1900",
                            "1/5/0000", "01/05/10000", "/5/18"})
        EXPECT_THROW(TexteAData(text(bad)), EConvertError) << bad;
}

TEST_F(FuncionsTest, TexteADataSeguraFallsBackToNow)
{
    EXPECT_EQ(TexteADataSegur(text("1/5/18")), QDateTime(QDate(2018, 5, 1), QTime(0, 0)));
    for (const char* bad : {"", "xx", "31/02/18"}) {
        // The clock is read before and after the call, because the exact instant of the fallback
        // cannot be known.
        const QDateTime before = QDateTime::currentDateTime();
        const QDateTime result = TexteADataSegur(text(bad));
        EXPECT_LE(before, result) << bad;
        EXPECT_LE(result, QDateTime::currentDateTime()) << bad;
    }
}

// Today where a reading falls back to it: either side of a midnight passed while it ran.
bool IsToday(const QDate& parDate, const QDate& parBefore)
{
    return parDate == parBefore || parDate == QDate::currentDate();
}

TEST_F(FuncionsTest, TexteADataSegurSenseHoraIsTheDateOfTheSafeReading)
{
    // With pivot -1 even year 00 lies above it and becomes 1900, which had no 29 February, so the
    // reading falls back to today. With pivot 99 the same text is 29 February 2000.
    const struct {
        int pivot;
        const char* text;
        QDate expected;  // null: today
    } cases[] = {
        {80, "1/5/18", QDate(2018, 5, 1)},   {80, "01/05/75", QDate(2075, 5, 1)},
        {80, "01/05/81", QDate(1981, 5, 1)}, {25, "01/05/30", QDate(1930, 5, 1)},
        {80, "29/02/00", QDate(2000, 2, 29)}, {99, "29/02/00", QDate(2000, 2, 29)},
        {-1, "29/02/00", QDate()},           {80, "01/05/1975", QDate(1975, 5, 1)},
        {80, "", QDate()},                   {80, "xx", QDate()},
        {80, "31/02/18", QDate()},           {80, "01/13/18", QDate()},
        {80, "  /  /  ", QDate()},
    };
    for (const auto& c : cases) {
        PosaConfiguracioPivotSegle(c.pivot);
        const QDate before = QDate::currentDate();
        const QDate read = TexteADataSegurSenseHora(text(c.text));
        if (c.expected.isNull())
            EXPECT_TRUE(IsToday(read, before)) << c.text << " gave " << read.toString().toStdString();
        else
            EXPECT_EQ(read, c.expected) << c.text << " pivot " << c.pivot;
        // Both safe readings must choose the same day, also when they fall back.
        EXPECT_EQ(read, TexteADataSegur(text(c.text)).date()) << c.text;
    }
}

TEST_F(FuncionsTest, DateMasks)
{
    // Parts are padded to two digits and a missing part becomes two blanks, so the mask keeps its
    // width. A four-digit year keeps its last two digits: 2018 becomes 18.
    const char* shortCases[][2] = {
        {"", "  /  /  "},        {"5", "05/  /  "},       {"5/4", "05/04/  "},
        {"01/05/2018", "01/05/18"}, {" 1/ 5/ 8", "01/05/08"}, {"01/05/18", "01/05/18"},
        // One-digit months keep the year in its place.
        {"5/4/18", "05/04/18"},  {"12/5/18", "12/05/18"}, {"5/12/18", "05/12/18"},
        {"5/4/", "05/04/  "},    {"5/4/2018", "05/04/18"},
    };
    for (const auto& c : shortCases) {
        // The function rewrites its argument in place, so each case works on its own variable.
        QString value = text(c[0]);
        NormalitzaDataDDMMAA(value);
        EXPECT_EQ(value, text(c[1])) << c[0];
    }

    // A missing year stays as four blanks, but a short one is completed by the pivot: 99 gives
    // 1999 and 80 gives 2080. "018" counts as 18 and gives 2018.
    const struct {
        int pivot;
        const char* text;
        const char* expected;
    } longCases[] = {
        {80, "", "  /  /    "},           {80, "1/5", "01/05/    "},
        {80, "01/05/8", "01/05/2008"},    {80, "01/05/18", "01/05/2018"},
        {80, "01/05/99", "01/05/1999"},   {80, "01/05/80", "01/05/2080"},
        {25, "01/05/30", "01/05/1930"},   {80, "01/05/018", "01/05/2018"},
        {80, "01/05/1999", "01/05/1999"}, {80, "1/5/99", "01/05/1999"},
        {80, "1/5/2019", "01/05/2019"},   {80, "12/5/8", "12/05/2008"},
    };
    for (const auto& c : longCases) {
        PosaConfiguracioPivotSegle(c.pivot);
        QString value = text(c.text);
        NormalitzaDataDDMMAAAA(value);
        EXPECT_EQ(value, text(c.expected)) << c.text << " pivot " << c.pivot;
    }
}

TEST_F(FuncionsTest, CompletaDataParcialTakesMissingPartsFromTheReference)
{
    // Parts are filled in one by one from the reference 15/03/18: "5" gives only the day, and "
    // /04/  " only the month, so day 15 and year 18 are added.
    const char* twoDigitCases[][2] = {
        {"5", "05/03/18"}, {"5/4", "05/04/18"}, {"  /  /  ", "15/03/18"},
        {"", "15/03/18"},  {"20/12/19", "20/12/19"}, {"  /04/  ", "15/04/18"},
        {"5/4/18", "05/04/18"}, {"5/4/", "05/04/18"},
    };
    for (const auto& c : twoDigitCases)
        EXPECT_EQ(CompletaDataParcial(text(c[0]), text("15/03/18")), text(c[1])) << c[0];

    const QDate today = QDate::currentDate();
    // With an empty reference the missing month and year come from today.
    EXPECT_EQ(CompletaDataParcial(text("5"), QString()),
              QStringLiteral("05/%1/%2")
                  .arg(today.month(), 2, 10, QChar(u'0'))
                  .arg(today.year() % 100, 2, 10, QChar(u'0')));

    EXPECT_EQ(CompletaDataParcial(text("1/5/2019"), text("15/03/2018"), true), text("01/05/2019"));
    EXPECT_EQ(CompletaDataParcial(text("01/05/19"), text("15/03/2018"), true), text("01/05/2019"));
    // Four-digit mode only completes whole dates: anything else is today.
    EXPECT_EQ(CompletaDataParcial(text("5"), text("15/03/2018"), true),
              today.toString(QStringLiteral("dd/MM/yyyy")));
}

TEST_F(FuncionsTest, CompletaHoraAcceptsOnlyTimes)
{
    const QTime defaultTime(9, 30);
    // Digits without a colon are split into hours and minutes, and a lone number is the hour.
    // Three hour digits, a sign or a value out of range give the default time.
    const char* cases[][2] = {
        {"7", "07:00"},    {"1234", "12:34"}, {"7:5", "07:05"},   {" 7:30 ", "07:30"},
        {"23:59", "23:59"}, {"0", "00:00"},    {"24", "09:30"},    {"12:60", "09:30"},
        {"ab", "09:30"},   {"007:30", "09:30"}, {"-1:30", "09:30"}, {"", "09:30"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompletaHora(text(c[0]), defaultTime), text(c[1])) << c[0];
    // An invalid or midnight default counts as no time, so the result is empty and not "00:00".
    EXPECT_EQ(CompletaHora(text("25"), QTime()), QString());
    EXPECT_EQ(CompletaHora(text("25"), QTime(0, 0)), QString());
}

// ---- codes ----------------------------------------------------------------------------------

TEST_F(FuncionsTest, CompanyNumbersAndTaxYearsAreFourCharacters)
{
    // Zeros are added on the left without trimming first, so " 7" gives "00 7". Text made only of
    // blanks is empty and gets no zeros.
    const char* cases[][2] = {{"7", "0007"}, {"   ", ""}, {"", ""}, {"1234", "1234"}, {" 7", "00 7"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FormataNumEmpresa(text(c[0])), text(c[1])) << c[0];
        EXPECT_EQ(FormataExercici(text(c[0])), text(c[1])) << c[0];
    }
    EXPECT_EQ(EnterANumEmpresa(7), text("0007"));
    EXPECT_EQ(EnterANumEmpresa(9999), text("9999"));
    EXPECT_EQ(FormataExercici(text("18")), text("0018"));
    EXPECT_EQ(EnterAExercici(2018), text("2018"));

    try {
        FormataNumEmpresa(text("12345"));
        // Reached only when no exception was thrown; without it the case would pass even if the
        // number were silently cut to four digits.
        ADD_FAILURE() << "a fifth digit names another company";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Missatge(), text("Número de empresa incorrecto: 12345"));
    }
    try {
        EnterAExercici(20181);
        ADD_FAILURE() << "a fifth digit names another year";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Missatge(), text("Ejercicio incorrecto: 20181"));
    }
    EXPECT_THROW(EnterANumEmpresa(10000), EConvertError);
}

TEST_F(FuncionsTest, PeriodCodesAndProvinces)
{
    // Indexes 0 and 1 share a code; from 2 to 13 the code is the index minus 1, right-aligned in
    // two places, and from 14 to 19 it is "E" and the index minus 13. Indexes outside the list
    // give an empty text.
    const struct {
        int index;
        const char* code;
    } periods[] = {{0, " 0"},  {1, " 0"},  {2, " 1"},  {10, " 9"}, {11, "10"}, {13, "12"},
                   {14, "E1"}, {19, "E6"}, {20, "A"},  {21, "AA"}, {22, ""},   {-1, ""}};
    for (const auto& p : periods)
        EXPECT_EQ(DonaCodiPeriode(p.index), text(p.code)) << p.index;

    const struct {
        int code;
        const char* name;
    } provinces[] = {{1, "ARABA"},  {8, "BARCELONA"}, {15, "A CORUÑA"}, {28, "MADRID"},
                     {35, "LAS PALMAS G. CANARIA"},   {48, "BIZKAIA"},  {52, "MELILLA"},
                     {0, ""},       {53, ""},         {-8, ""}};
    for (const auto& p : provinces)
        EXPECT_EQ(NomProvincia(p.code), text(p.name)) << p.code;
}

TEST_F(FuncionsTest, BankAccountCheckDigits)
{
    // The ten digits are weighted 1, 2, 4, 8, 5, 10, 9, 7, 3, 6, and the check digit is 11 minus
    // the sum modulo 11, with 10 written as 1 and 11 as 0. For 0021000418 the sum is 95, which
    // leaves 7, so the digit is 4. A letter counts as zero.
    const char* digits[][2] = {{"0000000000", "0"}, {"1000000000", "1"}, {"2000000000", "9"},
                               {"0000010000", "1"}, {"0021000418", "4"}, {"0200051332", "5"},
                               {"0a21000418", "4"}};
    for (const auto& d : digits)
        EXPECT_EQ(DigitControlCCC(text(d[0])), text(d[1])) << d[0];

    // The first check digit covers bank and branch preceded by two zeros, the second the account
    // number: 4 and 5 here. Swapping them or changing either one must fail. Blank text is
    // accepted, as an account that was not filled in.
    EXPECT_TRUE(ValidaCCC(text("21000418450200051332")));
    EXPECT_TRUE(ValidaCCC(text(" 00491500051234567892 ")));
    EXPECT_TRUE(ValidaCCC(text("   ")));
    EXPECT_FALSE(ValidaCCC(text("2100041845020005133")));
    EXPECT_FALSE(ValidaCCC(text("21000418540200051332")));
    EXPECT_FALSE(ValidaCCC(text("21000418460200051332")));
}

}  // namespace
