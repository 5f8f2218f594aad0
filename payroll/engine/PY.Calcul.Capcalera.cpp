// The payslip's header, its withholding percentage and the amounts carried from earlier
// months; the leave episodes read from the worker's day calendar and the registration marks
// written into the month's calendar.

#include "PY.Calcul.h"

#include "M72.BD.h"
#include "PY.Calendaris.h"
#include "PY.Classificacio.h"
#include "PY.DataSet.h"
#include "PY.DiesLaborables.h"
#include "PY.Periodes.h"
#include "PayrollRowValues.h"
#include "PayrollSickPay.h"

#include <array>

namespace {

// Edits the current row of a dataset for the length of a routine, unless it already is.
class tEdicioCapcalera {
public:
    // Opens the edit only when the dataset is browsing, and records that it did so. When a caller
    // is already editing or inserting, the row stays under that caller's control and nothing is
    // posted here.
    explicit tEdicioCapcalera(tPYDataSet* parDataSet)
        : fDataSet(parDataSet), fPropia(parDataSet->State() == dsBrowse)
    {
        if (fPropia)
            fDataSet->Edit();
    }
    // Posts only an edit opened by this object, on every way out of the scope, early returns
    // included.
    ~tEdicioCapcalera()
    {
        if (fPropia)
            fDataSet->Post();
    }
    // Not copyable, because a second object with the same flag would post the same row twice.
    tEdicioCapcalera(const tEdicioCapcalera&) = delete;
    tEdicioCapcalera& operator=(const tEdicioCapcalera&) = delete;

private:
    tPYDataSet* fDataSet;
    // True when this object opened the edit and therefore owes the post.
    bool fPropia;
};

void CopiaCampCapcalera(tPYDataSet* parDesti, const char* parDesti_, tPYDataSet* parOrigen, const char* parOrigen_)
{
    parDesti->FieldByName(parDesti_).SetValue(parOrigen->FieldByName(parOrigen_).Value());
}

// Matches capital letters only, so the calendar text has to be upper-cased before its letters are
// tested here.
bool EsLletraMalaltia(QChar parLletra) { return QStringLiteral("EFIOQ").contains(parLletra); }
bool EsLletraAccident(QChar parLletra) { return parLletra == u'A' || parLletra == u'T'; }

}  // namespace

// ---- The payslip's header

void tPYCalcul::OmpleCapcaleraNomina(const QString& parComentari)
{
    // Held until the routine ends, so all the header fields below go out in one post when dPYSAL
    // was browsing on entry.
    tEdicioCapcalera edicio(dPYSAL);
    for (const auto& [nomina, treballador] :
         std::initializer_list<std::pair<const char*, const char*>>{{"S_NUMTRA", "T_NUMERO"},
                                                                    {"S_NUMVAR", "T_NUMVAR"},
                                                                    {"S_NUMEMP", "T_NUMEMP"},
                                                                    {"S_GRUPO", "T_GRUPO"},
                                                                    {"S_OCUPACIO", "T_OCUPACIO"},
                                                                    {"S_CLV_CONT", "T_CLV_CONT"},
                                                                    {"S_HOR_CONT", "T_HOR_CONT"},
                                                                    {"S_PORCJORN", "T_PORCJORN"}})
        CopiaCampCapcalera(dPYSAL, nomina, dPYTRAx, treballador);
    dPYSAL->FieldByName(QStringLiteral("S_PERIODO")).SetAsString(TexteCodiPeriodeSou(fPeriodeACalcular));

    Money fix;
    const bool teFix = TpcRetFixTreballador(fPeriodeACalcular, dPYTRAx, cPYTRAx_V, fix);
    const bool computable =
        EsPeriodeComputable(tFilaPYDataSet(*cPYEMP), tFilaPYDataSet(*dPYTRAx), fPeriodeACalcular);
    // A period that is not computable keeps the percentage already stored on the payslip, unless
    // the worker has a fixed one. With 15 stored and no fixed value, both S_RET_IRPF and S_PORCESP
    // stay as they are; with a fixed 20, or with 0 stored, both are written again.
    const bool conservaPercentatge = !computable && !LlegeixMoneda(dPYSAL, "S_RET_IRPF"_camp).isZero() && !teFix;
    if (!conservaPercentatge) {
        dPYSAL->FieldByName(QStringLiteral("S_RET_IRPF"))
            .SetAsCurrency(teFix ? fix : LlegeixMoneda(dPYTRAx, "T_RET_IRPF"_camp));
        // Comes after S_RET_IRPF is set, since the calculation is handed the dPYSAL row and so
        // finds the new percentage in it.
        dPYSAL->FieldByName(QStringLiteral("S_PORCESP")).SetAsCurrency(DonaPercentatgeEspecial());
    }
    if (!EsPeriodeAtrassosPY(fPeriodeACalcular))
        dPYSAL->FieldByName(QStringLiteral("S_MES_IRPF")).SetAsInteger(MesDePeriodeSou(fPeriodeACalcular));
    dPYSAL->FieldByName(QStringLiteral("S_MANUAL")).SetAsString(QString());
    // A blank comment leaves whatever S_COMENTA already holds.
    if (!parComentari.trimmed().isEmpty())
        dPYSAL->FieldByName(QStringLiteral("S_COMENTA")).SetAsString(parComentari);
    dPYSAL->FieldByName(QStringLiteral("S_USUARIO")).SetAsString(fThread->LUsuari());
}

// Tells whether T_POR_REFI is filled in and hands its value back in parValor. Presence is judged
// by null, not by amount, so a stored 0 counts as a fixed percentage. parValor is written even
// when the result is false, so callers must look at the result first.
bool tPYCalcul::TpcRetFixTreballador(tPeriode parPeriode, tPYDataSet* parPYTRA, tPYDataSet* parPYTRA_T,
                                     Money& parValor)
{
    tPYDataSet* fila = parPYTRA;
    const bool esPaga = parPeriode >= tpExtra1 && parPeriode <= tpExtra6;
    // For the extra payments the percentage is taken from the cVariacioActualPY row when parPYTRA
    // stands on another variation. If that row is not found, parPYTRA itself is used. The search
    // moves the cursor of parPYTRA_T and does not put it back.
    if (esPaga && LlegeixEnter(parPYTRA, "T_NUMVAR"_camp) != cVariacioActualPY && parPYTRA_T
        && PosicionaPYTRA_T(parPYTRA_T, cVariacioActualPY))
        fila = parPYTRA_T;
    const bool te = TeFilaActual(fila) && !fila->FieldByName(QStringLiteral("T_POR_REFI")).IsNull();
    parValor = LlegeixMoneda(fila, "T_POR_REFI"_camp);
    return te;
}

void tPYCalcul::DonaImportsArrossegats(Money& parAvancament, Money& parAltresDeduccions)
{
    // January has no earlier month in the year to carry from, and periods outside the months carry
    // nothing; both amounts then keep the caller's values.
    if (fPeriodeACalcular < tpMes2 || fPeriodeACalcular > tpMes12 || !dPYVSL_V)
        return;
    dPYVSL_V->First();
    DonaImportAbansTramValor(parAvancament, 20, QStringLiteral("S_IMP_ANTI"));
    // The first search ran the cursor to the end of the cache, so the second needs it back at the
    // top.
    dPYVSL_V->First();
    DonaImportAbansTramValor(parAltresDeduccions, 21, QStringLiteral("S_IMP_ODED"));
}

// Finds the amount that applied before a run of company values which ended last month. Example for
// May with values in force in March and April: months 3 and 4 are marked, 5 is not, the walk back
// from 4 stops at 2, and parCamp is read from February's payslip.
void tPYCalcul::DonaImportAbansTramValor(Money& parImport, int parConcepte, const QString& parCamp)
{
    const int mesAnterior = MesDePeriodeSou(fPeriodeACalcular) - 1;
    // Keeps both mesAnterior and mesAnterior + 1 within 1 to 12, the indexes used on marcats
    // below.
    if (mesAnterior < 1 || mesAnterior > 11)
        return;
    const int any = fThread->Exercici().toInt();
    const int empresa = LlegeixEnter(dPYTRAx, "T_NUMEMP"_camp);
    // Indexed directly by month number, 1 to 12; element 0 is unused.
    std::array<bool, 13> marcats{};
    // Every company-wide value of the worker's company counts, wherever the cache's order puts
    // the worker's own values.
    for (; TeFilaActual(dPYVSL_V); dPYVSL_V->Next()) {
        if (LlegeixEnter(dPYVSL_V, "V_NUMEMP"_camp) != empresa || LlegeixEnter(dPYVSL_V, "V_NUMTRA"_camp) != 0
            || PeriodeSouDeCodi(LlegeixText(dPYVSL_V, "V_TIP_PER"_camp)) != tpAny
            || LlegeixEnter(dPYVSL_V, "V_CONCEPTO"_camp) != parConcepte)
            continue;
        const QDate inici = LlegeixData(dPYVSL_V, "V_FECH_INI"_camp);
        const QDate fi = LlegeixData(dPYVSL_V, "V_FECH_FIN"_camp);
        if ((inici.isValid() && inici.year() > any) || (fi.isValid() && fi.year() < any))
            continue;
        // A missing date, or one in another year, stretches the range to that end of the year, and
        // a month touched by a single day counts whole. A value from 15 November of last year to
        // 10 March marks months 1 to 3.
        const int primer = inici.isValid() && inici.year() == any ? inici.month() : 1;
        const int darrer = fi.isValid() && fi.year() == any ? fi.month() : 12;
        for (int mes = primer; mes <= darrer; ++mes)
            marcats[size_t(mes)] = true;
    }
    // Goes on only if the run covers last month and not the current one. Otherwise parImport is
    // left untouched.
    if (!marcats[size_t(mesAnterior)] || marcats[size_t(mesAnterior + 1)])
        return;
    int mes = mesAnterior;
    while (mes >= 1 && marcats[size_t(mes)])
        --mes;
    // The run reaches back to January, so no month of this year precedes it and the carried amount
    // is zero.
    if (mes == 0) {
        parImport = Money();
        return;
    }
    const QByteArray marca = cPYSAL_PV->GetBookmark();
    // Month periods are consecutive, so month 2 gives tpMes1 + 1. If that payslip is not found,
    // parImport keeps its earlier value.
    if (PosicionaPYSAL_T(cPYSAL_PV, LlegeixEnter(dPYTRAx, "T_NUMVAR"_camp), tPeriode(tpMes1 + mes - 1)))
        parImport = cPYSAL_PV->FieldByName(parCamp).AsCurrency();
    if (!marca.isEmpty())
        cPYSAL_PV->GotoBookmark(marca);
}

Money tPYCalcul::DonaPercentatgeEspecial()
{
    return DonaPercentatgeIRPFNomina(tFilaPYDataSet(*dPYTRAx), tFilaPYDataSet(*dPYSAL));
}

bool tPYCalcul::HiHaConcepteClasseE()
{
    return ConceptesAmbLletra(tClauConcepte::Retencio, u'E') != 0;
}

// ---- Leave episodes

tVariacionsCalendariPY tPYCalcul::VariacionsCalendari(tPYDataSet* parTreballadors, tPYDataSet* parCalendaris)
{
    // Builds one entry per worker row, pairing it with the calendar of the same variation. A null,
    // closed or empty worker dataset gives an empty list, which the callers read as having no
    // previous year.
    tVariacionsCalendariPY variacions;
    if (!parTreballadors || !parTreballadors->Active() || parTreballadors->IsEmpty())
        return variacions;
    // Both cursors are moved by the loop, and they are shared with the rest of the calculation, so
    // both positions are restored before returning.
    const QByteArray marca = parTreballadors->GetBookmark();
    const QByteArray marcaCalendari = parCalendaris ? parCalendaris->GetBookmark() : QByteArray();
    for (parTreballadors->First(); TeFilaActual(parTreballadors); parTreballadors->Next()) {
        const int variacio = LlegeixEnter(parTreballadors, "T_NUMVAR"_camp);
        std::optional<tFilaPYDataSet> calendari;
        // A variation without a calendar row is still listed, with a null calendar.
        if (parCalendaris && parCalendaris->Active() && PosicionaPYINT_T(parCalendaris, variacio))
            calendari.emplace(*parCalendaris);
        variacions.push_back(
            VariacioCalendariDeFiles(tFilaPYDataSet(*parTreballadors), calendari ? &*calendari : nullptr));
    }
    if (!marca.isEmpty())
        parTreballadors->GotoBookmark(marca);
    if (!marcaCalendari.isEmpty())
        parCalendaris->GotoBookmark(marcaCalendari);
    return variacions;
}

// Joins last year's and this year's calendars into one text before searching, so that an episode
// begun before 1 January can be followed back to its start. parEsDiaF is reset on each call,
// whatever the caller had in it.
QDate tPYCalcul::BusIniMalaltia(bool& parEsDiaF, const QDate& parData)
{
    const int any = fThread->Exercici().toInt();
    const tVariacionsCalendariPY actuals = VariacionsCalendari(cPYTRAx_V, cPYINT_V);
    const tVariacionsCalendariPY anteriors = VariacionsCalendari(cPYTRAxAnt_V, cPYINTAnt_V);
    const bool ambAnteriors = cPYTRAxAnt_V && !anteriors.empty();
    const QString dosAnys =
        DonaCalendariDosAnys(any, ambAnteriors ? &anteriors : nullptr, actuals, LlegeixEnter(dPYTRAx, "T_NUMVAR"_camp));
    parEsDiaF = false;
    return DonaIniciBaixa(any, dosAnys, parData, true, parEsDiaF);
}

QDate tPYCalcul::BusIniTramDiesF(const QDate& parData)
{
    const tVariacionsCalendariPY actuals = VariacionsCalendari(cPYTRAx_V, cPYINT_V);
    const tVariacionsCalendariPY anteriors = VariacionsCalendari(cPYTRAxAnt_V, cPYINTAnt_V);
    return DonaIniciTramDiesF(fThread->Exercici().toInt(), anteriors.empty() ? nullptr : &anteriors, actuals,
                              LlegeixEnter(dPYTRAx, "T_NUMVAR"_camp), parData);
}

QDate tPYCalcul::BusIniAcc(const QDate& parDataAccident)
{
    const tVariacionsCalendariPY actuals = VariacionsCalendari(cPYTRAx_V, cPYINT_V);
    const tVariacionsCalendariPY anteriors = VariacionsCalendari(cPYTRAxAnt_V, cPYINTAnt_V);
    return DonaIniciTramAccident(fThread->Exercici().toInt(), anteriors.empty() ? nullptr : &anteriors, actuals,
                                 LlegeixEnter(dPYTRAx, "T_NUMVAR"_camp), parDataAccident);
}

// Takes the variation from the payslip (S_NUMVAR), unlike the searches above, which take it from
// the worker's row.
QDate tPYCalcul::DataIniciMaternitat()
{
    const tVariacionsCalendariPY actuals = VariacionsCalendari(cPYTRAx_V, cPYINT_V);
    const tVariacionsCalendariPY anteriors = VariacionsCalendari(cPYTRAxAnt_V, cPYINTAnt_V);
    return DonaDataPrimeraIncidencia(fThread->Exercici().toInt(), QStringLiteral("M"),
                                     anteriors.empty() ? nullptr : &anteriors, actuals,
                                     LlegeixEnter(dPYSAL, "S_NUMVAR"_camp));
}

QDate tPYCalcul::BusFinMalaltia(bool& parMogutAF, const QDate& parData)
{
    parMogutAF = false;
    const QString mes = DonaCalendariMes(parData.month(), parData.year(), LlegeixText(cPYINT, "I_DIAS"_camp)).toUpper();
    const auto lletra = [&](int parPosicio) { return LletraDelDia(mes, parPosicio); };
    int posicio = parData.day();
    // "I" and "Q" each open an episode: a first day "Q" steps on like the "Q" after an "I".
    if (lletra(posicio) == u'I')
        ++posicio;
    if (lletra(posicio) == u'Q')
        ++posicio;
    while (posicio <= mes.size() && QStringLiteral("EFO").contains(lletra(posicio)))
        ++posicio;
    const QDate primer(parData.year(), parData.month(), 1);
    // posicio is the first day past the run, counted from 1, so the last day of the run is posicio
    // - 2 days after the first of the month.
    QDate fi = primer.addDays(posicio - 2);
    // Looks past the gap for a closing F, and stops at a letter that belongs to another episode.
    // If several F days follow, the last one wins.
    for (; posicio <= mes.size() && !QStringLiteral("EOQI").contains(lletra(posicio)); ++posicio) {
        if (lletra(posicio) == u'F') {
            fi = primer.addDays(posicio - 1);
            parMogutAF = true;
        }
    }
    return fi;
}

// Follows the unbroken run of A or T from the given day, within its month. With A on days 5 to 8
// the loop stops at 9 and the result is day 8. If the given day has neither letter, the result is
// the day before it.
QDate tPYCalcul::BusFinAcc(const QDate& parDataAccident)
{
    const QString mes =
        DonaCalendariMes(parDataAccident.month(), parDataAccident.year(), LlegeixText(cPYINT, "I_DIAS"_camp)).toUpper();
    int posicio = parDataAccident.day();
    while (posicio <= mes.size() && EsLletraAccident(LletraDelDia(mes, posicio)))
        ++posicio;
    return QDate(parDataAccident.year(), parDataAccident.month(), 1).addDays(posicio - 2);
}

// Takes 0 for sickness and 1 for accident. The first matching day of the period's month is passed
// to the matching start search, so the result may lie before that month. A null date means no such
// day, another type, or a period that is not a month.
QDate tPYCalcul::DataIniciIncapacitat(int parTipus)
{
    const int any = fThread->Exercici().toInt();
    if (!EsPeriodeMesPY(fPeriodeACalcular))
        return QDate();
    const int mes = MesDePeriodeSou(fPeriodeACalcular);
    const QString dies = OmpleCalendariAny(any, LlegeixText(cPYINT, "I_DIAS"_camp)).toUpper();
    const QDate primer(any, mes, 1);
    // Positions count days of the year from 1: in a common year March starts at 60, and adding 59
    // days to 1 January gives 1 March.
    for (int posicio = primer.dayOfYear(); posicio < primer.dayOfYear() + DiesMesSou(mes, any); ++posicio) {
        const QChar lletra = LletraDelDia(dies, posicio);
        const QDate dia = QDate(any, 1, 1).addDays(posicio - 1);
        if (parTipus == 0 && EsLletraMalaltia(lletra)) {
            bool diaF = false;
            return BusIniMalaltia(diaF, dia);
        }
        if (parTipus == 1 && EsLletraAccident(lletra))
            return BusIniAcc(dia);
    }
    return QDate();
}

// Checks that the T_F_COT180 date has been reached by the reference date; the same day counts, and
// a worker without that date is taken as covered.
bool tPYCalcul::EsCarenciaCoberta(tPYDataSet* parPYTRA, const QDate& parDataReferencia)
{
    const QDate cotitzacio = LlegeixData(parPYTRA, "T_F_COT180"_camp);
    if (!cotitzacio.isValid())
        return true;
    QDate referencia = parDataReferencia;
    if (!referencia.isValid()) {
        const int mes = MesDePeriodeSou(fPeriodeACalcular);
        // Without a given date, the first of the period's month is used, or today when the period
        // has no month.
        referencia = mes > 0 ? DonaDiaDelMes(1, mes, fThread->Exercici().toInt()) : QDate::currentDate();
        const QDate episodi = DataIniciIncapacitat(0);
        // An episode that began earlier is judged at its own start. For a March period with
        // sickness since 20 February and T_F_COT180 on 25 February, the answer is no, although on
        // 1 March it would be yes.
        if (episodi.isValid() && episodi < referencia)
            referencia = episodi;
    }
    return cotitzacio <= referencia;
}

// ---- Registration marks in the month's calendar

QString tPYCalcul::CalendariMesActual(int& parMes) const
{
    // parMes comes back as 0 for a period without a month, and callers must stop there. The
    // letters keep their case, because this text is written back to the calendar.
    parMes = MesDePeriodeSou(fPeriodeACalcular);
    if (parMes == 0)
        return QString();
    return DonaCalendariMes(parMes, fThread->Exercici().toInt(), LlegeixText(cPYINT, "I_DIAS"_camp));
}

// Puts the month's slice back into the whole year's text, since I_DIAS holds the year in one
// field, and posts the row at once.
void tPYCalcul::GuardaCalendariMesActual(int parMes, const QString& parMesNou)
{
    const QString dies = DonaCalendariAmbMes(LlegeixText(cPYINT, "I_DIAS"_camp), fThread->Exercici().toInt(), parMes,
                                             parMesNou, tEscripturaMesPY{});
    cPYINT->Edit();
    cPYINT->FieldByName(QStringLiteral("I_DIAS")).SetAsString(dies);
    cPYINT->Post();
}

// Writes 0 on the days before T_F_ALTA and after T_F_BAJA, replacing any letter there. With dates
// on the 10th and the 20th, days 1 to 9 and 21 onward are marked, and both dates keep their own
// letters. A date outside the period's month marks nothing.
void tPYCalcul::MarcaDiesForaDAlta()
{
    if (!TeFilaActual(cPYINT))
        return;
    int mes = 0;
    const QString original = CalendariMesActual(mes);
    if (mes == 0)
        return;
    const int any = fThread->Exercici().toInt();
    QString llesca = original;
    const QDate alta = LlegeixData(dPYTRAx, "T_F_ALTA"_camp);
    const QDate baixa = LlegeixData(dPYTRAx, "T_F_BAJA"_camp);
    if (alta.isValid() && alta.year() == any && alta.month() == mes)
        for (int dia = 1; dia < alta.day(); ++dia)
            llesca[dia - 1] = u'0';
    if (baixa.isValid() && baixa.year() == any && baixa.month() == mes)
        for (int dia = baixa.day() + 1; dia <= llesca.size(); ++dia)
            llesca[dia - 1] = u'0';
    // Skips the edit and post when nothing changed.
    if (llesca != original)
        GuardaCalendariMesActual(mes, llesca);
}

// Fills the blank days of the registered part of the month with j, for the kinds of worker tested
// below. Because j is itself a letter, a second call finds the month filled and leaves it alone.
void tPYCalcul::MarcaDiesTreballatsJ()
{
    const tFilaPYDataSet treballador(*dPYTRAx);
    if (!TeFilaActual(cPYINT) || !(EsArtis() || EsAgrarioJR() || EsJornadaParcialIrregular(&treballador)))
        return;
    int mes = 0;
    QString llesca = CalendariMesActual(mes);
    if (mes == 0)
        return;
    const int any = fThread->Exercici().toInt();
    const QDate alta = LlegeixData(dPYTRAx, "T_F_ALTA"_camp);
    const QDate baixa = LlegeixData(dPYTRAx, "T_F_BAJA"_camp);
    const int primer = alta.isValid() && alta.year() == any && alta.month() == mes ? alta.day() : 1;
    const int darrer =
        baixa.isValid() && baixa.year() == any && baixa.month() == mes ? baixa.day() : int(llesca.size());
    // The whole range is checked before anything is written: one day with a letter other than
    // blank or 0 means the month was already filled in, and it is left as it stands.
    for (int dia = primer; dia <= darrer; ++dia)
        if (llesca.at(dia - 1) != u' ' && llesca.at(dia - 1) != u'0')
            return;
    // Days marked 0 keep their mark; only blanks become j.
    for (int dia = primer; dia <= darrer; ++dia)
        if (llesca.at(dia - 1) == u' ')
            llesca[dia - 1] = u'j';
    GuardaCalendariMesActual(mes, llesca);
}
