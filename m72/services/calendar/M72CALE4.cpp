/*
 * Fills the day and month name sets from the default locale, lets single names be replaced, and
 * stores calendar colours, reporting their changes through OnChange.
 */
#include "M72CALE4.h"

#include <QLocale>

TDayName::TDayName()
{
    const QLocale local;
    // Qt also numbers days from 1 = Monday, so no conversion is needed.
    for (int d = 1; d <= 7; ++d)
        fNoms[std::size_t(d - 1)] = local.dayName(d, QLocale::ShortFormat);
}

void TDayName::PosaNom(TDayOfWeek parDia, const QString& parNom)
{
    // The index is unchecked: parDia must be 1 to 7.
    QString& nom = fNoms[std::size_t(parDia - 1)];
    if (nom != parNom)
        nom = parNom;
}

void TDayName::Assign(const TDayName& parOrigen)
{
    fNoms = parOrigen.fNoms;
}

TMonthName::TMonthName()
{
    const QLocale local;
    for (int m = 1; m <= 12; ++m)
        fNoms[std::size_t(m - 1)] = local.monthName(m, QLocale::LongFormat);
}

void TMonthName::PosaNom(int parMes, const QString& parNom)
{
    QString& nom = fNoms[std::size_t(parMes - 1)];
    if (nom != parNom)
        nom = parNom;
}

void TMonthName::Assign(const TMonthName& parOrigen)
{
    fNoms = parOrigen.fNoms;
}

void TM61CalendarColors::posa(tM72ColorBGR& parCamp, tM72ColorBGR parValor)
{
    if (parCamp == parValor)
        return;
    parCamp = parValor;
    if (OnChange)
        OnChange();
}

void TM61CalendarColors::Assign(const TM61CalendarColors& parOrigen)
{
    // Copies the fields directly instead of through posa, so OnChange fires once for the whole
    // set, even when nothing differs. The target keeps its own handler.
    fArrow = parOrigen.fArrow;
    fDates = parOrigen.fDates;
    fWeekEnd = parOrigen.fWeekEnd;
    fTitle = parOrigen.fTitle;
    fValid = parOrigen.fValid;
    if (OnChange)
        OnChange();
}
