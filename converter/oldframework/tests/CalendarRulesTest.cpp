// The old month calendar's rules: where the days of a month fall in its six weeks, ISO week
// numbers, weekend days, and where each key moves the date (with and without leaving the
// month, and over the valid dates).

#include "M61CALE1.Regles.h"

#include <gtest/gtest.h>

namespace {

namespace cale = m61cale;
using TeclaCal = m61cale::TTeclaCalendari;

TEST(CalendarGrid, DayOneIsInTheFirstRowAndNoMonthPassesCell37)
{
    // March 2021 starts on a Monday: cell 1 with weeks from Monday.
    EXPECT_EQ(cale::PrimeraCasella(QDate(2021, 3, 10), 1), 1);
    // October 2023 starts on a Sunday: its 31 days end in cell 37.
    EXPECT_EQ(cale::PrimeraCasella(QDate(2023, 10, 1), 1), 7);
    EXPECT_EQ(cale::CasellaDelDia(QDate(2023, 10, 31), 1), 37);
    // February 2021 (28 days) starting on Monday leaves rows 5 and 6 empty.
    const QStringList febrer = cale::TextsCaselles(QDate(2021, 2, 1), 1);
    ASSERT_EQ(febrer.size(), 42);
    EXPECT_EQ(febrer.at(0), QStringLiteral("1"));
    EXPECT_EQ(febrer.at(27), QStringLiteral("28"));
    for (int casella = 29; casella <= 42; ++casella)
        EXPECT_EQ(febrer.at(casella - 1), QStringLiteral("  ")) << casella;
    // Weeks from Sunday move day 1 one cell on.
    EXPECT_EQ(cale::PrimeraCasella(QDate(2021, 3, 1), 7), 2);
    EXPECT_EQ(cale::DiaDeCasella(QDate(2021, 3, 1), 7, 1), 0);
    EXPECT_EQ(cale::DiaDeCasella(QDate(2021, 3, 1), 7, 2), 1);
}

TEST(CalendarGrid, IsoWeekNumbersAndWeekendDays)
{
    EXPECT_EQ(cale::NumeroSetmana(QDate(2021, 1, 1)), 53);
    EXPECT_EQ(cale::NumeroSetmana(QDate(2024, 12, 31)), 1);
    EXPECT_EQ(cale::NumeroSetmana(QDate(2026, 12, 28)), 53);
    EXPECT_EQ(cale::NumeroSetmana(QDate()), 0);
    // As the pop-up's calendar: only Sundays.
    for (int dia = 1; dia <= 7; ++dia)
        EXPECT_EQ(cale::EsCapDeSetmana(dia, 7, 1), dia == 7) << dia;
    // Saturday and Sunday by default; wrapping from Sunday to Monday.
    EXPECT_TRUE(cale::EsCapDeSetmana(6, 6, 2));
    EXPECT_TRUE(cale::EsCapDeSetmana(1, 7, 2));
    EXPECT_FALSE(cale::EsCapDeSetmana(2, 7, 2));
    EXPECT_TRUE(cale::EsAnyTraspas(QDate(2000, 1, 1)));
    EXPECT_FALSE(cale::EsAnyTraspas(QDate(1900, 1, 1)));
    EXPECT_EQ(cale::DiesDelMes(QDate(2024, 2, 10)), 29);
    EXPECT_EQ(cale::IniciDeMes(QDate(2024, 2, 10)), QDate(2024, 2, 1));
}

struct CasTecla {
    QDate Des;
    TeclaCal Tecla;
    bool Lliure;
    QDate A;
};

class CalendarKeys : public ::testing::TestWithParam<CasTecla> {};

TEST_P(CalendarKeys, MoveTheDate)
{
    cale::TOpcionsMoviment opcions;
    opcions.CanviMesLliure = GetParam().Lliure;
    EXPECT_EQ(cale::MouPerTecla(GetParam().Des, GetParam().Tecla, opcions, QDate(2026, 12, 30)), GetParam().A);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CalendarKeys,
    ::testing::Values(CasTecla{QDate(2023, 1, 31), TeclaCal::AvPag, true, QDate(2023, 2, 28)},
                      CasTecla{QDate(2024, 1, 31), TeclaCal::AvPag, true, QDate(2024, 2, 29)},
                      CasTecla{QDate(2024, 3, 31), TeclaCal::RePag, true, QDate(2024, 2, 29)},
                      CasTecla{QDate(2024, 2, 29), TeclaCal::Inici, true, QDate(2023, 2, 28)},
                      CasTecla{QDate(2024, 2, 29), TeclaCal::Fi, true, QDate(2025, 2, 28)},
                      CasTecla{QDate(2024, 5, 1), TeclaCal::Esquerra, true, QDate(2024, 4, 30)},
                      CasTecla{QDate(2024, 5, 1), TeclaCal::Esquerra, false, QDate(2024, 5, 1)},
                      CasTecla{QDate(2024, 5, 31), TeclaCal::Dreta, false, QDate(2024, 5, 31)},
                      CasTecla{QDate(2024, 5, 5), TeclaCal::Amunt, false, QDate(2024, 5, 1)},
                      CasTecla{QDate(2024, 5, 28), TeclaCal::Avall, false, QDate(2024, 5, 31)},
                      CasTecla{QDate(2024, 5, 28), TeclaCal::Avall, true, QDate(2024, 6, 4)},
                      CasTecla{QDate(2024, 5, 28), TeclaCal::AvPag, false, QDate(2024, 5, 28)},
                      CasTecla{QDate(2024, 5, 28), TeclaCal::Espai, false, QDate(2026, 12, 30)}));

// Only valid dates: Left and Right walk the list (all of it, beyond position 255), Up and Down
// move only onto an entry.
TEST(CalendarValidDates, TheWholeListTakesPart)
{
    cale::TOpcionsMoviment opcions;
    opcions.OnlyValidDates = true;
    for (int i = 0; i < 300; ++i)
        opcions.DatesValides << QDate(2024, 1, 1).addDays(i * 2);
    const QDate posicio280 = opcions.DatesValides.at(280);
    EXPECT_EQ(cale::MouPerTecla(posicio280, TeclaCal::Dreta, opcions, {}), opcions.DatesValides.at(281));
    EXPECT_EQ(cale::MouPerTecla(posicio280, TeclaCal::Esquerra, opcions, {}), opcions.DatesValides.at(279));
    EXPECT_EQ(cale::MouPerTecla(opcions.DatesValides.last(), TeclaCal::Dreta, opcions, {}), opcions.DatesValides.last());
    EXPECT_EQ(cale::MouPerTecla(opcions.DatesValides.first(), TeclaCal::Esquerra, opcions, {}), opcions.DatesValides.first());
    // Seven days on from a valid (even) day is an odd one: not valid.
    EXPECT_EQ(cale::MouPerTecla(QDate(2024, 1, 1), TeclaCal::Avall, opcions, {}), QDate(2024, 1, 1));
    EXPECT_EQ(cale::MouPerTecla(QDate(2024, 1, 1), TeclaCal::Amunt, opcions, {}), QDate(2024, 1, 1));
    opcions.DatesValides << QDate(2024, 1, 8);
    std::sort(opcions.DatesValides.begin(), opcions.DatesValides.end());
    EXPECT_EQ(cale::MouPerTecla(QDate(2024, 1, 1), TeclaCal::Avall, opcions, {}), QDate(2024, 1, 8));
}

}  // namespace

namespace {

using Tr = m61cale::TM61TipusTramat;

QList<m61cale::TTramatDia> MesBuit(int parDies)
{
    QList<m61cale::TTramatDia> dies;
    for (int i = 0; i < parDies; ++i)
        dies << m61cale::TTramatDia{Tr::tW18ttCale_Cap, Tr::tW18ttCale_Cap, 0xFFFFFFFF, 0xFFFFFFFF};
    return dies;
}

constexpr quint32 kVermell = 0xFFFF0000;

// A drag from a one-day band: the interval in the anchor's colour, closed at both ends.
TEST(CalendarDrag, TheIntervalTakesTheAnchorsColourAndClosesItsEnds)
{
    QList<m61cale::TTramatDia> dies = MesBuit(30);
    dies[9] = {Tr::tW18ttCale_1EleSol, Tr::tW18ttCale_1EleSol, kVermell, kVermell};
    const auto endavant = cale::TramatsArrossegament(dies, 10, 13);
    EXPECT_EQ(endavant.at(9).Sup, Tr::tW18ttCale_Inici);
    EXPECT_EQ(endavant.at(10).Sup, Tr::tW18ttCale_Segueix);
    EXPECT_EQ(endavant.at(11).Sup, Tr::tW18ttCale_Segueix);
    EXPECT_EQ(endavant.at(12).Sup, Tr::tW18ttCale_Fi);
    for (int dia = 10; dia <= 13; ++dia) {
        EXPECT_EQ(endavant.at(dia - 1).ColorSup, kVermell) << dia;
        EXPECT_EQ(endavant.at(dia - 1).Inf, endavant.at(dia - 1).Sup) << dia;  // both colours equal
    }
    EXPECT_EQ(endavant.at(8).Sup, Tr::tW18ttCale_Cap);  // before the anchor: untouched
    // Backwards the interval starts at the end.
    const auto enrere = cale::TramatsArrossegament(dies, 10, 8);
    EXPECT_EQ(enrere.at(7).Sup, Tr::tW18ttCale_Inici);
    EXPECT_EQ(enrere.at(8).Sup, Tr::tW18ttCale_Segueix);
    EXPECT_EQ(enrere.at(9).Sup, Tr::tW18ttCale_Fi);
    // A drag that stays on the anchor keeps it.
    EXPECT_EQ(cale::TramatsArrossegament(dies, 10, 10).at(9).Sup, Tr::tW18ttCale_1EleSol);
}

TEST(CalendarDrag, HatchedAnchorsGiveHatchedIntervalsAndTwoColoursNoLowerStrip)
{
    QList<m61cale::TTramatDia> dies = MesBuit(30);
    dies[4] = {Tr::tW18ttCale_1EleSol_Ratllat, Tr::tW18ttCale_Cap, kVermell, 0xFF0000FF};
    const auto resultat = cale::TramatsArrossegament(dies, 5, 7);
    EXPECT_EQ(resultat.at(4).Sup, Tr::tW18ttCale_Inici_Ratllat);
    EXPECT_EQ(resultat.at(5).Sup, Tr::tW18ttCale_Segueix_Ratllat);
    EXPECT_EQ(resultat.at(6).Sup, Tr::tW18ttCale_Fi_Ratllat);
    EXPECT_EQ(resultat.at(5).Inf, Tr::tW18ttCale_Cap);
}

// The end reaching a band of the same colour joins it.
TEST(CalendarDrag, TheEndJoinsABandOfTheSameColour)
{
    QList<m61cale::TTramatDia> dies = MesBuit(30);
    dies[9] = {Tr::tW18ttCale_Segueix, Tr::tW18ttCale_Segueix, kVermell, kVermell};
    dies[12] = {Tr::tW18ttCale_1EleSol, Tr::tW18ttCale_1EleSol, kVermell, kVermell};
    const auto resultat = cale::TramatsArrossegament(dies, 10, 12);
    EXPECT_EQ(resultat.at(9).Sup, Tr::tW18ttCale_Segueix);   // its own Segueix in the anchor's colour
    EXPECT_EQ(resultat.at(11).Sup, Tr::tW18ttCale_Segueix);  // the day after carries the colour on
    EXPECT_EQ(resultat.at(12).Sup, Tr::tW18ttCale_Fi);       // the one-day band now ends the interval
    EXPECT_EQ(resultat.at(12).Inf, Tr::tW18ttCale_Fi);
}

}  // namespace
