/*
 * Works out how many sick-leave days of a month fall in each of the agreement's six tranches, and
 * from them whether a company complement is due. TeComplementBaixa runs tCalculBaixa, which finds
 * the leave runs in the month's part of the calendar string and traces each one back to its start,
 * if need be through the previous year's tables. Plain runs are split by ComptaDiesBandesMalaltia,
 * relapses day by day. The tables are shared cursors, so the order of seeks matters: the agreement
 * is found before its limits and percentages are read, and the calendar must stand on the worker's
 * row when a month is read.
 */
#include "PYVAR.Baixes.h"

#include "OldRecordAccess.h"
#include "PYVAR.Dates.h"
#include "PYVAR.Registres.h"

#include "PayrollSickPay.h"

#include "M61TAULA.h"
#include "M61VGLOB.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Index used for both PYTRA and PYINT; the two are sought by worker number, or by worker number
// and variation.
const QString kTag1Baixes = QStringLiteral("TAG1");

int DiesAnyBaixes(int parAny)
{
    return QDate::isLeapYear(parAny) ? 366 : 365;
}

m61::TDateTime PrimerDiaMes(int parAny, int parMes = 1)
{
    return m61::DataADies(QDate(parAny, parMes, 1));
}

// Position (from 1) of the date in a day string that starts at parBase.
int PosicioDia(m61::TDateTime parData, m61::TDateTime parBase)
{
    // The base itself is position 1, so with a base of 1 January the date 3 February gives 33 + 1
    // = 34. Dates before the base give less than 1 from one day back on, which is why callers
    // clamp or test the range.
    return int(std::trunc(parData - parBase)) + 1;
}

QString AjustaDies(const QString& parText, int parLlargada)
{
    return parText.left(parLlargada).leftJustified(parLlargada, u' ');
}

// The upper-cased character at a position from 1; a blank outside the text.
QChar CodiDia(const QString& parText, int parPosicio)
{
    return parPosicio >= 1 && parPosicio <= parText.size() ? parText.at(parPosicio - 1).toUpper() : QChar(u' ');
}

// The codes are compared in upper case only, so callers must upper-case the text first, as CodiDia
// and AfegeixDiesBaixaLlista do.
bool EsDiaBaixa(QChar parCodi)
{
    return QStringView(u"EFIOQ").contains(parCodi);
}

// These two are also leave codes, so a day counted here is counted in the tranche total as well;
// TeComplementBaixa relies on that when it subtracts one from the other.
bool EsDiaOQ(QChar parCodi)
{
    return parCodi == u'O' || parCodi == u'Q';
}

// A missing agreement (the table at its end) reads as limits and percentages 0.
qint64 LimitConveni(TM61Taula& parPYCON, const QString& parCamp)
{
    return parPYCON.Eof() ? 0 : EnterCampPY(parPYCON, parCamp);
}

Money PercentatgeConveni(TM61Taula& parPYCON, const QString& parCamp)
{
    return parPYCON.Eof() ? Money() : parPYCON.FieldByName(parCamp).AsMoney();
}

bool SeekCalendari(TM61Taula& parPYINT, const QStringList& parValors)
{
    // The number of values decides the key: one value seeks by worker alone, two by worker and
    // variation. The values must come in that same order.
    static const QStringList camps{QStringLiteral("I_NUMTRAB"), QStringLiteral("I_NUMVAR")};
    return BuscaRegistre(parPYINT, kTag1Baixes, camps.mid(0, parValors.size()), parValors);
}

// Lets a caller skip a seek when the table already stands on the wanted row. Active is tested
// first, so no field is read from a closed table or one at its end.
bool EstaSobreVariacio(TM61Taula& parTaula, const QString& parCampNumero, const QString& parCampVariacio, qint64 parNumero,
               qint64 parVariacio)
{
    return parTaula.Active() && !parTaula.Eof() && !parTaula.IsEmpty() && EnterCampPY(parTaula, parCampNumero) == parNumero
           && EnterCampPY(parTaula, parCampVariacio) == parVariacio;
}

// A later variation's "0" days (no data) are taken from an earlier one.
void FusionaDies(QString& parResultat, bool& parPrimer, const QString& parDies)
{
    // The first string is taken whole and fixes the length; later ones only fill its "0" places,
    // so the row read first wins. Merging "0E0" and then "FF0" gives "FE0".
    if (parPrimer) {
        parResultat = parDies;
        parPrimer = false;
        return;
    }
    for (int i = 0; i < parResultat.size() && i < parDies.size(); ++i)
        if (parResultat.at(i) == u'0' && parDies.at(i) != u'0')
            parResultat[i] = parDies.at(i);
}

// The names of the monthly row's fields: accumulations or salaries.
struct tCampsMensuals {
    QString Numero, Variacio, Mes, Grup, DiesBaixa;
};

tCampsMensuals CampsMensuals(TM61Taula& parMensual)
{
    // The presence of A_NUMERO tells the two layouts apart, so the salary table must not have a
    // field of that name.
    if (parMensual.DonaCampMotor(QStringLiteral("A_NUMERO")))
        return {QStringLiteral("A_NUMERO"), QStringLiteral("A_NUMVAR"), QStringLiteral("A_MESNORM"),
                QStringLiteral("A_GRUPO"), QStringLiteral("A_P_ENFADI")};
    return {QStringLiteral("S_NUMERO"), QStringLiteral("S_NUMVAR"), QStringLiteral("S_PERIODO"), QStringLiteral("S_GRUPO"),
            QStringLiteral("S_P_ENFADI")};
}

// The last day of the run within the month of the date; an "F" day after the run (before any
// other run starts) extends it as a relapse. The calendar stands on the worker's row.
m61::TDateTime FiBaixaMes(bool& parRecaiguda, m61::TDateTime parData, TM61Taula& parPYINT)
{
    const QDate data = m61::DiesAData(parData);
    // Only this month's text is searched, so the result cannot show that a leave goes on into the
    // next month.
    const QString dies = DonaIncidenciesMes(data.month(), data.year(), parPYINT).toUpper();
    return m61::DataADies(DonaFiBaixaMes(dies, data, parRecaiguda));
}

// The place of an entry in the list is what numbers the day within the leave, so entries must be
// added in date order and without repeats.
struct tDiaBaixa {
    m61::TDateTime Data = 0;
    QChar Codi;
};

// The coded days from the start (not before 1 January) to the end of the leave in one year's
// calendar, over all the worker's variations that reach the year.
void AfegeixDiesBaixaLlista(TM61Taula& parPYINT, TM61Taula& parPYTRA, int parAny, int parTreballador,
                            m61::TDateTime parInici, m61::TDateTime parFi, std::vector<tDiaBaixa>& parLlista)
{
    if (!SeekCalendari(parPYINT, {QString::number(parTreballador)}))
        return;
    QString dies;
    bool primer = true;
    // The seek was by worker alone, so the loop goes forward through that worker's rows and leaves
    // the calendar beyond them, or at its end. The caller must not expect its old row afterwards.
    for (; !parPYINT.Eof() && EnterCampPY(parPYINT, QStringLiteral("I_NUMTRAB")) == parTreballador; parPYINT.Next())
        if (BuscaVariacioIncidencia(parPYTRA, parPYINT, parAny))
            FusionaDies(dies, primer, DonaIncidenciesAny(parAny, parPYINT).chopped(1));
    // When no variation reaches the year the string is still empty and becomes all blanks, which
    // adds no days.
    dies = AjustaDies(dies, DiesAnyBaixes(parAny)).toUpper();
    const m61::TDateTime base = PrimerDiaMes(parAny);
    // An end in a later year is cut to the last day of this one. For a leave from 20 December of a
    // 365-day year into January, the positions run from 354 to 365, which gives 12 days if all are
    // coded.
    const int fins = std::min<int>(PosicioDia(parFi, base), dies.size());
    for (int p = std::max(1, PosicioDia(std::max(parInici, base), base)); p <= fins; ++p)
        if (EsDiaBaixa(dies.at(p - 1)))
            parLlista.push_back({base + p - 1, dies.at(p - 1)});
}

// The tranche a relapse's N-th coded day falls in (from 0), or -1. A limit of 0 counts as day 0
// here, so an unused tranche can take days.
int TramRecaiguda(int parN, const std::array<qint64, 6>& parLimits)
{
    // Each limit is the first day number of its tranche, and a next limit of 0 leaves the tranche
    // open. With limits 1, 4, 16, 21, 0, 0, day 3 gives 0, day 4 gives 1 and day 30 gives 3. With
    // all limits 0, every day gives 0.
    for (int n = 0; n < 5; ++n)
        if (parN >= parLimits[size_t(n)] && (parN < parLimits[size_t(n + 1)] || parLimits[size_t(n + 1)] == 0))
            return n;
    return parN >= parLimits[5] ? 5 : -1;
}

// Serves for one computation on one monthly row. It keeps references to the tables, the field
// names and the caller's two arrays, so all of them must outlive it; Calcula sets the year, month,
// base and limits that the private methods read.
class tCalculBaixa {
public:
    tCalculBaixa(const tPYTaulesBaixa& parTaules, const tCampsMensuals& parCamps, tPYDiesTrams& parDies,
                 tPYDiesTrams& parDiesOQ)
        : t(parTaules), fCamps(parCamps), fDies(parDies), fDiesOQ(parDiesOQ)
    {
    }

    void Calcula()
    {
        // Cleared before the early return below, so that a period without days leaves zeros and
        // not the caller's old values.
        fDies.fill(0);
        fDiesOQ.fill(0);
        // Puts PYCON on the worker's agreement. The limits below and the percentages that
        // TeComplementBaixa reads later both depend on this position.
        BuscaConveniTreballador(t.PYCON, t.PYEMP, t.PYTRA);
        fAny = DonaExerciciTaulaINI(t.PYINI);
        fAnyGuardat = int(EnterCampPY(t.PYINI, QStringLiteral("I_EJERCIC")));
        fBase = PrimerDiaMes(fAny);
        fMes = m61::TexteAEnter(t.Mensual.FieldByName(fCamps.Mes).AsString());
        // A period that is no month (arrears, extra pay) has no days of leave.
        if (fMes < 1 || fMes > 12)
            return;
        for (int n = 0; n < 6; ++n)
            fLimits[size_t(n)] = LimitConveni(t.PYCON, QStringLiteral("C_PENFDI_%1").arg(n + 1));
        // Blanks stand in when the calendar has no row for the worker variation, so the scan then
        // finds no leave.
        QString dies = QString(366, u' ');
        if (SeekCalendari(t.PYINT, {QString::number(EnterCampPY(t.Mensual, fCamps.Numero)),
                                    QString::number(EnterCampPY(t.Mensual, fCamps.Variacio))}))
            dies = DonaIncidenciesAny(fAny, t.PYINT);
        const bool nomesDarrera = !t.Mensual.FieldByName(fCamps.DiesBaixa).AsMoney().isZero();
        // The month is scanned as positions in the year string: March of a leap year goes from 61
        // to 91.
        const int primera = PosicioDia(PrimerDiaMes(fAny, fMes), fBase);
        const int darrera = PosicioDia(PrimerDiaMes(fAny, fMes) + DonaDiesMes(fMes, fAny) - 1, fBase);
        for (int pos = primera; pos <= darrera;) {
            if (!EsDiaBaixa(CodiDia(dies, pos))) {
                ++pos;
                continue;
            }
            // With the month's sick-leave days paid, only its last run counts.
            if (nomesDarrera && std::any_of(fDies.begin(), fDies.end(), [](qint32 d) { return d != 0; })) {
                // Both arrays are cleared together so that the O/Q days stay a part of the totals.
                // This happens before the new run is counted, so a last run that yields no days
                // leaves zeros.
                fDies.fill(0);
                fDiesOQ.fill(0);
            }
            const m61::TDateTime fi = Run(dies, pos);
            // The scan goes on after the run's last day, which for a relapse may lie past a gap.
            // At least one step is taken even if the run ends before the position, or the loop
            // would never finish.
            pos = std::max(pos + 1, PosicioDia(fi, fBase) + 1);
        }
    }

private:
    // One run found at the position; answers its last day in the month.
    m61::TDateTime Run(const QString& parDies, int parPosicio)
    {
        const m61::TDateTime data = fBase + parPosicio - 1;
        bool recaiguda = false;
        // Must come before FiBaixaMes: it sets the relapse flag and puts the calendar back on the
        // worker's row, which counting an earlier relapse in the same month may have left.
        const m61::TDateTime inici = DonaIniciBaixa(int(EnterCampPY(t.PYTRA, QStringLiteral("T_NUMERO"))),
                                                    int(EnterCampPY(t.PYTRA, QStringLiteral("T_NUMVAR"))), recaiguda, data, t, true);
        const m61::TDateTime fi = FiBaixaMes(recaiguda, data, t.PYINT);
        const m61::TDateTime alta = DataCampPY(t.PYTRA, QStringLiteral("T_F_ALTA"));
        // Counting starts at the latest of the run's start, the first of the month and, for a
        // plain run, T_F_ALTA. A leave from 20 January with T_F_ALTA on 10 February counts in
        // February from the 10th, while its tranches still depend on 20 January.
        m61::TDateTime desde = std::max(inici, DonaDataDiaMesAny(1, fMes, fAnyGuardat));
        if (!recaiguda && alta > desde)
            desde = alta;
        const m61::TDateTime fins =
            std::min(fi, DonaDataDiaMesAny(DonaDiesMes(fMes, fAnyGuardat), fMes, fAnyGuardat));
        // A relapse has a gap between its parts, so its day numbers come from the coded days alone
        // and not from the distance between dates.
        if (recaiguda)
            CompteRecaiguda(inici, fi, alta);
        else
            CompteTrams(parDies, parPosicio, inici, fi, desde, fins);
        return fi;
    }

    void CompteTrams(const QString& parDies, int parPosicio, m61::TDateTime parInici, m61::TDateTime parFi,
                     m61::TDateTime parDesde, m61::TDateTime parFins)
    {
        // The band arrays are shifted by one against the tranche arrays: element 0 stays 0 and
        // tranches 1 to 6 take elements 1 to 6, on the way in and on the way out.
        tDiesTramsPY inicis{};
        for (int n = 0; n < 6; ++n)
            inicis[size_t(n + 1)] = int(fLimits[size_t(n)]);
        tEpisodiMalaltiaPY episodi;
        episodi.Inici = m61::DiesAData(parInici);
        episodi.Fi = m61::DiesAData(parFi);
        episodi.DesDe = m61::DiesAData(parDesde);
        episodi.FinsA = m61::DiesAData(parFins);
        episodi.DiaTrobat = m61::DiesAData(fBase + parPosicio - 1);
        const tDiesBandesMalaltiaPY bandes = ComptaDiesBandesMalaltia(fAny, parDies, QString(), episodi, inicis, QDate());
        for (size_t n = 0; n < 6; ++n) {
            // Added and not assigned, because a month can hold several runs.
            fDies[n] += bandes.Dies[n + 1];
            fDiesOQ[n] += bandes.Hospital[n + 1];
        }
    }

    // A relapse is walked day by day from its first day, the previous year's days first.
    void CompteRecaiguda(m61::TDateTime parInici, m61::TDateTime parFi, m61::TDateTime parAlta)
    {
        std::vector<tDiaBaixa> llista;
        const int treballador = int(EnterCampPY(t.PYTRA, QStringLiteral("T_NUMERO")));
        // The global company code is put back after the previous year's tables are dealt with, so
        // the current year is read under the code that was set on entry.
        const QString codiEmpresa = M61GLOB->CodiEmpresa;
        // The previous year must be read first, since its days take the lowest numbers. A start on
        // 1 January passes this test too but adds nothing, because its position lies beyond that
        // year's last day.
        if (parInici <= fBase && ComprovaDadesAnyAnterior(t.PYINI, t.PYINIAnterior)
            && ObreIncidenciesAnyAnterior(t.PYINI, t.PYINTAnterior))
            AfegeixDiesBaixaLlista(t.PYINTAnterior, t.PYTRA, fAny - 1, treballador, parInici, parFi, llista);
        M61GLOB->CodiEmpresa = codiEmpresa;
        AfegeixDiesBaixaLlista(t.PYINT, t.PYTRA, fAny, treballador, parInici, parFi, llista);
        for (size_t i = 0; i < llista.size(); ++i) {
            const tDiaBaixa& dia = llista[i];
            const QDate data = m61::DiesAData(dia.Data);
            // Skipped days still use up their number. If 10 coded days precede the month, its
            // first coded day is number 11, which with limits 1, 4, 16, 21 belongs to the second
            // tranche.
            if (data.month() != fMes || data.year() != fAny || dia.Data < parAlta)
                continue;
            const int tram = TramRecaiguda(int(i) + 1, fLimits);
            if (tram < 0)
                continue;
            ++fDies[size_t(tram)];
            if (EsDiaOQ(dia.Codi))
                ++fDiesOQ[size_t(tram)];
        }
    }

    const tPYTaulesBaixa& t;
    const tCampsMensuals& fCamps;
    tPYDiesTrams& fDies;
    tPYDiesTrams& fDiesOQ;
    int fAny = 0;
    // The year as stored in I_EJERCIC, used just for the month's date bounds in Run; calendar
    // positions use fAny.
    int fAnyGuardat = 0;
    int fMes = 0;
    m61::TDateTime fBase = 0;
    std::array<qint64, 6> fLimits{};
};

}  // namespace

bool BuscaVariacioIncidencia(TM61Taula& parPYTRA, TM61Taula& parPYINT, int parAny)
{
    const qint64 treballador = EnterCampPY(parPYINT, QStringLiteral("I_NUMTRAB"));
    const qint64 variacio = EnterCampPY(parPYINT, QStringLiteral("I_NUMVAR"));
    // No leaving date, or one within the year or later, counts as reaching it: for 2020, a
    // T_F_BAJA in 2020 passes and one in 2019 does not.
    const auto vigent = [&] {
        const m61::TDateTime baixa = DataCampPY(parPYTRA, QStringLiteral("T_F_BAJA"));
        return baixa == 0 || m61::AnyDeData(baixa) >= parAny;
    };
    if (EstaSobreVariacio(parPYTRA, QStringLiteral("T_NUMERO"), QStringLiteral("T_NUMVAR"), treballador, variacio))
        return vigent();
    tPosicioTaulaPY posicio(parPYTRA);
    const bool trobada = BuscaRegistre(parPYTRA, kTag1Baixes, {QStringLiteral("T_NUMERO"), QStringLiteral("T_NUMVAR")},
                                       {QString::number(treballador), QString::number(variacio)});
    // The date is read from the row just found, so it has to be evaluated before the position is
    // restored.
    const bool resultat = trobada && vigent();
    posicio.Restaura();
    return resultat;
}

QString DonaIncidenciesAny(int parAny, TM61Taula& parPYINT)
{
    return AjustaDies(parPYINT.FieldByName(QStringLiteral("I_DIAS")).AsString(), DiesAnyBaixes(parAny) + 1);
}

QString DonaIncidenciesMes(int parMes, int parAny, TM61Taula& parPYINT)
{
    const int dies = DonaDiesMes(parMes, parAny);
    const QString any = parPYINT.FieldByName(QStringLiteral("I_DIAS")).AsString();
    // The clamp keeps the date valid for a month outside 1 to 12. March of a 365-day year starts
    // at position 60, so 31 characters are taken from index 59.
    const int desde = PosicioDia(PrimerDiaMes(parAny, std::clamp(parMes, 1, 12)), PrimerDiaMes(parAny));
    return AjustaDies(any.mid(desde - 1, dies), dies);
}

QString DonaIncidenciesTreballador(TM61Taula& parPYTRA, TM61Taula& parPYINT, int parTreballador, int parAny,
                                   int parVariacio)
{
    tPosicioTaulaPY posicio(parPYINT);
    QString resultat;
    bool primer = true;
    if (SeekCalendari(parPYINT, {QString::number(parTreballador), QString::number(parVariacio)})) {
        // Going backwards makes the starting variation the first string merged, so its days
        // prevail; variations after it are not looked at.
        for (; !parPYINT.Bof() && EnterCampPY(parPYINT, QStringLiteral("I_NUMTRAB")) == parTreballador; parPYINT.Prior())
            if (BuscaVariacioIncidencia(parPYTRA, parPYINT, parAny))
                FusionaDies(resultat, primer, DonaIncidenciesAny(parAny, parPYINT));
    }
    posicio.Restaura();
    return AjustaDies(resultat, DiesAnyBaixes(parAny));
}

QString DonaIncidenciesDosAnys(int parAny, TM61Taula& parPYTRA, TM61Taula& parPYINT, TM61Taula& parPYTRAAnterior,
                               TM61Taula& parPYINTAnterior)
{
    const int treballador = int(EnterCampPY(parPYINT, QStringLiteral("I_NUMTRAB")));
    QString anterior;
    if (parPYTRAAnterior.Active() && parPYINTAnterior.Active()
        && SeekCalendari(parPYINTAnterior, {QString::number(treballador), QStringLiteral("999")}))
        anterior = DonaIncidenciesTreballador(parPYTRAAnterior, parPYINTAnterior, treballador, parAny - 1, 999);
    const QString actual = DonaIncidenciesTreballador(parPYTRA, parPYINT, treballador, parAny,
                                                      int(EnterCampPY(parPYINT, QStringLiteral("I_NUMVAR"))));
    // The first part is padded even when it is empty, because the year's days must start right
    // after the full previous year: at position 366 when that year has 365 days.
    return AjustaDies(anterior, DiesAnyBaixes(parAny - 1)) + actual;
}

m61::TDateTime DonaIniciBaixa(int parTreballador, int parVariacio, bool& parRecaiguda, m61::TDateTime parData,
                              const tPYTaulesBaixa& parTaules, bool parSegueixRecaigudes)
{
    TM61Taula& calendari = parTaules.PYINT;
    // On the early return parRecaiguda keeps the value it came with, so the caller has to set it
    // to false beforehand.
    if (!EstaSobreVariacio(calendari, QStringLiteral("I_NUMTRAB"), QStringLiteral("I_NUMVAR"), parTreballador, parVariacio)
        && !SeekCalendari(calendari, {QString::number(parTreballador), QString::number(parVariacio)}))
        return parData;
    if (ComprovaDadesAnyAnterior(parTaules.PYINI, parTaules.PYINIAnterior)) {
        ObreTreballadorsAnyAnterior(parTaules.PYINI, parTaules.PYTRAAnterior);
        ObreIncidenciesAnyAnterior(parTaules.PYINI, parTaules.PYINTAnterior);
    }
    const int any = DonaExerciciTaulaINI(parTaules.PYINI);
    const QString dies = DonaIncidenciesDosAnys(any, parTaules.PYTRA, calendari, parTaules.PYTRAAnterior,
                                                parTaules.PYINTAnterior)
                             .toUpper();
    return m61::DataADies(DonaIniciBaixa(any, dies, m61::DiesAData(parData), parSegueixRecaigudes, parRecaiguda));
}

bool TeComplementBaixa(const tPYTaulesBaixa& parTaules, tPYDiesTrams& parDies, tPYDiesTrams& parDiesOQ)
{
    const tCampsMensuals camps = CampsMensuals(parTaules.Mensual);
    // Has to run before the loop, as it fills both arrays and finds the agreement whose
    // percentages are read there.
    tCalculBaixa(parTaules, camps, parDies, parDiesOQ).Calcula();
    // The agreement has two sets of percentages: groups above 7 read the "8" fields and the rest
    // the "1" fields. Group 9 in tranche 3 reads C_PENFG8_3 and C_PENHG8_3.
    const QString grup = EnterCampPY(parTaules.Mensual, camps.Grup) > 7 ? QStringLiteral("8") : QStringLiteral("1");
    TM61Taula& conveni = parTaules.PYCON;
    for (int n = 1; n <= 6; ++n) {
        const size_t tram = size_t(n - 1);
        const Money empresa = PercentatgeConveni(conveni, QStringLiteral("C_PENFG%1_%2").arg(grup).arg(n));
        const Money oq = PercentatgeConveni(conveni, QStringLiteral("C_PENHG%1_%2").arg(grup).arg(n));
        // With 5 days of which 5 are O/Q there are no ordinary days, so only the O/Q percentage
        // can then grant a complement.
        const bool ordinaris = parDies[tram] - parDiesOQ[tram] > 0;
        // The second tranche's ordinary days are complemented only above the 60 percent of the
        // benefit itself.
        const bool complementaOrdinaris = n == 2 ? empresa > Money(60) : !empresa.isZero();
        // The 60 percent threshold does not touch O/Q days. In tranche 2 an ordinary day at 60
        // grants nothing and at 75 it does, while an O/Q day needs just a percentage other than 0.
        if ((complementaOrdinaris && ordinaris) || (!oq.isZero() && parDiesOQ[tram] != 0))
            return true;
    }
    return false;
}
