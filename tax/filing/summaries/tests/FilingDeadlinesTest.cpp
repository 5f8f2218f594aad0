// Due dates and filing windows of the summary letters.

#include "FilingDeadlines.h"

#include <gtest/gtest.h>

namespace {

TEST(FilingDeadlinesTest, DueDatesMoveOffTheWeekend)
{
    const struct {
        const char* model;
        tPeriode periode;
        int exercici;
        QDate venciment;
    } casos[] = {
        // 20 April 2019 is a Saturday.
        {"111", peTrimestre1, 2019, QDate(2019, 4, 22)},
        // 30 January 2022 is a Sunday.
        {"303", peTrimestre4, 2021, QDate(2022, 1, 31)},
        {"349", peAnual, 2021, QDate(2022, 1, 31)},
        // Exercise 2018, fourth quarter: 20 January 2019 is a Sunday.
        {"111", peTrimestre4, 2018, QDate(2019, 1, 21)},
        {"115", peTrimestre4, 2018, QDate(2019, 1, 21)},
        {"123", peTrimestre4, 2018, QDate(2019, 1, 21)},
        {"130", peTrimestre4, 2018, QDate(2019, 1, 30)},
        {"303", peTrimestre4, 2018, QDate(2019, 1, 30)},
        {"349", peTrimestre4, 2018, QDate(2019, 1, 30)},
        {"202", peTrimestre4, 2018, QDate(2018, 12, 20)},
        {"202", peTrimestre2, 2018, QDate(2018, 10, 22)},
        // July and August share 20 September; December of the VAT models is due on 30 January.
        {"111", peMes07, 2018, QDate(2018, 9, 20)},
        {"111", peMes08, 2018, QDate(2018, 9, 20)},
        {"111", peMes12, 2018, QDate(2019, 1, 21)},
        {"303", peMes12, 2018, QDate(2019, 1, 30)},
        {"347", peAnual, 2018, QDate(2019, 2, 28)},
        {"200", peAnual, 2018, QDate(2019, 7, 25)},
        {"184", peAnual, 2018, QDate(2019, 2, 28)},
        // No row: no due date.
        {"130", peMes03, 2018, QDate()},
        {"347", peTrimestre1, 2018, QDate()},
        {"999", peAnual, 2018, QDate()},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DataVencimentModel(c.model, c.periode, c.exercici), c.venciment)
            << c.model << " " << int(c.periode) << " " << c.exercici;
}

TEST(FilingDeadlinesTest, TheCurrentPeriodIsTheOneWhoseWindowHoldsTheWorkingDate)
{
    // Exercise 2019, 25 March 2019: the first quarter's window runs from 23 March to 22 April.
    EXPECT_EQ(PeriodeCorrentModel("111", "T", peAutomatic, 2019, QDate(2019, 3, 25)), peTrimestre1);
    EXPECT_EQ(PeriodeCorrentModel("111", "t", peAutomatic, 2019, QDate(2019, 3, 23)), peTrimestre1);
    EXPECT_EQ(PeriodeCorrentModel("111", "T", peAutomatic, 2019, QDate(2019, 3, 22)), peAutomatic);
    EXPECT_EQ(PeriodeCorrentModel("111", "T", peAutomatic, 2019, QDate(2019, 4, 22)), peTrimestre1);
    EXPECT_EQ(PeriodeCorrentModel("111", "T", peAutomatic, 2019, QDate(2019, 4, 23)), peAutomatic);
    // An asked quarter only inside its own window.
    EXPECT_EQ(PeriodeCorrentModel("111", "T", peTrimestre1, 2019, QDate(2019, 3, 25)), peTrimestre1);
    EXPECT_EQ(PeriodeCorrentModel("111", "T", peTrimestre2, 2019, QDate(2019, 3, 25)), peAutomatic);
    // Months: March's window holds 25 March 2019 (due 22 April).
    EXPECT_EQ(PeriodeCorrentModel("303", "M", peAutomatic, 2019, QDate(2019, 3, 25)), peMes03);
    // The year: the 347 of 2018 inside February 2019, not in March.
    EXPECT_EQ(PeriodeCorrentModel("347", "A", peAutomatic, 2018, QDate(2019, 2, 10)), peAnual);
    EXPECT_EQ(PeriodeCorrentModel("347", "A", peAnual, 2018, QDate(2019, 3, 10)), peAutomatic);
    // A periodicity that does not answer what was asked, or none.
    EXPECT_EQ(PeriodeCorrentModel("347", "A", peTrimestre1, 2018, QDate(2019, 2, 10)), peAutomatic);
    EXPECT_EQ(PeriodeCorrentModel("111", "", peAutomatic, 2019, QDate(2019, 3, 25)), peAutomatic);
    EXPECT_EQ(PeriodeCorrentModel("999", "T", peAutomatic, 2019, QDate(2019, 3, 25)), peAutomatic);
}

}  // namespace
