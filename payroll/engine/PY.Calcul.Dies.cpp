// The engine's day counts: working days of a period, registration days of the exercise, of a
// month adapted to 30 and of an extra pay's accrual, and the yes/no questions on the worker row.

#include "PY.Calcul.h"

#include "M72.BD.Estruc.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Funcions.h"
#include "PY.Calendaris.h"
#include "PY.Classificacio.h"
#include "PY.Contractes.h"
#include "PY.DataSet.h"
#include "PY.DiesLaborables.h"
#include "PY.Periodes.h"
#include "PayrollFieldRoutines.h"
#include "PayrollRowValues.h"

namespace {

int ExerciciDies(tM72DadesDeThread* parThread) { return parThread->Exercici().toInt(); }

[[noreturn]] void LlancaParametreIncorrecte(tPeriode parPeriode)
{
    throw EM72Error(QStringLiteral("Parámetro incorrecto :") + TexteCodiPeriodeSou(parPeriode));
}

// Keeps a dataset's position while a routine walks it.
class tPosicioDies {
public:
    // A null dataset is accepted: the guard then holds an empty mark and its destructor returns at
    // once, so an optional cache can be guarded without testing it first.
    explicit tPosicioDies(tPYDataSet* parDataSet)
        : fDataSet(parDataSet), fMarca(parDataSet ? parDataSet->GetBookmark() : QByteArray())
    {
    }
    ~tPosicioDies()
    {
        // Runs on every way out of the guarded scope, early returns and exceptions included, so a
        // walk cannot leave a shared cache on another row.
        if (!fDataSet)
            return;
        // Without a mark there is no row to go back to, so the dataset is left on its first one.
        if (fMarca.isEmpty())
            fDataSet->First();
        else
            fDataSet->GotoBookmark(fMarca);
    }
    // A copy would hold the same mark and move the dataset a second time when it died.
    tPosicioDies(const tPosicioDies&) = delete;
    tPosicioDies& operator=(const tPosicioDies&) = delete;

private:
    tPYDataSet* fDataSet;
    QByteArray fMarca;
};

QDate PrimerDiaMes(int parMes, int parAny) { return QDate(parAny, parMes, 1); }
QDate DarrerDiaMes(int parMes, int parAny) { return QDate(parAny, parMes, DiesMesSou(parMes, parAny)); }

// The first of the exercise's month in which the worker's start falls after day 1.
bool AltaDespresDelPrimer(const QDate& parAlta, int parMes, int parAny)
{
    // Strictly after day 1, so a start on the 1st answers false, as does one in an earlier month
    // or a missing date. There is no upper bound: a start in a later month also answers true.
    return parAlta.isValid() && parAlta > PrimerDiaMes(parMes, parAny);
}

// The days each earlier variation ended by a change of conditions (leave cause 1) shares
// with the month, walking back from the worker's own variation.
template <typename tFunc>
void RecorreVariacionsContinuades(tPYDataSet* parPYTRA, tPYDataSet* parPYTRA_T, tFunc parFunc)
{
    // With no cache to walk or no worker row to start from, parFunc is not called and callers keep
    // their initial sums.
    if (!parPYTRA_T || !tPYCalcul::TeFilaActual(parPYTRA))
        return;
    // The walk moves a cache that belongs to the caller, hence the guard before the first
    // positioning.
    tPosicioDies posicio(parPYTRA_T);
    if (!tPYCalcul::PosicionaPYTRA_T(parPYTRA_T, tPYCalcul::LlegeixEnter(parPYTRA, "T_NUMVAR"_camp)))
        return;
    const int treballador = tPYCalcul::LlegeixEnter(parPYTRA, "T_NUMERO"_camp);
    for (;;) {
        // Stepping back before the first call keeps the worker's own variation out of what parFunc
        // sees; callers count that one themselves.
        parPYTRA_T->Prior();
        // The first row that fails ends the walk; it is not skipped. If the nearest earlier
        // variation ended by another cause, an older one with cause 1 behind it is not reached.
        // This relies on the cache keeping a worker's variations together and in order.
        if (parPYTRA_T->Bof() || tPYCalcul::LlegeixEnter(parPYTRA_T, "T_NUMERO"_camp) != treballador
            || tPYCalcul::LlegeixEnter(parPYTRA_T, "T_CAUSABAJ"_camp) != 1
            || !tPYCalcul::LlegeixData(parPYTRA_T, "T_F_BAJA"_camp).isValid())
            break;
        // parFunc may read this cache but must leave it on the same row, because the next Prior()
        // steps from there.
        parFunc(parPYTRA_T);
    }
}

// The day string of the calendar row a cache stands on; none without a row.
std::optional<QString> DiesCalendariActual(const tPYDataSet* parCalendari)
{
    // No row and a row with an empty day string are different answers: callers hand the first on
    // as a null pointer and the second as an empty text.
    if (!tPYCalcul::TeFilaActual(parCalendari))
        return std::nullopt;
    return tPYCalcul::LlegeixText(parCalendari, "I_DIAS"_camp);
}

// The variations of a worker cache in its order, appended; the cache keeps its position.
void AfegeixVariacions(tPYDataSet* parCache, tVariacionsTreballadorPY& parVariacions)
{
    if (!parCache)
        return;
    tPosicioDies posicio(parCache);
    // TeFilaActual turns false at the end of the data, and also at once for a closed or empty
    // cache, which adds nothing.
    for (parCache->First(); tPYCalcul::TeFilaActual(parCache); parCache->Next())
        parVariacions.push_back(VariacioTreballadorDeFila(tFilaPYDataSet(*parCache)));
}

int DiesVariacioEnMes(const tPYDataSet* parPYTRA, int parMes, int parAny)
{
    // Without a leaving date the registration stays open.
    return DiesSolapats(tPYCalcul::LlegeixData(parPYTRA, "T_F_ALTA"_camp),
                        tPYCalcul::LlegeixData(parPYTRA, "T_F_BAJA"_camp), PrimerDiaMes(parMes, parAny),
                        DarrerDiaMes(parMes, parAny));
}

}  // namespace

// ---- Readings of a row

bool tPYCalcul::TeFilaActual(const tPYDataSet* parDataSet)
{
    // The position first: it answers without the filter.
    return parDataSet && parDataSet->Active() && !parDataSet->Eof() && parDataSet->Posicio() >= 0
           && !parDataSet->IsEmpty();
}

// The engine's reads by field name take the field's own value where its kind gives the same
// answer as the row routines' reading of the field's variant, and go through them otherwise.

namespace {

QString TextDeCamp(const tPYDataSet& parDataSet, const tPYCamp* parCamp, const char* parNom)
{
    // Only a real text field is read directly. A field that was not found has a null handle and
    // falls to the row routine with its name, as any other kind does.
    if (parCamp && parCamp->DataType() == tPYTipusCamp::String)
        return parCamp->AsString();
    return TexteCampPY(tFilaPYDataSet(parDataSet), QLatin1String(parNom));
}

int EnterDeCamp(const tPYDataSet& parDataSet, const tPYCamp* parCamp, const char* parNom)
{
    // A null integer reads as 0, and a wider stored value is narrowed to int.
    if (parCamp && EsTipusEnter(parCamp->DataType()))
        return parCamp->IsNull() ? 0 : int(parCamp->AsInteger());
    return EnterCampPY(tFilaPYDataSet(parDataSet), QLatin1String(parNom));
}

Money MonedaDeCamp(const tPYDataSet& parDataSet, const tPYCamp* parCamp, const char* parNom)
{
    if (parCamp && parCamp->DataType() == tPYTipusCamp::Currency)
        return parCamp->IsNull() ? Money() : parCamp->AsCurrency();
    // Whole-number fields are turned into Money directly, with null as zero; the remaining kinds
    // go through the row routine.
    if (parCamp && EsTipusEnter(parCamp->DataType()))
        return parCamp->IsNull() ? Money() : Money(parCamp->AsInteger());
    return MonedaCampPY(tFilaPYDataSet(parDataSet), QLatin1String(parNom));
}

QDate DataDeCamp(const tPYDataSet& parDataSet, const tPYCamp* parCamp, const char* parNom)
{
    if (parCamp && parCamp->DataType() == tPYTipusCamp::DateTime) {
        const QDate data = parCamp->AsDate();
        // 30 December 1899 is day zero of the DateTime count, so a stored zero is read as no date,
        // the same as an invalid one.
        return !data.isValid() || data == QDate(1899, 12, 30) ? QDate() : data;
    }
    return DataCampPY(tFilaPYDataSet(parDataSet), QLatin1String(parNom));
}

}  // namespace

QString tPYCalcul::LlegeixText(const tPYDataSet* parDataSet, const char* parCamp)
{
    // TeFilaActual is asked before the dereference, which is why a null, closed or empty dataset
    // gives an empty text here. The other readers below follow the same pattern with their own
    // empty value.
    return TeFilaActual(parDataSet) ? TextDeCamp(*parDataSet, parDataSet->FindField(parCamp), parCamp) : QString();
}

QString tPYCalcul::LlegeixText(const tPYDataSet* parDataSet, const tPYNomCamp& parCamp)
{
    return TeFilaActual(parDataSet) ? tFilaPYDataSet(*parDataSet).Texte(parCamp) : QString();
}

int tPYCalcul::LlegeixEnter(const tPYDataSet* parDataSet, const char* parCamp)
{
    // A 0 can mean no row, a null field or a stored zero; a caller that must tell them apart has
    // to ask TeFilaActual first.
    return TeFilaActual(parDataSet) ? EnterDeCamp(*parDataSet, parDataSet->FindField(parCamp), parCamp) : 0;
}

int tPYCalcul::LlegeixEnter(const tPYDataSet* parDataSet, const tPYNomCamp& parCamp)
{
    return TeFilaActual(parDataSet) ? tFilaPYDataSet(*parDataSet).Enter(parCamp) : 0;
}

bool tPYCalcul::CobraPerHoresAJornadaParcial(const tPYDataSet* parTreballador, const tPYDataSet* parNomina)
{
    // All three must hold: a capital H in C_STACR1, looked up in the worker row, and both payslip
    // amounts above zero. A null amount reads as zero and makes the answer false.
    return LlegeixText(parTreballador, "C_STACR1"_camp).contains(u'H')
           && LlegeixMoneda(parNomina, "S_PORCJORN"_camp) > Money()
           && LlegeixMoneda(parNomina, "S_HOR_CONT"_camp) > Money();
}

Money tPYCalcul::LlegeixMoneda(const tPYDataSet* parDataSet, const char* parCamp)
{
    return TeFilaActual(parDataSet) ? MonedaDeCamp(*parDataSet, parDataSet->FindField(parCamp), parCamp) : Money();
}

Money tPYCalcul::LlegeixMoneda(const tPYDataSet* parDataSet, const tPYNomCamp& parCamp)
{
    return TeFilaActual(parDataSet) ? MonedaDeCamp(*parDataSet, parCamp.Camp(*parDataSet), parCamp.Nom()) : Money();
}

QDate tPYCalcul::LlegeixData(const tPYDataSet* parDataSet, const char* parCamp)
{
    // An invalid date stands for no row, no value and day zero alike. It sorts before every real
    // date, so callers test isValid() before comparing; otherwise a missing leaving date would
    // look like a very early one.
    return TeFilaActual(parDataSet) ? DataDeCamp(*parDataSet, parDataSet->FindField(parCamp), parCamp) : QDate();
}

QDate tPYCalcul::LlegeixData(const tPYDataSet* parDataSet, const tPYNomCamp& parCamp)
{
    return TeFilaActual(parDataSet) ? DataDeCamp(*parDataSet, parCamp.Camp(*parDataSet), parCamp.Nom()) : QDate();
}

// ---- Holidays and calendars

QString tPYCalcul::FestiusExercici() const
{
    return fThread ? fThread->ValorINI(QStringLiteral("I_FIESTAS")).toString() : QString();
}

const QString& tPYCalcul::FestiusExerciciAnterior()
{
    // An empty cache means "not read yet". The query needs the previous exercise's connection
    // open; without it the list of values stays empty.
    if (fCacheI_FIESTASExerciciAnterior.isEmpty()) {
        tM72ArrayOfVariant valors;
        if (fThread && fThread->ConnexioEmpresaAnterior().Connected())
            DonaValorsSQLSimple(QStringLiteral("SELECT I_FIESTAS FROM PYINI"), &fThread->ConnexioEmpresaAnterior(),
                                valors);
        // A single blank stands for "nothing found", so the cache is no longer empty and the query
        // is not repeated at the next call.
        fCacheI_FIESTASExerciciAnterior = valors.isEmpty() || valors.first().isNull() ? QStringLiteral(" ")
                                                                                       : valors.first().toString();
    }
    return fCacheI_FIESTASExerciciAnterior;
}

std::optional<QString> tPYCalcul::DiesCalendariVariacio(tPYDataSet* parCalendari, int parVariacio)
{
    // On success the calendar stays on the variation found: the position is not put back here, so
    // a caller that needs the old one wraps the call in tPosicioDies.
    if (!parCalendari || !parCalendari->Active() || !PosicionaPYINT_T(parCalendari, parVariacio))
        return std::nullopt;
    return LlegeixText(parCalendari, "I_DIAS"_camp);
}

// ---- Working days

int tPYCalcul::DiesLaborablesPeriode(bool parAlMenysUnDia, bool parComptaIncidencies)
{
    const int any = ExerciciDies(fThread);
    // The worker and company datasets are dereferenced here, so both must exist before the call.
    const tFilaPYDataSet treballador(*dPYTRAx);
    const tFilaPYDataSet empresa(*cPYEMP);
    const QString festius = FestiusExercici();
    const std::optional<QString> calendari = DiesCalendariActual(cPYINT);
    // Adds whole months, both ends included. The month's last day is passed before its first, the
    // argument order DiesTreballatsParcial takes; both are QDate, so a swap would still compile.
    const auto comptaMesos = [&](int parPrimer, int parDarrer) {
        int dies = 0;
        for (int mes = parPrimer; mes <= parDarrer; ++mes)
            dies += DiesTreballatsParcial(festius, parComptaIncidencies, treballador, calendari ? &*calendari : nullptr,
                                          empresa, DarrerDiaMes(mes, any), PrimerDiaMes(mes, any));
        return dies;
    };

    int dies = 0;
    // A month period counts that month alone; anything else is taken as the whole year.
    if (EsPeriodeMesPY(fPeriodeACalcular)) {
        const int mes = MesDePeriodeSou(fPeriodeACalcular);
        dies = comptaMesos(mes, mes);
    } else {
        const QString patro = LlegeixText(dPYTRAx, "T_DTP_DIAS"_camp).trimmed();
        // A worker who is part time by days, or has a day pattern other than blank or "I", is
        // counted month by month, so that the pattern and the calendar take part. The rest are
        // counted against the company's Monday to Friday week.
        if (EsJornadaParcialDies(&treballador) || (!patro.isEmpty() && patro != QLatin1String("I"))) {
            dies = comptaMesos(1, 12);
        } else {
            QDate inici(any, 1, 1);
            QDate fi(any, 12, 31);
            const QDate alta = LlegeixData(dPYTRAx, "T_F_ALTA"_camp);
            const QDate baixa = LlegeixData(dPYTRAx, "T_F_BAJA"_camp);
            // The year is cut to the registration. A start after the leaving date or after 31
            // December leaves inici beyond fi, and the walk below then counts nothing.
            if (alta.isValid() && alta > inici)
                inici = alta;
            if (baixa.isValid() && baixa < fi)
                fi = baixa;
            // Both ends are included. The letters are the Spanish initials of Monday to Friday, so
            // Saturdays and Sundays are not offered as working days, and parComptaIncidencies
            // plays no part in this walk.
            for (QDate dia = inici; dia <= fi; dia = dia.addDays(1))
                if (EsDiaLaborableEmpresa(festius, empresa, QStringLiteral("LMXJV"), dia))
                    ++dies;
        }
    }
    // Zero becomes 1 only when the caller asks for at least one day; a count above zero is
    // returned as it is.
    return dies == 0 && parAlMenysUnDia ? 1 : dies;
}

int tPYCalcul::DiesLaborablesAmbCodis(tPYDataSet* parCalendari, bool parAnyAnterior, bool parVacancesPagades,
                                      tPeriode parPeriode, const QString& parCodis, tPYDataSet* parPYTRA,
                                      tPYDataSet* parPYEMP)
{
    // Only the twelve months have a calendar slice to read, so the year and the extra pays are
    // refused with an exception.
    if (!EsPeriodeMesPY(parPeriode))
        LlancaParametreIncorrecte(parPeriode);
    const std::optional<QString> calendari =
        DiesCalendariVariacio(parCalendari, LlegeixEnter(parPYTRA, "T_NUMVAR"_camp));
    // Without a calendar row for the variation there are no codes to look at, and the answer is 0
    // even for a worker with working days. parCalendari is left where the search put it.
    if (!calendari)
        return 0;
    const QString festius = parAnyAnterior ? FestiusExerciciAnterior() : FestiusExercici();
    // The year and the holidays above must switch together: the slice, the dates and the holiday
    // text all have to belong to the same exercise.
    const int any = ExerciciDies(fThread) - (parAnyAnterior ? 1 : 0);
    const int mes = MesDePeriodeSou(parPeriode);
    const tFilaPYDataSet treballador(*parPYTRA);
    const bool parcialDies = EsJornadaParcialDies(&treballador);
    const QString patro = LlegeixText(parPYTRA, "T_DTP_DIAS"_camp);
    const QString llesca = DonaCalendariMes(mes, any, *calendari);
    const QString codis = parCodis.toUpper();
    int dies = 0;
    // The slice has one letter per day, with day 1 at index 0, so its length sets the last day
    // looked at.
    for (int dia = 1; dia <= llesca.size(); ++dia) {
        const QString lletra = llesca.mid(dia - 1, 1);
        // For part time by days the weekday pattern and the holidays decide whether the day is
        // worked; for everyone else a capital letter in the calendar does.
        const bool laborable = parcialDies ? EsDiaLaborableEmpresa(festius, tFilaPYDataSet(*parPYEMP), patro,
                                                                   QDate(any, mes, dia))
                                           : EsInicialMajuscula(lletra);
        if (!laborable)
            continue;
        // Codes are compared without regard to case, because a day that is worked by pattern may
        // carry a lower-case letter.
        if (codis.contains(lletra.toUpper()))
            ++dies;
        // When holidays are not paid, a capital V counts even if parCodis does not list it; unlike
        // the test above, a lower-case v does not.
        if (!parVacancesPagades && lletra == QLatin1String("V"))
            ++dies;
    }
    return dies;
}

int tPYCalcul::DiesLaborablesEntreDates(bool parExclouIncidencies, bool parComptaDissabtes, bool parVacancesPagades,
                                        const QDate& parDataBaixa, const QDate& parDataAlta)
{
    const tPeriode periode = fPeriodeACalcular;
    // The year is accepted here besides the months; other periods throw.
    if (periode != tpAny && !EsPeriodeMesPY(periode))
        LlancaParametreIncorrecte(periode);
    const int any = ExerciciDies(fThread);
    const int mes = MesDePeriodeSou(periode);
    QDate inici(any, 1, 1);
    QDate fi(any, 12, 31);
    QSet<QDate> excloses;
    // mes is above zero only for a month. For the year the bounds stay at 1 January and 31
    // December and no calendar is read, so parExclouIncidencies then excludes nothing.
    if (mes > 0) {
        inici = PrimerDiaMes(mes, any);
        fi = DarrerDiaMes(mes, any);
        const std::optional<QString> calendari = DiesCalendariVariacio(cPYINT_V, LlegeixEnter(dPYSAL, "S_NUMVAR"_camp));
        if (parExclouIncidencies && calendari) {
            const QString llesca = DonaCalendariMes(mes, any, *calendari).toUpper();
            for (int dia = 1; dia <= llesca.size(); ++dia) {
                const QChar lletra = llesca.at(dia - 1);
                // A blank, J, P, V and R leave the day countable; any other letter excludes it,
                // and V does too when holidays are not paid. A slice starting "JJVM" with unpaid
                // holidays excludes days 3 and 4.
                if (!QStringLiteral(" JPVR").contains(lletra) || (!parVacancesPagades && lletra == u'V'))
                    excloses.insert(QDate(any, mes, dia));
            }
        }
    }
    // The period is cut to the stretch from parDataAlta to parDataBaixa, both included; an invalid
    // date leaves its end of the period open.
    if (parDataAlta.isValid() && parDataAlta > inici)
        inici = parDataAlta;
    if (parDataBaixa.isValid() && parDataBaixa < fi)
        fi = parDataBaixa;

    const QString festius = FestiusExercici();
    // The one test of a countable day, shared by the walk and by the company holidays below so
    // that both agree on what has been counted.
    const auto compta = [&](const QDate& parDia) {
        return parDia.dayOfWeek() != Qt::Sunday && (parComptaDissabtes || parDia.dayOfWeek() != Qt::Saturday)
               && !EsFestiu(festius, parDia) && !excloses.contains(parDia);
    };
    int dies = 0;
    for (QDate dia = inici; dia <= fi; dia = dia.addDays(1))
        if (compta(dia))
            ++dies;

    // The company's own holidays ("dd/mm"); one that does not read as a day of the exercise
    // is no holiday.
    for (int n = 1; n <= 4; ++n) {
        const QString text = LlegeixText(cPYEMP, NomCampNumeratPY("E_FIESTA", n)).trimmed();
        if (text.isEmpty())
            continue;
        const QDate festiu = QDate::fromString(text + u'/' + QString::number(any), QStringLiteral("d/M/yyyy"));
        // 29/02 in a common year gives an invalid date and is passed over, as is a holiday outside
        // the month being counted.
        if (!festiu.isValid() || (mes > 0 && festiu.month() != mes))
            continue;
        // Subtracted only if the walk had counted it. A company holiday on a Sunday, on a day
        // already in the general holidays or on an excluded day was not in the sum and must not be
        // taken off.
        if (festiu >= inici && festiu <= fi && compta(festiu))
            --dies;
    }
    return dies;
}

bool tPYCalcul::TeSetmanaCompleta() const
{
    const QString patro = LlegeixText(dPYTRAx, "T_DTP_DIAS"_camp).toUpper();
    // Every initial from Monday to Sunday must appear, in whatever order or case; a blank pattern
    // is therefore not a full week.
    for (const QChar dia : QStringLiteral("LMXJVSD"))
        if (!patro.contains(dia))
            return false;
    return true;
}

int tPYCalcul::AbsenTotal(const QString& parCodis, const QDate& parDataIni, const QDate& parDataFi)
{
    // The calendar is read where it stands, without positioning it, so it must already be on the
    // variation wanted.
    if (!TeFilaActual(cPYINT_V))
        return 0;
    const QString dies = LlegeixText(cPYINT_V, "I_DIAS"_camp);
    std::optional<QString> anteriors;
    // The previous calendar is optional: with its connection closed or no row under it a null
    // pointer is passed on.
    if (fThread->ConnexioEmpresaAnterior().Connected() && TeFilaActual(cPYINTAnt_V))
        anteriors = LlegeixText(cPYINTAnt_V, "I_DIAS"_camp);
    // The end date goes before the start date in this call, the reverse of this method's own
    // parameters; both are QDate, so the compiler does not notice a swap.
    return CompteDiesCodis(ExerciciDies(fThread), anteriors ? &*anteriors : nullptr, &dies, true, parDataFi,
                           parDataIni, parCodis);
}

// ---- Registration days and the worker's tests

QString tPYCalcul::ComCobraTreballador(tM72DadesDeThread* parThread, tPYDataSet* parPYTRA, tPYDataSet* parPYCON)
{
    const tFilaPYDataSet treballador(*parPYTRA);
    std::optional<tFilaPYDataSet> conveni;
    // The agreement row is offered only when there is one; a null pointer tells the rule that it
    // is missing.
    if (TeFilaActual(parPYCON))
        conveni.emplace(*parPYCON);
    // Handed over as a function, so the query runs only if the rule asks for an agreement's
    // C_STACR1. An unknown agreement number gives an empty text.
    const tLlegeixEstatCriteri1PY llegeix = [parThread](int parNumConveni) {
        tM72Opcions parametres;
        parametres.fPosaValorOpcio(QStringLiteral("C_NUMERO"), parNumConveni);
        tM72ArrayOfVariant valors;
        DonaValorsSQL(QStringLiteral("SELECT C_STACR1 FROM PYCON WHERE C_NUMERO = :C_NUMERO"), parametres,
                      &parThread->ConnexioEmpresa(), valors);
        return valors.isEmpty() ? QString() : valors.first().toString();
    };
    return DonaTipusCalculRebut(treballador, conveni ? &*conveni : nullptr, llegeix);
}

// The worker's row is passed as the agreement's too, which works only while that row carries the
// agreement fields, C_STACR1 among them, alongside its own.
QString tPYCalcul::ComCobra() { return ComCobraTreballador(fThread, dPYTRAx, dPYTRAx); }

// Adds up the months of the exercise in which the worker is registered: 30 for a whole month, or
// its calendar days when paid by the day, and an adapted count for a month cut by a start or a
// leave. With monthly pay, a start on 11 March, no leave and no earlier variation to continue,
// March gives 21 and the nine months after it 270, so 291.
int tPYCalcul::DiesAltaAny(bool parSempreMensual, tM72DadesDeThread* parThread, tPYDataSet* parPYTRA,
                           tPYDataSet* parPYTRA_T, tPYDataSet* parPYSAL, tPYDataSet* parPYCON)
{
    const int any = ExerciciDies(parThread);
    const QDate alta = LlegeixData(parPYTRA, "T_F_ALTA"_camp);
    const QDate baixa = LlegeixData(parPYTRA, "T_F_BAJA"_camp);
    const bool altaEnExercici = alta.isValid() && alta.year() == any;
    const bool baixaEnExercici = baixa.isValid() && baixa.year() == any;
    const int primer = altaEnExercici ? alta.month() : 1;
    const int darrer = baixaEnExercici ? baixa.month() : 12;
    const bool perDies = !parSempreMensual && ComCobraTreballador(parThread, parPYTRA, parPYCON) == QLatin1String("D");

    int dies = 0;
    for (int mes = primer; mes <= darrer; ++mes) {
        const bool parcialInici = mes == primer && altaEnExercici && alta.day() > 1;
        // A leave before the 31st sends even a whole short month through the adaptation. It comes
        // out right: 30 April stays at 30, and the 28 days of a common February become 30.
        const bool parcialFi = mes == darrer && baixaEnExercici && baixa.day() < 31;
        if (parcialInici || parcialFi)
            dies += AdaptaSumaQuantA30(parThread, parPYTRA, parPYTRA_T, parPYSAL, parPYCON,
                                       DiesVariacioEnMes(parPYTRA, mes, any), mes);
        else
            dies += perDies ? DiesMesSou(mes, any) : 30;
    }
    return dies;
}

int tPYCalcul::DiesAltaNets(bool parAnyActual, tPeriode parPeriode, int parVariacio)
{
    tPYDataSet* calendari = parAnyActual ? cPYINT : cPYINTAnt;
    tPYDataSet* nomines = parAnyActual ? cPYSAL_PV : cPYSALAnt_PV;
    if (!nomines)
        return 0;
    // -9999 asks for the variation of the calendar row that is current, so that calendar must be
    // positioned before the call.
    const int variacio = parVariacio == -9999 ? LlegeixEnter(calendari, "I_NUMVAR"_camp) : parVariacio;
    tPosicioDies posicio(nomines);
    // No payslip for that variation and period means no days. Only the payslip cache is moved, and
    // the guard above puts it back; the calendar is read where it stands.
    if (!PosicionaPYSAL_T(nomines, variacio, parPeriode))
        return 0;
    // The year follows the caches chosen above: the previous exercise's calendar is read with the
    // previous year's months.
    const int any = ExerciciDies(fThread) - (parAnyActual ? 0 : 1);
    const std::optional<QString> dies = DiesCalendariActual(calendari);
    return DiesAltaNetsNomina(any, tFilaPYDataSet(*nomines), dies ? &*dies : nullptr);
}

int tPYCalcul::DiesSalariBase()
{
    const tPeriode periode = PeriodeSouDeCodi(LlegeixText(dPYSAL, "S_PERIODO"_camp).trimmed());
    // Part-time work paid by the hour does not use the payslip's quantity: the days come from the
    // registration, for the calendar's current variation.
    if (CobraPerHoresAJornadaParcial(dPYTRAx, dPYSAL))
        return DiesAltaNets(true, periode, -9999);
    const int base = LlegeixEnter(dPYSAL, "S_CANT1"_camp);
    const std::optional<QString> calendari = DiesCalendariVariacio(cPYINT_V, LlegeixEnter(dPYSAL, "S_NUMVAR"_camp));
    const QString* dies = calendari ? &*calendari : nullptr;
    const tFilaPYDataSet treballador(*dPYTRAx);
    const int vacances =
        EsJornadaParcialIrregular(&treballador)
            ? DiesCodisMesPeriodeSenseMajuscules(ExerciciDies(fThread), dies, periode, QStringLiteral("V"))
            : DiesCodisMesPeriode(ExerciciDies(fThread), dies, periode, QStringLiteral("V"));
    // With no holiday in the period the agreement's flag cannot change the result, so it is not
    // read.
    if (vacances == 0)
        return base;
    const char* clau = LlegeixEnter(dPYSAL, "S_GRUPO"_camp) > 7 ? "C_VACG8CO" : "C_VACG1CO";
    // A 1 in the flag of the worker's group leaves the quantity alone; otherwise the holidays are
    // added to it. A quantity of 22 with 8 holidays gives 30 without the 1 and 22 with it.
    return LlegeixText(dPYTRAx, clau).contains(u'1') ? base : base + vacances;
}

int tPYCalcul::DiesStatusR() { return DonaQuantitatCriteriC(tFilaPYDataSet(*dPYTRAx), tFilaPYDataSet(*dPYSAL)); }

bool tPYCalcul::EsPeriodeACalcular(tPeriode parPeriode)
{
    tVariacionsTreballadorPY variacions;
    AfegeixVariacions(cPYTRAx_V, variacions);
    const tFilaPYDataSet treballador(*dPYTRAx);
    // The worker's row fills both row arguments, and the variations come in the cache's order, an
    // empty list if there is no cache.
    return EsPeriodeMeritat(treballador, treballador, parPeriode, ExerciciDies(fThread), variacions);
}

namespace {

// The rules ask these of the worker row many times a payslip: its contribution code read as the
// row routines read it, through the field's handle.
QString CodiCotitzacioTreballador(const tPYDataSet& parTreballador)
{
    return tFilaPYDataSet(parTreballador).Texte("T_CO_COTIZ"_camp);
}

// A question asked of a row's text as it stands in the row (a text field seen in a buffer on the
// stack, no text made); another kind of field through the row's reading of a text.
template <typename tPregunta>
auto TextFilaEs(const tPYDataSet& parFila, const tPYNomCamp& parCamp, tPregunta parPregunta)
{
    const tPYCamp* camp = parCamp.Camp(parFila);
    if (camp && camp->DataType() == tPYTipusCamp::String) {
        tPYTextCamp text;
        // The text may live in the stack buffer, so the question has to answer with a value of its
        // own; a view returned from it would outlive the buffer.
        return parPregunta(camp->TextEnRegistre(text));
    }
    // The temporary text lasts until the question has returned, which is as long as the view is
    // needed.
    return parPregunta(QStringView(tFilaPYDataSet(parFila).Texte(parCamp)));
}

template <typename tPregunta>
bool CodiCotitzacioTreballadorEs(const tPYDataSet& parTreballador, tPregunta parPregunta)
{
    return TextFilaEs(parTreballador, "T_CO_COTIZ"_camp, parPregunta);
}

}  // namespace

bool tPYCalcul::EsRegimAgrari() { return CodiCotitzacioTreballadorEs(*dPYTRAx, EsCodiCotitzacioAoB); }
bool tPYCalcul::EsCotitzacioB() { return CodiCotitzacioTreballadorEs(*dPYTRAx, EsCodiCotitzacioB); }
bool tPYCalcul::EsAgrarioJR() { return CodiCotitzacioTreballadorEs(*dPYTRAx, EsCodiCotitzacioA); }
bool tPYCalcul::EsArtis() { return CodiCotitzacioTreballadorEs(*dPYTRAx, EsCodiCotitzacioR); }
bool tPYCalcul::EsCotitzacioE() { return CodiCotitzacioTreballadorEs(*dPYTRAx, EsCodiCotitzacioE); }

bool tPYCalcul::EsFormacion()
{
    // Only code "F" has training contracts: the payslip's key is read for that code alone.
    if (!CodiCotitzacioTreballadorEs(*dPYTRAx, [](QStringView parCodi) { return parCodi == u"F"; }))
        return false;
    const QString clau = tFilaPYDataSet(*dPYSAL).Texte("S_CLV_CONT"_camp);
    return EsContracteFormacio(clau, CodiCotitzacioTreballador(*dPYTRAx), tFilaPYDataSet(*dPYTRAx));
}

bool tPYCalcul::EsOcupacioBRelacio500()
{
    // The comparison is exact: a capital B in T_OCUPACIO does not qualify.
    return LlegeixText(dPYTRAx, "T_OCUPACIO"_camp) == QLatin1String("b")
           && LlegeixEnter(dPYTRAx, "T_REL_LAB"_camp) == 500;
}

bool tPYCalcul::EsClauContracte3Calcul(const QString& parClau) { return EsClauContracte3(parClau); }
bool tPYCalcul::EsClauContracte421(const QString& parClau) { return EsClauTemporalGeneral(parClau); }

bool tPYCalcul::HiHaMesosAcumulatsAtrassos()
{
    const QString acumulats = LlegeixText(cPYEMP, "E_MESACUM"_camp);
    return EsPeriodeAcumulat(acumulats, tpAtrassos) || EsPeriodeAcumulat(acumulats, tpAtrassosAnt);
}

int tPYCalcul::DonaGrupCotitzacioNomina()
{
    // Asked by every leave box of a payslip: the key is read where it stands.
    const int grup = tFilaPYDataSet(*dPYSAL).Enter("S_GRUPO"_camp);
    return TextFilaEs(*dPYSAL, "S_CLV_CONT"_camp, [&](QStringView parClau) {
        // T_CALC_RBO is behind a function, so the worker's row is read only for the contract keys
        // whose group depends on monthly pay.
        return GrupCotitzacioSegonsClau(parClau, grup, [this] {
            return tFilaPYDataSet(*dPYTRAx).Texte("T_CALC_RBO"_camp) == QLatin1String("M");
        });
    });
}

QString tPYCalcul::DonaClauGrupNomina(tPYDataSet* parPYSAL)
{
    // Groups up to 7 share the key "1" and those from 8 up the key "8"; a payslip without a row
    // reads group 0 and gets "1". The result is pasted into field names such as C_PEG8DI2, so it
    // must stay a bare digit.
    return LlegeixEnter(parPYSAL, "S_GRUPO"_camp) > 7 ? QStringLiteral("8") : QStringLiteral("1");
}

QString tPYCalcul::DonaClauGrupNominaActual() { return DonaClauGrupNomina(dPYSAL); }

int tPYCalcul::DonaVariacioAnteriorData(bool parUsaAnterior, const QDate& parData)
{
    // The worker's variations of both exercises in order; the row in force found among them.
    tVariacionsTreballadorPY variacions;
    // The previous exercise goes in first, so that the list runs in time across both years.
    if (parUsaAnterior)
        AfegeixVariacions(cPYTRAxAnt_V, variacions);
    // The index of the first variation of the current exercise, which shifts every position after
    // it. With two earlier variations, the second of the current exercise stands at index 3.
    const int primerActual = int(variacions.size());
    AfegeixVariacions(cPYTRAx_V, variacions);
    const int variacio = LlegeixEnter(dPYTRAx, "T_NUMVAR"_camp);
    // If the worker's T_NUMVAR is not in the list, the search starts from the first variation of
    // the current exercise. Previous rows are not compared, since the same number can appear in
    // both years.
    int posicio = primerActual;
    for (int n = primerActual; n < int(variacions.size()); ++n)
        if (variacions[size_t(n)].NumVar == variacio)
            posicio = n;
    return DonaVariacioEnData(variacions, posicio, parData);
}

Money tPYCalcul::AjustaImportExercici(const Money& parImport)
{
    return AjustaBasesExercici(fThread->Exercici(), DonaGrupCotitzacioNomina(), parImport);
}

// ---- Days of a month, the year and the extra pays

int tPYCalcul::Dies_Any()
{
    // Monthly pay works with twelve months of 30 days, in step with what DiesAltaAny adds for a
    // whole year; every other way of being paid uses the calendar's year.
    if (ComCobra() == QLatin1String("M"))
        return 360;
    return QDate::isLeapYear(ExerciciDies(fThread)) ? 366 : 365;
}

int tPYCalcul::MesosAlta(tM72DadesDeThread* parThread, tPYDataSet* parNMTRA)
{
    const int any = ExerciciDies(parThread);
    int mesos = 12;
    const QDate baixa = LlegeixData(parNMTRA, "T_F_BAJA"_camp);
    if (baixa.isValid() && baixa.year() == any)
        mesos = baixa.month();
    const QDate alta = LlegeixData(parNMTRA, "T_F_ALTA"_camp);
    // Months are counted whole however few days they hold: a start on 31 March and a leave on 1
    // June give 6 - 2 = 4. Dates outside the exercise change nothing.
    if (alta.isValid() && alta.year() == any)
        mesos -= alta.month() - 1;
    return mesos;
}

int tPYCalcul::AdaptaSumaQuantA30(tM72DadesDeThread* parThread, tPYDataSet* parNMTRA, tPYDataSet* parNMTRA_T,
                                  tPYDataSet* parNMSAL, tPYDataSet* parNMCON, int parDiesAltaDelMes, int parMes)
{
    Q_UNUSED(parNMSAL)
    int dies = parDiesAltaDelMes;
    // A month without registration must stay at 0; the steps below would otherwise let earlier
    // variations bring days into it.
    if (dies == 0)
        return 0;
    // A payslip paid by the day keeps the calendar's days: nothing is adapted to 30.
    if (ComCobraTreballador(parThread, parNMTRA, parNMCON) == QLatin1String("D"))
        return dies;
    const int any = ExerciciDies(parThread);
    int anteriors = 0;
    // Earlier variations matter only when this one starts inside the month. The days they already
    // hold are summed so that the variations together, not each one alone, reach 30.
    if (dies <= 30 && AltaDespresDelPrimer(LlegeixData(parNMTRA, "T_F_ALTA"_camp), parMes, any)) {
        const QDate baixa = LlegeixData(parNMTRA, "T_F_BAJA"_camp);
        // A variation that both starts and ends inside the month keeps its real days; the
        // adjustment is left to the one that reaches the month's end.
        if (baixa.isValid() && baixa < DarrerDiaMes(parMes, any))
            return dies;
        RecorreVariacionsContinuades(parNMTRA, parNMTRA_T, [&](tPYDataSet* parAnterior) {
            anteriors += DiesVariacioEnMes(parAnterior, parMes, any);
        });
    }
    const int total = dies + anteriors;
    // The last variation gives up the 31st day. After a change of conditions on 16 March the
    // earlier one has 15 days and this one 16, a total of 31, so this one returns 15 and both add
    // up to 30.
    if (total == 31)
        --dies;
    // A complete February is filled up to 30 in the same way: 14 earlier days and 14 own ones in a
    // common year give 16 here. If the total falls short of the month, nothing is added.
    if (parMes == 2) {
        if (QDate::isLeapYear(any) && total == 29)
            dies += 1;
        else if (!QDate::isLeapYear(any) && total == 28)
            dies += 2;
    }
    return qMax(0, dies);
}

int tPYCalcul::DiesAltaMes(tM72DadesDeThread* parThread, tPYDataSet* parNMTRA, tPYDataSet* parNMTRA_T,
                           tPYDataSet* parNMSAL, tPYDataSet* parNMCON, tPYDataSet* parNMINT_V,
                           tPYDataSet* parNMINTAnt_V)
{
    const int any = ExerciciDies(parThread);
    const tPeriode periode = PeriodeSouDeCodi(LlegeixText(parNMSAL, "S_PERIODO"_camp).trimmed());
    const int mes = MesDePeriodeSou(periode);
    // The year and the extra pays have no month to count.
    if (mes == 0)
        return 0;
    const int diesMes = DiesMesSou(mes, any);
    int dies = DiesVariacioEnMes(parNMTRA, mes, any);
    const bool perDies = ComCobraTreballador(parThread, parNMTRA, parNMCON) == QLatin1String("D");
    // A whole month becomes 30 at once, whether it has 28, 29, 30 or 31 days, so the adjustments
    // further down only concern months shared between variations.
    if (!perDies && dies >= diesMes)
        dies = 30;

    const QString codisIncidencia = QStringLiteral("MBEIOQFATS");
    int anteriors = 0;
    int incidencies = 0;
    int vacances = 0;
    const QDate baixa = LlegeixData(parNMTRA, "T_F_BAJA"_camp);
    // The same condition as in AdaptaSumaQuantA30: the variation starts after the 1st and reaches
    // the month's end. Only then are the earlier ones added.
    if (!perDies && dies <= 30 && AltaDespresDelPrimer(LlegeixData(parNMTRA, "T_F_ALTA"_camp), mes, any)
        && !(baixa.isValid() && baixa < DarrerDiaMes(mes, any))) {
        RecorreVariacionsContinuades(parNMTRA, parNMTRA_T, [&](tPYDataSet* parAnterior) {
            anteriors += DiesVariacioEnMes(parAnterior, mes, any);
            const int variacio = LlegeixEnter(parAnterior, "T_NUMVAR"_camp);
            // Looking up each variation moves both calendars, so each step of the walk puts them
            // back before the next; the payslip's own lookup comes later.
            tPosicioDies posicio(parNMINT_V);
            tPosicioDies posicioAnterior(parNMINTAnt_V);
            const std::optional<QString> calendari = DiesCalendariVariacio(parNMINT_V, variacio);
            const std::optional<QString> calendariAnterior = DiesCalendariVariacio(parNMINTAnt_V, variacio);
            const QString* actuals = calendari ? &*calendari : nullptr;
            const QString* previs = calendariAnterior ? &*calendariAnterior : nullptr;
            incidencies += CompteDiesCodis(any, previs, actuals, false, DarrerDiaMes(mes, any),
                                           PrimerDiaMes(mes, any), codisIncidencia);
            vacances += CompteDiesCodis(any, previs, actuals, true, DarrerDiaMes(mes, any), PrimerDiaMes(mes, any),
                                        QStringLiteral("VHR"));
        });
    }
    // Pay by the day keeps the calendar's days, so none of the adjustments to 30 below apply.
    if (perDies)
        return dies;
    // As in AdaptaSumaQuantA30, a month of 31 days shared between variations loses its extra day
    // in the last one.
    if (anteriors + dies == 31)
        --dies;
    if (mes == 2) {
        tPosicioDies posicio(parNMINT_V);
        const std::optional<QString> propi = DiesCalendariVariacio(parNMINT_V, LlegeixEnter(parNMSAL, "S_NUMVAR"_camp));
        const QString* dies2 = propi ? &*propi : nullptr;
        incidencies += DiesCodisMesPeriodeSenseMajuscules(any, dies2, periode, codisIncidencia);
        vacances += DiesCodisMesPeriode(any, dies2, periode, QStringLiteral("VHR"));
        // February is filled up only if neither the earlier variations nor this one have an
        // incidence or a holiday in it. With 16 earlier days and 12 own ones in a common year the
        // answer is 14, but a single such day leaves it at 12.
        if (incidencies == 0 && vacances == 0) {
            if (QDate::isLeapYear(any) && anteriors + dies == 29)
                dies += 1;
            else if (!QDate::isLeapYear(any) && anteriors + dies == 28)
                dies += 2;
        }
    }
    return qMax(0, dies);
}

int tPYCalcul::DiesCotitzatsMes()
{
    const tPeriode periode = PeriodeSouDeCodi(LlegeixText(dPYSAL, "S_PERIODO"_camp).trimmed());
    // The first argument asks for 30-day months, so whole months count 30 even for a worker paid
    // by the day.
    if (periode == tpAny)
        return DiesAltaAny(true, fThread, dPYTRAx, cPYTRAx_V, dPYSAL, dPYTRAx);
    if (EsArtis() || EsAgrarioJR())
        return DiesStatusR();
    const int mes = MesDePeriodeSou(periode);
    // A period that is not a month takes 30 as its length, which leaves the corrections by month
    // length out.
    const int diesMes = mes > 0 ? DiesMesSou(mes, ExerciciDies(fThread)) : 30;
    int dies = DiesAltaNets(true, periode, -9999);
    if (EsCotitzacioB()) {
        const std::optional<QString> calendari = DiesCalendariActual(cPYINT);
        const int incidencies = DiesCodisMesPeriodeSenseMajuscules(
            ExerciciDies(fThread), calendari ? &*calendari : nullptr, periode, QStringLiteral("MBEIFOQAT"));
        // Incidences can exceed the net days, so the difference stops at 0.
        dies = dies < incidencies ? 0 : dies - incidencies;
        // Once incidences have been taken off, the count moves from a base of 30 back to the
        // month's real length. With 30 net days and 10 of incidence, 20 are left; a month of 31
        // gives 21, one of 29 gives 19 and one of 28 gives 18. A count of 0 or 30 is left alone.
        if (incidencies > 0 && dies > 0 && dies < 30) {
            if (diesMes == 31)
                ++dies;
            if (dies > 0 && diesMes == 28)
                dies -= 2;
            if (dies > 0 && diesMes == 29)
                dies -= 1;
        }
        return dies;
    }
    // A whole month pays for 30 days whatever its length: 28 in a common February becomes 30,
    // while 29 in a month of 31 stays 29.
    return dies == diesMes || dies > 29 ? 30 : dies;
}

Money tPYCalcul::DiesAltaPagaParametres(tM72DadesDeThread* parThread, int parNumeroPaga, tPYDataSet* parNMEMP,
                                        tPYDataSet* parNMPEI, tPYDataSet* parNMINT, tPYDataSet* parNMINTANT,
                                        tPYDataSet* parNMTRA, tPYDataSet* parNMSAL)
{
    const int any = ExerciciDies(parThread);
    const tFilaPYDataSet pagues(*parNMPEI);
    const int mesos = EnterCampPY(pagues, CampNumeratPY("C_PEPCOMP", parNumeroPaga));
    const QDate meritacio = DataCampPY(pagues, CampNumeratPY("C_PEFDEV", parNumeroPaga));
    QDate inici;
    QDate fi;
    // One month of accrual is a case apart: the pay accrues over the whole previous calendar year,
    // and the accrual date is not looked at.
    if (mesos == 1) {
        inici = QDate(any - 1, 1, 1);
        fi = QDate(any - 1, 12, 31);
    } else {
        if (!meritacio.isValid())
            return Money();
        int mes = meritacio.month() - mesos;
        int anyInici = meritacio.year();
        // Accrual can cross the turn of the year, more than once if it lasts over twelve months.
        // Six months back from 30 June gives month 0, which becomes December of the year before.
        while (mes < 1) {
            mes += 12;
            --anyInici;
        }
        // A day the month lacks (29 May stepped back three months) is its last day.
        const bool darrerDia = meritacio.day() == DiesMesSou(meritacio.month(), any);
        // An accrual that ends on a month's last day must start after a last day too: 30 June less
        // six months is 31 December, not the 30th.
        const int dia = darrerDia ? DiesMesSou(mes, anyInici) : qMin(meritacio.day(), DiesMesSou(mes, anyInici));
        // The date stepped back to closes the accrual before this one, so this one opens the day
        // after: 1 January for an accrual of six months ending on 30 June.
        inici = QDate(anyInici, mes, dia).addDays(1);
        fi = meritacio;
    }
    const QDate alta = LlegeixData(parNMTRA, "T_F_ALTA"_camp);
    const QDate baixa = LlegeixData(parNMTRA, "T_F_BAJA"_camp);
    const QDate registreInici = alta.isValid() && alta > inici ? alta : inici;
    // The leaving date cuts the accrual short unless it falls on or after its end or the leave has
    // cause 61, which counts to the end as if there were no leave.
    const QDate registreFi =
        !baixa.isValid() || fi <= baixa || LlegeixEnter(parNMTRA, "T_CAUSABAJ"_camp) == 61 ? fi : baixa;
    int dies = DiesSolapats(registreInici, registreFi, inici, fi);
    // Days are discounted only when the company lists codes for it, and only within the registered
    // stretch, so a day outside it is not taken off twice.
    if (!LlegeixText(parNMEMP, "E_CALC_EXT"_camp).trimmed().isEmpty())
        dies -= DiesMenysPagaParametres(parThread, parNMEMP, parNMTRA, parNMINTANT, parNMINT, registreInici,
                                        registreFi);
    if (dies <= 0)
        return Money();
    const QString grup = DonaClauGrupNomina(parNMSAL);
    // The field's name is built from the group key and the pay's number, for instance C_PEG1DI2
    // for key "1" and the second pay.
    const int diesPaga = EnterCampPY(pagues, QStringLiteral("C_PEG") + grup + QStringLiteral("DI")
                                                 + QString::number(parNumeroPaga));
    const Money llargada(inici.daysTo(fi) + 1);
    // Multiplying before dividing keeps the fraction until the end. With 91 days of an accrual of
    // 181 and 30 days of pay, 2730 / 181 gives 15.08.
    return ArrodoneixMoneda(2, (Money(dies) * diesPaga).dividedBy(llargada, MoneyRounding::HalfToEven));
}

Money tPYCalcul::DiesAltaPaga(int parNumeroPaga)
{
    // The worker's row also serves as the source of the pay settings, so it has to carry the C_PE
    // fields. The calendars go current first, then previous.
    return DiesAltaPagaParametres(fThread, parNumeroPaga, cPYEMP, dPYTRAx, cPYINT_V, cPYINTAnt_V, dPYTRAx, dPYSAL);
}

int tPYCalcul::DiesMenysPagaParametres(tM72DadesDeThread* parThread, tPYDataSet* parNMEMP, tPYDataSet* parNMTRA,
                                       tPYDataSet* parNMINTAnt, tPYDataSet* parNMINT, const QDate& parDiaIni,
                                       const QDate& parDiaFin)
{
    QString codis = LlegeixText(parNMEMP, "E_CALC_EXT"_camp).trimmed();
    if (codis.isEmpty())
        return 0;
    // Code M brings B with it, so a company that lists only M has the days marked B discounted as
    // well.
    if (codis.contains(u'M'))
        codis += u'B';
    const int variacio = LlegeixEnter(parNMTRA, "T_NUMVAR"_camp);
    // Both calendars are searched for the worker's variation and then put back, as callers may
    // pass the engine's shared caches.
    tPosicioDies posicio(parNMINT);
    tPosicioDies posicioAnterior(parNMINTAnt);
    const std::optional<QString> actuals = DiesCalendariVariacio(parNMINT, variacio);
    const std::optional<QString> anteriors = DiesCalendariVariacio(parNMINTAnt, variacio);
    // The previous exercise's days come before the current ones here, and the end date before the
    // start. Either pair could be swapped without a compile error.
    return CompteDiesCodis(ExerciciDies(parThread), anteriors ? &*anteriors : nullptr, actuals ? &*actuals : nullptr,
                           false, parDiaFin, parDiaIni, codis);
}

int tPYCalcul::DiesMenysPaga(const QDate& parDiaIni, const QDate& parDiaFin)
{
    // The variation counted is the one being calculated, wherever the worker cache stands.
    return DiesMenysPagaParametres(fThread, cPYEMP, dPYTRAx, cPYINTAnt_V, cPYINT_V, parDiaIni, parDiaFin);
}

int tPYCalcul::DiesIncidenciaPaga()
{
    const QString codis = LlegeixText(cPYEMP, "E_CALC_EXT"_camp).trimmed();
    if (codis.isEmpty())
        return 0;
    const std::optional<QString> calendari = DiesCalendariActual(cPYINT);
    // Counts only inside the payslip's own period, with the company's codes exactly as listed: B
    // is not added to M as DiesMenysPagaParametres does.
    return DiesCodisMesPeriode(ExerciciDies(fThread), calendari ? &*calendari : nullptr,
                               PeriodeSouDeCodi(LlegeixText(dPYSAL, "S_PERIODO"_camp).trimmed()), codis);
}

QDate tPYCalcul::DataAltaContinuada(tPYDataSet* parPYTRA)
{
    QDate inici = LlegeixData(parPYTRA, "T_F_ALTA"_camp);
    const QString clau = LlegeixText(parPYTRA, "T_CLV_CONT"_camp);
    // Taken from the worker's own row: when true, a change of T_PORCJORN between variations does
    // not break the chain.
    const bool jornadaNoCompta = EsJornadaCompletaOCodiL(clau, tFilaPYDataSet(*parPYTRA));
    const Money jornada = MonedaCampPY(tFilaPYDataSet(*parPYTRA), QStringLiteral("T_PORCJORN"));
    // The walk cannot be stopped from inside its function, so this flag makes it ignore every
    // variation older than the first break.
    bool continua = true;
    RecorreVariacionsContinuades(parPYTRA, cPYTRAx_V, [&](tPYDataSet* parAnterior) {
        if (!continua)
            return;
        // A variation joins only if it ended the day before the start reached so far, with the
        // same contract key and, where it counts, the same T_PORCJORN. One that ended on 31 March
        // joins a start on 1 April, but not one on 2 April.
        const bool enllaca =
            LlegeixData(parAnterior, "T_F_BAJA"_camp).addDays(1) == inici
            && (jornadaNoCompta || MonedaCampPY(tFilaPYDataSet(*parAnterior), QStringLiteral("T_PORCJORN")) == jornada)
            && LlegeixText(parAnterior, "T_CLV_CONT"_camp) == clau;
        // The start moves back with each link, so the next older variation is compared with this
        // one's start and not with the worker's.
        if (enllaca)
            inici = LlegeixData(parAnterior, "T_F_ALTA"_camp);
        else
            continua = false;
    });
    return inici;
}
