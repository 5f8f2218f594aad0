#pragma once

// The old month calendar's rules without a widget (units M61CALE1 and M61CALE4): the six-week
// grid of a month, ISO week numbers, weekend days, and where each key moves the date.

#include <QDate>
#include <QList>
#include <QStringList>

namespace m61cale {

bool EsAnyTraspas(const QDate& parData);
int DiesDelMes(const QDate& parData);
QDate IniciDeMes(const QDate& parData);

// The cell (1 to 42) of day 1: the first row always holds it. parIniciSetmana 1 = Monday.
int PrimeraCasella(const QDate& parData, int parIniciSetmana);
// The cell of the date's day.
int CasellaDelDia(const QDate& parData, int parIniciSetmana);
// The 42 cell texts: the day number, or two spaces outside the month.
QStringList TextsCaselles(const QDate& parData, int parIniciSetmana);
// The day of a cell, 0 for a cell outside the month.
int DiaDeCasella(const QDate& parData, int parIniciSetmana, int parCasella);
// ISO 8601 week (weeks start on Monday; week 1 holds the first Thursday); 0 for no date.
int NumeroSetmana(const QDate& parData);
// ISO weekday parDia is one of parDies consecutive days from parInici (wrapping from 7 to 1).
bool EsCapDeSetmana(int parDia, int parInici, int parDies);

// The band style of one half of a day cell: none, start, through, end, a one-day band, each
// solid, hatched (Ratllat) or outlined (Voltant).
enum class TM61TipusTramat : quint8 {
    tW18ttCale_Cap,
    tW18ttCale_Inici, tW18ttCale_Segueix, tW18ttCale_Fi, tW18ttCale_1EleSol,
    tW18ttCale_Inici_Ratllat, tW18ttCale_Segueix_Ratllat, tW18ttCale_Fi_Ratllat, tW18ttCale_1EleSol_Ratllat,
    tW18ttCale_Inici_Voltant, tW18ttCale_Segueix_Voltant, tW18ttCale_Fi_Voltant, tW18ttCale_1EleSol_Voltant,
};
enum class TFormaTramat : quint8 { Cap, Inici, Segueix, Fi, UnSol };
enum class TFarcitTramat : quint8 { Ple, Ratllat, Voltant };
TFormaTramat FormaDe(TM61TipusTramat parTipus);
TFarcitTramat FarcitDe(TM61TipusTramat parTipus);
// A shape in the fill of another style (none stays none).
TM61TipusTramat AmbForma(TFormaTramat parForma, TFarcitTramat parFarcit);

// One day's bands as the calendar asks them.
struct TTramatDia {
    TM61TipusTramat Sup = TM61TipusTramat::tW18ttCale_Cap;
    TM61TipusTramat Inf = TM61TipusTramat::tW18ttCale_Cap;
    quint32 ColorSup = 0;
    quint32 ColorInf = 0;
};

// The bands of the days while a drag runs from day parAncora to day parFi (days of the month,
// 1-based; parDies holds the days' own bands, index 0 = day 1): the interval in the anchor's
// colours, and the day just beyond its end closed against it or joined to it.
QList<TTramatDia> TramatsArrossegament(const QList<TTramatDia>& parDies, int parAncora, int parFi);

enum class TTeclaCalendari : quint8 { Espai, RePag, AvPag, Inici, Fi, Esquerra, Dreta, Amunt, Avall };

struct TOpcionsMoviment {
    bool CanviMesLliure = true;
    bool MostraFletxes = true;
    bool OnlyValidDates = false;
    // Ascending.
    QList<QDate> DatesValides;
};

// The date a key moves to from parData (parData itself: no move). Valid dates are looked up in
// the whole list.
QDate MouPerTecla(const QDate& parData, TTeclaCalendari parTecla, const TOpcionsMoviment& parOpcions, const QDate& parAvui);
// The same day of another month (or its last day when shorter).
QDate MateixDiaMes(const QDate& parData, int parMesos);

}  // namespace m61cale
