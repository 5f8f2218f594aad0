#pragma once

// The date side of the month calendar: the shown month as 42 grid cells, the current date and
// the one before it, the steps of the keys, the valid-date list, holidays, blocked dates, the
// weekend and ISO week numbers. The control (desktop/M72.Controls.Calendari.h) draws this
// state and hands it keys and clicks; nothing here needs a display.

#include "M72CALE4.h"

#include <QList>
#include <QStringList>

#include <functional>

// The keys the calendar steps on.
enum class tM72TeclaCalendari { Esquerra, Dreta, Amunt, Avall, RePag, AvPag, Inici, Fi, Espai, Intro, Esc, Altra };

class tM72CalendariModel {
public:
    tM72CalendariModel();
    virtual ~tM72CalendariModel() = default;

    // The short date format of the valid-date list's keys.
    static QString FormatDataCurta() { return QStringLiteral("dd/MM/yy"); }
    // Days of a month (leap years by the Gregorian rule).
    static int DiesMes(int parAny, int parMes);
    // ISO 8601 week of a date; 0 for a date it cannot compute.
    static int SetmanaISO(const QDate& parData);

    // The current date; null when the control has none (the grid keeps its month).
    QDate Date() const { return FDate; }
    // Nothing when equal; fires no OnDateChange.
    void SetDate(const QDate& parValor);

    // Cell (1-7) of the 1st of the shown month.
    int GetMonthBegin() const;
    // The date of a grid cell, counted from the current date's cell; null outside the month.
    QDate DataDeCela(int parCela) const;
    bool CelaTeDia(int parCela) const;
    // The day steps of a key (Alt held: no step on Up and Down).
    int PasTecla(tM72TeclaCalendari parTecla, bool parAlt) const;
    // Moves the date by n days, fires OnDateChange; the caller repaints.
    void MouDataDies(int parDies);
    // A key as the control hears it: OnKeyEnter / OnKeyCancel, the step, the cell redrawn.
    void AplicaTecla(tM72TeclaCalendari parTecla, bool parAlt);
    // A month chosen from the title's menu: the shown year and the day, cut.
    void TriaMes(int parMes);

    // Valid dates, kept in date order (equal dates keep their order of addition).
    void AddValidDate(const QDate& parData);
    void ClearValidDates();
    bool DateInList(const QDate& parData) const;
    const QList<QPair<QString, tDateObject>>& ValidDates() const { return FValidDates; }
    // The date may be chosen: always without OnlyValidDates.
    bool DataValida(const QDate& parData) const;

    // The weekend: WeekEndDays days from StartOfWeekEnd, wrapping from 7 to 1.
    bool EsCapDeSetmana(const QDate& parData) const;
    // Holiday: day and month of some entry of DatesFestives.
    bool EsFestiu(const QDate& parData) const;
    // Blocked exactly in the normal view, on day and month in the month-only view.
    bool EsBloquejada(const QDate& parData) const;

    TDayOfWeek StartOfWeek() const { return fStartOfWeek; }
    void SetStartOfWeek(TDayOfWeek parDia);
    TDayOfWeek StartOfWeekEnd() const { return fStartOfWeekEnd; }
    void SetStartOfWeekEnd(TDayOfWeek parDia);
    int WeekEndDays() const { return fWeekEndDays; }
    void SetWeekEndDays(int parDies);
    bool OnlyValidDates() const { return fOnlyValidDates; }
    void SetOnlyValidDates(bool parValor);
    bool OnlyMonth() const { return fOnlyMonth; }

    std::uint16_t CurrentDay = 0, CurrentMonth = 0, CurrentYear = 0;
    std::uint16_t PreviousDay = 0, PreviousMonth = 0, PreviousYear = 0;
    QStringList DateArray;  // cells 1-42 at 0-41
    int CurrentDateIndex = 0;
    int PreviousDateIndex = 0;
    int PreviousDateHighlight = 0;
    QList<QDate> DatesFestives;
    QList<QDate> DatesBloquejades;
    bool DeixaCanviarDeMes = true;
    bool MostraBotonsCanviAny = true;
    bool MostraBotonsSuperiors = true;
    bool Print_or_Preview = false;

    std::function<void(const QDate& parDesDe, const QDate& parFins)> BeforeNewMonth;
    std::function<void(const QDate& parDesDe, const QDate& parFins)> AfterNewMonth;
    std::function<void()> OnDateChange;
    std::function<void()> OnKeyEnter;
    std::function<void()> OnKeyCancel;

protected:
    // Rebuilds the grid of the shown month.
    void OmpleMes();
    // Screen repaint by level; the control draws, the model only asks.
    virtual void CalRefresh(int parNivell) { (void)parNivell; }
    void PosaOnlyMonth(bool parValor) { fOnlyMonth = parValor; }
    QDate FDate;

private:
    int pasAny(bool parEndavant) const;
    int indexValid(const QDate& parData) const;
    void guardaAnterior();
    void posaParts(const QDate& parData);

    QList<QPair<QString, tDateObject>> FValidDates;
    TDayOfWeek fStartOfWeek = 1;
    TDayOfWeek fStartOfWeekEnd = 6;
    int fWeekEndDays = 2;
    bool fOnlyValidDates = false;
    bool fOnlyMonth = false;
};
