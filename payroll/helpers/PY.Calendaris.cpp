/*
 * Searches and counts letters in a worker's yearly day string, and rewrites one month of it. The
 * searches first merge the variations into one upper-case calendar, or a two-year one, and turn
 * the position they find into a date, going on into the previous year when its rows are given. The
 * counts split a range at 1 January, widen the letter set and count each part against its own
 * year's string. QString indexes are 0-based while the backward searches use 1-based positions, so
 * both forms of arithmetic appear side by side. A null pointer stands for a missing row or year.
 */
#include "PY.Calendaris.h"

#include "PY.Periodes.h"
#include "PayrollRowValues.h"

#include <algorithm>
#include <array>

namespace {

int DiesAny(int parAny)
{
    return QDate(parAny, 12, 31).dayOfYear();
}

bool EsDiaAccident(QChar parLletra)
{
    return parLletra == QLatin1Char('A') || parLletra == QLatin1Char('T');
}

// The flag matters as much as the number: a variation listed without a calendar row counts as
// having none, and the searches then return their default date before any calendar is merged.
bool TeFilaCalendari(const tVariacionsCalendariPY& parVariacions, int parVariacio)
{
    for (const tVariacioCalendariPY& v : parVariacions)
        if (v.NumVar == parVariacio && v.AmbCalendari)
            return true;
    return false;
}

bool TeCalendariActualAnterior(const tVariacionsCalendariPY* parAnteriors)
{
    return parAnteriors && TeFilaCalendari(*parAnteriors, cVariacioActualPY);
}

// The merged calendar of the year up to the variation, in upper case, 366 characters with
// position 366 blank in a year of 365 days.
QString CalendariAny(int parAny, const tVariacionsCalendariPY& parVariacions, int parVariacio)
{
    // Upper case lets the letters that are only marked in lower case match too, so searches on
    // this calendar do not tell them from the ones that count.
    QString dies = RecorreVariacionsTreballador(parAny, parVariacions, parVariacio).toUpper();
    // Padding or cutting fixes the length at 366, so index 365 exists when it is blanked below.
    dies = dies.leftJustified(366, QLatin1Char(' '), true);
    if (DiesAny(parAny) == 365)
        dies[365] = QLatin1Char(' ');
    return dies;
}

}  // namespace

tVariacioCalendariPY VariacioCalendariDeFiles(const tFilaPY& parTreballador, const tFilaPY* parCalendari)
{
    // The last value keeps a missing calendar row apart from a row whose I_DIAS is empty, which
    // the text alone could not show.
    return {EnterCampPY(parTreballador, QStringLiteral("T_NUMVAR")),
            MonedaCampPY(parTreballador, QStringLiteral("T_PORCJMAT")).toDouble(),
            DataCampPY(parTreballador, QStringLiteral("T_F_BAJA")),
            parCalendari ? TexteCampPY(*parCalendari, QStringLiteral("I_DIAS")) : QString(), parCalendari != nullptr};
}

QChar LletraDelDia(const QString& parDies, int parPosicio)
{
    return parPosicio >= 1 && parPosicio <= parDies.size() ? parDies.at(parPosicio - 1) : QLatin1Char(' ');
}

QDate DonaDataPrimeraIncidencia(int parExercici, const QString& parCodi, const tVariacionsCalendariPY* parAnteriors,
                                const tVariacionsCalendariPY& parVariacions, int parVariacio)
{
    const QDate primerDia(parExercici, 1, 1);
    if (!TeFilaCalendari(parVariacions, parVariacio))
        return primerDia;
    const QString codi = parCodi.toUpper();
    // The 0-based index is also the number of days after 1 January: a code first found at index 31
    // gives 1 February.
    const int posicio = CalendariAny(parExercici, parVariacions, parVariacio).indexOf(codi);
    if (posicio < 0)
        return primerDia;
    if (posicio == 0 && TeCalendariActualAnterior(parAnteriors)) {
        // An incidence on 1 January may have begun in the previous exercise.
        const int anterior = CalendariAny(parExercici - 1, *parAnteriors, cVariacioActualPY).indexOf(codi);
        if (anterior >= 0)
            return QDate(parExercici - 1, 1, 1).addDays(anterior);
    }
    return primerDia.addDays(posicio);
}

QDate DonaIniciTramDiesF(int parExercici, const tVariacionsCalendariPY* parAnteriors,
                         const tVariacionsCalendariPY& parVariacions, int parVariacio, const QDate& parData)
{
    if (!TeFilaCalendari(parVariacions, parVariacio))
        return parData;
    const QString dosAnys = DonaCalendariDosAnys(parExercici, parAnteriors, parVariacions, parVariacio).toUpper();
    const QDate origen(parExercici - 1, 1, 1);
    // Position 1 is 1 January of the previous year. With "F" at positions 400 to 405 and the date
    // at 405, the loop stops at 399, and the origin plus 399 days is position 400, the first day
    // of the run.
    int posicio = int(origen.daysTo(parData)) + 1;
    while (posicio >= 1 && LletraDelDia(dosAnys, posicio) == QLatin1Char('F'))
        --posicio;
    return origen.addDays(posicio);
}

QDate DonaIniciTramAccident(int parExercici, const tVariacionsCalendariPY* parAnteriors,
                            const tVariacionsCalendariPY& parVariacions, int parVariacio, const QDate& parData)
{
    if (!TeFilaCalendari(parVariacions, parVariacio))
        return parData;
    const QString dies = CalendariAny(parExercici, parVariacions, parVariacio);
    // The position counts within the date's own year while the calendar is that of parExercici, so
    // the date must lie in that exercise.
    int posicio = parData.dayOfYear();
    while (posicio >= 1 && EsDiaAccident(LletraDelDia(dies, posicio)))
        --posicio;
    // Position 0 means the run fills every day back to 1 January; only then can it continue from
    // the previous December.
    if (posicio == 0 && TeCalendariActualAnterior(parAnteriors)) {
        const QString anteriors = CalendariAny(parExercici - 1, *parAnteriors, cVariacioActualPY);
        // Starts at 31 December. If that is no accident day the loop does not move, and for 2023
        // the result is 1 January 2023 plus 365 days, 1 January 2024, where the run begins anyway.
        int anterior = DiesAny(parExercici - 1);
        while (anterior >= 1 && EsDiaAccident(LletraDelDia(anteriors, anterior)))
            --anterior;
        return QDate(parData.year() - 1, 1, 1).addDays(anterior);
    }
    return QDate(parData.year(), 1, 1).addDays(posicio);
}

int CodiIncidenciaDeLletra(const QString& parText)
{
    // Only the first character decides, and front() needs a text that is not empty.
    return parText.isEmpty() ? 0 : CodiIncidenciaDeLletra(parText.front());
}

int CodiIncidenciaDeLletra(QChar parLletra)
{
    // The order of the letters is the numbering: "T" at index 12 gives 13. A letter inserted
    // anywhere but at the end would renumber those after it.
    static const QString lletres = QStringLiteral("BVPSHEIFOQMATRÖÐÓÈÅÉÆÏÑÍÁÔÒ");
    const qsizetype posicio = lletres.indexOf(parLletra.toUpper());
    return posicio < 0 ? 0 : int(posicio) + 1;
}

QString EstenLletresIncidencia(const QString& parLletres)
{
    // Only upper-case "E" and "A" widen the set, and a letter already present is not added again:
    // "EF" becomes "EFIOQ".
    QString lletres = parLletres;
    const auto afegeix = [&lletres](const char* parAfegides) {
        for (const char* c = parAfegides; *c; ++c)
            if (!lletres.contains(QLatin1Char(*c)))
                lletres += QLatin1Char(*c);
    };
    if (lletres.contains(QLatin1Char('E')))
        afegeix("FIOQ");
    if (lletres.contains(QLatin1Char('A')))
        afegeix("T");
    return lletres;
}

namespace {

// The letters as a table of ASCII codes; false when some letter lies outside ASCII.
bool TaulaLletres(const QString& parLletres, std::array<bool, 128>& parTaula)
{
    // When the answer is false the table is only partly filled; the caller then compares against
    // the string and does not read it.
    parTaula.fill(false);
    for (const QChar c : parLletres) {
        if (c.unicode() >= parTaula.size())
            return false;
        parTaula[c.unicode()] = true;
    }
    return true;
}

bool TotAscii(QStringView parText)
{
    return std::all_of(parText.begin(), parText.end(), [](QChar c) { return c.unicode() < 128; });
}

}  // namespace

int CompteDiesCodisPYINT(const QString* parDies, const QDate& parFi, const QDate& parInici,
                         const QString& parLletres, bool parDistingeixMajuscules)
{
    // Both ends count: 3 to 5 March is 3 days. An end before the start gives 0 or less and stops
    // here.
    const int llargada = int(parInici.daysTo(parFi)) + 1;
    if (!parDies || llargada <= 0)
        return 0;
    // The set is put in upper case in both modes, so a case-sensitive count finds only the
    // calendar's upper-case letters, and the other mode finds both cases.
    const QString lletres = parLletres.toUpper();
    // The range's days as they stand, the days past the text's end counting as blanks; the
    // calendars are ASCII, and any other letter takes the text's own case mapping, which may
    // change its length.
    const qsizetype inici = parInici.dayOfYear() - 1;
    const QStringView tros = QStringView(*parDies).mid(std::min(inici, parDies->size()), llargada);
    std::array<bool, 128> taula;
    if (!TaulaLletres(lletres, taula) || (!parDistingeixMajuscules && !TotAscii(tros))) {
        QString text = parDies->mid(inici, llargada).leftJustified(llargada, QLatin1Char(' '));
        if (!parDistingeixMajuscules)
            text = text.toUpper();
        int dies = 0;
        for (const QChar c : text)
            if (lletres.contains(c))
                ++dies;
        return dies;
    }
    int dies = 0;
    for (const QChar c : tros) {
        const char16_t codi = parDistingeixMajuscules ? c.unicode() : QChar::toUpper(c.unicode());
        // A case-sensitive count can still meet characters outside ASCII here, so the size test
        // must come before the table is indexed.
        if (codi < taula.size() && taula[codi])
            ++dies;
    }
    // Days past the text's end were not visited, so they are added when the set holds a blank. For
    // 21 to 31 December of a 365-day year and a text of 360 characters, 6 characters are read and
    // 5 days added.
    if (taula[u' '])
        dies += llargada - int(tros.size());
    return dies;
}

int CompteDiesCodis(int parExercici, const QString* parDiesAnteriors, const QString* parDies,
                    bool parDistingeixMajuscules, const QDate& parFi, const QDate& parInici, const QString& parLletres)
{
    const QString lletres = EstenLletresIncidencia(parLletres);
    int dies = 0;
    // In exercise 2024, 20 December 2023 to 10 January 2024 gives 12 days here on the previous
    // string and 10 below on the current one. Without the previous string its days are left out.
    if (parDiesAnteriors && parInici.year() < parExercici)
        dies += CompteDiesCodisPYINT(parDiesAnteriors, qMin(parFi, QDate(parExercici - 1, 12, 31)), parInici, lletres,
                                     parDistingeixMajuscules);
    const QDate inici = parInici.year() < parExercici ? QDate(parExercici, 1, 1) : parInici;
    if (parFi.year() >= parExercici)
        dies += CompteDiesCodisPYINT(parDies, parFi, inici, lletres, parDistingeixMajuscules);
    return dies;
}

namespace {

int DiesCodisMes(int parExercici, const QString* parDies, tPeriode parPeriode, const QString& parLletres,
                 bool parDistingeixMajuscules)
{
    const int mes = MesDePeriodeSou(parPeriode);
    if (mes == 0)
        return 0;
    // The month lies wholly inside the exercise, so no previous string is needed. Calling
    // CompteDiesCodis rather than the single-year count is what extends the letter set.
    return CompteDiesCodis(parExercici, nullptr, parDies, parDistingeixMajuscules,
                           QDate(parExercici, mes, DiesMesSou(mes, parExercici)), QDate(parExercici, mes, 1),
                           parLletres);
}

}  // namespace

int DiesCodisMesPeriode(int parExercici, const QString* parDies, tPeriode parPeriode, const QString& parLletres)
{
    return DiesCodisMes(parExercici, parDies, parPeriode, parLletres, true);
}

int DiesCodisMesPeriodeSenseMajuscules(int parExercici, const QString* parDies, tPeriode parPeriode,
                                       const QString& parLletres)
{
    return DiesCodisMes(parExercici, parDies, parPeriode, parLletres, false);
}

// With S_DIASALTA at 30 and 2 days off, a 31-day month gives 29 and a 30-day month 28. Without
// days off a 31-day month stays at 30, because the correction asks for at least one.
int DiesAltaNetsNomina(int parAny, const tFilaPY& parNomina, const QString* parDies)
{
    const QVariant diesAlta = parNomina.Valor(QStringLiteral("S_DIASALTA"));
    const int alta = diesAlta.isNull() ? 0 : diesAlta.toInt();
    const tPeriode periode = PeriodeSouDeCodi(parNomina.Valor(QStringLiteral("S_PERIODO")).toString());
    const int festius = DiesCodisMesPeriode(parAny, parDies, periode, QStringLiteral("HR"));
    const int mes = MesDePeriodeSou(periode);
    // A 31-day month is paid as 30 days: its days off are taken from the real 31.
    if (alta == 30 && festius >= 1 && mes != 0 && DiesMesSou(mes, parAny) == 31)
        return 31 - festius;
    return qMax(0, alta - festius);
}

QString DonaCalendariAmbMes(const QString& parDiesVells, int parAny, int parMes, const QString& parTextMes,
                            tEscripturaMesPY parEscriptura)
{
    // The number of days before the month is also the 0-based index of its first day.
    const int abans = QDate(parAny, parMes, 1).dayOfYear() - 1;
    const int llargada = DiesMesSou(parMes, parAny);
    const QString mes = parTextMes.leftJustified(llargada, QLatin1Char(' '), true);
    // With 367 characters something is left even after December, 2 in a 365-day year and 1 in a
    // leap year, so the day after the month can be read from a short or empty row too.
    const QString vells = parDiesVells.leftJustified(367, QLatin1Char(' '), true);
    QString resta = vells.mid(abans + llargada);
    const QChar darrerVell = vells.at(abans + llargada - 1);
    const QChar primerSeguent = resta.isEmpty() ? QLatin1Char(' ') : resta.front();
    if (parEscriptura.Continua) {
        // The blank is what clears: without ContinuaUltimaLletra, an incidence that ran on into
        // the next month is wiped there.
        QChar portada = QLatin1Char(' ');
        if (parEscriptura.ContinuaUltimaLletra) {
            // A leave's first day ("I", "Q") goes on as its following days ("E", "O").
            portada = mes.back();
            if (portada.toUpper() == QLatin1Char('I'))
                portada = QLatin1Char('E');
            else if (portada.toUpper() == QLatin1Char('Q'))
                portada = QLatin1Char('O');
            if (parEscriptura.LletraMinuscula)
                portada = portada.toLower();
        }
        // If the old January ended in "E" and 1 to 5 February hold "E", those five days take the
        // carried letter, which is "E" again when the new January ends in "I". When a last letter
        // is carried, blanks after the month are filled up to the next other character. A run of
        // "0" stays as it is.
        if (darrerVell == primerSeguent || (parEscriptura.ContinuaUltimaLletra && primerSeguent == QLatin1Char(' ')))
            for (int i = 0; i < resta.size() && resta.at(i) == primerSeguent; ++i)
                if (resta.at(i) != QLatin1Char('0'))
                    resta[i] = portada;
    }
    QString dies = vells.left(abans) + mes + resta;
    // The carried run can reach position 366, which must stay blank in a 365-day year.
    if (DiesAny(parAny) == 365)
        dies[365] = QLatin1Char(' ');
    return dies;
}
