// Maternity and pregnancy-risk leave of the payslip (social security pays them directly: days,
// daily bases, day tranches and base lines, no benefit), the older form after a bonified
// variation, and the substitutes of a worker on such a leave.

#include "PY.Calcul.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "PY.Calcul.Conceptes.h"
#include "PY.Calendaris.h"
#include "PY.Classificacio.h"
#include "PY.Contractes.h"
#include "PY.DataSet.h"
#include "PY.DiesLaborables.h"
#include "PY.Periodes.h"
#include "PayrollEngineRows.h"


namespace {

using conceptespy::DiesCodisMes;
using conceptespy::EsNul;
using conceptespy::Producte;
using conceptespy::Quocient;

// The special value of a tranche closed on a substituted day while extra days are owed.
constexpr int cTramSubstituitMaternitat = 9;
// The letters of the leave days other than maternity and pregnancy risk.
const QString cLletresAltresBaixesMaternitat = QStringLiteral("EFIOQATHS");
// Letters whose presence in the month makes a reduced leave read the stored tranches of
// DonaTramsDiesPYLBC; with none of them the month is cut at bonified days alone.
const QString cLletresBaixesMesMaternitat = QStringLiteral("EIOQFAT");

// The two leaves exclude each other's days in the counts, so the code is swapped here: M gives B,
// and anything else gives M.
QString AltreCodiMaternitat(const QString& parCodi)
{
    return parCodi == QLatin1String("M") ? QStringLiteral("B") : QStringLiteral("M");
}

// True as soon as one character of the text is in the set; an empty text gives false.
bool TeLletraMaternitat(const QString& parText, const QString& parLletres)
{
    for (const QChar lletra : parText)
        if (parLletres.contains(lletra))
            return true;
    return false;
}

// The open tranche of fTramsCreta, closed with a special value.
class tTramsMaternitat {
public:
    // Building the object zeroes the whole matrix, so tranches of an earlier run are lost at this
    // point. The matrix is held by reference and must outlive the object.
    explicit tTramsMaternitat(tMatriuTramsCreta& parTrams) : fTrams(parTrams) { fTrams = {}; }

    bool Obert() const { return fObert; }
    // Opens a tranche on parDia if none is open, otherwise moves its end to parDia. The day before
    // is not checked, so a caller that skips days without closing gets one tranche across the gap.
    // With the matrix full the day is dropped and nothing opens.
    void Allarga(int parDia)
    {
        if (!fObert) {
            if (fEntrada >= int(fTrams.size()))
                return;
            fObert = true;
            fTrams[size_t(fEntrada)][kCretaDiaI] = parDia;
        }
        fTrams[size_t(fEntrada)][kCretaDiaF] = parDia;
    }
    // With nothing open this does nothing, which lets callers finish with an unconditional
    // Tanca(0) without creating an empty tranche.
    void Tanca(int parValorEspecial)
    {
        if (!fObert)
            return;
        fTrams[size_t(fEntrada)][kCretaValorEspecial] = parValorEspecial;
        ++fEntrada;
        fObert = false;
    }
    // Counts closed tranches; one still open is left out, so read it after the last Tanca.
    int Nombre() const { return fEntrada; }

private:
    tMatriuTramsCreta& fTrams;
    int fEntrada = 0;
    bool fObert = false;
};

// Extra days X on the tranches: every 9 becomes 0 and the last tranche carries X (unless it
// carried 9, as the later form of the leave does).
void RepartDiesExtraMaternitatORisc(tMatriuTramsCreta& parTrams, int parNombre, int parDiesExtra)
{
    if (parNombre == 0)
        return;
    auto& darrer = parTrams[size_t(parNombre - 1)];
    // Read before the loop, which wipes the 9 it tests. With 2 extra days, the values 9, 0, 0
    // become 0, 0, 2, while 0, 9 become 0, 0 and the extra days go to no tranche.
    const bool darrerSubstituit = darrer[kCretaValorEspecial] == cTramSubstituitMaternitat;
    for (int i = 0; i < parNombre; ++i)
        if (parTrams[size_t(i)][kCretaValorEspecial] == cTramSubstituitMaternitat)
            parTrams[size_t(i)][kCretaValorEspecial] = 0;
    if (!darrerSubstituit)
        darrer[kCretaValorEspecial] = parDiesExtra;
}

}  // namespace

// ---- Substitutes of the leave

bool tPYCalcul::EsDiaSubstituit(const QString& parCodi, const QDate& parDia) const
{
    const bool maternitat = parCodi == QLatin1String("M");
    // The ranges count only once the leave has been found bonified; until that flag is set no day
    // is a substituted one.
    if (maternitat ? !fEsMaternitatBonificada : !fEsRiscPerEmbarasBonificat)
        return false;
    const QVector<QDateTime>& inicis = maternitat ? fDataIniSubstMaternitat : fDataIniSubstRiscEmbaras;
    const QVector<QDateTime>& fins = maternitat ? fDataFiSubstMaternitat : fDataFiSubstRiscEmbaras;
    // The two lists run in parallel, one start and one end per substitute. Both ends are
    // inclusive, a missing end leaves the range open, and a missing start, like the engine's
    // initial empty pair, matches no day.
    for (int i = 0; i < inicis.size() && i < fins.size(); ++i) {
        const QDate inici = inicis[i].date();
        const QDate fi = fins[i].date();
        if (inici.isValid() && parDia >= inici && (!fi.isValid() || parDia <= fi))
            return true;
    }
    return false;
}

// Works out once whether substitutes make the leave bonified and keeps the answer in the two
// reference flags. On the way it appends the substitutes' ranges, which EsDiaSubstituit reads, and
// sets the start and end dates of the bonification. Clearing parHaMirat without emptying the
// ranges would append the same ones again.
bool tPYCalcul::MiraBonificacioSubstitucio(const QString& parCodi, bool& parHaMirat, bool& parEsBonificat)
{
    if (parHaMirat)
        return parEsBonificat;
    parEsBonificat = false;
    const bool maternitat = parCodi == QLatin1String("M");
    const bool reduccio = maternitat && LlegeixMoneda(dPYTRAx, "T_PORCJMAT"_camp) > Money();
    // With neither a day of the leave in the month nor a reduced maternity there is nothing to
    // substitute, so the query is spared and the answer is remembered as false.
    if (DiesCodisMes(*this, parCodi) == 0 && !reduccio) {
        parHaMirat = true;
        return false;
    }

    const int empresa = LlegeixEnter(dPYTRAx, "T_NUMEMP"_camp);
    const int treballador = LlegeixEnter(dPYTRAx, "T_NUMERO"_camp);
    // Finds the workers of the company whose T_NTRA_SUB is this worker. The PYPEI row is the
    // company's 'E' row when T_NUMCON equals E_NUMCON and the 'C' row of that T_NUMCON otherwise;
    // the left joins keep a substitute who has no such row.
    const QString sql =
        QStringLiteral("SELECT PYTRA.*,PYPEI.*\r\nFROM PYTRA\r\nLEFT JOIN PYEMP ON T_NUMEMP=E_NUMERO\r\nLEFT JOIN PYPEI ON "
                       "\r\n((T_NUMCON=E_NUMCON) AND (C_CLAVE='E') AND (T_NUMEMP=C_NUMEMP)) OR \r\n((T_NUMCON<>E_NUMCON) "
                       "AND (C_CLAVE='C') AND (T_NUMCON=C_NUMCON))\r\nWHERE (T_NUMEMP=:T_NUMEMP) AND "
                       "(T_NTRA_SUB=:T_NTRA_SUB)\r\nORDER BY T_NUMERO");
    const std::unique_ptr<DbQuery> query = fThread->GetConnexioEmpresa().Open(
        sql, DbParams({{QStringLiteral("T_NUMEMP"), empresa}, {QStringLiteral("T_NTRA_SUB"), treballador}}));
    std::vector<tFilaPYMemoria> substituts;
    while (query->Next()) {
        tFilaPYMemoria fila;
        // Both tables are selected whole, so a column name can come twice: the first one, from
        // PYTRA, is kept. Keys are upper case because the lookups below use upper-case names.
        for (int i = 0; i < query->FieldCount(); ++i)
            if (!fila.Valors.contains(query->FieldName(i).toUpper()))
                fila.Valors.insert(query->FieldName(i).toUpper(), query->Value(i));
        // The rows are all kept in memory because the loop below compares every substitute with
        // the full list to gather the variations.
        substituts.push_back(std::move(fila));
    }

    const QString causes = maternitat ? QStringLiteral("FGHNO") : QStringLiteral("GHINO");
    QVector<QDateTime>& inicis = maternitat ? fDataIniSubstMaternitat : fDataIniSubstRiscEmbaras;
    QVector<QDateTime>& fins = maternitat ? fDataFiSubstMaternitat : fDataFiSubstRiscEmbaras;
    bool afegit = false;
    const int exercici = fThread->Exercici().toInt();
    for (const tFilaPYMemoria& substitut : substituts) {
        const QString causa = substitut.Valor(QStringLiteral("T_CAUS_SUB")).toString();
        // An empty cause becomes a space, which neither set contains, so the row is skipped.
        const QChar lletra = causa.isEmpty() ? QChar(u' ') : causa.at(0);
        if (!causes.contains(lletra))
            continue;
        // The rows with the same T_NUMERO are the variations of one substitute, this row included.
        // Each row still adds its own range if it passes the test below.
        tVariacionsTreballadorPY variacions;
        for (const tFilaPYMemoria& fila : substituts)
            if (fila.Valor(QStringLiteral("T_NUMERO")) == substitut.Valor(QStringLiteral("T_NUMERO")))
                variacions.push_back(VariacioTreballadorDeFila(fila));
        if (!EsPeriodeMeritat(substitut, substitut, fPeriodeACalcular, exercici, variacions))
            continue;
        // The engine starts the ranges with one empty pair.
        if (!afegit && inicis.size() == 1 && !inicis.first().isValid()) {
            inicis.clear();
            fins.clear();
        }
        inicis.push_back(QDateTime(substitut.Valor(QStringLiteral("T_F_ALTA")).toDate(), QTime(0, 0)));
        const QDate baixa = substitut.Valor(QStringLiteral("T_F_BAJA")).toDate();
        // A substitute without T_F_BAJA gets an empty end, which EsDiaSubstituit takes as still
        // substituting.
        fins.push_back(baixa.isValid() ? QDateTime(baixa, QTime(0, 0)) : QDateTime());
        afegit = true;
    }

    // If no row was accepted, the dates of the bonification stay as they were and the answer is
    // false.
    if (afegit) {
        QDateTime& inici = maternitat ? fDataIniciMaternitat : fDataIniciRiscPerEmbaras;
        QDateTime& final = maternitat ? fDataFinalMaternitat : fDataFinalRiscPerEmbaras;
        // In a reduced maternity the bonification follows the worker's registration, not the
        // calendar letters: from T_F_ALTA to T_F_BAJA, or to the last day of the month when there
        // is no end date.
        if (reduccio) {
            const QDate baixa = LlegeixData(dPYTRAx, "T_F_BAJA"_camp);
            const int mes = DonaMesDelPeriode();
            inici = QDateTime(LlegeixData(dPYTRAx, "T_F_ALTA"_camp), QTime(0, 0));
            final = QDateTime(baixa.isValid() ? baixa : QDate(exercici, mes, DiesMesSou(mes, exercici)), QTime(0, 0));
            parEsBonificat = true;
            parHaMirat = true;
            return true;
        }
        // The start can lie in an earlier month, while the end is the last day of this month
        // marked with the leave's letter. With M up to day 20 the backward scan stops at 20; with
        // no such letter the end stays equal to the start.
        const QDate primer = DataPrimeraIncidenciaMaternitat(parCodi);
        inici = QDateTime(primer, QTime(0, 0));
        final = inici;
        const int mes = DonaMesDelPeriode();
        const QString calendari = CalendariMesMaternitat().toUpper();
        for (int dia = calendari.size(); dia >= 1; --dia)
            if (calendari.at(dia - 1) == parCodi.at(0)) {
                final = QDateTime(QDate(exercici, mes, dia), QTime(0, 0));
                break;
            }
        parEsBonificat = true;
    }
    parHaMirat = true;
    return parEsBonificat;
}

// ---- Maternity and pregnancy risk

QString tPYCalcul::CalendariMesMaternitat() const
{
    // Gives one character per day, day 1 at index 0, cut to the length of the month so that a
    // position found in it is a real date. Without a PYINT row an empty day text is passed on.
    const int mes = DonaMesDelPeriode();
    const int any = fThread->Exercici().toInt();
    return DonaCalendariMes(mes, any, TeFilaActual(cPYINT) ? LlegeixText(cPYINT, "I_DIAS"_camp) : QString())
        .left(DiesMesSou(mes, any));
}

// Maternity has its own start date; pregnancy risk is searched in the calendars of this exercise
// and the previous one, the latter passed as null when it has no variations.
QDate tPYCalcul::DataPrimeraIncidenciaMaternitat(const QString& parCodi)
{
    if (parCodi == QLatin1String("M"))
        return DataIniciMaternitat();
    const tVariacionsCalendariPY actuals = VariacionsCalendari(cPYTRAx_V, cPYINT_V);
    const tVariacionsCalendariPY anteriors = VariacionsCalendari(cPYTRAxAnt_V, cPYINTAnt_V);
    return DonaDataPrimeraIncidencia(fThread->Exercici().toInt(), parCodi, anteriors.empty() ? nullptr : &anteriors,
                                     actuals, LlegeixEnter(dPYSAL, "S_NUMVAR"_camp));
}

// Gets the leave days by subtraction, not by counting letters: registered days less salary days,
// other leaves and the other leave of the pair. With 30 registered and 10 salary days the leave
// gets 20, even if a 31-day month shows 21 letters. parAltresDies returns the days of the other
// leave.
int tPYCalcul::DonaDiesMaternitatORisc(const QString& parCodi, int& parAltresDies, int& parDiesLaborables)
{
    // Zero means that there is no count of working days; the caller then uses the returned days.
    parDiesLaborables = 0;
    const QString altre = AltreCodiMaternitat(parCodi);
    const tFilaPYDataSet treballador(*dPYTRAx);
    const int diesAlta = LlegeixEnter(dPYSAL, "S_DIASALTA"_camp);
    int dies = 0;
    if (EsJornadaParcialDies(&treballador) || EsJornadaParcialIrregular(&treballador)) {
        parAltresDies = DiesCodisMes(*this, altre, true);
        dies = diesAlta - DiesSalariBase() - DiesCodisMes(*this, cLletresAltresBaixesMaternitat, true) - parAltresDies;
        // Without a complete week the working days are counted as well: those of the period less
        // those under other codes and those of the second DiesLaborablesPeriode count. A result
        // other than zero replaces the returned days in the caller.
        if (!TeSetmanaCompleta())
            parDiesLaborables = DiesLaborablesPeriode(false, true)
                                - DiesLaborablesAmbCodis(cPYINT, false, false, fPeriodeACalcular,
                                                         altre + cLletresAltresBaixesMaternitat + u'R', dPYTRAx, cPYEMP)
                                - DiesLaborablesPeriode(false, false);
    } else {
        parAltresDies = DiesCodisMes(*this, altre);
        dies = diesAlta - DiesSalariBase() - DiesCodisMes(*this, QStringLiteral("HSR")) - parAltresDies
               - DiesPrestacio(QStringLiteral("E")) - DiesPrestacio(QStringLiteral("A"));
    }

    // The corrections reconcile a 30-day contribution month with the letters of a shorter or
    // longer one. They are skipped as soon as there is a benefit of type E or A.
    if (EsCotitzacioMensual(treballador, tFilaPYDataSet(*dPYSAL)) && DiesPrestacio(QStringLiteral("E")) == 0
        && DiesPrestacio(QStringLiteral("A")) == 0) {
        const int mes = DonaMesDelPeriode();
        const int diesMes = DiesMesSou(mes, fThread->Exercici().toInt());
        const bool hiHaHSR = DiesCodisMes(*this, QStringLiteral("HSR")) > 0;
        const bool risc = parCodi == QLatin1String("B");
        // In February the other leave was subtracted by calendar days, so the remainder holds the
        // days that fill the month up to 30. With 10 days of M and 18 of B in 28 days, M gets 30 -
        // 18 = 12 and B gets 30 - 10 - 2 = 18, which add up to 30.
        if (risc && fPeriodeACalcular == tpMes2 && !hiHaHSR && diesAlta == 30 && parAltresDies != 0)
            dies -= diesMes == 28 ? 2 : 1;
        // With 31 days each leave subtracts the other's letters from 30 and a day is lost. With 15
        // days of M and 16 of B, M gets 14 and B gets 15 + 1 = 16, again 30 together. Correcting
        // both leaves would give 31.
        if (risc && diesMes == 31 && !hiHaHSR && parAltresDies > 0)
            ++dies;
        // Here the leave shares a 31-day month with H, S or R days instead: 30 - 5 = 25 becomes
        // 26, the days the calendar shows. This case needs such days and the previous one needs
        // none, so a leave gets at most one extra day.
        if (diesMes == 31 && parAltresDies == 0 && hiHaHSR)
            ++dies;
    }
    return dies;
}

// Returns two daily bases: Base, shown on the payslip, and BaseCotitzacio, which is multiplied by
// the days. A base already in the payslip's S_BR_ field is used for both as it stands, with no
// percentage and no limit applied.
tPYCalcul::tBasesMaternitat tPYCalcul::DonaBasesMaternitatORisc(tPYCalcul_TipusCalcul parOperacio, bool parPerAT,
                                                                const QDate& parData, bool parReduccio)
{
    tBasesMaternitat bases;
    const char* campGuardat = parPerAT ? "S_BR_MATAT" : "S_BR_MATCC";
    if (!EsNul(dPYSAL, campGuardat)) {
        bases.Base = LlegeixMoneda(dPYSAL, campGuardat);
        bases.BaseCotitzacio = bases.Base;
        return bases;
    }
    bool arrossegada = false;
    bases.Base = parPerAT ? CalculaBaseReguladoraAT(parOperacio, QStringLiteral("MAT"), parData, arrossegada,
                                                    bases.Guardada)
                          : CalculaBaseReguladoraCC(parOperacio, QStringLiteral("MAT"), parData, arrossegada,
                                                    bases.Guardada);
    // The percentage applies to a freshly calculated base only; one flagged as arrossegada or
    // Guardada keeps its amount. A base of 60.00 at 50 per cent becomes 30.00.
    if (parReduccio && !arrossegada && !bases.Guardada)
        bases.Base =
            ArrodoneixCentims(Quocient(Producte(bases.Base, LlegeixMoneda(dPYTRAx, "T_PORCJMAT"_camp)), Money(100)));
    // The limit goes into the contribution base alone, so Base still shows the amount before it.
    // It comes after the percentage, so the reduced base is what gets limited.
    bases.BaseCotitzacio = LimitaBaseDiaria(parPerAT ? QStringLiteral("AT") : QStringLiteral("CC"), false, bases.Base);
    return bases;
}

// Changes the amounts for training contracts and for EsCotitzacioE; for others they pass through
// untouched. A leave that covers part of the registered days scales both amounts by the
// coefficient. One that covers them all discards both and uses the coefficient times the prorated
// minimum training base, the same for CC and AT.
void tPYCalcul::AplicaFormacioMaternitat(int parDiesBaixa, Money& parImportCC, Money& parImportAT)
{
    if (!EsFormacion() && !EsCotitzacioE())
        return;
    const Money coeficient = DonaCoeficientFormacio();
    if (LlegeixEnter(dPYSAL, "S_DIASALTA"_camp) != parDiesBaixa) {
        parImportCC = Producte(parImportCC, coeficient);
        parImportAT = Producte(parImportAT, coeficient);
    } else {
        parImportCC = Producte(coeficient, ProrrateigaBasePerDiesAlta(BaseMinimaFormacio()));
        parImportAT = parImportCC;
    }
}

// Fills the leave fields of the payslip and then writes the base lines. diesCodi decides whether
// there is a leave at all, diesBaixa is the contribution count behind the lines, and
// diesLaborables replaces it in the field and the amounts when it is not zero.
void tPYCalcul::CalculMaternitatORisc(tPYCalcul_TipusCalcul parOperacio, const QString& parCodi)
{
    const tFilaPYDataSet treballador(*dPYTRAx);
    const bool maternitat = parCodi == QLatin1String("M");
    const bool reduccio = maternitat && LlegeixMoneda(dPYTRAx, "T_PORCJMAT"_camp) > Money();
    int diesCodi = 0;
    // In a reduction the days do not depend on the letter M: they are the registered days less
    // those marked H or R.
    if (reduccio)
        diesCodi = LlegeixEnter(dPYSAL, "S_DIASALTA"_camp) - DiesCodisMes(*this, QStringLiteral("HR"));
    else {
        diesCodi = DiesCodisMes(*this, parCodi, EsJornadaParcialIrregular(&treballador));
        // The agrarian regime gets a second count with the other form of DiesCodisMes before the
        // leave is taken as absent.
        if (diesCodi == 0 && EsRegimAgrari())
            diesCodi = DiesCodisMes(*this, parCodi, true);
    }
    // Plain maternity keeps what the field holds because its days are added to it below. Pregnancy
    // risk starts it again from zero, so in a month with both leaves a risk run after the
    // maternity one would erase the maternity days.
    if (!maternitat || reduccio)
        PosaCampPY(dPYSAL, QStringLiteral("S_P_MAT_DI"), 0);
    if (diesCodi <= 0)
        return;

    // Reached only with leave days, so a payslip without them keeps its two bases as they were.
    PosaCampPY(dPYSAL, QStringLiteral("S_P_MAT_CC"), QVariant());
    PosaCampPY(dPYSAL, QStringLiteral("S_P_MAT_AT"), QVariant());
    int diesBaixa = diesCodi;
    int diesLaborables = 0;
    // With a reduction or a percentage in S_PORCJORN the first count stands; otherwise the
    // subtraction in DonaDiesMaternitatORisc replaces it.
    if (!reduccio && LlegeixMoneda(dPYSAL, "S_PORCJORN"_camp) <= Money()) {
        int altres = 0;
        diesBaixa = DonaDiesMaternitatORisc(parCodi, altres, diesLaborables);
    }
    const QDate referencia = DataPrimeraIncidenciaMaternitat(parCodi);
    const tBasesMaternitat cc = DonaBasesMaternitatORisc(parOperacio, false, referencia, reduccio);
    const tBasesMaternitat at = DonaBasesMaternitatORisc(parOperacio, true, referencia, reduccio);

    conceptespy::EscriuFilaActual(dPYSAL, [&] {
        tPYCamp& dies = dPYSAL->FieldByName(QStringLiteral("S_P_MAT_DI"));
        // A reduced leave shows 0 days although its amounts and lines below do use a day count.
        if (reduccio)
            dies.SetAsInteger(0);
        else
            dies.SetAsInteger(dies.AsInteger() + (diesLaborables != 0 ? diesLaborables : diesBaixa));
        // A base is stored only if the field is still null and the calculation flagged it as
        // Guardada. From then on DonaBasesMaternitatORisc returns the stored amount, so a value
        // already there is not overwritten.
        if (EsNul(dPYSAL, "S_BR_MATCC"_camp) && cc.Guardada)
            dPYSAL->FieldByName(QStringLiteral("S_BR_MATCC")).SetAsCurrency(cc.Base);
        if (EsNul(dPYSAL, "S_BR_MATAT"_camp) && at.Guardada)
            dPYSAL->FieldByName(QStringLiteral("S_BR_MATAT")).SetAsCurrency(at.Base);
        dPYSAL->FieldByName(QStringLiteral("S_P_MAT_CC")).SetAsCurrency(cc.Base);
        dPYSAL->FieldByName(QStringLiteral("S_P_MAT_AT")).SetAsCurrency(at.Base);
    });
    // The days of the amounts come from the first of three that applies: the letter count for
    // EsAgrarioJR, the working days if not zero, and the contribution days. A base of 50.00 over
    // 16 days gives 800.00.
    const int diesImport = EsAgrarioJR() ? diesCodi : (diesLaborables != 0 ? diesLaborables : diesBaixa);
    Money importCC = ArrodoneixCentims(Producte(cc.BaseCotitzacio, Money(diesImport)));
    Money importAT = ArrodoneixCentims(Producte(at.BaseCotitzacio, Money(diesImport)));
    // AplicaFormacioMaternitat compares these days with S_DIASALTA, so it must get the
    // contribution days before the swap below.
    AplicaFormacioMaternitat(diesBaixa, importCC, importAT);

    // With no contribution days the payslip fields stay written but no base line is created.
    if (diesBaixa == 0)
        return;
    // The lines must be shared over the same days the amounts were calculated with.
    if (EsAgrarioJR())
        diesBaixa = diesCodi;
    GravaTramsMaternitatORisc(parCodi, reduccio, diesBaixa, importCC, importAT);
}

// Cuts the leave of the month into tranches of consecutive dates and hands them over to be
// written. A tranche ends on a bonified day: a leave from 1 to 30 with day 10 bonified gives 1-10
// and 11-30.
void tPYCalcul::GravaTramsMaternitatORisc(const QString& parCodi, bool parReduccio, int parDiesBaixa,
                                          const Money& parImportCC, const Money& parImportAT)
{
    const int diesCodi = DiesCodisMes(*this, parCodi, true);
    // Days marked in the calendar beyond the contribution days: 31 letters against 30 days leave
    // 1. The result can be negative in a short month, and only a positive one is spread over the
    // tranches.
    const int diesExtra = diesCodi - parDiesBaixa;
    const int tipus = parReduccio ? 5 : 3;
    const int codiCC = DonaCodiBaseCC(tipus);
    const int codiAT = DonaCodiBaseAT(tipus);
    const QString calendari = CalendariMesMaternitat().toUpper();
    const int exercici = fThread->Exercici().toInt();
    const int mes = DonaMesDelPeriode();

    tTramsMaternitat trams(fTramsCreta);
    const QChar lletra = parCodi.at(0);
    // Days count from 1. A letter that is not found gives -1 + 1 = 0, and the loop below then does
    // not run.
    const int primer = int(calendari.indexOf(lletra)) + 1;
    const int darrer = int(calendari.lastIndexOf(lletra)) + 1;
    tMatriuTramsDiesPYLBC trams_PYLBC{};
    const bool ambTramsGuardats = parReduccio && TeLletraMaternitat(calendari, cLletresBaixesMesMaternitat);
    if (ambTramsGuardats)
        DonaTramsDiesPYLBC(trams_PYLBC);
    // True when a stored tranche begins on the following day, so that the current one is closed in
    // time: a stored tranche from 11 to 20 closes the open one on day 10. A pair of zeros marks
    // the end of the stored list.
    const auto comencaTramGuardat = [&](int parDia) {
        for (const auto& tram : trams_PYLBC) {
            if (tram[0] == 0 && tram[1] == 0)
                break;
            if (tram[0] == parDia + 1)
                return true;
        }
        return false;
    };
    for (int dia = primer; primer > 0 && dia <= darrer; ++dia) {
        const QChar codiDia = calendari.at(dia - 1);
        // In a reduction the blank days between the first and the last letter belong to the leave
        // too. Other days are skipped without closing, so a tranche can run across them.
        const bool diaDeBaixa = codiDia == lletra || (parReduccio && codiDia == u' ');
        if (!diaDeBaixa)
            continue;
        trams.Allarga(dia);
        const QDate data(exercici, mes, dia);
        // The tranche is extended first and closed afterwards, so the bonified day is the last one
        // of its tranche and the next leave day opens another.
        if (EsDiaBonificat(data))
            trams.Tanca(diesExtra != 0 && EsDiaSubstituit(parCodi, data) ? cTramSubstituitMaternitat : 0);
        else if (ambTramsGuardats && comencaTramGuardat(dia))
            trams.Tanca(0);
    }
    // Closes the tranche still open on the last day; otherwise Nombre would leave it out and it
    // would not be written.
    trams.Tanca(0);
    if (diesExtra > 0)
        RepartDiesExtraMaternitatORisc(fTramsCreta, trams.Nombre(), diesExtra);
    GravaBasesTramsMaternitat(trams.Nombre(), codiAT, codiCC, parDiesBaixa, parImportAT, parImportCC);
}

// Passes the tranches in date order, with the total days and the number of tranches that
// GravaBasesTramCreta needs to place one within the whole. The sums and the counter span the whole
// loop and start at zero on each run.
void tPYCalcul::GravaBasesTramsMaternitat(int parNombreTrams, int parCodiAT, int parCodiCC, int parDiesTotals,
                                          const Money& parImportAT, const Money& parImportCC)
{
    Money sumaAT;
    Money sumaCC;
    int gravats = 0;
    for (int i = 0; i < parNombreTrams; ++i) {
        const auto& tram = fTramsCreta[size_t(i)];
        GravaBasesTramCreta(tram[kCretaDiaI], tram[kCretaDiaF], tram[kCretaValorEspecial] != 0, false, parCodiAT,
                            parCodiCC, sumaAT, sumaCC, gravats, parDiesTotals, parNombreTrams, parImportAT,
                            parImportCC);
    }
}

// ---- Maternity after a bonified variation

bool tPYCalcul::HiHaVariacioAnteriorBonificada()
{
    // Walks back from the worker's current variation and stops at the first with T_CB_INEM from 16
    // to 18, both included. The current variation is not tested, because the walk steps back
    // before its first check.
    if (!cPYTRAx_V || !TeFilaActual(dPYTRAx))
        return false;
    tPosicioCachePY posicio(cPYTRAx_V);
    if (!PosicionaPYTRA_T(cPYTRAx_V, LlegeixEnter(dPYTRAx, "T_NUMVAR"_camp)))
        return false;
    for (cPYTRAx_V->Prior(); !cPYTRAx_V->Bof() && TeFilaActual(cPYTRAx_V); cPYTRAx_V->Prior()) {
        const int clau = LlegeixEnter(cPYTRAx_V, "T_CB_INEM"_camp);
        if (clau >= 16 && clau <= 18)
            return true;
    }
    return false;
}

// Follows the same path as CalculMaternitatORisc for maternity alone, but takes the bases from the
// earlier bonified variation and does not use parOperacio.
void tPYCalcul::CalculMaternitat(tPYCalcul_TipusCalcul parOperacio)
{
    (void)parOperacio;
    const tFilaPYDataSet treballador(*dPYTRAx);
    const bool reduccio = LlegeixMoneda(dPYTRAx, "T_PORCJMAT"_camp) > Money();
    const int diesAlta = LlegeixEnter(dPYSAL, "S_DIASALTA"_camp);
    int diesM = reduccio ? diesAlta - DiesCodisMes(*this, QStringLiteral("HR")) : DiesCodisMes(*this, QStringLiteral("M"));
    if (!reduccio && diesM == 0 && EsRegimAgrari())
        diesM = DiesCodisMes(*this, QStringLiteral("M"), true);

    int diesBaixa = 0;
    if (diesM >= 1) {
        if (reduccio) {
            diesBaixa = diesM;
        } else {
            const bool parcial = EsJornadaParcialDies(&treballador) || EsJornadaParcialIrregular(&treballador);
            diesBaixa = parcial ? diesAlta - DiesSalariBase() - DiesCodisMes(*this, cLletresAltresBaixesMaternitat + u'R', true)
                                : diesAlta - DiesSalariBase() - DiesCodisMes(*this, QStringLiteral("HSR"))
                                      - DiesPrestacio(QStringLiteral("E")) - DiesPrestacio(QStringLiteral("A"));
            // The subtraction works on 30 days, so days marked S in a month of another length need
            // a correction. With 28 days and 8 of S, 30 - 8 = 22 becomes 20, the days left in the
            // calendar; with 31 days and 10 of S, 20 becomes 21.
            if (EsCotitzacioMensual(treballador, tFilaPYDataSet(*dPYSAL)) && DiesPrestacio(QStringLiteral("E")) == 0
                && DiesPrestacio(QStringLiteral("A")) == 0 && DiesCodisMes(*this, QStringLiteral("S")) > 0) {
                const int diesMes = DiesMesSou(DonaMesDelPeriode(), fThread->Exercici().toInt());
                if (diesMes == 31)
                    ++diesBaixa;
                else if (diesMes == 28)
                    diesBaixa -= 2;
                else if (diesMes == 29)
                    --diesBaixa;
            }
        }
    }
    // The fields are cleared before the test for leave days, so a month without maternity ends
    // with them null and not with the figures of an earlier calculation.
    conceptespy::EscriuFilaActual(dPYSAL, [&] {
        for (const char* camp : {"S_P_MAT_DI", "S_P_MAT_CC", "S_P_MAT_AT"})
            dPYSAL->FieldByName(camp).Clear();
    });
    if (diesM <= 0)
        return;

    Money baseCC;
    Money baseAT;
    // The walk back reads up to seven months, so it is skipped when both bases are already stored.
    // If only one is missing both are searched, and baseDe still prefers the stored one.
    if (EsNul(dPYSAL, "S_BR_MATCC"_camp) || EsNul(dPYSAL, "S_BR_MATAT"_camp))
        BuscaVariacioBonificadaAnterior(baseCC, baseAT);
    // Returns the base to show and leaves the one to multiply in parCotitzacio. A stored base
    // serves as both unchanged; a found one takes the reduction percentage first and the daily
    // limit second, and the limit reaches parCotitzacio alone.
    const auto baseDe = [&](const char* parGuardat, const Money& parTrobada, const QString& parTipus,
                            Money& parCotitzacio) {
        if (!EsNul(dPYSAL, parGuardat)) {
            parCotitzacio = LlegeixMoneda(dPYSAL, parGuardat);
            return parCotitzacio;
        }
        Money base = parTrobada;
        if (reduccio)
            base = ArrodoneixCentims(Quocient(Producte(base, LlegeixMoneda(dPYTRAx, "T_PORCJMAT"_camp)), Money(100)));
        parCotitzacio = LimitaBaseDiaria(parTipus, false, base);
        return base;
    };
    Money cotitzacioCC;
    Money cotitzacioAT;
    const Money cc = baseDe("S_BR_MATCC", baseCC, QStringLiteral("CC"), cotitzacioCC);
    const Money at = baseDe("S_BR_MATAT", baseAT, QStringLiteral("AT"), cotitzacioAT);
    conceptespy::EscriuFilaActual(dPYSAL, [&] {
        dPYSAL->FieldByName(QStringLiteral("S_P_MAT_DI")).SetAsInteger(reduccio ? 0 : diesBaixa);
        dPYSAL->FieldByName(QStringLiteral("S_P_MAT_CC")).SetAsCurrency(cc);
        dPYSAL->FieldByName(QStringLiteral("S_P_MAT_AT")).SetAsCurrency(at);
    });
    Money importCC = ArrodoneixCentims(Producte(cotitzacioCC, Money(EsAgrarioJR() ? diesM : diesBaixa)));
    Money importAT = ArrodoneixCentims(Producte(cotitzacioAT, Money(diesBaixa)));
    AplicaFormacioMaternitat(diesBaixa, importCC, importAT);
    GravaTramsMaternitat(reduccio, diesBaixa, importCC, importAT);
}

// Builds the tranches with rules of its own: a day without M closes the open tranche, so M on 1-5
// and 9-12 gives two. The base codes use type 6 or 4, where GravaTramsMaternitatORisc uses 5 or 3.
void tPYCalcul::GravaTramsMaternitat(bool parReduccio, int parDiesBaixa, const Money& parImportCC,
                                     const Money& parImportAT)
{
    const int tipus = parReduccio ? 6 : 4;
    const int codiCC = DonaCodiBaseCC(tipus);
    const int codiAT = DonaCodiBaseAT(tipus);
    const QString calendari = CalendariMesMaternitat().toUpper();
    const int exercici = fThread->Exercici().toInt();
    const int mes = DonaMesDelPeriode();
    const QChar lletraM(u'M');

    int primer = 0;
    int darrer = 0;
    // In a reduction the limits come from the dates of the variation, not from the letters, so
    // days without M are part of the leave.
    if (parReduccio) {
        DonaDiesIniciFiVariacio(primer, darrer, parDiesBaixa, DataIniciMaternitat());
    } else {
        primer = int(calendari.indexOf(lletraM)) + 1;
        darrer = int(calendari.lastIndexOf(lletraM)) + 1;
    }
    tTramsMaternitat trams(fTramsCreta);
    int diesExtra = 0;
    tMatriuTramsDiesPYLBC trams_PYLBC{};
    const bool ambTramsGuardats = parReduccio && TeLletraMaternitat(calendari, cLletresBaixesMesMaternitat);
    if (ambTramsGuardats) {
        const QDate iniciMes(exercici, mes, 1);
        const QDate fiMes(exercici, mes, DiesMesSou(mes, exercici));
        // Days of the month inside the registration beyond the contribution days, not below zero:
        // 31 registered days against 30 leave 1.
        diesExtra = std::max(0, DiesSolapats(iniciMes, fiMes, LlegeixData(dPYTRAx, "T_F_ALTA"_camp),
                                             LlegeixData(dPYTRAx, "T_F_BAJA"_camp))
                                    - parDiesBaixa);
        DonaTramsDiesPYLBC(trams_PYLBC);
    }
    // With parComenca it asks whether a stored tranche starts the day after parDia, and without it
    // whether one ends on parDia itself.
    const auto tramGuardat = [&](int parDia, bool parComenca) {
        for (const auto& tram : trams_PYLBC) {
            if (tram[0] == 0 && tram[1] == 0)
                break;
            if (parComenca ? tram[0] == parDia + 1 : tram[1] == parDia)
                return true;
        }
        return false;
    };
    for (int dia = primer; primer > 0 && dia <= darrer; ++dia) {
        const QDate data(exercici, mes, dia);
        // The last day of a reduction does not come from the calendar text, so the length is
        // checked before indexing it.
        const bool diaM = dia <= calendari.size() && calendari.at(dia - 1) == lletraM;
        if (!parReduccio && !diaM) {
            trams.Tanca(0);
            continue;
        }
        trams.Allarga(dia);
        // The order decides the value. If one stored tranche ends on day 10 and another starts on
        // 11, day 10 meets the first test and closes with 0; the 9 is left for an end that no
        // other stored tranche follows at once.
        if (EsDiaBonificat(data) || (ambTramsGuardats && tramGuardat(dia, true)))
            trams.Tanca(0);
        else if (ambTramsGuardats && tramGuardat(dia, false))
            trams.Tanca(cTramSubstituitMaternitat);
    }
    trams.Tanca(0);
    // The extra days go to the last tranche closed with 9; every other 9 becomes 0.
    int darrerAmb9 = -1;
    // The last 9 has to be known before the next loop overwrites them: with 1 extra day, 9, 0, 9
    // become 0, 0, 1. With no extra days they all become 0.
    for (int i = 0; i < trams.Nombre(); ++i)
        if (fTramsCreta[size_t(i)][kCretaValorEspecial] == cTramSubstituitMaternitat)
            darrerAmb9 = i;
    for (int i = 0; i < trams.Nombre(); ++i)
        if (fTramsCreta[size_t(i)][kCretaValorEspecial] == cTramSubstituitMaternitat)
            fTramsCreta[size_t(i)][kCretaValorEspecial] = (i == darrerAmb9 && diesExtra > 0) ? diesExtra : 0;
    GravaBasesTramsMaternitat(trams.Nombre(), codiAT, codiCC, parDiesBaixa, parImportAT, parImportCC);
}

// ---- The bases of the bonified variation

namespace {

// The caches of one exercise the walk back over a bonified variation reads.
struct tCachesAnyMaternitat {
    int Any = 0;
    // Null for the previous exercise when its database is not open. None of these pointers is
    // owned here.
    DbConnection* Connexio = nullptr;
    tPYDataSet* Bases = nullptr;
    tPYDataSet* Nomines = nullptr;
    tPYDataSet* Treballadors = nullptr;
    tPYDataSet* Calendaris = nullptr;
};

// Contribution days that complete the reference period outside the agrarian regime; also the
// largest divisor of the daily base.
constexpr int cDiesBasesMaternitat = 180;
// Six months of 30 days make the 180; the seventh makes up for a first month that is incomplete.
constexpr int cMesosBasesMaternitat = 7;

bool EsClauBonificadaMaternitat(int parClau) { return parClau >= 16 && parClau <= 18; }

// A base times parPart / parTotal, to cents.
Money ProrrataBaseMaternitat(const Money& parBase, int parPart, int parTotal)
{
    // With no days to share by, the base stays whole instead of being divided by zero. 1500.00 for
    // 10 days of 30 gives 500.00.
    if (parTotal == 0)
        return parBase;
    return ArrodoneixCentims(Quocient(Producte(parBase, Money(parPart)), Money(parTotal)));
}

}  // namespace

// Counts the contribution days of one variation in one month. It moves the payslip and calendar
// caches to that variation, but not the workers' cache, which the caller must keep on the right
// row.
int tPYCalcul::DonaDiesCotitzatsVariacio(DbConnection& parConnexio, int parAny, tPYDataSet* parNomines,
                                         tPYDataSet* parTreballadors, tPYDataSet* parCalendaris, int parVariacio,
                                         int parMes, bool parMensual)
{
    const struct {
        int Any;
        tPYDataSet* Nomines;
        tPYDataSet* Treballadors;
        tPYDataSet* Calendaris;
    } caches{parAny, parNomines, parTreballadors, parCalendaris};
    // Month 1 corresponds to tpMes1. A closed cache or a missing row counts as no payslip, and a
    // null is passed on below.
    const bool teNomina = caches.Nomines && caches.Nomines->Active()
                          && PosicionaPYSAL_T(caches.Nomines, parVariacio, tPeriode(tpMes1 + parMes - 1));
    const bool teCalendari =
        caches.Calendaris && caches.Calendaris->Active() && PosicionaPYINT_T(caches.Calendaris, parVariacio);
    // For EsAgrarioJR the days are the quantity from the payslip plus the leave days marked in the
    // calendar; without a payslip there are none.
    if (EsAgrarioJR() && !parMensual) {
        if (!teNomina)
            return 0;
        const QString dies = teCalendari ? LlegeixText(caches.Calendaris, "I_DIAS"_camp) : QString();
        const QDate inici(caches.Any, parMes, 1);
        const QDate fi(caches.Any, parMes, DiesMesSou(parMes, caches.Any));
        return DonaQuantitatCriteriC(tFilaPYDataSet(*dPYTRAx), tFilaPYDataSet(*caches.Nomines))
               + CompteDiesCodisPYINT(teCalendari ? &dies : nullptr, fi, inici, QStringLiteral("EIFOQATMB"), true);
    }
    return DiesCotitzacioMes(parConnexio, caches.Treballadors, dPYTRAx, parMensual, caches.Any, parMes,
                             teNomina ? caches.Nomines : nullptr, teCalendari ? caches.Calendaris : nullptr);
}

// Finds the nearest earlier bonified variation and averages its bases per day, going back month by
// month from its end. Whenever it leaves early both results keep the value they came with. The
// cursors are guarded first because the search moves all six caches.
void tPYCalcul::BuscaVariacioBonificadaAnterior(Money& parBaseCC, Money& parBaseAT)
{
    if (!cPYTRAx_V || !TeFilaActual(dPYTRAx))
        return;
    tPosicioCachePY posicio(cPYTRAx_V);
    tPosicioCachePY posicioAnt(cPYTRAxAnt_V);
    tPosicioCachePY posicioNomines(cPYSAL_PV);
    tPosicioCachePY posicioNominesAnt(cPYSALAnt_PV);
    tPosicioCachePY posicioCalendaris(cPYINT_V);
    tPosicioCachePY posicioCalendarisAnt(cPYINTAnt_V);

    if (!PosicionaPYTRA_T(cPYTRAx_V, LlegeixEnter(dPYTRAx, "T_NUMVAR"_camp)))
        return;
    bool trobada = false;
    // The cursor must stay on the variation found: its end date and number are read from it below.
    for (cPYTRAx_V->Prior(); !cPYTRAx_V->Bof() && TeFilaActual(cPYTRAx_V); cPYTRAx_V->Prior())
        if (EsClauBonificadaMaternitat(LlegeixEnter(cPYTRAx_V, "T_CB_INEM"_camp))) {
            trobada = true;
            break;
        }
    if (!trobada)
        return;

    const int exercici = fThread->Exercici().toInt();
    const bool anteriorObert = fThread->ConnexioEmpresaAnterior().Connected();
    const tCachesAnyMaternitat actual{exercici, &fThread->GetConnexioEmpresa(), cPYLBC_PV, cPYSAL_PV, cPYTRAx_V,
                                      cPYINT_V};
    const tCachesAnyMaternitat anterior{exercici - 1, anteriorObert ? &fThread->ConnexioEmpresaAnterior() : nullptr,
                                        cPYLBCAnt_PV, cPYSALAnt_PV, cPYTRAxAnt_V, cPYINTAnt_V};
    const QDate baixa = LlegeixData(cPYTRAx_V, "T_F_BAJA"_camp);
    int variacio = LlegeixEnter(cPYTRAx_V, "T_NUMVAR"_camp);
    // The walk starts in the month the bonified variation ended, or in the month of the payslip if
    // it has no end date.
    int any = baixa.isValid() ? baixa.year() : exercici;
    int mes = baixa.isValid() ? baixa.month() : DonaMesDelPeriode();
    const tCachesAnyMaternitat* caches = &actual;
    if (any < exercici) {
        // A variation that ended in an earlier exercise needs that database open and its own row
        // there; without them no base is found.
        if (!anteriorObert || !cPYTRAxAnt_V || !PosicionaPYTRA_T(cPYTRAxAnt_V, variacio))
            return;
        caches = &anterior;
    }
    if (any < exercici - 1)
        return;

    const bool agrari = EsRegimAgrari();
    // The way of being paid decides the divisor: counted days for D, registered days for M. With
    // any other value the divisor stays at 0 and no base is returned.
    const bool perDies = ComCobra() == QLatin1String("D");
    const bool mensual = ComCobra() == QLatin1String("M");
    const int treballador = LlegeixEnter(dPYTRAx, "T_NUMERO"_camp);
    int comptats = 0;
    int divisor = 0;
    int altaPrimerMes = 0;
    Money sumaCC;
    Money sumaAT;
    // Captures by reference, so each call uses the cache, variation and month the walk has reached
    // at that moment.
    const auto diesCotitzats = [&](bool parMensual) {
        return DonaDiesCotitzatsVariacio(*caches->Connexio, caches->Any, caches->Nomines, caches->Treballadors,
                                         caches->Calendaris, variacio, mes, parMensual);
    };
    for (int mesosLlegits = 0; mesosLlegits < cMesosBasesMaternitat; ++mesosLlegits) {
        // The variations of the chain that share the month, each counted once.
        int diesMes = 0;
        int registreMes = 0;
        Money baseCCMes;
        Money baseATMes;
        bool acaba = false;
        // Adds up the variations that meet within the same month, so that a change of variation on
        // day 16 does not lose days 1 to 15.
        for (;;) {
            const int dies = diesCotitzats(false);
            diesMes += dies;
            if (mensual) {
                const int registre = diesCotitzats(true);
                registreMes += registre;
                // Registered days of the first month read, the latest one; they decide below how
                // much of the oldest month is still needed.
                if (mesosLlegits == 0)
                    altaPrimerMes += registre;
            }
            if (!agrari)
                SumaBasesCotitzacio(fThread, treballador, variacio, baseATMes, baseCCMes, mes, caches->Any,
                                    caches->Bases, caches->Nomines, dPYTRAx, caches->Treballadors);
            const QDate alta = LlegeixData(caches->Treballadors, "T_F_ALTA"_camp);
            // A variation registered before this month covers it from the start, so nothing else
            // has to be added and the same variation serves for the month before.
            if (!alta.isValid() || alta.year() != caches->Any || alta.month() != mes)
                break;
            // Registered in this month: the chain goes on through the variation it continues.
            caches->Treballadors->Prior();
            // The chain goes on only through an earlier row with T_CAUSABAJ equal to 1. Otherwise
            // the whole walk ends, but after the days and bases of this month have been added.
            if (caches->Treballadors->Bof() || !TeFilaActual(caches->Treballadors)
                || LlegeixEnter(caches->Treballadors, "T_CAUSABAJ"_camp) != 1) {
                acaba = true;
                break;
            }
            variacio = LlegeixEnter(caches->Treballadors, "T_NUMVAR"_camp);
            // The earlier variation has no days in this month: the walk goes on with it from the
            // previous month. The workers' cache already stands on it.
            if (diesCotitzats(false) <= 0)
                break;
        }

        // The month that passes 180 counts in part. Paid by day, with 170 days counted and 30 in
        // the month, its base is taken at 10/30. Paid by month, a first month of 12 registered
        // days takes 18 out of 30 here, and a full first month leaves this base whole.
        if (!agrari && comptats + diesMes > cDiesBasesMaternitat) {
            if (perDies) {
                baseCCMes = ProrrataBaseMaternitat(baseCCMes, cDiesBasesMaternitat - comptats, diesMes);
                baseATMes = ProrrataBaseMaternitat(baseATMes, cDiesBasesMaternitat - comptats, diesMes);
            } else if (mensual && altaPrimerMes < 30) {
                baseCCMes = ProrrataBaseMaternitat(baseCCMes, 30 - altaPrimerMes, registreMes);
                baseATMes = ProrrataBaseMaternitat(baseATMes, 30 - altaPrimerMes, registreMes);
            }
            // Cut down after the prorating, which still needs the full days of the month as its
            // total.
            diesMes = cDiesBasesMaternitat - comptats;
        }
        comptats += diesMes;
        if (perDies)
            divisor = comptats;
        else if (mensual)
            divisor += registreMes;
        // A month without contribution days adds nothing to the sums, even if a base was read for
        // it.
        if (diesMes > 0) {
            sumaCC += baseCCMes;
            sumaAT += baseATMes;
        }
        // The agrarian regime has no stop at 180 days; it ends with the chain, the seven months or
        // the available exercises.
        if ((!agrari && comptats >= cDiesBasesMaternitat) || acaba)
            break;
        if (--mes < 1) {
            // Before January the walk moves to December of the previous exercise, once at most,
            // and only if the same variation number is found there.
            if (caches == &anterior || !anteriorObert || !cPYTRAxAnt_V || !PosicionaPYTRA_T(cPYTRAxAnt_V, variacio))
                break;
            caches = &anterior;
            mes = 12;
        }
    }

    // Paid by month, the divisor adds whole registered days: 12 + 5 x 30 + 30 = 192 comes down to
    // 180, in line with the part taken from the oldest month.
    divisor = std::min(divisor, cDiesBasesMaternitat);
    if (divisor == 0)
        return;
    // The daily base is the total over the divisor, to cents: 9000.00 over 180 days gives 50.00.
    parBaseCC = ArrodoneixCentims(Quocient(sumaCC, Money(divisor)));
    parBaseAT = ArrodoneixCentims(Quocient(sumaAT, Money(divisor)));
}
