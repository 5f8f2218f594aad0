/*
 * Keeps a current date, split into day, month and year, beside a text grid of its month, and turns
 * keys, menu picks and assignments into moves of that date. A key runs from AplicaTecla to
 * PasTecla, which only computes a number of days, and MouDataDies applies it; SetDate is the
 * direct way in. Both save the old parts before writing new ones, because OmpleMes recognises a
 * new month by comparing Current with Previous.
 */
#include "M72.Calendari.Model.h"

#include <algorithm>

tM72CalendariModel::tM72CalendariModel()
{
    const QDate avui = QDate::currentDate();
    CurrentDay = std::uint16_t(avui.day());
    CurrentMonth = std::uint16_t(avui.month());
    CurrentYear = std::uint16_t(avui.year());
    // OmpleMes assigns cells by index, so all 42 must exist before it runs.
    for (int i = 0; i < 42; ++i)
        DateArray << QStringLiteral("  ");
    OmpleMes();
    CurrentDateIndex = GetMonthBegin() + CurrentDay - 1;
}

int tM72CalendariModel::DiesMes(int parAny, int parMes)
{
    return QDate(parAny, parMes, 1).daysInMonth();
}

int tM72CalendariModel::SetmanaISO(const QDate& parData)
{
    // Only the week is returned, not its ISO year: 1 January 2021 gives 53, a week of 2020.
    return parData.isValid() ? parData.weekNumber() : 0;
}

void tM72CalendariModel::guardaAnterior()
{
    PreviousDay = CurrentDay;
    PreviousMonth = CurrentMonth;
    PreviousYear = CurrentYear;
}

void tM72CalendariModel::posaParts(const QDate& parData)
{
    CurrentDay = std::uint16_t(parData.day());
    CurrentMonth = std::uint16_t(parData.month());
    CurrentYear = std::uint16_t(parData.year());
    CurrentDateIndex = GetMonthBegin() + CurrentDay - 1;
}

int tM72CalendariModel::GetMonthBegin() const
{
    const int diaSetmana = QDate(CurrentYear, CurrentMonth, 1).dayOfWeek();
    // Adding 7 keeps the remainder from going negative. With the 1st on a Wednesday (3), a Monday
    // start gives cell 3 and a Sunday start (7) gives cell 4.
    return ((diaSetmana - fStartOfWeek + 7) % 7) + 1;
}

void tM72CalendariModel::OmpleMes()
{
    // True on construction too, as PreviousMonth is still 0.
    const bool nouMes = CurrentMonth != PreviousMonth || CurrentYear != PreviousYear;
    const QDate primer(CurrentYear, CurrentMonth, 1);
    const QDate darrer(CurrentYear, CurrentMonth, primer.daysInMonth());
    if (nouMes && BeforeNewMonth)
        BeforeNewMonth(primer, darrer);
    const int inici = GetMonthBegin();
    const int dies = primer.daysInMonth();
    // The 1st falls in cell 7 at the latest, so 31 days end at cell 37 and always fit.
    for (int cela = 1; cela <= 42; ++cela)
        DateArray[cela - 1] = cela < inici || cela > inici + dies - 1 ? QStringLiteral("  ")
                                                                       : QString::number(cela - inici + 1);
    CalRefresh(3);
    if (nouMes && AfterNewMonth)
        AfterNewMonth(primer, darrer);
}

void tM72CalendariModel::SetDate(const QDate& parValor)
{
    if (parValor == FDate)
        return;
    if (parValor.isValid()) {
        // Must precede posaParts, which overwrites the parts saved here.
        guardaAnterior();
        FDate = parValor;
        posaParts(FDate);
        PreviousDateIndex = 0;
        PreviousDateHighlight = 0;
        if (CurrentMonth != PreviousMonth || CurrentYear != PreviousYear)
            OmpleMes();
    } else {
        // The Current parts stay as they were, so the grid and later key steps still have a month
        // and day to work from.
        FDate = QDate();
    }
    if (!Print_or_Preview)
        CalRefresh(5);
}

QDate tM72CalendariModel::DataDeCela(int parCela) const
{
    if (!CelaTeDia(parCela))
        return {};
    return QDate(CurrentYear, CurrentMonth, 1).addDays(parCela - GetMonthBegin());
}

bool tM72CalendariModel::CelaTeDia(int parCela) const
{
    // The two-space text is the mark of an empty cell; OmpleMes must write the same text. The
    // range test comes first to protect the index.
    return parCela >= 1 && parCela <= 42 && DateArray[parCela - 1] != QLatin1String("  ");
}

// The year steps land on the same day of the target year, 29 February on the 28th.
int tM72CalendariModel::pasAny(bool parEndavant) const
{
    const QDate actual(CurrentYear, CurrentMonth, CurrentDay);
    const int any = CurrentYear + (parEndavant ? 1 : -1);
    // From 29 February 2024 forward the day is cut to 28, a step of 365 days; backward it is -366.
    const QDate desti(any, CurrentMonth, std::min<int>(CurrentDay, DiesMes(any, CurrentMonth)));
    return int(actual.daysTo(desti));
}

int tM72CalendariModel::indexValid(const QDate& parData) const
{
    const QString clau = parData.toString(FormatDataCurta());
    for (int i = 0; i < FValidDates.size(); ++i)
        if (FValidDates[i].first == clau)
            return i;
    return -1;
}

int tM72CalendariModel::PasTecla(tM72TeclaCalendari parTecla, bool parAlt) const
{
    const int d = CurrentDay;
    const int l = DiesMes(CurrentYear, CurrentMonth);
    const QDate actual(CurrentYear, CurrentMonth, CurrentDay);
    // Turns a step into 0 when its landing date is not in the valid list.
    const auto nomesSiValid = [&](int parPas) {
        return fOnlyValidDates && !DateInList(actual.addDays(parPas)) ? 0 : parPas;
    };
    switch (parTecla) {
    case tM72TeclaCalendari::Esquerra: {
        if (fOnlyValidDates) {
            const int i = indexValid(actual);
            // Left and Right jump between neighbours in the list, whatever the gap in days; a date
            // not in the list (-1) stays put.
            return i >= 1 ? int(actual.daysTo(FValidDates[i - 1].second.Date)) : 0;
        }
        return d > 1 || DeixaCanviarDeMes ? -1 : 0;
    }
    case tM72TeclaCalendari::Dreta: {
        if (fOnlyValidDates) {
            const int i = indexValid(actual);
            // Without the lower bound, -1 would lead to the first entry.
            return i >= 0 && i <= FValidDates.size() - 2 ? int(actual.daysTo(FValidDates[i + 1].second.Date)) : 0;
        }
        return d < l || DeixaCanviarDeMes ? 1 : 0;
    }
    case tM72TeclaCalendari::Amunt:
        if (parAlt)
            return 0;
        // When the month may not change, the first week steps to the 1st: day 5 gives -4.
        return nomesSiValid(DeixaCanviarDeMes || d > 7 ? -7 : 1 - d);
    case tM72TeclaCalendari::Avall:
        if (parAlt)
            return 0;
        // Likewise cut at the month's end: day 28 of 31 gives 3.
        return nomesSiValid(DeixaCanviarDeMes ? 7 : (d + 7 > l ? l - d : 7));
    case tM72TeclaCalendari::RePag: {
        if (!MostraBotonsSuperiors || !DeixaCanviarDeMes)
            return 0;
        const int anterior = CurrentMonth == 1 ? 31 : DiesMes(CurrentYear, CurrentMonth - 1);
        // From 15 March, 28 days back is 15 February; from 31 March, 31 days back is 28 February,
        // the last day rather than a day in March.
        return -std::max(anterior, d);
    }
    case tM72TeclaCalendari::AvPag: {
        if (!MostraBotonsSuperiors || !DeixaCanviarDeMes)
            return 0;
        const int seguent = CurrentMonth == 12 ? 31 : DiesMes(CurrentYear, CurrentMonth + 1);
        // From 15 January, 31 days lead to 15 February; from 31 January, 31 + 28 - 31 = 28 lead to
        // 28 February.
        return seguent >= d ? l : l + seguent - d;
    }
    case tM72TeclaCalendari::Inici:
        return MostraBotonsCanviAny && DeixaCanviarDeMes ? pasAny(false) : 0;
    case tM72TeclaCalendari::Fi:
        return MostraBotonsCanviAny && DeixaCanviarDeMes ? pasAny(true) : 0;
    case tM72TeclaCalendari::Espai:
        return int(actual.daysTo(QDate::currentDate()));
    default:
        return 0;
    }
}

void tM72CalendariModel::MouDataDies(int parDies)
{
    if (parDies == 0)
        return;
    // Taken before posaParts moves CurrentDateIndex, so the cell being left is remembered.
    PreviousDateIndex = CurrentDateIndex;
    PreviousDateHighlight = CurrentDateIndex;
    guardaAnterior();
    QDate nova = QDate(CurrentYear, CurrentMonth, CurrentDay).addDays(parDies);
    if (fOnlyMonth)
        nova = QDate(nova.year(), nova.month(), 1);
    FDate = nova;
    posaParts(FDate);
    // The grid is rebuilt before OnDateChange, so a handler already sees the new month.
    if (CurrentMonth != PreviousMonth || CurrentYear != PreviousYear)
        OmpleMes();
    if (OnDateChange)
        OnDateChange();
}

void tM72CalendariModel::AplicaTecla(tM72TeclaCalendari parTecla, bool parAlt)
{
    if (parTecla == tM72TeclaCalendari::Intro && OnKeyEnter)
        OnKeyEnter();
    if (parTecla == tM72TeclaCalendari::Esc && OnKeyCancel)
        OnKeyCancel();
    // Enter and Esc give a step of 0, so they leave the date alone.
    MouDataDies(PasTecla(parTecla, parAlt));
    PreviousDateHighlight = 0;
    CalRefresh(1);
}

void tM72CalendariModel::TriaMes(int parMes)
{
    // Day 31 with April chosen becomes 30; uncut, the date would be invalid and SetDate would
    // clear FDate.
    SetDate(QDate(CurrentYear, parMes, std::min<int>(CurrentDay, DiesMes(CurrentYear, parMes))));
}

void tM72CalendariModel::AddValidDate(const QDate& parData)
{
    qsizetype posicio = FValidDates.size();
    // Inserts before the first later date; PasTecla relies on this order to find neighbours.
    for (qsizetype i = 0; i < FValidDates.size(); ++i)
        if (FValidDates[i].second.Date > parData) {
            posicio = i;
            break;
        }
    FValidDates.insert(posicio, {parData.toString(FormatDataCurta()), tDateObject{parData}});
}

void tM72CalendariModel::ClearValidDates()
{
    FValidDates.clear();
}

bool tM72CalendariModel::DateInList(const QDate& parData) const
{
    return std::any_of(FValidDates.begin(), FValidDates.end(),
                       [&](const QPair<QString, tDateObject>& e) { return e.second.Date == parData; });
}

bool tM72CalendariModel::DataValida(const QDate& parData) const
{
    return !fOnlyValidDates || DateInList(parData);
}

bool tM72CalendariModel::EsCapDeSetmana(const QDate& parData) const
{
    const int dia = parData.dayOfWeek();
    // Shifts to base 0 for the wrap: a start of 7 with two days gives 7, then 1. A null date has
    // day 0 and never matches.
    for (int i = 0; i < fWeekEndDays; ++i)
        if ((fStartOfWeekEnd - 1 + i) % 7 + 1 == dia)
            return true;
    return false;
}

bool tM72CalendariModel::EsFestiu(const QDate& parData) const
{
    return std::any_of(DatesFestives.begin(), DatesFestives.end(), [&](const QDate& f) {
        return f.day() == parData.day() && f.month() == parData.month();
    });
}

bool tM72CalendariModel::EsBloquejada(const QDate& parData) const
{
    return std::any_of(DatesBloquejades.begin(), DatesBloquejades.end(), [&](const QDate& b) {
        return fOnlyMonth ? b.day() == parData.day() && b.month() == parData.month() : b == parData;
    });
}

void tM72CalendariModel::SetStartOfWeek(TDayOfWeek parDia)
{
    if (parDia == fStartOfWeek)
        return;
    fStartOfWeek = parDia;
    // The grid is rebuilt in place: no new month.
    const std::uint16_t m = PreviousMonth, a = PreviousYear;
    // Making Previous equal Current keeps OmpleMes from firing the month callbacks; the saved
    // values go back afterwards.
    PreviousMonth = CurrentMonth;
    PreviousYear = CurrentYear;
    OmpleMes();
    PreviousMonth = m;
    PreviousYear = a;
    // The first day's cell depends on the week start, so the current day's cell moves with it.
    CurrentDateIndex = GetMonthBegin() + CurrentDay - 1;
    CalRefresh(4);
}

void tM72CalendariModel::SetStartOfWeekEnd(TDayOfWeek parDia)
{
    fStartOfWeekEnd = parDia;
    CalRefresh(2);
}

void tM72CalendariModel::SetWeekEndDays(int parDies)
{
    fWeekEndDays = parDies;
    CalRefresh(2);
}

void tM72CalendariModel::SetOnlyValidDates(bool parValor)
{
    // The current date is kept even if it is not in the list; only later choices and steps are
    // affected.
    fOnlyValidDates = parValor;
    CalRefresh(2);
}
