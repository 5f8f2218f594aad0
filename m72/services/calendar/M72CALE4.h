#pragma once

// The support types of the month calendar: day and month numbering, the name sets, the colour
// set, the navigation buttons and the band kinds of a date cell. Days of the week are numbered
// 1 = Monday ... 7 = Sunday throughout.

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

using TDayOfWeek = int;                     // 1..7, Monday first
using TDayArray = std::array<QString, 7>;   // Monday first
using TMonthArray = std::array<QString, 12>;  // January first
using PDayArray = const TDayArray*;
using PMonthArray = const TMonthArray*;

// One entry of the valid-date list.
struct tDateObject {
    QDate Date;
};

// A colour as the platform stores it: $00BBGGRR.
using tM72ColorBGR = std::uint32_t;
constexpr tM72ColorBGR ColorBGR(int parR, int parG, int parB)
{
    return tM72ColorBGR(parR) | (tM72ColorBGR(parG) << 8) | (tM72ColorBGR(parB) << 16);
}

// Seven day names with change notification; setters store only a different value.
class TDayName {
public:
    TDayName();
    QString Nom(TDayOfWeek parDia) const { return fNoms[std::size_t(parDia - 1)]; }
    void PosaNom(TDayOfWeek parDia, const QString& parNom);
    void Assign(const TDayName& parOrigen);
    const TDayArray& Noms() const { return fNoms; }
    std::function<void()> OnChange;

private:
    TDayArray fNoms;
};

// Twelve month names with change notification.
class TMonthName {
public:
    TMonthName();
    QString Nom(int parMes) const { return fNoms[std::size_t(parMes - 1)]; }
    void PosaNom(int parMes, const QString& parNom);
    void Assign(const TMonthName& parOrigen);
    const TMonthArray& Noms() const { return fNoms; }
    std::function<void()> OnChange;

private:
    TMonthArray fNoms;
};

// The five colours of a calendar; a changed colour fires OnChange.
class TM61CalendarColors {
public:
    tM72ColorBGR ColorArrow() const { return fArrow; }
    tM72ColorBGR ColorDates() const { return fDates; }
    tM72ColorBGR ColorWeekEnd() const { return fWeekEnd; }
    tM72ColorBGR ColorTitle() const { return fTitle; }
    tM72ColorBGR ColorValid() const { return fValid; }
    void SetColorArrow(tM72ColorBGR parColor) { posa(fArrow, parColor); }
    void SetColorDates(tM72ColorBGR parColor) { posa(fDates, parColor); }
    void SetColorWeekEnd(tM72ColorBGR parColor) { posa(fWeekEnd, parColor); }
    void SetColorTitle(tM72ColorBGR parColor) { posa(fTitle, parColor); }
    void SetColorValid(tM72ColorBGR parColor) { posa(fValid, parColor); }
    void Assign(const TM61CalendarColors& parOrigen);
    std::function<void()> OnChange;

private:
    void posa(tM72ColorBGR& parCamp, tM72ColorBGR parValor);
    tM72ColorBGR fArrow = ColorBGR(0, 0, 0);
    tM72ColorBGR fDates = ColorBGR(0, 0, 0);
    tM72ColorBGR fWeekEnd = ColorBGR(255, 0, 0);
    tM72ColorBGR fTitle = ColorBGR(0, 0, 128);
    tM72ColorBGR fValid = ColorBGR(0, 0, 255);
};

enum TM61CalendarButtons { cbtNone, cbtPrevYear, cbtPrevMonth, cbtNextMonth, cbtNextYear };
enum TTrackStyle { tsOwnerDraw, tsButton, tsEllipse };

// Band kind of a half of a date cell: plain, hatched and outline families.
enum TM61TipusTramat {
    tW18ttCale_Cap,
    tW18ttCale_Inici,
    tW18ttCale_Segueix,
    tW18ttCale_Fi,
    tW18ttCale_1EleSol,
    tW18ttCale_Inici_Ratllat,
    tW18ttCale_Segueix_Ratllat,
    tW18ttCale_Fi_Ratllat,
    tW18ttCale_1EleSol_Ratllat,
    tW18ttCale_Inici_Voltant,
    tW18ttCale_Segueix_Voltant,
    tW18ttCale_Fi_Voltant,
    tW18ttCale_1EleSol_Voltant,
};
