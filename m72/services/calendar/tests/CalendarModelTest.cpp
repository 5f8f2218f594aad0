// The month calendar's date rules: the grid of a month, the key steps inside and across months,
// valid dates, ISO weeks, weekends and holidays, and a cleared date.

#include "M72.Calendari.Model.h"

#include <gtest/gtest.h>

namespace {

using T = tM72TeclaCalendari;

// The using-declaration makes PosaOnlyMonth callable from the tests.
struct tModel : tM72CalendariModel {
    using tM72CalendariModel::PosaOnlyMonth;
};

TEST(CalendarModel, AMonthFillsItsCellsFromTheColumnOfItsFirst)
{
    tM72CalendariModel c;
    // March 2020: 31 days, the 1st a Sunday: column 7 with weeks from Monday.
    c.SetDate(QDate(2020, 3, 15));
    EXPECT_EQ(c.GetMonthBegin(), 7);
    for (int cela = 1; cela <= 42; ++cela) {
        // Cell 7 holds the 1st and cell 37 the 31st, so the day is cell - 6. Blank cells hold two
        // spaces, not an empty text; DateArray counts from 0, cells from 1.
        const QString esperat = cela >= 7 && cela <= 37 ? QString::number(cela - 6) : QStringLiteral("  ");
        EXPECT_EQ(c.DateArray[cela - 1], esperat) << cela;
    }
    EXPECT_EQ(c.CurrentDateIndex, 7 + 15 - 1);
    EXPECT_EQ(c.DataDeCela(37), QDate(2020, 3, 31));
    EXPECT_FALSE(c.DataDeCela(38).isValid());
    // Weeks from Sunday: the same month starts in cell 1.
    c.SetStartOfWeek(7);
    EXPECT_EQ(c.GetMonthBegin(), 1);
    EXPECT_EQ(c.DateArray[0], QStringLiteral("1"));
    // The selected cell follows the new start: 1 + 15 - 1, where it was 21 before.
    EXPECT_EQ(c.CurrentDateIndex, 15);
}

// Deixa tells whether the key may leave the month; Des and Fins are the dates before and after it.
struct tPas {
    const char* Nom;
    QDate Des;
    T Tecla;
    bool Deixa;
    QDate Fins;
};

class CalendarSteps : public testing::TestWithParam<tPas> {};

TEST_P(CalendarSteps, TheKeyLandsOnItsDay)
{
    const tPas& p = GetParam();
    tM72CalendariModel c;
    c.DeixaCanviarDeMes = p.Deixa;
    c.SetDate(p.Des);
    int canvis = 0;
    // Set after SetDate, so only the key's own change is counted; a key that leaves the date as it
    // was must not report one.
    c.OnDateChange = [&] { ++canvis; };
    c.AplicaTecla(p.Tecla, false);
    EXPECT_EQ(c.Date(), p.Fins);
    EXPECT_EQ(canvis, p.Des == p.Fins ? 0 : 1);
    EXPECT_EQ(c.CurrentDateIndex, c.GetMonthBegin() + c.CurrentDay - 1);
}

// Month and year steps keep the day or fall back to the target month's last one. Held inside the
// month, Up and Down stop at its ends (day 5 goes to 1, day 26 to 30), while PageDown and End do
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, CalendarSteps,
    testing::Values(tPas{"PageDownFrom31JanuaryOfALeapYear", {2020, 1, 31}, T::AvPag, true, {2020, 2, 29}},
                    tPas{"PageDownFrom31January", {2019, 1, 31}, T::AvPag, true, {2019, 2, 28}},
                    tPas{"PageUpFrom31March", {2019, 3, 31}, T::RePag, true, {2019, 2, 28}},
                    tPas{"PageUpFrom15March", {2019, 3, 15}, T::RePag, true, {2019, 2, 15}},
                    tPas{"PageDownFrom31December", {2019, 12, 31}, T::AvPag, true, {2020, 1, 31}},
                    tPas{"LeftOnTheFirst", {2021, 6, 1}, T::Esquerra, true, {2021, 5, 31}},
                    tPas{"LeftOnTheFirstInsideTheMonth", {2021, 6, 1}, T::Esquerra, false, {2021, 6, 1}},
                    tPas{"RightOnTheLastInsideTheMonth", {2021, 6, 30}, T::Dreta, false, {2021, 6, 30}},
                    tPas{"UpFromDay5InsideTheMonth", {2021, 6, 5}, T::Amunt, false, {2021, 6, 1}},
                    tPas{"UpFromDay12InsideTheMonth", {2021, 6, 12}, T::Amunt, false, {2021, 6, 5}},
                    tPas{"DownFromDay26OfA30DayMonth", {2021, 6, 26}, T::Avall, false, {2021, 6, 30}},
                    tPas{"DownFromDay26Across", {2021, 6, 26}, T::Avall, true, {2021, 7, 3}},
                    tPas{"PageDownInsideTheMonth", {2021, 6, 26}, T::AvPag, false, {2021, 6, 26}},
                    tPas{"EndInsideTheMonth", {2021, 6, 26}, T::Fi, false, {2021, 6, 26}},
                    tPas{"EndFrom29February", {2024, 2, 29}, T::Fi, true, {2025, 2, 28}},
                    tPas{"HomeFrom10May", {2024, 5, 10}, T::Inici, true, {2023, 5, 10}},
                    tPas{"Enter", {2024, 5, 10}, T::Intro, true, {2024, 5, 10}}),
    [](const testing::TestParamInfo<tPas>& i) { return std::string(i.param.Nom); });

TEST(CalendarModel, SpaceTakesTodayAndPageKeysNeedTheButtons)
{
    tM72CalendariModel c;
    c.SetDate(QDate(2001, 1, 1));
    c.AplicaTecla(T::Espai, false);
    EXPECT_EQ(c.Date(), QDate::currentDate());
    c.SetDate(QDate(2001, 1, 1));
    // Without these buttons PageDown does nothing; further down, End, a year step, does nothing
    // with only MostraBotonsCanviAny off.
    c.MostraBotonsSuperiors = false;
    c.AplicaTecla(T::AvPag, false);
    EXPECT_EQ(c.Date(), QDate(2001, 1, 1));
    c.MostraBotonsCanviAny = false;
    c.MostraBotonsSuperiors = true;
    c.AplicaTecla(T::Fi, false);
    EXPECT_EQ(c.Date(), QDate(2001, 1, 1));
    // Alt held: Up and Down do not step.
    c.AplicaTecla(T::Avall, true);
    EXPECT_EQ(c.Date(), QDate(2001, 1, 1));
}

TEST(CalendarModel, ValidDatesKeepTheirOrderAndBindTheArrows)
{
    tM72CalendariModel c;
    c.AddValidDate(QDate(2022, 4, 20));
    c.AddValidDate(QDate(2022, 4, 5));
    c.AddValidDate(QDate(2022, 4, 12));
    c.AddValidDate(QDate(2022, 4, 12));
    // Entries are kept in date order whatever the order of adding, and a repeated date is kept
    // twice.
    ASSERT_EQ(c.ValidDates().size(), 4);
    EXPECT_EQ(c.ValidDates()[0].second.Date, QDate(2022, 4, 5));
    EXPECT_EQ(c.ValidDates()[0].first, QStringLiteral("05/04/22"));
    EXPECT_EQ(c.ValidDates()[3].second.Date, QDate(2022, 4, 20));
    c.SetOnlyValidDates(true);
    c.SetDate(QDate(2022, 4, 12));
    // Left goes to the previous different date in the list, past the doubled 12th, and not to the
    // 11th.
    c.AplicaTecla(T::Esquerra, false);
    EXPECT_EQ(c.Date(), QDate(2022, 4, 5));
    c.AplicaTecla(T::Esquerra, false);  // the first entry: no step
    EXPECT_EQ(c.Date(), QDate(2022, 4, 5));
    // Down still means seven days and moves only if that day is listed: 5 + 7 = 12 is, 12 + 7 = 19
    // is not.
    c.AplicaTecla(T::Avall, false);  // the 12th is in the list
    EXPECT_EQ(c.Date(), QDate(2022, 4, 12));
    c.AplicaTecla(T::Avall, false);  // the 19th is not
    EXPECT_EQ(c.Date(), QDate(2022, 4, 12));
    // PageDown moves whatever the list holds.
    c.AplicaTecla(T::AvPag, false);
    EXPECT_EQ(c.Date(), QDate(2022, 5, 12));
    // A date can therefore be current without being valid, so DataValida has to be asked
    // separately.
    EXPECT_FALSE(c.DataValida(c.Date()));
    // Clearing the list leaves the restriction on.
    c.ClearValidDates();
    EXPECT_FALSE(c.DateInList(QDate(2022, 4, 12)));
    // An empty list with the restriction: no arrow moves, no date is valid.
    for (T t : {T::Esquerra, T::Dreta, T::Amunt, T::Avall})
        c.AplicaTecla(t, false);
    EXPECT_EQ(c.Date(), QDate(2022, 5, 12));
    EXPECT_FALSE(c.DataValida(QDate(2022, 5, 12)));
}

TEST(CalendarModel, IsoWeeksWeekendsHolidaysAndBlockedDays)
{
    // An ISO week belongs to the year of its Thursday: for 30 December 2024 that is 2 January
    // 2025, so week 1; for 1 January 2021 it is 31 December 2020, so week 53.
    EXPECT_EQ(tM72CalendariModel::SetmanaISO(QDate(2024, 12, 30)), 1);
    EXPECT_EQ(tM72CalendariModel::SetmanaISO(QDate(2021, 1, 1)), 53);
    EXPECT_EQ(tM72CalendariModel::SetmanaISO(QDate()), 0);
    tModel c;
    const QDate sabado(2024, 6, 1), domingo(2024, 6, 2), lunes(2024, 6, 3);
    EXPECT_TRUE(c.EsCapDeSetmana(sabado));
    EXPECT_TRUE(c.EsCapDeSetmana(domingo));
    EXPECT_FALSE(c.EsCapDeSetmana(lunes));
    // The weekend is a first day, 7 for Sunday, and a number of days; with two it runs on past
    // Sunday to Monday.
    c.SetStartOfWeekEnd(7);
    c.SetWeekEndDays(1);
    EXPECT_FALSE(c.EsCapDeSetmana(sabado));
    EXPECT_TRUE(c.EsCapDeSetmana(domingo));
    EXPECT_FALSE(c.EsCapDeSetmana(lunes));
    c.SetWeekEndDays(2);
    EXPECT_TRUE(c.EsCapDeSetmana(domingo));
    EXPECT_TRUE(c.EsCapDeSetmana(lunes));
    EXPECT_FALSE(c.EsCapDeSetmana(sabado));
    // Holidays match by day and month, so 1990 serves for 2030. Blocked dates match the full date
    // until PosaOnlyMonth(true) makes the year irrelevant.
    c.DatesFestives << QDate(1990, 12, 25);
    EXPECT_TRUE(c.EsFestiu(QDate(2030, 12, 25)));
    EXPECT_FALSE(c.EsFestiu(QDate(2030, 12, 26)));
    c.DatesBloquejades << QDate(2024, 8, 15);
    EXPECT_TRUE(c.EsBloquejada(QDate(2024, 8, 15)));
    EXPECT_FALSE(c.EsBloquejada(QDate(2025, 8, 15)));
    c.PosaOnlyMonth(true);
    EXPECT_TRUE(c.EsBloquejada(QDate(2025, 8, 15)));
}

TEST(CalendarModel, AClearedDateKeepsTheMonthAndNewMonthsAreAnnounced)
{
    tM72CalendariModel c;
    QList<QPair<QDate, QDate>> abans, despres;
    c.BeforeNewMonth = [&](const QDate& a, const QDate& b) { abans.append({a, b}); };
    c.AfterNewMonth = [&](const QDate& a, const QDate& b) { despres.append({a, b}); };
    c.SetDate(QDate(2023, 2, 10));
    c.SetDate(QDate(2023, 2, 11));
    // Two dates in one month announce it once, with its first and last day.
    ASSERT_EQ(abans.size(), 1);
    EXPECT_EQ(abans[0], qMakePair(QDate(2023, 2, 1), QDate(2023, 2, 28)));
    EXPECT_EQ(despres, abans);
    c.SetDate(QDate());
    EXPECT_FALSE(c.Date().isValid());
    EXPECT_EQ(c.CurrentMonth, 2);
    // Day 1 is at index GetMonthBegin() - 1, so the 28th is at offset 26 and a 29th would be at
    // 27.
    EXPECT_EQ(c.DateArray[c.GetMonthBegin() + 27], QStringLiteral("  "));  // no 29th
    EXPECT_EQ(c.DateArray[c.GetMonthBegin() + 26], QStringLiteral("28"));
    // Clearing the date left day 11 behind, and TriaMes builds the new date from it. A day the
    // chosen month lacks becomes its last one, as 31 March does for February.
    c.TriaMes(4);
    EXPECT_EQ(c.Date(), QDate(2023, 4, 11));
    c.SetDate(QDate(2023, 3, 31));
    c.TriaMes(2);
    EXPECT_EQ(c.Date(), QDate(2023, 2, 28));
}

}  // namespace
