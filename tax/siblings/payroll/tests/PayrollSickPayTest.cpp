#include "PayrollSickPay.h"

#include <gtest/gtest.h>

namespace {

QString Marcat(QChar parC)
{
    return QString(QChar(parC.unicode() + 128));
}

// Variation 1 (full time) has the first days; variation 2 (maternity with half the time) fills
// its "0" days. Only variation 2's days are rewritten, its "0" and "j" days never.
TEST(PayrollSickPay, AReducedTimeVariationsDaysAreRewrittenAsTheFlagsSay)
{
    const tVariacionsCalendariPY variacions{{1, 0, {}, QStringLiteral("IEE0000"), true},
                                            {2, 50, {}, QStringLiteral("000QjE "), true}};
    struct Cas {
        const char* Nom;
        tMarquesCalendariPY Marques;
        QString Inici;
    };
    const QChar blanc205(205);
    const Cas casos[] = {
        {"as they are", {}, QStringLiteral("IEEQjE ")},
        {"reduced time", {false, true}, QStringLiteral("IEEMjMM")},
        {"marked", {true, false}, QStringLiteral("IEE") + Marcat(u'Q') + u'j' + Marcat(u'E') + blanc205},
        {"both", {true, true}, QStringLiteral("IEE") + blanc205 + u'j' + blanc205 + blanc205},
    };
    for (const Cas& cas : casos) {
        const QString calendari = RecorreVariacionsTreballador(2018, variacions, 999, cas.Marques);
        ASSERT_EQ(calendari.size(), 365) << cas.Nom;
        EXPECT_EQ(calendari.left(7), cas.Inici) << cas.Nom;
        // Variation 1's own blanks are the result's: the later one fills only its "0" days.
        EXPECT_EQ(calendari.mid(7), QString(358, u' ')) << cas.Nom;
    }
}

// A first variation under reduced time is rewritten whole, the blanks that pad it to the year
// included; one that does not reach the last variation asked for is left out.
TEST(PayrollSickPay, TheFirstVariationIsRewrittenWholeAndTheLastVariationBoundsTheWalk)
{
    const tVariacionsCalendariPY variacions{{1, 25, {}, QStringLiteral("I0j"), true},
                                            {2, 0, {}, QStringLiteral("0E0"), true}};
    const QString marcat = RecorreVariacionsTreballador(2020, variacions, 999, {true, false});
    ASSERT_EQ(marcat.size(), 366);
    EXPECT_EQ(marcat.left(3), Marcat(u'I') + u'E' + u'j');
    EXPECT_EQ(marcat.mid(3), QString(363, QChar(205)));
    EXPECT_EQ(RecorreVariacionsTreballador(2020, variacions, 1, {false, true}).left(3), QStringLiteral("M0j"));
    EXPECT_EQ(RecorreVariacionsTreballador(2020, variacions, 999).left(3), QStringLiteral("IEj"));
}

// The two-year calendar rewrites the previous year's days the same way, at that year's length.
TEST(PayrollSickPay, TheTwoYearCalendarRewritesBothYears)
{
    const tVariacionsCalendariPY anterior{{999, 50, {}, QStringLiteral("EE"), true}};
    const tVariacionsCalendariPY actual{{999, 50, {}, QStringLiteral("I"), true}};
    const QString dosAnys = DonaCalendariDosAnys(2018, &anterior, actual, 999, {false, true});
    ASSERT_EQ(dosAnys.size(), 365 + 365);
    EXPECT_EQ(dosAnys.left(2), QStringLiteral("MM"));
    EXPECT_EQ(dosAnys.at(365), u'M');
    EXPECT_EQ(DonaCalendariDosAnys(2018, &anterior, actual, 999).at(365), u'I');
}

}  // namespace
