/*
 * Answers, from rows handed in by the caller, which pay periods are closed, which ones a worker
 * variation takes part in and which variation holds at a date. Closed periods are read as
 * positions of the E_MESACUM flags, while EsPeriodeMeritat compares start and leave dates with the
 * period. For extra pays, MeritaPagaExtra relies on DataIniciMeritacioPaga for the accrual start
 * and on HiHaContinuacioPosterior for what follows a change of conditions. The walks over later
 * variations count on rows sorted by worker and variation. The last functions read concept amounts
 * and base lines.
 */
#include "PY.Periodes.h"

#include "M72.Defs.Errors.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Regional.h"
#include "PayrollRowValues.h"

#include <array>
#include <optional>

namespace {

constexpr int cPosicioPrimeraPagaExtra = 14;
constexpr int cCausaCanviCondicions = 1;
// With this cause MeritaPagaExtra grants the extra pay before any date is looked at.
constexpr int cCausaConservaPagues = 61;

bool EsMes(tPeriode parPeriode)
{
    return parPeriode >= tpMes1 && parPeriode <= tpMes12;
}

bool EsPagaExtra(tPeriode parPeriode)
{
    return parPeriode >= tpExtra1 && parPeriode <= tpExtra6;
}

QString MesAcumFlag(const tFilaPY& parEmpresa)
{
    return TexteCampPY(parEmpresa, QStringLiteral("E_MESACUM"));
}

// Positions count from 1. Position 0, which stands for no closed month, reads as not flagged, and
// EsPeriodeComputable relies on that.
bool FlagPosicio(const QString& parMesAcum, int parPosicio)
{
    return parPosicio >= 1 && parPosicio <= parMesAcum.size() && !parMesAcum.at(parPosicio - 1).isSpace();
}

QDate DataPagament(const tFilaPY& parPagues, int parPaga)
{
    return DataCampPY(parPagues, CampNumeratPY("C_PEFPA", parPaga));
}

QDate DataMeritacio(const tFilaPY& parPagues, int parPaga)
{
    return DataCampPY(parPagues, CampNumeratPY("C_PEFDEV", parPaga));
}

// The worker's row of this variation among the rows; -1 when it is not there.
int PosicioVariacio(const tVariacionsTreballadorPY& parVariacions, const tVariacioTreballadorPY& parFila)
{
    for (int i = 0; i < int(parVariacions.size()); ++i)
        if (parVariacions[i].Numero == parFila.Numero && parVariacions[i].NumVar == parFila.NumVar)
            return i;
    return -1;
}

// One day of overlap is enough: for April, a start on the 30th or a leave on the 1st still takes
// part. A missing date leaves that side open.
bool MeritaMes(const tVariacioTreballadorPY& parFila, int parMes, int parExercici)
{
    const QDate primer(parExercici, parMes, 1);
    const QDate darrer(parExercici, parMes, DiesDelMes(parMes, parExercici));
    if (parFila.FBaixa.isValid() && primer > parFila.FBaixa)
        return false;
    return !(parFila.FAlta.isValid() && darrer < parFila.FAlta);
}

bool MeritaExercici(const tVariacioTreballadorPY& parFila, int parExercici)
{
    if (parFila.FAlta.isValid() && parFila.FAlta > QDate(parExercici, 12, 31))
        return false;
    return !(parFila.FBaixa.isValid() && parFila.FBaixa < QDate(parExercici, 1, 1));
}

// A missing accrual date means no extra pay, whereas a missing payment date only skips the two
// comparisons made with it here.
bool MeritaPagaExtra(const tFilaPY& parTreballador, const tFilaPY& parPagues, tPeriode parPeriode,
                     int parExercici, const tVariacionsTreballadorPY& parVariacions)
{
    const tVariacioTreballadorPY fila = VariacioTreballadorDeFila(parTreballador);
    if (fila.CausaBaixa == cCausaConservaPagues)
        return true;
    const int paga = NumeroPagaExtra(parPeriode);
    const QDate meritacio = DataMeritacio(parPagues, paga);
    if (!meritacio.isValid())
        return false;
    const QDate pagament = DataPagament(parPagues, paga);
    const bool ambBaixa = fila.FBaixa.isValid();
    const bool variacioAnterior = fila.NumVar < cVariacioActualPY;
    // A leave before payment loses the extra pay, except on an earlier variation closed by a
    // change of conditions, which is judged further down by the rows that follow it.
    if (ambBaixa && pagament.isValid() && pagament > fila.FBaixa
        && (!variacioAnterior || fila.CausaBaixa != cCausaCanviCondicions))
        return false;
    // An earlier variation that ended before accrual began has no share in the pay: with accrual
    // from 1 January 2024, one closed on 31 December 2023 is left out.
    if (variacioAnterior && ambBaixa
        && DataIniciMeritacioPaga(parTreballador, parPagues, paga, parExercici) > fila.FBaixa)
        return false;
    if (fila.FAlta.isValid() && ((pagament.isValid() && pagament < fila.FAlta) || meritacio < fila.FAlta))
        return false;
    // HiHaContinuacioPosterior answers true when the chain of later rows is broken, so its result
    // is negated.
    if (variacioAnterior && ambBaixa && fila.CausaBaixa == cCausaCanviCondicions)
        return !HiHaContinuacioPosterior(parTreballador, parPagues, parPeriode, parVariacions);
    return true;
}

// "V=" percentages are typed by hand: only a number from 0 to 100 is one.
std::optional<Money> PercentatgeComentari(const QString& parComentari)
{
    if (!parComentari.toUpper().startsWith(QLatin1String("V=")))
        return std::nullopt;
    // Of "V=12.50 agreed" only "12.50" is parsed, with the decimal separator of the regional
    // settings. Text that is no number, or a number out of range, leaves the payslip's rate in
    // force.
    const QString text = parComentari.mid(2, 5).trimmed();
    const std::optional<Money> valor = Money::tryFromString(text, FormatRegionalActual().SeparadorDecimal);
    if (!valor || *valor < Money() || *valor > Money(100))
        return std::nullopt;
    return valor;
}

}  // namespace

tVariacioTreballadorPY VariacioTreballadorDeFila(const tFilaPY& parTreballador)
{
    return {EnterCampPY(parTreballador, QStringLiteral("T_NUMERO")),
            EnterCampPY(parTreballador, QStringLiteral("T_NUMVAR")),
            DataCampPY(parTreballador, QStringLiteral("T_F_ALTA")),
            DataCampPY(parTreballador, QStringLiteral("T_F_BAJA")),
            EnterCampPY(parTreballador, QStringLiteral("T_CAUSABAJ"))};
}

int MesDePeriodeSou(tPeriode parPeriode)
{
    // The subtraction needs tpMes1 to tpMes12 to be consecutive values of tPeriode; the extra pays
    // need the same.
    return EsMes(parPeriode) ? parPeriode - tpMes1 + 1 : 0;
}

int NumeroPagaExtra(tPeriode parPeriode)
{
    if (!EsPagaExtra(parPeriode))
        throw EM72Error(QStringLiteral("Parámetro incorrecto :") + TexteCodiPeriodeSou(parPeriode));
    return parPeriode - tpExtra1 + 1;
}

int PosicioPeriodeMesAcum(tPeriode parPeriode)
{
    if (EsMes(parPeriode))
        return MesDePeriodeSou(parPeriode);
    if (EsPagaExtra(parPeriode))
        return cPosicioPrimeraPagaExtra + parPeriode - tpExtra1;
    switch (parPeriode) {
    case tpAtrassos:
        return 13;
    case tpAny:
        return 20;
    case tpAtrassosAnt:
        return 21;
    default:
        throw EM72Error(QStringLiteral("Parámetro incorrecto:%1").arg(int(parPeriode)));
    }
}

bool EsPeriodeAcumulat(const QString& parMesAcum, tPeriode parPeriode)
{
    return FlagPosicio(parMesAcum, PosicioPeriodeMesAcum(parPeriode));
}

int DarrerMesAcumulat(const tFilaPY& parEmpresa, const tFilaPY& parTreballador)
{
    const QString flags = MesAcumFlag(parEmpresa);
    int darrer = 0;
    for (int mes = 12; mes >= 1 && darrer == 0; --mes)
        if (FlagPosicio(flags, mes))
            darrer = mes;
    // Without the first extra pay's flag the others are ignored, even if set. With months 1 to 5
    // and extra pays 1 and 2 closed, paid in June and December, the result rises from 5 to 12. An
    // undated extra pay gives month 0 and changes nothing.
    if (!FlagPosicio(flags, cPosicioPrimeraPagaExtra))
        return darrer;
    for (int paga = 1; paga <= 6; ++paga)
        if (FlagPosicio(flags, cPosicioPrimeraPagaExtra + paga - 1))
            darrer = qMax(darrer, MesPagamentPagaExtra(parTreballador, paga));
    return darrer;
}

int MesPagamentPagaExtra(const tFilaPY& parTreballador, int parPaga)
{
    const QDate pagament = DataPagament(parTreballador, parPaga);
    return pagament.isValid() ? pagament.month() : 0;
}

bool EsPeriodeComputable(const tFilaPY& parEmpresa, const tFilaPY& parTreballador, tPeriode parPeriode)
{
    if (parPeriode == tpAny || parPeriode == tpAtrassos || parPeriode == tpAtrassosAnt)
        return true;
    const int darrer = DarrerMesAcumulat(parEmpresa, parTreballador);
    if (EsMes(parPeriode))
        return MesDePeriodeSou(parPeriode) >= darrer;
    if (EsPagaExtra(parPeriode)) {
        const int pagament = MesPagamentPagaExtra(parTreballador, NumeroPagaExtra(parPeriode));
        if (pagament != darrer)
            return pagament > darrer;
        // In the same month the month's own flag decides, not the extra pay's. If a closed extra
        // pay raised the last month to 6 while June itself is blank, an extra pay paid in June is
        // still open.
        return !FlagPosicio(MesAcumFlag(parEmpresa), darrer);
    }
    return true;
}

bool EsPeriodeMeritat(const tFilaPY& parTreballador, const tFilaPY& parPagues, tPeriode parPeriode,
                      int parExercici, const tVariacionsTreballadorPY& parVariacions)
{
    const tVariacioTreballadorPY fila = VariacioTreballadorDeFila(parTreballador);
    if (EsMes(parPeriode))
        return MeritaMes(fila, MesDePeriodeSou(parPeriode), parExercici);
    if (parPeriode == tpAtrassos)
        return MeritaExercici(fila, parExercici);
    // A row with a leave on or after 1 January counts without a look at its start; an open one
    // must have started by 31 December.
    if (parPeriode == tpAny)
        return (fila.FBaixa.isValid() && fila.FBaixa >= QDate(parExercici, 1, 1)) || MeritaExercici(fila, parExercici);
    if (EsPagaExtra(parPeriode))
        return MeritaPagaExtra(parTreballador, parPagues, parPeriode, parExercici, parVariacions);
    return true;
}

// Goes back C_PEPCOMP months from the accrual day, taking the year from parExercici and not from
// the stored date. A value of 1 is a case of its own and means 1 January of the previous year.
QDate DataIniciMeritacioPaga(const tFilaPY& parTreballador, const tFilaPY& parPagues, int parPaga, int parExercici)
{
    const int mesos = EnterCampPY(parPagues, CampNumeratPY("C_PEPCOMP", parPaga));
    const QDate meritacio = DataMeritacio(parPagues, parPaga);
    QDate inici;
    if (mesos == 1 || !meritacio.isValid()) {
        inici = QDate(parExercici - (mesos == 1 ? 1 : 0), 1, 1);
    } else {
        int dia = meritacio.day();
        const int mes = meritacio.month();
        int mesInici = mes - mesos;
        int any = parExercici;
        while (mesInici < 1) {
            mesInici += 12;
            --any;
        }
        // A month-end must stay a month-end. In 2024, 30 June less 6 months becomes 31 December
        // 2023, and the added day gives 1 January; kept at 30, the period would start on 31
        // December. A mid-month 15 June gives 16 December.
        if (dia == DiesDelMes(mes, parExercici))
            dia = DiesDelMes(mesInici, any);
        inici = DonaDiaDelMes(dia, mesInici, any).addDays(1);
    }
    const QDate alta = DataCampPY(parTreballador, QStringLiteral("T_F_ALTA"));
    return alta.isValid() && alta > inici ? alta : inici;
}

bool HiHaContinuacioPosterior(const tFilaPY& parTreballador, const tFilaPY& parPagues, tPeriode parPeriode,
                              const tVariacionsTreballadorPY& parVariacions)
{
    const tVariacioTreballadorPY fila = VariacioTreballadorDeFila(parTreballador);
    const QDate pagament = DataPagament(parPagues, NumeroPagaExtra(parPeriode));
    const int posicio = PosicioVariacio(parVariacions, fila);
    if (posicio < 0)
        return false;
    int causaAnterior = fila.CausaBaixa;
    QDate baixaAnterior = fila.FBaixa;
    for (int i = posicio + 1; i < int(parVariacions.size()) && parVariacions[i].Numero == fila.Numero; ++i) {
        const tVariacioTreballadorPY& seguent = parVariacions[i];
        if (seguent.CausaBaixa > cCausaCanviCondicions && seguent.FBaixa.isValid() && pagament > seguent.FBaixa)
            return true;
        // After a real leave on 31 March the next row must start on 1 April; a start on 5 April
        // breaks the accrual. After a change of conditions the dates are not compared.
        if (causaAnterior > cCausaCanviCondicions && seguent.FAlta != baixaAnterior.addDays(1))
            return true;
        causaAnterior = seguent.CausaBaixa;
        baixaAnterior = seguent.FBaixa;
    }
    return false;
}

int DonaVariacioEnData(const tVariacionsTreballadorPY& parVariacions, int parPosicio, const QDate& parData)
{
    if (parPosicio < 0 || parPosicio >= int(parVariacions.size()))
        return cVariacioActualPY;
    const int treballador = parVariacions[parPosicio].Numero;
    int i = parPosicio;
    // parPosicio only tells which worker: the walk goes on to that worker's last row, then back to
    // the latest one started by the date. With starts on 1 January, 1 April and 1 September, 15
    // June gives the second. Leave dates are not looked at.
    while (i < int(parVariacions.size()) && parVariacions[i].Numero <= treballador)
        ++i;
    --i;
    while (i >= 0 && parVariacions[i].Numero == treballador && parVariacions[i].FAlta > parData)
        --i;
    return i >= 0 && parVariacions[i].Numero == treballador ? parVariacions[i].NumVar : cVariacioActualPY;
}

int DonaVariacioAnyAnterior(const tVariacioTreballadorPY& parTreballador, int parExercici,
                            const tVariacionsTreballadorPY* parAnteriors, bool parUsaAnterior)
{
    if (!parUsaAnterior)
        return parTreballador.NumVar;
    if (!parAnteriors || (parTreballador.FAlta.isValid() && parTreballador.FAlta.year() == parExercici))
        return -1;
    // Walked from the end so that the worker's latest matching row wins. Two unset leave dates
    // compare equal, so an open row matches an open one.
    for (auto it = parAnteriors->rbegin(); it != parAnteriors->rend(); ++it) {
        if (it->Numero != parTreballador.Numero)
            continue;
        if (it->FAlta == parTreballador.FAlta && it->FBaixa == parTreballador.FBaixa)
            return it->NumVar;
        // The previous year's open row was closed by this year's variation.
        if (it->NumVar == cVariacioActualPY && it->FAlta == parTreballador.FAlta && !it->FBaixa.isValid()
            && parTreballador.FBaixa.isValid())
            return it->NumVar;
    }
    return parTreballador.NumVar;
}

int NumeroVariacioEfectiu(int parVariacio)
{
    return parVariacio == cVariacioActualPY ? 100 : parVariacio;
}

Money DonaPercentatgeIRPFNomina(const tFilaPY& parTreballador, const tFilaPY& parNomina)
{
    // The optional is tested, not its value, so "V=0" gives a rate of 0 instead of falling back to
    // the payslip.
    if (const auto percentatge = PercentatgeComentari(TexteCampPY(parTreballador, QStringLiteral("T_COMENTAR"))))
        return *percentatge;
    return MonedaCampPY(parNomina, QStringLiteral("S_RET_IRPF"));
}

namespace {

// The names of a concept family's eighteen fields, made once: the row routines read them by
// name, and a name made for every read costs more than the read.
struct tNomsConceptesPY {
    explicit tNomsConceptesPY(const char* parPrefix)
    {
        // Place 0 stays empty so that the index is the field number itself.
        for (int n = 1; n <= 18; ++n)
            Noms[size_t(n)] = CampNumeratPY(parPrefix, n);
    }
    const QString& operator[](int parN) const { return Noms[size_t(parN)]; }
    std::array<QString, 19> Noms;
};

// These are built during static initialisation, so static objects of other source files must not
// call the functions below from their constructors.
const tNomsConceptesPY cClausRetencio("C_CLARE");
const tNomsConceptesPY cClausCotitzacio("C_CLACO");
const tNomsConceptesPY cEstatsConcepte("C_STACR");
const tNomsConceptesPY cPreusConcepte("S_VUNIT");
const tNomsConceptesPY cQuantitatsConcepte("S_CANT");

}  // namespace

Money SumaImportCriterisP(const tFilaPY& parConveni, const tFilaPY& parNomina)
{
    quint32 criteris = 0;
    for (int n = 1; n <= 18; ++n)
        if (TexteCampPY(parConveni, cClausRetencio[n]).contains(QLatin1Char('P')))
            criteris |= quint32(1) << n;
    return SumaImportCriterisP(criteris, parNomina);
}

Money SumaImportCriterisP(quint32 parCriteris, const tFilaPY& parNomina)
{
    Money suma;
    for (int n = 1; n <= 18; ++n) {
        if (!(parCriteris & (quint32(1) << n)))
            continue;
        const Money producte = MonedaCampPY(parNomina, cPreusConcepte[n])
                                   .multipliedBy(MonedaCampPY(parNomina, cQuantitatsConcepte[n]),
                                                 MoneyRounding::HalfToEven);
        // Each product is rounded before it is added: three of 10.004 give 30.00, while rounding
        // the total would give 30.01.
        suma += ArrodoneixCentims(producte);
    }
    return suma;
}

int DonaQuantitatCriteriC(const tFilaPY& parConveni, const tFilaPY& parNomina)
{
    // Both letters must be on the same concept number, and the first match ends the search even if
    // its quantity is 0.
    for (int n = 1; n <= 18; ++n)
        if (TexteCampPY(parConveni, cEstatsConcepte[n]).contains(QLatin1Char('R'))
            && TexteCampPY(parConveni, cClausCotitzacio[n]).contains(QLatin1Char('C')))
            return EnterCampPY(parNomina, cQuantitatsConcepte[n]);
    return 0;
}

bool EsBasePeriodeAEsborrar(const tFilaPY& parBase, tPeriode parPeriode, int parAny, int parTreballador,
                            int parVariacio)
{
    // Both codes are trimmed, so padding such as the " 1" of tpMes1 does not prevent a match.
    if (EnterCampPY(parBase, QStringLiteral("C_NUMTRA")) != parTreballador
        || EnterCampPY(parBase, QStringLiteral("C_NUMVAR")) != parVariacio
        || TexteCampPY(parBase, QStringLiteral("C_PERIODO")).trimmed() != TexteCodiPeriodeSou(parPeriode).trimmed())
        return false;
    const QString liquidacio = TexteCampPY(parBase, QStringLiteral("C_TIP_LIQ")).trimmed();
    // For a month of 2024, an "L00" line matches only with year 2024, an "L13" line with 2024 or
    // later, and other types are kept.
    if (EsMes(parPeriode)) {
        const int anyCotitzacio = EnterCampPY(parBase, QStringLiteral("C_ANO_COT"));
        return (liquidacio == QLatin1String("L00") && anyCotitzacio == parAny)
               || (liquidacio == QLatin1String("L13") && anyCotitzacio >= parAny);
    }
    // From here on the year is not compared: arrears go by settlement type alone, and the
    // remaining periods take every line that passed the first test.
    if (parPeriode == tpAtrassos || parPeriode == tpAtrassosAnt)
        return liquidacio == QLatin1String("L03") || liquidacio == QLatin1String("V03");
    return true;
}
