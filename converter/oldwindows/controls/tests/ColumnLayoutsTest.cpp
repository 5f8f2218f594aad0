// The per-user column layout files: their name, their bytes as written, a saved layout read
// back against the table's fields (older files' widths, fixed columns, vanished fields, damaged
// files), the default widths and the numeric display formats.

#include "ColumnLayouts.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Builds layout files byte by byte and compares them with what EscriuDisposicioColumnes writes,
// then hands written, handmade and cut files to LlegeixDisposicioColumnes. The expected bytes
// spell out the format: a byte that tells the kind of value, then the value, with the low byte of
// a number first. Writer and reader are also joined in round trips, where a column's width, its
// fixed mark and the condition must survive. The reader asks a predicate which names are fields,
// so a set of three names stands in for a table. The file name, default width and numeric format
// rules are pure functions checked by their results.
QByteArray BytesDisposicio(std::initializer_list<int> parBytes)
{
    QByteArray bytes;
    for (int b : parBytes)
        bytes.append(char(b));
    return bytes;
}

// A short text is the byte 6, its length in one byte, then its characters without a terminator:
// "VERSION" gives 6, 7 and seven letters, nine bytes in all. One length byte holds at most 255, so
// longer texts need another kind.
QByteArray CadenaDisposicio(const char* parText)
{
    return BytesDisposicio({6, int(qstrlen(parText))}) + parText;
}

// The name is upper-cased before the lookup because fixed columns are stored in lower case;
// without that "c_codigo" would count as a vanished field and be skipped.
const auto kCampsClientsDisposicio = [](const QString& parNom) {
    static const QSet<QString> camps{QStringLiteral("C_CODIGO"), QStringLiteral("C_NOMBRE"), QStringLiteral("C_IMPORTE")};
    return camps.contains(parNom.toUpper());
};

TEST(ColumnLayoutFile, NameTakesModulePrefixTablePartAndUserLetter)
{
    // The parts are the folder, the prefix TX, the table name after its first two letters (CLI),
    // the user letter A and the extension. The last argument turns CNG into CNB.
    EXPECT_EQ(NomFitxerColumnes(QStringLiteral("C:\\VELTR\\"), 2, QStringLiteral("TXCLI"), QString(), QStringLiteral("TX"),
                                u'A', false),
              QStringLiteral("C:\\VELTR\\TXCLIA.CNG"));
    // A sibling product's prefix replaces the table's own two letters; the search window's file.
    EXPECT_EQ(NomFitxerColumnes(QStringLiteral("C:\\VELTR\\"), 20, QStringLiteral("KVART"), QString(), QStringLiteral("TX"),
                                u'B', true),
              QStringLiteral("C:\\VELTR\\TXARTB.CNB"));
    // Slot 0 is the program's: its code, empty in this program; nobody logged in gives no letter.
    EXPECT_EQ(NomFitxerColumnes(QStringLiteral("C:\\D\\"), 0, QStringLiteral("TXDSP"), QString(), QStringLiteral("TX"), u' ',
                                false),
              QStringLiteral("C:\\D\\.CNG"));
}

TEST(ColumnLayoutFile, BytesAreTheTaggedValuesInOrder)
{
    // The byte 1 opens the list and 0 closes it; inside, names and whole numbers alternate, with
    // VERSION and 2 as the first pair. The width 70 fits the one-byte number (kind 2), while 300
    // is 0x012C and takes the two-byte kind 3, written 2C 01. After the list come the condition
    // and the images option, 9 for on and 8 for off.
    const QByteArray esperat = BytesDisposicio({1}) + CadenaDisposicio("VERSION") + BytesDisposicio({2, 2}) + CadenaDisposicio("c_codigo") + BytesDisposicio({2, 70})
                               + CadenaDisposicio("C_NOMBRE") + BytesDisposicio({3, 0x2C, 0x01}) + BytesDisposicio({0}) + CadenaDisposicio("C_IMPORTE>0")
                               + BytesDisposicio({9});
    // The fixed mark has no byte of its own: it is carried by the case of the name, so C_CODIGO
    // goes out in lower case. A column that is not fixed is forced to upper case, as c_nombre is
    // in the next call, or it would be read back as fixed. There the width 70000 is 0x00011170,
    // hence the bytes 70 11 01 00.
    EXPECT_EQ(EscriuDisposicioColumnes({{QStringLiteral("C_CODIGO"), 70, true}, {QStringLiteral("C_NOMBRE"), 300, false}},
                                       QStringLiteral("C_IMPORTE>0"), true),
              esperat);
    // No condition, images off; a wide column takes the 32-bit integer.
    EXPECT_EQ(EscriuDisposicioColumnes({{QStringLiteral("c_nombre"), 70000, false}}, QString(), false),
              BytesDisposicio({1}) + CadenaDisposicio("VERSION") + BytesDisposicio({2, 2}) + CadenaDisposicio("C_NOMBRE") + BytesDisposicio({4, 0x70, 0x11, 0x01, 0x00, 0})
                  + BytesDisposicio({6, 0, 8}));
}

TEST(ColumnLayoutFile, TextBeyondAsciiIsWrittenAsUtf8AndLongTextWithA32BitLength)
{
    const QByteArray bytes = EscriuDisposicioColumnes({}, QStringLiteral("C_NOMBRE='PEÑA'"), false);
    const QByteArray utf8 = QStringLiteral("C_NOMBRE='PEÑA'").toUtf8();
    // The first 13 bytes are the opening 1, nine for VERSION, two for its number and the closing
    // 0. The length counts UTF-8 bytes, not characters: the 15 characters here make 16 bytes,
    // because Ñ takes two.
    EXPECT_EQ(bytes.mid(13), BytesDisposicio({0x14, int(utf8.size()), 0, 0, 0}) + utf8 + BytesDisposicio({8}));
    const QString larga(300, u'X');
    // 300 characters do not fit a one-byte length, so the kind changes to 0x0C and the length
    // becomes four bytes, 2C 01 00 00.
    EXPECT_EQ(EscriuDisposicioColumnes({}, larga, false).mid(13, 5), BytesDisposicio({0x0C, 0x2C, 0x01, 0, 0}));
}

TEST(ColumnLayoutFile, ReadBackGivesColumnsFixedCountConditionAndImages)
{
    const QByteArray bytes = EscriuDisposicioColumnes(
        {{QStringLiteral("C_CODIGO"), 70, true}, {QStringLiteral("C_NOMBRE"), 200, false}}, QStringLiteral("X"), true);
    // A client width of 800 leaves a limit of 770, far above the 70 of the one fixed column, so
    // its mark is kept. The name comes back in upper case although it was stored in lower case.
    const TDisposicioLlegida d = LlegeixDisposicioColumnes(bytes, kCampsClientsDisposicio, 800);
    ASSERT_EQ(d.Columnes.size(), 2);
    EXPECT_EQ(d.Columnes[0].Camp, QStringLiteral("C_CODIGO"));
    EXPECT_EQ(d.Columnes[0].Amplada, 70);
    EXPECT_EQ(d.Columnes[1].Amplada, 200);
    EXPECT_EQ(d.ColumnesFixes, 1);
    EXPECT_TRUE(d.VersioActual);
    EXPECT_EQ(d.Condicio, QStringLiteral("X"));
    EXPECT_TRUE(d.Imatges);
}

TEST(ColumnLayoutFile, AFileWithoutVersionHasItsWidthsScaledBy8Over7)
{
    // The list starts directly with a field name, without the VERSION pair, and the file ends with
    // the byte that closes the list.
    const QByteArray antic = BytesDisposicio({1}) + CadenaDisposicio("C_CODIGO") + BytesDisposicio({2, 70}) + CadenaDisposicio("C_NOMBRE") + BytesDisposicio({2, 100, 0});
    const TDisposicioLlegida d = LlegeixDisposicioColumnes(antic, kCampsClientsDisposicio, 800);
    ASSERT_EQ(d.Columnes.size(), 2);
    // 70 × 8 / 7 is exactly 80.
    EXPECT_EQ(d.Columnes[0].Amplada, 80);
    // 100 × 8 / 7 is 114.28, and the fraction is dropped.
    EXPECT_EQ(d.Columnes[1].Amplada, 114);
    EXPECT_FALSE(d.VersioActual);
    // Nothing after the list: an older writer's file.
    EXPECT_TRUE(d.Condicio.isEmpty());
    EXPECT_FALSE(d.Imatges);
    // "VERSION" below 2 marks nothing.
    const QByteArray u = BytesDisposicio({1}) + CadenaDisposicio("VERSION") + BytesDisposicio({2, 1}) + CadenaDisposicio("C_CODIGO") + BytesDisposicio({2, 70, 0});
    // Here the pair is present but holds 1, so 70 still becomes 80; the number has to be looked
    // at, not just the name.
    EXPECT_EQ(LlegeixDisposicioColumnes(u, kCampsClientsDisposicio, 800).Columnes[0].Amplada, 80);
}

TEST(ColumnLayoutFile, LowerCaseNamesStayFixedOnlyWhileTheWidthsFitTheClientLessThirty)
{
    // All three names are written in lower case, so every mark that is missing after the reading
    // was taken away by the reader.
    const QByteArray bytes = EscriuDisposicioColumnes({{QStringLiteral("C_CODIGO"), 100, true},
                                                       {QStringLiteral("C_NOMBRE"), 100, true},
                                                       {QStringLiteral("C_IMPORTE"), 100, true}},
                                                      QString(), false);
    // 100 and 200 are below 260; 300 reaches it.
    const TDisposicioLlegida d = LlegeixDisposicioColumnes(bytes, kCampsClientsDisposicio, 290);
    EXPECT_EQ(d.ColumnesFixes, 2);
    EXPECT_TRUE(d.Columnes[1].Fixa);
    // The third column stays in the list and loses only its fixed mark.
    EXPECT_FALSE(d.Columnes[2].Fixa);
}

TEST(ColumnLayoutFile, NamesTheTableNoLongerHasAreSkippedWithTheirWidths)
{
    // The vanished field comes first on purpose: if only its name were skipped, its width 90 would
    // be met where the next name is expected.
    const QByteArray bytes = EscriuDisposicioColumnes(
        {{QStringLiteral("C_ANTIGUO"), 90, false}, {QStringLiteral("C_NOMBRE"), 120, false}}, QString(), false);
    const TDisposicioLlegida d = LlegeixDisposicioColumnes(bytes, kCampsClientsDisposicio, 800);
    ASSERT_EQ(d.Columnes.size(), 1);
    EXPECT_EQ(d.Columnes[0].Camp, QStringLiteral("C_NOMBRE"));
    EXPECT_EQ(d.Columnes[0].Amplada, 120);
}

TEST(ColumnLayoutFile, DamagedOrEmptyLayoutsRaise)
{
    // The whole file has 29 bytes: 1 opens the list, 11 are the VERSION pair, 10 the name, 2 the
    // width, 1 closes the list, 3 are the condition and 1 the option. The cuts tried below all
    // fall before the closing byte, at 0 on an empty file, at 20 inside the name and at 23 between
    // the kind of the width and its value.
    const QByteArray sencer = EscriuDisposicioColumnes({{QStringLiteral("C_NOMBRE"), 120, false}}, QStringLiteral("A"), true);
    // Truncated anywhere inside the list.
    for (int n : {0, 1, 5, 12, 20, 23})
        EXPECT_THROW(LlegeixDisposicioColumnes(sencer.left(n), kCampsClientsDisposicio, 800), EDisposicioColumnes) << n;
    // Truncated after the list: the condition or the option is simply missing.
    const TDisposicioLlegida d = LlegeixDisposicioColumnes(sencer.left(sencer.size() - 2), kCampsClientsDisposicio, 800);
    // 27 of the 29 bytes are left, so the condition still has its kind and its length of 1 but not
    // its letter. After the list this reads as an empty condition and does not raise.
    EXPECT_TRUE(d.Condicio.isEmpty());
    // Only names that are no fields: "Hay 0 Columnas".
    try {
        LlegeixDisposicioColumnes(EscriuDisposicioColumnes({{QStringLiteral("OTRO"), 9, false}}, QString(), false),
                                  kCampsClientsDisposicio, 800);
        // Reached only when nothing was raised. The try block is there because the message is
        // checked too, which EXPECT_THROW alone does not do.
        FAIL();
    } catch (const EDisposicioColumnes& e) {
        EXPECT_EQ(e.Missatge(), QStringLiteral("Hay 0 Columnas"));
    }
    // A length byte past the end of the file.
    EXPECT_THROW(LlegeixDisposicioColumnes(BytesDisposicio({1, 6, 200, 'A'}), kCampsClientsDisposicio, 800), EDisposicioColumnes);
    // The length is 0x7FFFFFFF, the largest signed 32-bit number. A check that added it to the
    // reading position in 32 bits would overflow, so this case guards the comparison as well as
    // the limit.
    EXPECT_THROW(LlegeixDisposicioColumnes(BytesDisposicio({1, 0x0C, 0xFF, 0xFF, 0xFF, 0x7F}), kCampsClientsDisposicio, 800),
                 EDisposicioColumnes);
}

TEST(ColumnLayoutFile, ALayoutThatOnlyAddsToTheCallersColumnsMayListNone)
{
    const QByteArray bytes = EscriuDisposicioColumnes({}, QString(), true);
    // By default a layout without columns raises even when the rest of the file is well formed;
    // the fourth argument in the next call lifts only that rule.
    EXPECT_THROW(LlegeixDisposicioColumnes(bytes, kCampsClientsDisposicio, 800), EDisposicioColumnes);
    const TDisposicioLlegida d = LlegeixDisposicioColumnes(bytes, kCampsClientsDisposicio, 800, true);
    EXPECT_TRUE(d.Columnes.isEmpty());
    EXPECT_TRUE(d.Imatges);
    EXPECT_TRUE(d.VersioActual);
}

TEST(ColumnLayoutFile, WideStringsOfOtherWritersAreRead)
{
    // Kind 0x12 counts characters, not bytes: the length is 8 and 16 bytes follow, each letter
    // with its low byte first and then a zero.
    QByteArray nom = BytesDisposicio({0x12, 8, 0, 0, 0});
    for (QChar c : QStringLiteral("C_NOMBRE"))
        nom += BytesDisposicio({c.unicode(), 0});
    const TDisposicioLlegida d = LlegeixDisposicioColumnes(BytesDisposicio({1}) + CadenaDisposicio("VERSION") + BytesDisposicio({2, 2}) + nom
                                                               + BytesDisposicio({2, 50, 0}),
                                                           kCampsClientsDisposicio, 800);
    ASSERT_EQ(d.Columnes.size(), 1);
    // The file carries version 2, so the width stays 50; scaled it would be 57.
    EXPECT_EQ(d.Columnes[0].Amplada, 50);
}

TEST(ColumnLayoutWidths, DefaultColumnFitsItsTitleOrItsLength)
{
    // L × B below T: T + B.
    EXPECT_EQ(AmpladaColumnaDefecte(2, 8, 50, false), 58);
    // A tag field's title is 16 wider.
    EXPECT_EQ(AmpladaColumnaDefecte(5, 8, 30, true), 54);
    // 40 × 8 is 320, wider than the title's 50, and the margin of 8 makes 328.
    EXPECT_EQ(AmpladaColumnaDefecte(40, 8, 50, false), 328);
}

// One combination of edit type, decimals and euros with the display format it must give.
struct TCasFormatColumna {
    int Tipus;
    int Decimals;
    bool Euros;
    const char* Format;
};

class ColumnDisplayFormat : public ::testing::TestWithParam<TCasFormatColumna> {};

TEST_P(ColumnDisplayFormat, FollowsEditTypeDecimalsAndEuros)
{
    const TCasFormatColumna& cas = GetParam();
    EXPECT_EQ(FormatNumericCamp(cas.Tipus, cas.Decimals, cas.Euros), QString::fromLatin1(cas.Format));
}

// Types 3 and 7 take as many optional decimals as the field has, while 12 shows none even with
// two. Type 9 ignores the count and goes by euros: two fixed decimals with it, up to two without.
// In the formats ending in ;;# the empty second section leaves negatives to the first one, and the
// third shows zero as nothing.
INSTANTIATE_TEST_SUITE_P(
    Formats, ColumnDisplayFormat,
    ::testing::Values(TCasFormatColumna{1, 0, true, "#############"}, TCasFormatColumna{3, 2, true, "#############0.##;;#"},
                      TCasFormatColumna{5, 0, true, "###,###,###,###"}, TCasFormatColumna{7, 3, false, "###,###,###,###0.###;;#"},
                      TCasFormatColumna{9, 4, true, "###,###,###,###0.00;;#"}, TCasFormatColumna{9, 4, false, "###,###,###,###0.##"},
                      TCasFormatColumna{12, 2, false, "###,###,###,###"}, TCasFormatColumna{0, 2, true, ""},
                      TCasFormatColumna{13, 0, true, ""}, TCasFormatColumna{14, 0, true, ""}));

}  // namespace
