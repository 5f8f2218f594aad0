// The quotas of one contribution base line, the contribution settlement of a worker and the
// contributed days and bases of a variation.

#include "PY.Calcul.CostosSalarials.Linies.h"

#include "PayrollSettlementRows.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.BD.SQL.h"
#include "PY.Calcul.Conceptes.h"
#include "PY.Calendaris.h"
#include "PY.Classificacio.h"
#include "PY.Contractes.h"
#include "PY.DataSet.h"
#include "PY.Periodes.h"
#include "PayrollEngineRows.h"
#include "PayrollLookups.h"
#include "PayrollRowValues.h"

#include <algorithm>
#include <optional>

namespace {

using conceptespy::Producte;
using conceptespy::Quocient;

template <typename tNomCamp>
QString TextLinia(const tPYDataSet* parDataSet, const tNomCamp& parCamp)
{
    // Field texts lose their padding here, so the comparisons further down can test short codes
    // such as "C" or "L00" with plain equality.
    return tPYCalcul::LlegeixText(parDataSet, parCamp).trimmed();
}

template <typename tNomCamp>
int EnterLinia(const tPYDataSet* parDataSet, const tNomCamp& parCamp)
{
    return tPYCalcul::LlegeixEnter(parDataSet, parCamp);
}

template <typename tNomCamp>
Money MonedaLinia(const tPYDataSet* parDataSet, const tNomCamp& parCamp)
{
    return tPYCalcul::LlegeixMoneda(parDataSet, parCamp);
}

// The working year of the thread wins over the year passed in; the argument counts only when there
// is no thread.
int ExerciciLinia(tM72DadesDeThread* parThread, int parAny)
{
    return parThread ? parThread->Exercici().toInt() : parAny;
}

// I_DIAS of the calendar row of the worker row's worker and variation; none without one.
std::optional<QString> DiesCalendariTreballadorLinia(tPYDataSet* parPYINT, const tPYDataSet* parPYTRA)
{
    return costossalarialspy::DiesCalendariCS(parPYINT, EnterLinia(parPYTRA, "T_NUMERO"_camp),
                                              EnterLinia(parPYTRA, "T_NUMVAR"_camp));
}

// ---- One base line

// One joint contribution (unemployment, wage fund, training) or the IMS quota of a line.
struct tQuotaConjuntaLinia {
    int Codi = 0;
    Money TpcEmpresa;
    Money QuotaEmpresa;
    Money TpcTreballador;
    Money QuotaTreballador;
    // Decides in EscriuLinies whether the joint contribution gets a line of its own. One side
    // other than zero is enough, so an employer-only quota is written too.
    bool TeQuota() const { return !QuotaEmpresa.isZero() || !QuotaTreballador.isZero(); }
};

enum class tConjuntaLinia { Atur, Fons, FP };

// The rates of a joint contribution; for a training contract the monthly amounts times the
// months, to be split over the brackets.
struct tTipusConjuntaLinia {
    Money Empresa;
    Money Treballador;
    // Tells QuotaConjunta how to read the two amounts: false means percentages to apply to the
    // base, true means money to spread by days with RepartProporcional.
    bool ImportFix = false;
};

// Works out one base line and is then thrown away: the result fields are filled once and have no
// reset, so a second line needs a new object. Calcula reads the line, fixes the state of its
// bracket, branches on the code and writes the lines. The datasets and accumulators are borrowed,
// and the sums outlive the object, which is how the lines of one bracket add up.
class tCalculLiniaBase {
public:
    tCalculLiniaBase(tM72DadesDeThread* parThread, tPYDataSet* parPYTRA, tPYDataSet* parPYTRA_V,
                     tPYSumatorisProporcionals& parProporcionals, tPYSumatorisCostosSalarials& parSumes,
                     tPYDadesPerBonificacions& parDades, tPYDataSet* parPYLCS, tPYDataSet* parPYLBC,
                     tPYDataSet* parPYCOT, tPYDataSet* parPYINT, tPYDataSet* parPYCON, tPYDataSet* parPYEMP)
        : fThread(parThread), fPYTRA(parPYTRA), fPYTRA_V(parPYTRA_V), fProporcionals(parProporcionals),
          fSumes(parSumes), fDades(parDades), fPYLCS(parPYLCS), fPYLBC(parPYLBC), fPYCOT(parPYCOT),
          fPYINT(parPYINT), fPYCON(parPYCON), fPYEMP(parPYEMP), fTreballador(*parPYTRA)
    {
    }

    void Calcula();

private:
    void LlegeixLinia();
    void EstatTram();
    bool HiHaIncidenciesTram();
    bool HiHaSituacioSTram();
    bool EsTramAmbSubstitucio() const;
    QString SufixCC() const;
    Money Tipus(const char* parPrefix, const QString& parSufix) const;
    // Works on the present value of fBase. The branches that set fBase to zero for fixed amounts
    // must therefore do so after their last percentage has been taken.
    Money Pct(const Money& parTipus) const { return PercentatgeArrodonitPY(fBase, parTipus); }
    void Totals(int parCodi, const Money& parEmpresa, const Money& parTreballador);

    void CalculaCodi500();
    void CalculaCodi509();
    void BonificacionsContracte(bool parAmbQuotaTreballador);
    void AcumulaQuotaAddicional531IfCal();
    void CalculaQuotesIMS();
    void CalculaLiniaConjunta(tConjuntaLinia parTipus, int parCodi, bool parAmbTreballador);
    void CalculaQuotesATEP(int parCodiIMS);
    bool EsDarreraBaseATDelTram();
    bool SenseBaseIncapacitatAlTram();
    tTipusConjuntaLinia DonaTipusConjunta(tConjuntaLinia parTipus) const;
    tQuotaConjuntaLinia QuotaConjunta(tConjuntaLinia parTipus, int parCodi, bool parAmbTreballador, bool parCorregeix);
    void CalculaAturFogasaFP(bool parNomesEmpresa);
    void CalculaConjuntesSenseIT(int parPrimerCodi);
    void EscriuLinies();
    QString ClauTramLinia() const;

    tM72DadesDeThread* fThread;
    tPYDataSet* fPYTRA;
    tPYDataSet* fPYTRA_V;
    tPYSumatorisProporcionals& fProporcionals;
    tPYSumatorisCostosSalarials& fSumes;
    tPYDadesPerBonificacions& fDades;
    tPYDataSet* fPYLCS;
    tPYDataSet* fPYLBC;
    tPYDataSet* fPYCOT;
    tPYDataSet* fPYINT;
    tPYDataSet* fPYCON;
    tPYDataSet* fPYEMP;
    tFilaPYDataSet fTreballador;

    // The line.
    Money fBase;
    // The code the calculation branches on and the one written to the result. For training and
    // type E workers it can differ from C_CODIGO, which stays in fCodiLinia.
    int fCodi = 0;
    int fCodiLinia = 0;
    int fDiaInici = 0;
    int fDiaFi = 0;
    int fDies = 0;
    QString fTipusLiquidacio;
    bool fFormacio = false;
    bool fFormacioOE = false;
    // Number of months the fixed monthly amounts are multiplied by before they are spread over the
    // days.
    int fMesos = 1;

    // The bracket.
    int fMes = 0;
    int fAny = 0;
    QDate fInici;
    QDate fFi;
    QDate fDataCot35A;
    bool fExempt = false;
    bool fSubstitut = false;
    bool fImportFix = false;
    bool fPercentatge = false;
    bool fFormacioPresencial = false;
    bool fFormacioDistancia = false;
    bool fTarifaReduida = false;
    bool fTurisme = false;
    bool fAturAgrari = false;
    bool fSEA = false;
    Money fPluri2;
    Money fPluri3;
    Money fPluri4;
    // Empty until HiHaIncidenciesTram is first asked, so the calendar is counted at most once for
    // a line, and not at all when no condition in EstatTram needs it.
    std::optional<bool> fIncidencies;
    std::optional<bool> fSituacioS;

    // The results.
    Money fTpcEmpresa;
    Money fQuotaEmpresa;
    Money fTpcTreballador;
    Money fQuotaTreballador;
    Money fRecarrecTreballador;
    Money fRecarrecEmpresa;
    // These four slots hold the quotas that one accident base line produces besides its own.
    // EscriuLinies skips a slot left at zero.
    tQuotaConjuntaLinia fIMS;
    tQuotaConjuntaLinia fAtur;
    tQuotaConjuntaLinia fFons;
    tQuotaConjuntaLinia fFP;
};

// A question that was not asked counts as "no incidences". The accruals receive this value, so
// whatever needs the real answer must have called HiHaIncidenciesTram in EstatTram first.
bool AmbIncidenciesLinia(const std::optional<bool>& parValor) { return parValor.value_or(false); }

void tCalculLiniaBase::LlegeixLinia()
{
    fBase = TexteAMonedaPunt(TextLinia(fPYLBC, "C_VALOR"_camp));
    fCodiLinia = EnterLinia(fPYLBC, "C_CODIGO"_camp);
    fFormacio = EsContracteFormacioTreballador(fTreballador);
    fFormacioOE = fFormacio || EsCotitzacioTipusE(fTreballador);
    fCodi = fCodiLinia;
    // For training and type E workers the leave codes are treated as the ordinary ones: 509 runs
    // as 500, 603 as 601 and 613 as 611. The result lines are written under the changed code as
    // well.
    if (fFormacioOE) {
        if (fCodi == 509)
            fCodi = 500;
        else if (fCodi == 603)
            fCodi = 601;
        else if (fCodi == 613)
            fCodi = 611;
    }
    fDiaInici = EnterLinia(fPYLBC, "C_DIA_INI"_camp);
    fDiaFi = EnterLinia(fPYLBC, "C_DIA_FIN"_camp);
    // Both end days count: days 11 to 20 give 10. A line without days (0 and 0) gives 1, not 0.
    fDies = fDiaFi - fDiaInici + 1;
    fTipusLiquidacio = TextLinia(fPYLBC, "C_TIP_LIQ"_camp);
}

// Counts calendar days marked with one of the given letters between fInici and fFi, so EstatTram
// must have set both dates before the first call. A line without a month or without first and last
// days answers false without looking at the calendar.
bool tCalculLiniaBase::HiHaIncidenciesTram()
{
    if (!fIncidencies)
        fIncidencies = fMes != 0 && fDiaInici != 0 && fDiaFi != 0
                       && costospy::CompteDiesCalendari(fThread, fPYINT, fPYTRA, fInici, fFi,
                                                        QStringLiteral("MBEIOQFAT"))
                              > 0;
    return *fIncidencies;
}

bool tCalculLiniaBase::HiHaSituacioSTram()
{
    // A bracket without a real first day has no days to look at.
    if (!fSituacioS)
        fSituacioS = fMes != 0 && fDiaInici != 0 && fDiaFi != 0
                     && costospy::CompteDiesCalendari(fThread, fPYINT, fPYTRA, fInici, fFi, QStringLiteral("S")) > 0;
    return *fSituacioS;
}

// Looks at the first day of the bracket alone. With a substitution from the 5th to the 20th, a
// bracket starting on the 10th matches, while those starting on the 3rd or the 21st do not. An end
// date that is missing or invalid leaves the period open.
bool tCalculLiniaBase::EsTramAmbSubstitucio() const
{
    if (fDiaInici == 0 || !fInici.isValid())
        return false;
    for (int i = 0; i < fDades.DatesInicialsMatREmb.size(); ++i) {
        const QDate inici = fDades.DatesInicialsMatREmb[i];
        const QDate fi = i < fDades.DatesFinalsMatRemb.size() ? fDades.DatesFinalsMatRemb[i] : QDate();
        if (inici.isValid() && inici <= fInici && (!fi.isValid() || fi >= fInici))
            return true;
    }
    return false;
}

// Settles the month, the dates and the flags that the code branches read later. The order matters:
// the dates come first because the calendar counts use them, then the exemption, then the
// substitution, and last the bonuses, which both of these switch off.
void tCalculLiniaBase::EstatTram()
{
    bool esNumero = false;
    const int periode = TextLinia(fPYLBC, "C_PERIODO"_camp).toInt(&esNumero);
    // A numeric period is the month itself, taken in the working year. Other periods, and L13
    // settlements, use the contribution month and year stored in the line: period "3" gives month
    // 3, while an L13 line of period "3" keeps its own C_MES_COT.
    if (esNumero && periode > 0 && fTipusLiquidacio != QLatin1String("L13")) {
        fMes = periode;
        fAny = ExerciciLinia(fThread, EnterLinia(fPYLBC, "C_ANO_COT"_camp));
    } else {
        fMes = EnterLinia(fPYLBC, "C_MES_COT"_camp);
        fAny = EnterLinia(fPYLBC, "C_ANO_COT"_camp);
    }
    // Numbers outside the calendar, such as period 13, become month 0. The dates then span the
    // whole year, and the checks that need a real month (substitution, calendar counts) stay off.
    if (fMes < 0 || fMes > 12)
        fMes = 0;
    if (fMes == 0) {
        fInici = QDate(fAny, 1, 1);
        fFi = QDate(fAny, 12, 31);
    } else {
        // A day of 0 means the line sets no limit on that side, so the first or the last day of
        // the month is used.
        fInici = DonaDiaDelMes(fDiaInici != 0 ? fDiaInici : 1, fMes, fAny);
        fFi = DonaDiaDelMes(fDiaFi != 0 ? fDiaFi : DiesMesSou(fMes, fAny), fMes, fAny);
    }
    fMesos = DonaMesosBonificacio(fMes, fThread, fPYTRA);

    // The row wrapper is built only over a current row. Without an agreement the date function
    // below gets a null pointer instead.
    std::optional<tFilaPYDataSet> conveni;
    if (tPYCalcul::TeFilaActual(fPYCON))
        conveni.emplace(*fPYCON);
    fDataCot35A = DonaDataCotitzacio35Anys(fTreballador, conveni ? &*conveni : nullptr,
                                           costossalarialspy::LectorEstatCriteri1CS(fThread), fAny, fMes);
    // The exemption is tested against the first day of the bracket: a date that falls in the
    // middle of it does not exempt that bracket.
    fExempt = fDataCot35A.isValid() && fDataCot35A <= fInici;
    fSubstitut = fMes != 0 && !fExempt && EsTramAmbSubstitucio();
    const bool ambBonificacions = !fExempt && !fSubstitut;
    fImportFix = ambBonificacions && !DonaBonificacioImport(fTreballador, fInici).isZero();

    const QDate dataBonificacio = tPYCalcul::LlegeixData(fPYTRA, "T_F_BONIF"_camp);
    const Money sumaPercentatges = fDades.TPCBonificacioContracte1 + fDades.TPCBonificacioContracte2;
    // Needs at least one contract percentage and a valid bonus date. After that there are two ways
    // in: the date is reached by the end of the bracket and the bracket has a bonus, or it is a
    // training contract whose two percentages add up to exactly 100, for which the date may even
    // lie after the bracket.
    fPercentatge = ambBonificacions
                   && (!fDades.TPCBonificacioContracte1.isZero() || !fDades.TPCBonificacioContracte2.isZero())
                   && dataBonificacio.isValid()
                   && ((dataBonificacio <= fFi && !DonaBonificacioTram(fTreballador, fFi).isZero())
                       || (fFormacio && sumaPercentatges == Money(100)));
    const bool L00 = fTipusLiquidacio == QLatin1String("L00");
    // The amount and the L00 test come first, so the calendar is counted only for a worker who has
    // this bonus. A single day with incidences or in situation "S" removes it for the whole
    // bracket.
    fFormacioPresencial = !fDades.ImportBonificacioFormacioPresencial.isZero() && L00 && !HiHaIncidenciesTram()
                          && !HiHaSituacioSTram();
    fFormacioDistancia = !fDades.ImportBonificacioFormacioDistancia.isZero() && L00 && !HiHaIncidenciesTram()
                         && !HiHaSituacioSTram();
    fTarifaReduida = ambBonificacions && !fDades.ImportBonificacioTarifaReduida.isZero();
    fTurisme = fDades.EstaBonificatTurismeComercHostaleria && L00;
    fAturAgrari = ambBonificacions && fDades.PotAplicarReduccioAturAgrariSEA && HiHaIncidenciesTram();
    fSEA = fDades.PotAplicarReduccioCCAgrariSEA;
    // Called for its side effect: it fills fIncidencies, which AcumulaReduccioSEA later receives
    // through AmbIncidenciesLinia. Without this call the reduction would be told that there are no
    // incidences.
    if (fSEA)
        HiHaIncidenciesTram();

    // Without both fields the three amounts stay at zero and no joint contribution is held back. A
    // value other than zero suppresses one of them: the second the wage fund, the third
    // unemployment, the fourth training.
    if (!TextLinia(fPYTRA, "T_PLURIEMP"_camp).isEmpty() && !MonedaLinia(fPYTRA, "T_PLURITPC"_camp).isZero()) {
        fPluri2 = TexteAMonedaPunt(DonaCodiTreballador(fTreballador, QStringLiteral("2")).trimmed());
        fPluri3 = TexteAMonedaPunt(DonaCodiTreballador(fTreballador, QStringLiteral("3")).trimmed());
        fPluri4 = TexteAMonedaPunt(DonaCodiTreballador(fTreballador, QStringLiteral("4")).trimmed());
    }
}

QString tCalculLiniaBase::SufixCC() const
{
    // The suffix completes a column name in PYCOT: "C_E" plus "_AGR_CC1" reads C_E_AGR_CC1. Groups
    // above 1 take the second agricultural rate; group 1 and a missing group (0) take the first.
    if (EsCotitzacioTipusAoB(fTreballador))
        return DonaGrupCotitzacio(fTreballador) > 1 ? QStringLiteral("_AGR_CC2") : QStringLiteral("_AGR_CC1");
    return QStringLiteral("_COT_CC");
}

Money tCalculLiniaBase::Tipus(const char* parPrefix, const QString& parSufix) const
{
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid during the read. Do not move constData() into a variable of its own.
    return MonedaLinia(fPYCOT, (QLatin1String(parPrefix) + parSufix).toLatin1().constData());
}

// A control total: the quotas posted under the code and the grand total.
void tCalculLiniaBase::Totals(int parCodi, const Money& parEmpresa, const Money& parTreballador)
{
    fSumes.AcumulaCost(parCodi, Money(), Money(), parEmpresa, Money(), parTreballador);
    fSumes.AcumulaCost(998, Money(), Money(), parEmpresa, Money(), parTreballador);
}

// Takes its percentage from fQuotaEmpresa, so it must run once that quota is final. The worker's
// quota is passed in only on request; otherwise a zero goes in its place.
void tCalculLiniaBase::BonificacionsContracte(bool parAmbQuotaTreballador)
{
    const bool amb = AmbIncidenciesLinia(fIncidencies);
    if (fImportFix)
        fSumes.AcumulaBonificacioImportFix(fThread, fPYTRA, fMes, fAny, amb, fDies, &fDades, fPYLBC);
    if (fPercentatge)
        fSumes.AcumulaBonificacioPercentatge(fPYTRA, fPYLBC, fMes, amb, &fDades, fQuotaEmpresa,
                                             parAmbQuotaTreballador ? fQuotaTreballador : Money());
}

// Finds the present variation among all those of the worker, because the short-duration test needs
// the full list and the index in it. It must run after fQuotaEmpresa is set, since that quota is
// the base of the surcharge.
void tCalculLiniaBase::AcumulaQuotaAddicional531IfCal()
{
    if (!fPYTRA_V || !fPYTRA_V->Active())
        return;
    // Keeps the row of the variations cache, which the caller is still standing on, while the loop
    // below walks the whole cache.
    const tPosicioCachePY posicio(fPYTRA_V);
    const int treballador = EnterLinia(fPYTRA, "T_NUMERO"_camp);
    if (!tPYCalcul::PosicionaPYTRA_T(fPYTRA_V, EnterLinia(fPYTRA, "T_NUMVAR"_camp)))
        return;
    // Marks the present variation. The loop compares bookmarks against it to learn which index the
    // row takes in the list.
    const QByteArray marca = fPYTRA_V->GetBookmark();
    tVariacionsTreballadorPY variacions;
    int posicio531 = -1;
    for (fPYTRA_V->First(); tPYCalcul::TeFilaActual(fPYTRA_V); fPYTRA_V->Next()) {
        // Rows of other workers are skipped instead of ending the loop, so the rows of one worker
        // need not be adjacent here.
        if (EnterLinia(fPYTRA_V, "T_NUMERO"_camp) != treballador)
            continue;
        if (fPYTRA_V->GetBookmark() == marca)
            posicio531 = int(variacions.size());
        variacions.push_back(VariacioTreballadorDeFila(tFilaPYDataSet(*fPYTRA_V)));
    }
    fPYTRA_V->GotoBookmark(marca);
    if (posicio531 < 0 || !EsContracteCurtaDurada(tFilaPYDataSet(*fPYTRA_V), variacions, posicio531))
        return;
    // The additional employer quota of a contract of under seven days.
    const Money tipus(36);
    const Money quota = PercentatgeArrodonitPY(fQuotaEmpresa, tipus);
    AfegeixLiniaPYLCS(fPYLBC, fPYLCS, 531, fQuotaEmpresa, Money(), Money(), tipus, quota);
    fSumes.AcumulaCost(598, Money(), Money(), quota, Money(), Money());
    fSumes.AcumulaCost(998, Money(), Money(), quota, Money(), Money());
}

void tCalculLiniaBase::CalculaCodi500()
{
    const QString sufix = SufixCC();
    if (fFormacioOE) {
        // Training and type E workers pay fixed monthly amounts, shared out by the days of the
        // line. The percentages stay at zero and the base is cleared, so the written line shows
        // amounts only.
        fProporcionals.RepartProporcional(500, fDies, MonedaLinia(fPYCOT, "C_E_FOR_CC"_camp) * qint64(fMesos),
                                          MonedaLinia(fPYCOT, "C_T_FOR_CC"_camp) * qint64(fMesos), fQuotaEmpresa,
                                          fQuotaTreballador);
        fBase = Money();
    } else {
        fTpcEmpresa = Tipus("C_E", sufix);
        fQuotaEmpresa = Pct(fTpcEmpresa);
        fTpcTreballador = Tipus("C_T", sufix);
        fQuotaTreballador = Pct(fTpcTreballador);
    }
    // The worker's rate is replaced by the reduced one, but the employer quota stays whole in the
    // line: what the employer saves is accrued separately as a reduction. This must come after the
    // ordinary rates, which it overwrites.
    if (fExempt) {
        fTpcTreballador = MonedaLinia(fPYCOT, "C_T_INT_FUN"_camp);
        fQuotaTreballador = Pct(fTpcTreballador);
        fSumes.AcumulaReduccioTipusInterrupcio(fPYCOT, fTpcEmpresa, fBase);
        if (DonaCodiTreballador(fTreballador, QStringLiteral("W")).trimmed().toUpper() == QLatin1String("S")) {
            fRecarrecTreballador = Pct(Money(2));
            fRecarrecEmpresa = Pct(Money(6));
        }
    }
    // From here on the bonuses are accrued on the finished quota. Some take the employer quota and
    // others the base, so neither may change between these calls.
    const bool amb = AmbIncidenciesLinia(fIncidencies);
    BonificacionsContracte(fFormacioOE);
    if (fFormacioPresencial)
        fSumes.AcumulaBonificacioFormacio(735, fDades.ImportBonificacioFormacioPresencialJaAplicat, fAny, fMes, amb,
                                          fDies, &fDades, fPYLCS, fPYLBC, fPYTRA,
                                          fDades.ImportBonificacioFormacioPresencial);
    if (fFormacioDistancia)
        fSumes.AcumulaBonificacioFormacio(736, fDades.ImportBonificacioFormacioDistanciaJaAplicat, fAny, fMes, amb,
                                          fDies, &fDades, fPYLCS, fPYLBC, fPYTRA,
                                          fDades.ImportBonificacioFormacioDistancia);
    if (fTarifaReduida)
        fSumes.AcumulaBonificacioTarifaReduida(fDades.ImportBonificacioTarifaReduidaJaAplicat, fPYTRA, fAny, fMes,
                                               fDies, fPYLBC, fDades.ImportBonificacioTarifaReduida);
    if (fDades.TeDretDeduccioFillTitular)
        fSumes.AcumulaBonificacioFamiliar(fThread, fPYTRA, fMes, amb, &fDades, fPYCOT, fBase);
    if (fDades.EstaBonificatCeutaMelilla)
        fSumes.AcumulaBonificacioCeutaMelilla(fPYTRA, amb, fQuotaEmpresa);
    if (fTurisme)
        fSumes.AcumulaBonificacioTurisme(fPYTRA, amb, fQuotaEmpresa);
    if (fSEA)
        fSumes.AcumulaReduccioSEA(fThread, fPYTRA, fDataCot35A, fBase, fAny, fMes, amb, fDies, &fDades, fPYCOT, fPYINT,
                                  fPYLBC);
    fSumes.AcumulaCost(598, Money(), Money(), fQuotaEmpresa + fRecarrecEmpresa, Money(),
                       fQuotaTreballador + fRecarrecTreballador);
    fSumes.AcumulaCost(998, Money(), Money(), fQuotaEmpresa + fRecarrecEmpresa, Money(),
                       fQuotaTreballador + fRecarrecTreballador);
    // Comes last because it writes a line and posts totals of its own, apart from those of code
    // 500.
    AcumulaQuotaAddicional531IfCal();
}

// Handles 509, 535 and 536, where the employer alone pays: the worker's rate and quota are not set
// and go out as zero. The cost of all three is posted under 509, while the written line keeps its
// own code.
void tCalculLiniaBase::CalculaCodi509()
{
    fTpcEmpresa = Tipus("C_E", SufixCC());
    fQuotaEmpresa = Pct(fTpcEmpresa);
    const bool amb = AmbIncidenciesLinia(fIncidencies);
    // During a substitution the whole employer quota goes to the bonus. Code 536 is left out. The
    // contract bonuses inside the next block cannot add to this one, because fSubstitut already
    // turned them off in EstatTram.
    if (fSubstitut && (fCodi == 509 || fCodi == 535))
        fSumes.AcumulaBonificacio(amb, fPYTRA, fQuotaEmpresa, Money());
    if (fCodi == 509) {
        BonificacionsContracte(fFormacioOE);
        if (fTarifaReduida)
            fSumes.AcumulaBonificacioTarifaReduida(fDades.ImportBonificacioTarifaReduidaJaAplicat, fPYTRA, fAny,
                                                   fMes, fDies, fPYLBC, fDades.ImportBonificacioTarifaReduida);
        if (fDades.EstaBonificatERO)
            fSumes.AcumulaBonificacioERO(fPYTRA, amb, fQuotaEmpresa);
        if (fDades.EstaBonificatCeutaMelilla)
            fSumes.AcumulaBonificacioCeutaMelilla(fPYTRA, amb, fQuotaEmpresa);
        if (fTurisme)
            fSumes.AcumulaBonificacioTurisme(fPYTRA, amb, fQuotaEmpresa);
        if (fSEA)
            fSumes.AcumulaReduccioSEA(fThread, fPYTRA, fDataCot35A, fBase, fAny, fMes, amb, fDies, &fDades, fPYCOT,
                                      fPYINT, fPYLBC);
        AcumulaQuotaAddicional531IfCal();
    }
    fSumes.AcumulaCost(509, fBase, fTpcEmpresa, fQuotaEmpresa, fTpcTreballador, fQuotaTreballador);
    fSumes.AcumulaCost(598, Money(), Money(), fQuotaEmpresa, Money(), fQuotaTreballador);
    fSumes.AcumulaCost(998, Money(), Money(), fQuotaEmpresa, Money(), fQuotaTreballador);
}

void tCalculLiniaBase::CalculaQuotesIMS()
{
    // A training contract pays a fixed amount with no worker's share; the local variable just
    // receives the zero that RepartProporcional returns for it.
    if (fFormacio) {
        Money treballador;
        fProporcionals.RepartProporcional(fCodi, fDies, MonedaLinia(fPYCOT, "C_E_APR_IMS"_camp) * qint64(fMesos),
                                          Money(), fQuotaEmpresa, treballador);
        fQuotaTreballador = Money();
        fBase = Money();
    } else {
        fTpcEmpresa = MonedaLinia(fPYTRA, "IMS"_camp);
        fQuotaEmpresa = Pct(fTpcEmpresa);
    }
    // Code 613 goes to the control totals 698 and 998 alone. The others (611, 634 and 637) are
    // also posted as cost 611.
    if (fCodi != 613)
        fSumes.AcumulaCost(611, fBase, fTpcEmpresa, fQuotaEmpresa, Money(), Money());
    Totals(698, fQuotaEmpresa, Money());
}

// Picks the columns of PYCOT for one joint contribution. When the worker does not owe it the
// result is all zeros, so the callers need no separate test: the quotas come out as zero as well.
tTipusConjuntaLinia tCalculLiniaBase::DonaTipusConjunta(tConjuntaLinia parTipus) const
{
    tTipusConjuntaLinia tipus;
    const bool grup = DonaGrupCotitzacio(fTreballador) != 0 && !EsCotitzacioTipusE(fTreballador);
    const QString codiCotitzacio = TextLinia(fPYTRA, "T_CO_COTIZ"_camp);
    const bool agrari = EsCotitzacioTipusAoB(fTreballador);
    const QString desocupacio = DonaCotitzacioDesocupacio(fTreballador);
    // Fixed amounts are monthly, so they are multiplied by the months first: 4 a month over 3
    // months leaves 12 to share out. A null column name for the worker means no share.
    const auto fixe = [&](const char* parEmpresa, const char* parTreballador) {
        tipus.Empresa = MonedaLinia(fPYCOT, parEmpresa) * qint64(fMesos);
        tipus.Treballador = parTreballador ? MonedaLinia(fPYCOT, parTreballador) * qint64(fMesos) : Money();
        tipus.ImportFix = true;
    };
    const auto tipusDe = [&](const char* parEmpresa, const char* parTreballador) {
        tipus.Empresa = MonedaLinia(fPYCOT, parEmpresa);
        tipus.Treballador = MonedaLinia(fPYCOT, parTreballador);
    };
    switch (parTipus) {
    case tConjuntaLinia::Atur: {
        // Unemployment is not owed without a contribution group, with contribution code "C", when
        // the worker is excluded, or in a training contract outside the collective tested here.
        if (!grup || codiCotitzacio == QLatin1String("C") || EsExclosDesocupacio(fTreballador)
            || (fFormacio && !EsColectiu4204o4208(fTreballador)))
            return tipus;
        // The agricultural test goes before the training one, so an agricultural worker gets
        // percentages even with a training contract. An unemployment type that matches none of the
        // branches below leaves both rates at zero.
        if (agrari)
            desocupacio == QLatin1String("I") ? tipusDe("C_E_AGR_DES", "C_T_AGR_DES")
                                              : tipusDe("C_E_AGR_DESE", "C_T_AGR_DESE");
        else if (fFormacio)
            fixe("C_E_FOR_DES", "C_T_FOR_DES");
        else if (desocupacio == QLatin1String("C"))
            tipusDe("C_E_COT_DEC", "C_T_COT_DEC");
        else if (desocupacio == QLatin1String("I"))
            tipusDe("C_E_COT_DEI", "C_T_COT_DEI");
        else if (desocupacio == QLatin1String("P"))
            tipusDe("C_E_COT_DEP", "C_T_COT_DEP");
        // These two family links remove the worker's share and leave the employer's. The test
        // comes after the rates are chosen so that it covers fixed amounts too.
        const int vincle = EnterLinia(fPYTRA, "T_VINC_FAM"_camp);
        if (vincle == 1 || vincle == 3)
            tipus.Treballador = Money();
        return tipus;
    }
    case tConjuntaLinia::Fons:
        if (!grup || codiCotitzacio == QLatin1String("C") || codiCotitzacio == QLatin1String("S"))
            return tipus;
        if (agrari)
            tipusDe("C_E_AGR_FO", "C_T_AGR_FO");
        else if (fFormacio)
            fixe("C_E_APR_FO", "C_T_APR_FO");
        else
            tipusDe("C_E_COT_FO", "C_T_COT_FO");
        return tipus;
    case tConjuntaLinia::FP:
        if (!grup)
            return tipus;
        if (agrari)
            tipusDe("C_E_AGR_FP", "C_T_AGR_FP");
        else if (fFormacio)
            fixe("C_E_APR_FP", "C_T_APR_FP");
        else
            tipusDe("C_E_COT_FP", "C_T_COT_FP");
        return tipus;
    }
    return tipus;
}

// The joint contribution of the bracket on this line's base; with parCorregeix the employer
// quota takes what rounding the two rates apart leaves against their sum.
tQuotaConjuntaLinia tCalculLiniaBase::QuotaConjunta(tConjuntaLinia parTipus, int parCodi, bool parAmbTreballador,
                                                    bool parCorregeix)
{
    tQuotaConjuntaLinia quota;
    quota.Codi = parCodi;
    tTipusConjuntaLinia tipus = DonaTipusConjunta(parTipus);
    // Cleared before the quotas are taken, so an employer-only contribution carries neither a rate
    // nor an amount for the worker.
    if (!parAmbTreballador)
        tipus.Treballador = Money();
    // Fixed amounts leave here with both percentages at zero. The rounding correction below does
    // not concern them.
    if (tipus.ImportFix) {
        fProporcionals.RepartProporcional(parCodi, fDies, tipus.Empresa, tipus.Treballador, quota.QuotaEmpresa,
                                          quota.QuotaTreballador);
        return quota;
    }
    quota.TpcEmpresa = tipus.Empresa;
    quota.TpcTreballador = tipus.Treballador;
    quota.QuotaEmpresa = Pct(tipus.Empresa);
    quota.QuotaTreballador = Pct(tipus.Treballador);
    // With rates of 5 and 2 on a base of 10.08, the parts round to 0.50 and 0.20 but the joint 7 %
    // to 0.71. The employer quota becomes 0.51, so the parts add up to the joint figure while the
    // worker's quota stays as it was.
    if (parCorregeix && parAmbTreballador) {
        const Money total = Pct(tipus.Empresa + tipus.Treballador);
        if (total != quota.QuotaEmpresa + quota.QuotaTreballador)
            quota.QuotaEmpresa = total - quota.QuotaTreballador;
    }
    return quota;
}

// One accident base line yields two quotas: the ILT one goes into the main fields and the IMS one
// into fIMS, so EscriuLinies writes both. The caller chooses the IMS code that belongs to the
// line, such as 611 for 601 and 613 for 603.
void tCalculLiniaBase::CalculaQuotesATEP(int parCodiIMS)
{
    fIMS.Codi = parCodiIMS;
    if (fFormacioOE) {
        Money treballador;
        fProporcionals.RepartProporcional(fCodi, fDies, MonedaLinia(fPYCOT, "C_E_APR_ILT"_camp) * qint64(fMesos),
                                          Money(), fQuotaEmpresa, treballador);
        fProporcionals.RepartProporcional(parCodiIMS, fDies, MonedaLinia(fPYCOT, "C_E_APR_IMS"_camp) * qint64(fMesos),
                                          Money(), fIMS.QuotaEmpresa, treballador);
        // Cleared before the posting below, so costs 601 and 611 record no base when the quotas
        // are fixed amounts.
        fBase = Money();
    } else {
        fTpcEmpresa = MonedaLinia(fPYTRA, "ILT"_camp);
        fQuotaEmpresa = Pct(fTpcEmpresa);
        fIMS.TpcEmpresa = MonedaLinia(fPYTRA, "IMS"_camp);
        fIMS.QuotaEmpresa = Pct(fIMS.TpcEmpresa);
    }
    // The pair 603/613 is left out of the cost rows 601 and 611 and counts in the totals alone.
    // The pairs 635/634 and 636/637 are posted there together with 601/611.
    if (parCodiIMS != 613) {
        fSumes.AcumulaCost(601, fBase, fTpcEmpresa, fQuotaEmpresa, Money(), Money());
        fSumes.AcumulaCost(611, fBase, fIMS.TpcEmpresa, fIMS.QuotaEmpresa, Money(), Money());
    }
    const Money total = fQuotaEmpresa + fIMS.QuotaEmpresa;
    Totals(698, total, Money());
    const bool amb = AmbIncidenciesLinia(fIncidencies);
    if (fSubstitut && (parCodiIMS == 613 || parCodiIMS == 634))
        fSumes.AcumulaBonificacio(amb, fPYTRA, total, Money());
    // When T_BAS_BONI is "T" the contract percentage also covers the accident quotas.
    // CalculaAturFogasaFP makes the same test for the joint contributions.
    if (fPercentatge && TextLinia(fPYTRA, "T_BAS_BONI"_camp) == QLatin1String("T"))
        fSumes.AcumulaBonificacioPercentatge(fPYTRA, fPYLBC, fMes, amb, &fDades, total, Money());
}

// Gives the key of the row the cursor is on now, so a caller that is about to move the cursor must
// take the key first.
QString tCalculLiniaBase::ClauTramLinia() const { return ConstrueixClauTramPY(ClauTramDeLiniaPYLBC(fPYLBC)); }

// Answers whether the joint contributions should be worked out from this accident base. False
// means that a later line of the same bracket already carries one of the codes 701 to 713 and will
// be settled by its own case; doing it here too would count it twice. The scan stops at the first
// line with another key, so it relies on the lines of a bracket being adjacent.
bool tCalculLiniaBase::EsDarreraBaseATDelTram()
{
    // With any of these amounts set the lines ahead are not looked at, and the joint contributions
    // that are not held back are worked out from this base.
    if (!fPluri2.isZero() || !fPluri3.isZero() || !fPluri4.isZero())
        return true;
    const QString clau = ClauTramLinia();
    const tPosicioCachePY posicio(fPYLBC);
    for (fPYLBC->Next(); tPYCalcul::TeFilaActual(fPYLBC); fPYLBC->Next()) {
        if (TextLinia(fPYLBC, "C_TIP_DATO"_camp) != QLatin1String("C"))
            continue;
        if (ClauTramLinia() != clau)
            return true;
        const int codi = EnterLinia(fPYLBC, "C_CODIGO"_camp);
        if (codi >= 701 && codi <= 713)
            return false;
    }
    return true;
}

// Searches the lines before the present one for a 509 of the same bracket. Calcula negates the
// answer for code 603: a 509 found there makes the joint contributions employer-only (705 to 707),
// and none found gives the ordinary 701 to 703.
bool tCalculLiniaBase::SenseBaseIncapacitatAlTram()
{
    const QString clau = ClauTramLinia();
    const int linia = fPYLBC->Posicio();
    const tPosicioCachePY posicio(fPYLBC);
    for (fPYLBC->First(); tPYCalcul::TeFilaActual(fPYLBC) && fPYLBC->Posicio() < linia; fPYLBC->Next()) {
        if (TextLinia(fPYLBC, "C_TIP_DATO"_camp) == QLatin1String("C") && EnterLinia(fPYLBC, "C_CODIGO"_camp) == 509
            && ClauTramLinia() == clau)
            return false;
    }
    return true;
}

void tCalculLiniaBase::CalculaAturFogasaFP(bool parNomesEmpresa)
{
    // An exempt worker leaves the three slots empty, so no joint line is written and nothing is
    // added to total 798.
    if (fExempt)
        return;
    const bool amb = AmbIncidenciesLinia(fIncidencies);
    const bool percentatgeTotal = fPercentatge && TextLinia(fPYTRA, "T_BAS_BONI"_camp) == QLatin1String("T");
    const auto calcula = [&](tConjuntaLinia parTipus, int parCodi, tQuotaConjuntaLinia& parSlot) {
        // Adding 4 turns 701, 702 and 703 into 705, 706 and 707, the employer-only codes. The
        // rounding correction is asked for unemployment alone, and QuotaConjunta ignores it when
        // the worker has no share.
        parSlot = QuotaConjunta(parTipus, parNomesEmpresa ? parCodi + 4 : parCodi, !parNomesEmpresa,
                                parTipus == tConjuntaLinia::Atur);
        if (parNomesEmpresa && fSubstitut)
            fSumes.AcumulaBonificacio(amb, fPYTRA, parSlot.QuotaEmpresa, Money());
        // The worker's quota enters the bonus only for training and type E workers, and not in the
        // employer-only variant.
        if (percentatgeTotal)
            fSumes.AcumulaBonificacioPercentatge(fPYTRA, fPYLBC, fMes, amb, &fDades, parSlot.QuotaEmpresa,
                                                 (!parNomesEmpresa && fFormacioOE) ? parSlot.QuotaTreballador
                                                                                   : Money());
        if (fDades.EstaBonificatCeutaMelilla)
            fSumes.AcumulaBonificacioCeutaMelilla(fPYTRA, amb, parSlot.QuotaEmpresa);
        if (fTurisme)
            fSumes.AcumulaBonificacioTurisme(fPYTRA, amb, parSlot.QuotaEmpresa);
        Totals(798, parSlot.QuotaEmpresa, parSlot.QuotaTreballador);
    };
    if (fPluri3.isZero())
        calcula(tConjuntaLinia::Atur, 701, fAtur);
    if (fPluri2.isZero())
        calcula(tConjuntaLinia::Fons, 702, fFons);
    if (fPluri4.isZero())
        calcula(tConjuntaLinia::FP, 703, fFP);
}

// The joint contributions of lines 635 (708-710) and 636 (711-713): employer only.
void tCalculLiniaBase::CalculaConjuntesSenseIT(int parPrimerCodi)
{
    // The first code received is the unemployment one and the next two follow it: 708 leads to 709
    // and 710. Just the quotas and their totals are posted here, with no bonus.
    const auto calcula = [&](tConjuntaLinia parTipus, int parCodi, tQuotaConjuntaLinia& parSlot) {
        parSlot = QuotaConjunta(parTipus, parCodi, false, false);
        Totals(798, parSlot.QuotaEmpresa, Money());
    };
    if (fPluri3.isZero())
        calcula(tConjuntaLinia::Atur, parPrimerCodi, fAtur);
    if (fPluri2.isZero())
        calcula(tConjuntaLinia::Fons, parPrimerCodi + 1, fFons);
    if (fPluri4.isZero())
        calcula(tConjuntaLinia::FP, parPrimerCodi + 2, fFP);
}

// The main line is written for each "C" line, even with zero quotas or with a code that Calcula
// has no case for, so no base disappears from the result. The secondary lines follow only if they
// carry a quota. All share fBase as the calculation left it, which is zero after fixed amounts.
void tCalculLiniaBase::EscriuLinies()
{
    AfegeixLiniaPYLCS(fPYLBC, fPYLCS, fCodi, fBase, fTpcTreballador, fQuotaTreballador, fTpcEmpresa, fQuotaEmpresa);
    if (!fIMS.QuotaEmpresa.isZero())
        AfegeixLiniaPYLCS(fPYLBC, fPYLCS, fIMS.Codi, fBase, Money(), Money(), fIMS.TpcEmpresa, fIMS.QuotaEmpresa);
    for (const tQuotaConjuntaLinia* slot : {&fAtur, &fFons, &fFP})
        if (slot->TeQuota())
            AfegeixLiniaPYLCS(fPYLBC, fPYLCS, slot->Codi, fBase, slot->TpcTreballador, slot->QuotaTreballador,
                              slot->TpcEmpresa, slot->QuotaEmpresa);
    if (!fRecarrecEmpresa.isZero() || !fRecarrecTreballador.isZero())
        AfegeixLiniaPYLCS(fPYLBC, fPYLCS, 594, fBase, Money(2), fRecarrecTreballador, Money(6), fRecarrecEmpresa);
}

// For base lines that carry a joint code themselves. The quota goes into the main fields and not
// into fAtur, fFons or fFP, because EscriuLinies would otherwise write it twice.
void tCalculLiniaBase::CalculaLiniaConjunta(tConjuntaLinia parTipus, int parCodi, bool parAmbTreballador)
{
    // The rates are read here as well because the quota does not tell whether it came from a fixed
    // amount, which decides whether the base is cleared.
    const tTipusConjuntaLinia tipus = DonaTipusConjunta(parTipus);
    // Only the unemployment line 701 corrects its employer quota against the joint rate.
    const tQuotaConjuntaLinia quota = QuotaConjunta(parTipus, parCodi, parAmbTreballador, parCodi == 701);
    if (tipus.ImportFix)
        fBase = Money();
    fTpcEmpresa = quota.TpcEmpresa;
    fQuotaEmpresa = quota.QuotaEmpresa;
    fTpcTreballador = quota.TpcTreballador;
    fQuotaTreballador = quota.QuotaTreballador;
    Totals(798, fQuotaEmpresa, fQuotaTreballador);
}

void tCalculLiniaBase::Calcula()
{
    if (TextLinia(fPYLBC, "C_TIP_DATO"_camp) != QLatin1String("C"))
        return;
    LlegeixLinia();
    if (fFormacioOE) {
        const QString clau = ClauPeriodeTreballadorPY(fPYLBC);
        // The shared-out amounts build up over the lines of one worker and period. A new key
        // restarts them, and this must happen before any call to RepartProporcional for the line.
        if (clau != fProporcionals.IdPeriodeTreballador) {
            fProporcionals.InicialitzaSumatorisProporcionals(fPYLBC);
            fProporcionals.IdPeriodeTreballador = clau;
        }
    }
    EstatTram();

    switch (fCodi) {
    case 500:
        CalculaCodi500();
        break;
    case 501:
    case 502: {
        const char* empresa = fCodi == 501 ? "C_E_COT_HE" : "C_E_COT_HN";
        const char* treballador = fCodi == 501 ? "C_T_COT_HE" : "C_T_COT_HN";
        fTpcEmpresa = MonedaLinia(fPYCOT, empresa);
        fTpcTreballador = MonedaLinia(fPYCOT, treballador);
        fQuotaEmpresa = Pct(fTpcEmpresa);
        fQuotaTreballador = Pct(fTpcTreballador);
        fSumes.AcumulaCost(598, Money(), Money(), fQuotaEmpresa, Money(), fQuotaTreballador);
        fSumes.AcumulaCost(998, Money(), Money(), fQuotaEmpresa, Money(), fQuotaTreballador);
        break;
    }
    case 509:
    case 535:
    case 536:
        CalculaCodi509();
        break;
    case 563:
    case 663:
        // The value of this line is already an amount, not a base. A value of 50 is written as a
        // quota of 50 with no base, and lowers the total of its block (598 or 698) and the grand
        // total by 50 each.
        fQuotaEmpresa = fBase;
        fBase = Money();
        Totals(fCodi == 563 ? 598 : 698, -fQuotaEmpresa, Money());
        break;
    case 601:
        CalculaQuotesATEP(611);
        if (EsDarreraBaseATDelTram())
            CalculaAturFogasaFP(false);
        break;
    case 603:
        CalculaQuotesATEP(613);
        // With a 509 base earlier in the same bracket the joint contributions go out as
        // employer-only.
        if (EsDarreraBaseATDelTram())
            CalculaAturFogasaFP(!SenseBaseIncapacitatAlTram());
        if (fAturAgrari)
            fSumes.AcumulaReduccioAturAgrari(fPYTRA, AmbIncidenciesLinia(fIncidencies), fBase);
        break;
    case 635:
    case 636:
        CalculaQuotesATEP(fCodi == 635 ? 634 : 637);
        if (EsDarreraBaseATDelTram())
            CalculaConjuntesSenseIT(fCodi == 635 ? 708 : 711);
        break;
    case 611:
    case 613:
    case 634:
    case 637:
        CalculaQuotesIMS();
        break;
    case 701:
    case 705:
    case 708:
    case 711:
        CalculaLiniaConjunta(tConjuntaLinia::Atur, fCodi, fCodi != 705);
        break;
    case 702:
    case 706:
    case 709:
    case 712:
        CalculaLiniaConjunta(tConjuntaLinia::Fons, fCodi, fCodi != 706);
        break;
    case 703:
    case 707:
    case 710:
    case 713:
        CalculaLiniaConjunta(tConjuntaLinia::FP, fCodi, fCodi != 707);
        break;
    case 737:
        fQuotaEmpresa = fBase;
        if (fFormacio)
            fBase = Money();
        // The amount is gathered as a positive figure under 760, while the next call subtracts it
        // from 798 and from the grand total.
        fSumes.AcumulaCost(760, Money(), Money(), fQuotaEmpresa, Money(), Money());
        Totals(798, -fQuotaEmpresa, Money());
        break;
    case 763:
        fQuotaEmpresa = fBase;
        if (fFormacio)
            fBase = Money();
        Totals(798, -fQuotaEmpresa, Money());
        break;
    case 800:
        // The value counts as a cost in the grand total alone, with no block total, and the
        // written line keeps it both as base and as quota.
        fQuotaEmpresa = fBase;
        fSumes.AcumulaCost(998, Money(), Money(), fQuotaEmpresa, Money(), Money());
        break;
    default:
        break;
    }
    EscriuLinies();
}

}  // namespace

void CalculaLiniaBase(tM72DadesDeThread* parThread, tPYDataSet* parPYTRA, tPYDataSet* parPYTRA_V,
                      tPYSumatorisProporcionals& parProporcionals, tPYSumatorisCostosSalarials& parSumes,
                      tPYDadesPerBonificacions& parDades, tPYDataSet* parPYLCS, tPYDataSet* parPYLBC,
                      tPYDataSet* parPYCOT, tPYDataSet* parPYINT, tPYDataSet* parPYCON, tPYDataSet* parPYEMP)
{
    // Both rows are needed before the object exists, since its constructor already dereferences
    // the worker's dataset.
    if (!tPYCalcul::TeFilaActual(parPYLBC) || !tPYCalcul::TeFilaActual(parPYTRA))
        return;
    tCalculLiniaBase(parThread, parPYTRA, parPYTRA_V, parProporcionals, parSumes, parDades, parPYLCS, parPYLBC,
                     parPYCOT, parPYINT, parPYCON, parPYEMP)
        .Calcula();
}

// ---- Readings the settlement's units share

namespace costospy {

// Days of the month that fall between joining and leaving, both included: from 10 to 20 March it
// gives 11. A month outside 1 to 12 gives 0, which also avoids building an invalid date.
int DiesAltaMes(const tPYDataSet* parPYTRA, int parAny, int parMes)
{
    if (parMes < 1 || parMes > 12)
        return 0;
    return DiesSolapats(tPYCalcul::LlegeixData(parPYTRA, "T_F_ALTA"_camp),
                        tPYCalcul::LlegeixData(parPYTRA, "T_F_BAJA"_camp), QDate(parAny, parMes, 1),
                        QDate(parAny, parMes, DiesMesSou(parMes, parAny)));
}

int CompteDiesCalendari(tM72DadesDeThread* parThread, tPYDataSet* parPYINT, const tPYDataSet* parPYTRA,
                        const QDate& parInici, const QDate& parFi, const QString& parLletres)
{
    const std::optional<QString> dies = DiesCalendariTreballadorLinia(parPYINT, parPYTRA);
    // No calendar row, an invalid date and a reversed range all count as no days. A caller cannot
    // tell these cases from a calendar without such marks.
    if (!dies || !parInici.isValid() || !parFi.isValid() || parFi < parInici)
        return 0;
    return CompteDiesCodis(ExerciciLinia(parThread, parInici.year()), nullptr, &*dies, true, parFi, parInici,
                           parLletres);
}

// True for a gap of one or two cents in either direction: 100.00 against 99.98 passes. Equal
// amounts and a gap of 0.03 do not.
bool EsRestaDeCentims(const Money& parQuota, const Money& parResta)
{
    Money diferencia = parQuota - parResta;
    if (diferencia < Money())
        diferencia = -diferencia;
    return diferencia > Money() && diferencia < Money::fromString(u"0.03");
}

Money ImportPerDies(const Money& parImport, int parDivisor, int parDies)
{
    if (parDivisor == 0)
        return Money();
    // Rounds once, at the end. 100 over 30 days for 15 days gives 50.00; rounding the daily 3.33
    // first would give 49.95.
    return ArrodoneixCentims(Producte(Quocient(parImport, Money(parDivisor)), Money(parDies)));
}

}  // namespace costospy

// ---- The contribution settlement of a worker

namespace {

// The variation's lines of the earlier settlement: an earlier variation R without base lines
// in the period keeps its old computed lines, and each of them that lies inside a line of the
// variation V computed after it is taken off that line.
void DescomptaVariacioAnterior(tPYDataSet* parPYLCS, const tPYDataSet* parR, int parV)
{
    if (!parPYLCS || !parPYLCS->Active() || parPYLCS->IsEmpty())
        return;
    const tPosicioCachePY posicio(parPYLCS);
    // A second view of the same rows with a position of its own, so the lines of R can be read
    // while the main dataset stays on the line of V being changed.
    tPYDataSet cursor;
    cursor.CopiaEstructura(parPYLCS->Definicions());
    cursor.VinculaAmbPYDataSet(parPYLCS);
    const int treballadorR = EnterLinia(parR, "T_NUMERO"_camp);
    const int variacioR = EnterLinia(parR, "T_NUMVAR"_camp);
    const auto text = [](const tPYDataSet* parDataSet, const char* parCamp) {
        return parDataSet->FieldByName(parCamp).AsString().trimmed();
    };
    const auto enter = [](const tPYDataSet* parDataSet, const char* parCamp) {
        return int(parDataSet->FieldByName(parCamp).AsInteger());
    };
    for (parPYLCS->First(); tPYCalcul::TeFilaActual(parPYLCS); parPYLCS->Next()) {
        if (parPYLCS->FieldByName(QStringLiteral("L_NUMVAR")).IsNull() || enter(parPYLCS, "L_NUMVAR") != parV)
            continue;
        const QString periode = text(parPYLCS, "L_PERIODO");
        if (!tPYCalcul::PosicionaPYLCS_T(&cursor, QStringLiteral("C"), periode, enter(parPYLCS, "L_NUMEMP"),
                                         text(parPYLCS, "L_CCC_SS"), text(parPYLCS, "L_TIP_LIQ"),
                                         enter(parPYLCS, "L_ANO_COT"), enter(parPYLCS, "L_MES_COT"),
                                         text(parPYLCS, "L_REGIMEN"), text(parPYLCS, "L_NASS"), treballadorR,
                                         variacioR, true, -1, -1))
            continue;
        // The positioning finds the start of R's lines and this loop reads on while they belong to
        // the same worker, variation and period. It ends at the first foreign row, so it depends
        // on those lines being together.
        for (; tPYCalcul::TeFilaActual(&cursor); cursor.Next()) {
            if (text(&cursor, "L_ORIGEN") != QLatin1String("C") || enter(&cursor, "L_NUMTRA") != treballadorR
                || enter(&cursor, "L_NUMVAR") != variacioR || text(&cursor, "L_PERIODO") != periode)
                break;
            // Same code, settlement type, year and month, and days that lie fully inside the line
            // of V. An R line that sticks out by one day is not taken off.
            if (enter(&cursor, "L_CODIGO") != enter(parPYLCS, "L_CODIGO")
                || text(&cursor, "L_TIP_LIQ") != text(parPYLCS, "L_TIP_LIQ")
                || enter(&cursor, "L_ANO_COT") != enter(parPYLCS, "L_ANO_COT")
                || enter(&cursor, "L_MES_COT") != enter(parPYLCS, "L_MES_COT")
                || enter(&cursor, "L_DIA_INI") < enter(parPYLCS, "L_DIA_INI")
                || enter(&cursor, "L_DIA_FIN") > enter(parPYLCS, "L_DIA_FIN"))
                continue;
            parPYLCS->Edit();
            // The base and both quotas are reduced and the rates stay. If V covers days 1 to 31
            // with a base of 1000 and R covers 1 to 10 with 300, V is left with 700.
            for (const char* camp : {"L_BASE", "L_CUOTATRA", "L_CUOTAEMP"}) {
                tPYCamp& valor = parPYLCS->FieldByName(camp);
                valor.SetAsCurrency(valor.AsCurrency() - cursor.FieldByName(camp).AsCurrency());
            }
            parPYLCS->Post();
            // The first match ends the search, so at most one line of R is taken off each line of
            // V.
            break;
        }
    }
}

// Drops the variation's computed lines of the period.
void EsborraLiniesCalculadesVariacio(tPYDataSet* parPYLCS, int parTreballador, int parVariacio,
                                     const QString& parPeriode)
{
    parPYLCS->First();
    while (tPYCalcul::TeFilaActual(parPYLCS)) {
        // Lines with another origin than "C" are kept. The null tests stop an empty worker or
        // variation number from being read as a number and matching by accident.
        const bool esDeLaVariacio =
            TextLinia(parPYLCS, "L_ORIGEN"_camp) == QLatin1String("C") && !conceptespy::EsNul(parPYLCS, "L_NUMTRA"_camp)
            && EnterLinia(parPYLCS, "L_NUMTRA"_camp) == parTreballador && !conceptespy::EsNul(parPYLCS, "L_NUMVAR"_camp)
            && EnterLinia(parPYLCS, "L_NUMVAR"_camp) == parVariacio
            && TextLinia(parPYLCS, "L_PERIODO"_camp) == parPeriode.trimmed();
        // A deletion moves the following row into place, so the cursor advances only when nothing
        // was deleted; otherwise a row would be skipped.
        if (esDeLaVariacio)
            parPYLCS->Delete();
        else
            parPYLCS->Next();
        if (parPYLCS->Eof())
            break;
    }
}

}  // namespace

// Starts at the variation received and goes back through the earlier ones of the same worker. A
// variation with base lines in the period has its computed lines dropped and rebuilt, bracket by
// bracket; one without them is discounted from the last variation computed. Bonuses are corrected
// each time a worker group ends, once its lines are in the table.
void tPYCalcul::CalculaCostosSalarials(tM72DadesDeThread* parThread, tPeriode parPeriode, tPYDataSet* parPYTRA,
                                       tPYDataSet* parPYLCS, tPYDataSet* parPYLBC, tPYDataSet* parPYTRA_V,
                                       tPYDataSet* parPYCOT, tPYDataSet* parPYINT, tPYDataSet* parPYCON,
                                       tPYDataSet* parPYEMP)
{
    if (!TeFilaActual(parPYTRA) || !parPYLCS || !parPYLBC || !parPYTRA_V)
        return;
    const int treballador = LlegeixEnter(parPYTRA, "T_NUMERO"_camp);
    int variacioV = LlegeixEnter(parPYTRA, "T_NUMVAR"_camp);
    const QString codiPeriode = TexteCodiPeriodeSou(parPeriode);
    tPYSumatorisCostosSalarials sumes;
    tPYSumatorisProporcionals proporcionals;
    tPYDadesPerBonificacions dades;
    const tPosicioCachePY posicioBases(parPYLBC);
    const tPosicioCachePY posicioVariacions(parPYTRA_V);

    // Both corrections work on the lines already stored in parPYLCS, the percentages first and the
    // cap on the resulting bonuses after.
    const auto corregeixGrup = [&](tPYDataSet* parR) {
        dades.CorregeixSiCalBonificacioPerTPC(parThread, parPYCON, parPYLCS, parR);
        dades.CorregeixSiCalTopallBonificacions(parPYLCS);
    };

    // Puts the variations cache on the starting variation, from where the step back at the end of
    // the loop begins.
    PosicionaPYTRA_T(parPYTRA_V, variacioV);
    tPYDataSet* variacioR = parPYTRA;
    while (true) {
        // The row of the variation is kept through every routine that walks the variations.
        const QByteArray marcaR = variacioR == parPYTRA_V ? parPYTRA_V->GetBookmark() : QByteArray();
        // On the first pass the variation is read from parPYTRA, so there is no bookmark and this
        // does nothing. From the second pass on it returns the cursor to the variation in hand.
        const auto tornaAR = [&] {
            if (!marcaR.isEmpty())
                parPYTRA_V->GotoBookmark(marcaR);
        };
        const int numeroR = LlegeixEnter(variacioR, "T_NUMVAR"_camp);
        sumes.Clear();
        proporcionals.BuidaSumatorisProporcionals();
        // The starting variation is always computed, as its number equals variacioV. An earlier
        // one without base lines takes the discount branch and leaves variacioV alone, so the next
        // one is still compared with the last variation computed.
        if (numeroR != variacioV && !PosicionaPYLBC_T(parPYLBC, treballador, numeroR, parPeriode, true)) {
            DescomptaVariacioAnterior(parPYLCS, variacioR, variacioV);
        } else {
            // Old computed lines go before the new ones are added; otherwise repeating the
            // settlement would duplicate them.
            EsborraLiniesCalculadesVariacio(parPYLCS, treballador, numeroR, codiPeriode);
            variacioV = numeroR;
            parPYLBC->First();
            while (PosicionaPYLBC_T(parPYLBC, treballador, variacioV, parPeriode, false)) {
                const QByteArray linia = parPYLBC->GetBookmark();
                const tClauTramPY clau = ClauTramDeLiniaPYLBC(parPYLBC, codiPeriode);
                const QString clauTram = ConstrueixClauTramPY(clau);
                // A change of key means that the bracket is complete, so its sums are stored
                // before the new bracket starts adding. The last bracket has no line after it and
                // is stored below the loop.
                if (!sumes.IdGrupSuma.isEmpty() && sumes.IdGrupSuma != clauTram)
                    sumes.GravaSumesATaulaCostos(parPYLCS);
                sumes.IdGrupSuma = clauTram;
                const QString clauGrup = ConstrueixClauGrupTreballadorPY(clau);
                // A new group closes the previous one before its data are overwritten, because the
                // corrections still need them.
                if (clauGrup != dades.IdGrupTreballador) {
                    if (!dades.IdGrupTreballador.isEmpty())
                        corregeixGrup(variacioR);
                    dades.InicialitzaDadesPerBonificacions(parThread, variacioR, parPYTRA_V, parPYLBC, parPYEMP,
                                                           parPYCON, parPYINT, parPYCOT, clau.AnyCot, clau.MesCot);
                    tornaAR();
                    // The initialisation receives the base lines dataset too, so the cursor is put
                    // back on the saved line before anything else reads it.
                    parPYLBC->GotoBookmark(linia);
                    dades.OmpleDatesSubstitucioMaternitat_o_Risc(parThread, variacioR, parPYINT, clau.AnyCot,
                                                                 clau.MesCot);
                    dades.RevisaBonificacionsPerContracte(variacioR, clau.AnyCot, clau.MesCot);
                    // Set after the data are loaded, so that the lines that follow in the same
                    // group reuse them.
                    dades.IdGrupTreballador = clauGrup;
                }
                CalculaLiniaBase(parThread, variacioR, parPYTRA_V, proporcionals, sumes, dades, parPYLCS, parPYLBC,
                                 parPYCOT, parPYINT, parPYCON, parPYEMP);
                tornaAR();
                // The calculation may have moved the cursor. Advancing from the saved line makes
                // sure that none is skipped or done twice.
                parPYLBC->GotoBookmark(linia);
                parPYLBC->Next();
                if (parPYLBC->Eof())
                    break;
            }
            // Stores the last bracket. It has to come before the group corrections, which work on
            // the stored lines.
            if (!sumes.IdGrupSuma.isEmpty())
                sumes.GravaSumesATaulaCostos(parPYLCS);
            // The group's corrections run once: the next variation starts a group of its own.
            if (!dades.IdGrupTreballador.isEmpty()) {
                corregeixGrup(variacioR);
                dades.IdGrupTreballador.clear();
            }
        }
        // The earlier variation, until the start of the cache or another worker's row.
        tornaAR();
        parPYTRA_V->Prior();
        if (parPYTRA_V->Bof() || !TeFilaActual(parPYTRA_V) || LlegeixEnter(parPYTRA_V, "T_NUMERO"_camp) != treballador)
            break;
        // From the second pass on the variation is read straight from the cache cursor, which is
        // why its bookmark has to be kept.
        variacioR = parPYTRA_V;
    }
}

// ---- Contributed days and bases of a variation

int tPYCalcul::DiesCotitzacioMes(DbConnection& parConnexio, tPYDataSet* parPYTRA_V, const tPYDataSet* parPYCON,
                                 bool parMensual, int parAny, int parMes, const tPYDataSet* parPYSAL,
                                 tPYDataSet* parPYINT)
{
    if (!TeFilaActual(parPYTRA_V) || parMes < 1 || parMes > 12)
        return 0;
    const tFilaPYDataSet treballador(*parPYTRA_V);
    std::optional<tFilaPYDataSet> conveni;
    if (TeFilaActual(parPYCON))
        conveni.emplace(*parPYCON);
    // For this type the days come from the agreement and the payslip, not from the dates or the
    // calendar. If either row is missing the answer is 0.
    if (EsCotitzacioTipusR(treballador)) {
        if (!conveni || !TeFilaActual(parPYSAL))
            return 0;
        return DonaQuantitatCriteriC(*conveni, tFilaPYDataSet(*parPYSAL));
    }
    const int diesMes = DiesMesSou(parMes, parAny);
    int dies = costospy::DiesAltaMes(parPYTRA_V, parAny, parMes);
    bool reduit = false;
    if (parMensual
        && DonaTipusCalculRebut(treballador, conveni ? &*conveni : nullptr,
                                costossalarialspy::LectorEstatCriteri1CS(&parConnexio))
               != QLatin1String("D")) {
        // A full month counts as 30 days for monthly pay, whether it has 28 or 31. The flag
        // remembers that the count no longer follows the calendar.
        if (dies >= diesMes) {
            reduit = true;
            dies = 30;
        }
        const QDate alta = LlegeixData(parPYTRA_V, "T_F_ALTA"_camp);
        const QDate baixa = LlegeixData(parPYTRA_V, "T_F_BAJA"_camp);
        const QDate darrerDia(parAny, parMes, diesMes);
        if (dies < 30 && alta.isValid() && alta > QDate(parAny, parMes, 1) && !(baixa.isValid() && baixa < darrerDia)) {
            // The earlier rows the variation continues (each ended by a change of conditions).
            int anteriors = 0;
            {
                // The inner block ends this guard before the calendar is read, because that
                // reading takes the worker and the variation from the current row.
                const tPosicioCachePY posicio(parPYTRA_V);
                const int numero = LlegeixEnter(parPYTRA_V, "T_NUMERO"_camp);
                // Goes back over consecutive rows of the same worker and stops at the first one
                // that has no leaving date or ended for another cause than 1. A break in the chain
                // hides everything before it.
                for (parPYTRA_V->Prior(); !parPYTRA_V->Bof() && TeFilaActual(parPYTRA_V); parPYTRA_V->Prior()) {
                    if (LlegeixEnter(parPYTRA_V, "T_NUMERO"_camp) != numero
                        || !LlegeixData(parPYTRA_V, "T_F_BAJA"_camp).isValid()
                        || LlegeixEnter(parPYTRA_V, "T_CAUSABAJ"_camp) != 1)
                        break;
                    anteriors += costospy::DiesAltaMes(parPYTRA_V, parAny, parMes);
                }
            }
            // With a change on 16 March the earlier row has 15 days and this one 16, which makes
            // 31. This row gives up one day, so the two together contribute 30.
            if (dies + anteriors == 31) {
                reduit = true;
                dies -= 1;
            }
        }
    }
    // Days without pay ("H", "R") come off; the first one is already out of a 31-day month paid
    // as 30.
    const std::optional<QString> calendari = DiesCalendariTreballadorLinia(parPYINT, parPYTRA_V);
    if (calendari) {
        const QString mes = DonaCalendariMes(parMes, parAny, *calendari).toUpper();
        for (const QChar marca : mes) {
            if (marca != u'H' && marca != u'R')
                continue;
            // In a full 31-day month paid as 30, one marked day still leaves 30 and two leave 29.
            // The flag is spent on the first mark, and those after it take off one day each.
            if (!reduit)
                dies -= 1;
            reduit = false;
        }
    }
    // Marked days can outnumber the registered ones, since the whole month of the calendar is
    // read; the result stops at zero.
    return std::max(dies, 0);
}

namespace {

// What concept n (keyed "X") exceeds of the allowance for them: 20 % of group 13's minimum
// base for the registered days, used up by the "X" concepts in order.
Money DonaExcesConceptesX(tM72DadesDeThread* parThread, const tPYDataSet* parPYTRA_V, const tPYDataSet* parPYSAL,
                          const tPYDataSet* parPYCON, int parAny, int parMes, int parConcepte)
{
    int dies = costospy::DiesAltaMes(parPYTRA_V, parAny, parMes);
    if (parMes >= 1 && parMes <= 12 && dies == DiesMesSou(parMes, parAny))
        dies = 30;
    Money minima;
    if (parThread) {
        DbConnection* connexio = &parThread->ConnexioEmpresa();
        // An earlier year is read from the connection of the previous year when it is open, and
        // from the current one otherwise.
        if (parAny < parThread->Exercici().toInt() && parThread->ConnexioEmpresaAnterior().Connected())
            connexio = &parThread->ConnexioEmpresaAnterior();
        tM72ArrayOfVariant valors;
        DonaValorsSQLSimple(QStringLiteral("SELECT B_MINIMA FROM PYBAS WHERE B_GRUPCOT='13'"), connexio, valors);
        // Without a thread or without a row the minimum base stays at zero. The allowance is then
        // zero too, and the whole concept counts as excess.
        if (!valors.isEmpty())
            minima = Money::fromVariant(valors.first());
    }
    // A minimum base of 1200 over 30 days is 40 a day; for 30 days the allowance is 20 % of 1200,
    // that is 240. With 15 days it is 120.
    const Money franquicia = PercentatgeArrodonitPY(Producte(Quocient(minima, Money(30)), Money(dies)), Money(20));
    const auto esX = [&](int parN) { return conceptespy::TextNumerat<"C_CLACO">(parPYCON, parN).contains(u'X'); };
    Money total;
    for (int n = 1; n <= conceptespy::cNumConceptes; ++n)
        if (esX(n))
            total += conceptespy::ImportConcepte(parPYSAL, n);
    if (total < franquicia)
        return Money();
    Money resta = franquicia;
    // With an allowance of 240 and "X" concepts of 100 and 200, the first uses up 100 and has no
    // excess; the second finds 140 left and exceeds it by 60. The concepts must be walked from the
    // first one, because the rest depends on the earlier amounts.
    for (int n = 1; n <= parConcepte; ++n) {
        if (!esX(n))
            continue;
        const Money import = conceptespy::ImportConcepte(parPYSAL, n);
        if (n == parConcepte)
            return import > resta ? import - resta : Money();
        resta = import > resta ? Money() : resta - import;
    }
    return Money();
}

// The payslip's professional-contingency base: its "A" concepts, the leave days' bases and the
// prorated extra pays.
Money DonaBaseATNomina(tM72DadesDeThread* parThread, const tPYDataSet* parPYTRA_V, const tPYDataSet* parPYSAL,
                       const tPYDataSet* parPYCON, int parAny, int parMes, const Money& parBaseAT)
{
    if (!tPYCalcul::TeFilaActual(parPYSAL) || !tPYCalcul::TeFilaActual(parPYTRA_V))
        return parBaseAT;
    const tFilaPYDataSet treballador(*parPYTRA_V);
    // Training contracts, type E workers and payslips with no S_CANT1 keep the base received, as
    // does a missing payslip or variation row.
    const tFilaPYDataSet nomina(*parPYSAL);
    if (EsContracteFormacio(treballador, nomina) || EsCotitzacioTipusE(treballador)
        || conceptespy::EsNul(parPYSAL, "S_CANT1"_camp))
        return parBaseAT;
    const Money irpf = DonaPercentatgeIRPFNomina(treballador, nomina);
    Money base;
    for (int n = 1; n <= conceptespy::cNumConceptes; ++n) {
        const QString clau = conceptespy::TextNumerat<"C_CLACO">(parPYCON, n);
        if (!clau.contains(u'A'))
            continue;
        // A concept with both "A" and "X" adds just the part above the allowance, not its whole
        // amount.
        Money import = clau.contains(u'X') ? DonaExcesConceptesX(parThread, parPYTRA_V, parPYSAL, parPYCON, parAny,
                                                                 parMes, n)
                                           : conceptespy::ImportConcepte(parPYSAL, n);
        // Concepts marked "E" are raised by the tax percentage: 100 at 15 % counts as 115.00.
        if (conceptespy::TextNumerat<"C_CLARE">(parPYCON, n).contains(u'E'))
            import = ArrodoneixCentims(Producte(import, Money(1) + Quocient(irpf, Money(100))));
        base += import;
    }
    const auto producte = [&](const char* parDies, const char* parBase) {
        return Producte(MonedaLinia(parPYSAL, parDies), MonedaLinia(parPYSAL, parBase));
    };
    // Each leave adds its days times its daily base. The "MAT" leave takes S_DIASALTA as its days
    // when T_PORCJMAT is above zero, and its own day count otherwise.
    base += producte("S_P_ENFADI", "S_P_ENFAAT") + producte("S_P_ENF_DI", "S_P_ENF_AT")
            + producte("S_P_ACCADI", "S_P_ACCAAT") + producte("S_P_ACC_DI", "S_P_ACC_AT")
            + (MonedaLinia(parPYTRA_V, "T_PORCJMAT"_camp) > Money() ? producte("S_DIASALTA", "S_P_MAT_AT")
                                                                    : producte("S_P_MAT_DI", "S_P_MAT_AT"))
            + MonedaLinia(parPYSAL, "S_PROR_PEX"_camp);
    return base;
}

}  // namespace

// Adds to the two bases it receives instead of starting from zero, so the caller decides the
// initial amounts. The cached lines are summed first; for a month outside the working year the
// lines stored in the database are added on top.
void tPYCalcul::SumaBasesCotitzacio(tM72DadesDeThread* parThread, int parNumTRA, int parNumVAR, Money& parBaseAT,
                                    Money& parBaseCC, int parMes, int parAny, tPYDataSet* parPYLBC,
                                    const tPYDataSet* parPYSAL, const tPYDataSet* parPYCON, tPYDataSet* parPYTRA_V)
{
    Money horesExtra;
    if (parPYLBC && parPYLBC->Active() && !parPYLBC->IsEmpty()) {
        parPYLBC->First();
        if (!conceptespy::EsNul(parPYLBC, "C_NUMTRA"_camp)) {
            // The variation on the current row of the cache takes precedence over the number
            // passed in, which serves when there is no row.
            const int variacio = TeFilaActual(parPYTRA_V) ? LlegeixEnter(parPYTRA_V, "T_NUMVAR"_camp) : parNumVAR;
            for (; TeFilaActual(parPYLBC); parPYLBC->Next()) {
                if (LlegeixEnter(parPYLBC, "C_NUMTRA"_camp) != parNumTRA
                    || LlegeixEnter(parPYLBC, "C_NUMVAR"_camp) != variacio
                    || TextLinia(parPYLBC, "C_TIP_LIQ"_camp) == QLatin1String("L13")
                    || TextLinia(parPYLBC, "C_TIP_DATO"_camp) != QLatin1String("C")
                    || LlegeixEnter(parPYLBC, "C_MES_COT"_camp) != parMes
                    || LlegeixEnter(parPYLBC, "C_ANO_COT"_camp) != parAny)
                    continue;
                const int codi = LlegeixEnter(parPYLBC, "C_CODIGO"_camp);
                const Money valor = TexteAMonedaPunt(TextLinia(parPYLBC, "C_VALOR"_camp));
                if (EsCodiBaseCC(codi))
                    parBaseCC += valor;
                else if (EsCodiBaseAT(codi))
                    parBaseAT += valor;
                else if (codi == 501 || codi == 502)
                    horesExtra += valor;
            }
        }
        parPYLBC->First();
    }
    // With a common base of 1500, an accident base of 1600 and overtime of 200, the net 1400 falls
    // below the common base, so the accident base is rebuilt from the payslip before the overtime
    // is taken off. With a common base of 1300 the plain 1400 stands.
    if (horesExtra > Money() && parBaseCC > parBaseAT - horesExtra)
        parBaseAT = DonaBaseATNomina(parThread, parPYTRA_V, parPYSAL, parPYCON, parAny, parMes, parBaseAT) - horesExtra;
    else
        parBaseAT -= horesExtra;

    if (!parThread || parAny == parThread->Exercici().toInt())
        return;
    // A month of another year: its lines stored in the company database.
    tM72Opcions valors;
    // One query returns the three sums in a single row. C_VALOR is cast before adding, and the
    // filters match those of the loop above: "C" lines, no L13, same worker, variation, month and
    // year.
    DonaValorsSQLAOpcions(
        QStringLiteral("SELECT SUM(CASE WHEN C_CODIGO IN (500,509,535,536) THEN CAST(C_VALOR AS DECIMAL(11,4)) END) "
                       "AS SUMA_CC, "
                       "SUM(CASE WHEN C_CODIGO IN (601,603,611,613,634,635,636,637) THEN CAST(C_VALOR AS "
                       "DECIMAL(11,4)) END) AS SUMA_AT, "
                       "SUM(CASE WHEN C_CODIGO IN (501,502) THEN CAST(C_VALOR AS DECIMAL(11,4)) END) AS SUMA_HE "
                       "FROM PYLBC WHERE (C_NUMTRA=:pC_NUMTRA) AND (C_NUMVAR=:pC_NUMVAR) AND (C_ANO_COT=:pC_ANO_COT) "
                       "AND (C_MES_COT=:pC_MES_COT) AND (C_TIP_LIQ<>'L13') AND (C_TIP_DATO='C') "
                       "GROUP BY C_NUMTRA, C_NUMVAR"),
        DbParams({{QStringLiteral("pC_NUMTRA"), parNumTRA},
                  {QStringLiteral("pC_NUMVAR"), parNumVAR},
                  {QStringLiteral("pC_ANO_COT"), parAny},
                  {QStringLiteral("pC_MES_COT"), parMes}}),
        &parThread->ConnexioEmpresa(), valors, false);
    // SUM gives NULL when no line has one of the codes, and there is no row at all when nothing
    // matches. Both come back as no value and leave the base untouched.
    const auto suma = [&](const char* parNom) -> std::optional<Money> {
        const QVariant valor = valors.fBuscaValorOpcio(QLatin1String(parNom));
        if (!valor.isValid() || valor.isNull())
            return std::nullopt;
        return Money::fromVariant(valor);
    };
    if (const auto cc = suma("SUMA_CC"))
        parBaseCC += *cc;
    if (const auto at = suma("SUMA_AT"))
        parBaseAT += *at;
    if (const auto he = suma("SUMA_HE"))
        parBaseAT -= *he;
}
