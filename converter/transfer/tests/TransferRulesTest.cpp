// The per-company run's and the tax transfer's rules without a database: the error of a module
// step from its caption, the accepted old data versions and the stamps by year, and the fix-ups
// of the old tax tables' codes.
#include "TRTRAR.Regles.h"
#include "TXTRASPAS.Taules.h"
#include "TXTRASPAS.h"

#include <gtest/gtest.h>

TEST(TransferRules, AModuleStepErrorKeepsItsCaptionUpToThePercentage)
{
    // The caption is cut where its percentage begins, so the space before "45%" stays in the
    // error. In the second case only "100%" goes and the 111 is kept, since a number without a
    // percent sign belongs to the caption. An empty caption leaves the bare prefix.
    const std::pair<const char*, const char*> casos[] = {
        {"TRASPASANDO Perceptores 45%", "Error TRASPASANDO Perceptores "},
        {"TRASPASANDO Declaraciones 111 100%", "Error TRASPASANDO Declaraciones 111 "},
        {"TRASPASANDO Declaraciones 111", "Error TRASPASANDO Declaraciones 111"},
        {"", "Error "},
    };
    for (const auto& [proces, error] : casos)
        EXPECT_EQ(ErrorPasModul(QString::fromUtf8(proces)), QString::fromUtf8(error)) << proces;
    // Positions count from 1 and tell where the last match starts: the second "\r\n" begins at the
    // fifth character. 0 means not found.
    EXPECT_EQ(DarreraPosicio("\r\n", "a\r\nb\r\nc"), 5);
    EXPECT_EQ(DarreraPosicio("x", "abc"), 0);
}

TEST(TransferRules, OldDataVersionsAcceptedByYear)
{
    struct Cas {
        int any;
        const char* versio;
        int resultat;
    };
    // -1 is older than the year's range, 0 accepted, 1 newer, and 2 a year without a range,
    // whatever the version. Longer text sorts after its own prefix: "16.F0" is already past
    // "16.F", while "16.D9" still falls before "16.E".
    const Cas casos[] = {
        {2016, "16.E", 0}, {2016, "16.F", 0},  {2016, "16.D9", -1}, {2016, "16.F0", 1}, {2017, "17.A", 0},
        {2017, "17.B", 0}, {2017, "16.F", -1}, {2017, "17.C", 1},   {2018, "17.B", 0},  {2018, "17.B1", 1},
        {2019, "17.B", 2}, {2015, "15.C", 2},
    };
    for (const Cas& cas : casos)
        EXPECT_EQ(ComparaVersioDadesTX(cas.any, QString::fromLatin1(cas.versio)), cas.resultat) << cas.any << ' ' << cas.versio;
    EXPECT_EQ(VersioDadesTraspassada(2016), QStringLiteral("16.F000"));
    EXPECT_EQ(VersioDadesTraspassada(2017), QStringLiteral("17.B177"));
    EXPECT_EQ(VersioDadesTraspassada(2018), QStringLiteral("17.B18B"));
    // 2019 gets the same stamp as 2018, although the comparison above answers 2 for that year.
    EXPECT_EQ(VersioDadesTraspassada(2019), QStringLiteral("17.B18B"));
}

TEST(TransferRules, OldTaxCodesAsTheCurrentOnes)
{
    // The number in the code drops by one and keeps its width, so 010 becomes 009 and 10 becomes
    // 09. Padding at the end is lost, a suffix such as XY stays, and a code outside the known
    // prefixes comes back unchanged.
    const std::pair<const char*, const char*> continguts[] = {
        {"P02ABC005", "P02ABC004"}, {"P_OPPF001", "P_OPPF000"}, {"P_CRPG010  ", "P_CRPG009"},
        {"P_RTFI03XY", "P_RTFI02XY"}, {"P_RTFI10", "P_RTFI09"}, {"P03X001", "P03X001"},
    };
    for (const auto& [antic, actual] : continguts)
        EXPECT_EQ(ContingutModel200(QString::fromLatin1(antic)), QString::fromLatin1(actual)) << antic;
    const std::pair<const char*, const char*> periodes[] = {{"1T", "1P"}, {"3T", "2P"}, {"4T", "3P"}, {"0A", "0P"}};
    for (const auto& [antic, actual] : periodes)
        EXPECT_EQ(PeriodeModel202(QString::fromLatin1(antic)), QString::fromLatin1(actual)) << antic;
    // The numeric code is padded to five digits as text; 0 gives a null value, not "00000".
    EXPECT_EQ(CodiPostalActual(8001), QVariant(QStringLiteral("08001")));
    EXPECT_EQ(CodiPostalActual(28001), QVariant(QStringLiteral("28001")));
    EXPECT_TRUE(CodiPostalActual(0).isNull());
}
