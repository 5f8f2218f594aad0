#pragma once

// Sick-leave episodes of a worker's yearly day calendars (PYINT) and the company's sick-pay
// complement right of one payroll month.

#include <QDate>
#include <QString>

#include <array>
#include <vector>

class DbConnection;
class tFilaPY;

// One variation of a worker with its calendar row, as read from PYTRA left-joined with PYINT.
struct tVariacioCalendariPY {
    int NumVar = 0;
    double PorcJMat = 0;
    QDate FBaixa;
    QString Dies;
    bool AmbCalendari = false;
};
using tVariacionsCalendariPY = std::vector<tVariacioCalendariPY>;

// The worker's variations in variation order; raises the database error of the query.
tVariacionsCalendariPY LlegeixVariacionsCalendariPY(DbConnection& parConnexio, int parTreballador);

// How a variation with a reduced working time for maternity (T_PORCJMAT above 0) shows its days
// in a merged calendar: as they are, or rewritten (its "0" and "j" days never are).
struct tMarquesCalendariPY {
    bool Marca = false;          // a blank becomes character 205, any other day is shifted by 128
    bool JornadaReduida = false;  // every day becomes "M" (then shifted when also marked)
};

// The worker's merged calendar of the year from the variations up to the last one: the first
// current variation's calendar, its "0" days filled from the later ones; the year's length.
QString RecorreVariacionsTreballador(int parAny, const tVariacionsCalendariPY& parVariacions, int parUltimaVariacio,
                                     tMarquesCalendariPY parMarques = {});

// The previous year's merged calendar (blank without its data) followed by this year's.
QString DonaCalendariDosAnys(int parAny, const tVariacionsCalendariPY* parAnterior,
                             const tVariacionsCalendariPY& parActual, int parVariacio,
                             tMarquesCalendariPY parMarques = {});

// The first day of the sick-leave episode that holds the date, on a two-year calendar whose
// position 1 is 1 January of the previous year. parRecaiguda reports a relapse ("F") day.
QDate DonaIniciBaixa(int parAny, const QString& parDosAnys, const QDate& parData, bool parBuscaRecaiguda,
                     bool& parRecaiguda);
// The last day of the episode inside the month's slice; a later "F" of the month extends it
// and marks a relapse.
QDate DonaFiBaixaMes(const QString& parMes, const QDate& parData, bool& parRecaiguda);

using tDiesTramsPY = std::array<int, 7>;  // bands 1 to 6; index 0 unused

// One sick-leave episode as its days are counted into the bands of the agreement's sickness
// table: its first and last day, the same cut to the month (and the registration), the day the
// month's scan met it on, and whether it holds "F" days (then its days are numbered one by one).
struct tEpisodiMalaltiaPY {
    QDate Inici;
    QDate Fi;
    QDate DesDe;
    QDate FinsA;
    QDate DiaTrobat;
    bool DiesF = false;
};
// An episode's days of the month per band, its hospital days ("O", "Q") and the days written in
// upper case (the contribution days of the agrarian day-wage scheme).
struct tDiesBandesMalaltiaPY {
    tDiesTramsPY Dies{};
    tDiesTramsPY Hospital{};
    tDiesTramsPY Majuscules{};
};
// Counts the episode into the bands that start on the days of the episode in parInicisBanda
// (0: the band is not used). Without "F" days by dates, hospital and upper-case letters read on
// the year's calendar parCalendari (position 1 is 1 January of parAny) from the day found on;
// with "F" days one by one over parDosAnys (position 1 is 1 January of the previous year),
// numbering only sickness days, those of another month or before parAlta counted nowhere.
tDiesBandesMalaltiaPY ComptaDiesBandesMalaltia(int parAny, const QString& parCalendari, const QString& parDosAnys,
                                              const tEpisodiMalaltiaPY& parEpisodi,
                                              const tDiesTramsPY& parInicisBanda, const QDate& parAlta);

// Whether the month's sick leave gives right to the company complement, with the sick days
// and the excluded ("O", "Q") days of the month per band. The row holds the PYTRA, PYSAL,
// PYPEI and PYINT columns of a payroll period; the previous connection may be unconnected.
bool DonaDretComplementIT(int parAny, DbConnection& parConnexio, DbConnection* parAnterior, const tFilaPY& parFila,
                          tDiesTramsPY& parDies, tDiesTramsPY& parExclosos);
