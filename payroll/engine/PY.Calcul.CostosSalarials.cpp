// The contribution settlement's sums and their writers, the proportional split of a period's
// fixed amounts and the bonus data of a worker group (the unit's agrarian reduction is in
// PY.Calcul.CostosSalarials.Agrari.cpp).

#include "PY.Calcul.CostosSalarials.h"

#include "PayrollSettlementRows.h"

#include "M72.BD.h"
#include "M72.Defs.TaulaTemporal.h"
#include "PY.Calcul.Conceptes.h"
#include "PY.Calendaris.h"
#include "PY.Classificacio.h"
#include "PY.Contractes.h"
#include "PY.DataSet.h"
#include "PayrollEngineRows.h"
#include "PayrollLookups.h"
#include "PayrollRowValues.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>

namespace {

using conceptespy::Producte;
using conceptespy::Quocient;

}  // namespace

using namespace costossalarialspy;

// ---- Keys

QString FormataPeriodePY(const QString& parPeriode)
{
    // Parsing the code and writing it back gives two spellings that parse to the same period one
    // text. The padding to two characters lets it fill positions 1 and 2 of the keys below.
    return OmpleDreta(TexteCodiPeriodeSou(PeriodeSouDeCodi(parPeriode.trimmed())), 2);
}

namespace {

// The keys are made for every base line: each part is put in place in one text, as
// OmpleEsquerra or OmpleDreta would pad it or cut it to its width.
void AfegeixNumeroCS(QString& parClau, int parValor, int parAmplada)
{
    // An int needs at most 11 characters, sign included, so the buffer cannot overflow and
    // to_chars cannot fail. It writes no terminator, so the length is taken from the returned
    // pointer.
    char xifres[16];
    const auto fi = std::to_chars(std::begin(xifres), std::end(xifres), parValor).ptr;
    AfegeixOmplert(parClau, QLatin1StringView(xifres, fi - xifres), parAmplada, u' ', true);
}

// Writes the part of the key that names the worker group, with widths 1, 2, 3, 11, 3, 4, 2, 4, 12,
// 5 and 3, 50 characters in total. DescomposaClauTramPY cuts at these same positions, so a width
// changed here must be changed there and in cLlargadaClauTramCS too.
void AfegeixClauGrupCS(QString& parClau, const tClauTramPY& parTram)
{
    AfegeixOmplert(parClau, QStringView(parTram.Origen).trimmed(), 1, u' ', true);
    AfegeixOmplert(parClau, QStringView(parTram.Periode), 2, u' ', false);
    AfegeixNumeroCS(parClau, parTram.NumEmpresa, 3);
    AfegeixOmplert(parClau, QStringView(parTram.CCC).trimmed(), 11, u' ', false);
    AfegeixOmplert(parClau, QStringView(parTram.TipusLiquidacio).trimmed(), 3, u' ', false);
    AfegeixNumeroCS(parClau, parTram.AnyCot, 4);
    AfegeixNumeroCS(parClau, parTram.MesCot, 2);
    // Regime and NASS are filled with zeros on the left, the numbers with spaces: regime "111" and
    // regime "0111" both become "0111", while company 7 becomes two spaces and "7".
    AfegeixOmplert(parClau, QStringView(parTram.Regim).trimmed(), 4, u'0', true);
    AfegeixOmplert(parClau, QStringView(parTram.NASS).trimmed(), 12, u'0', true);
    AfegeixNumeroCS(parClau, parTram.NumTreballador, 5);
    AfegeixNumeroCS(parClau, parTram.NumVariacio, 3);
}

// The 50 characters of the group part plus two days of two characters each. It serves just to
// reserve the text once, so the appends need not make it grow.
constexpr int cLlargadaClauTramCS = 54;

}  // namespace

// Gives the bracket key without its days, so the brackets of one worker variation in one period
// share this text, and it is the exact beginning of what ConstrueixClauTramPY returns for them.
QString ConstrueixClauGrupTreballadorPY(const tClauTramPY& parClau)
{
    QString clau;
    clau.reserve(cLlargadaClauTramCS);
    AfegeixClauGrupCS(clau, parClau);
    return clau;
}

// Adds the first and last day to the group key. Two brackets of the same month, 1 to 10 and 11 to
// 30, differ just in the last four characters, " 110" against "1130".
QString ConstrueixClauTramPY(const tClauTramPY& parClau)
{
    QString clau;
    clau.reserve(cLlargadaClauTramCS);
    AfegeixClauGrupCS(clau, parClau);
    AfegeixNumeroCS(clau, parClau.DiaInici, 2);
    AfegeixNumeroCS(clau, parClau.DiaFi, 2);
    return clau;
}

// Cuts the key by position, so it needs the fixed widths of AfegeixClauGrupCS: the company starts
// at 3, the account at 6, the regime at 26, the worker at 42. The period keeps its two characters
// untrimmed and the regime keeps its leading zeros. On a 50-character group key the two days are
// read from empty text.
tClauTramPY DescomposaClauTramPY(const QString& parClau)
{
    tClauTramPY clau;
    clau.Origen = parClau.mid(0, 1).trimmed();
    clau.Periode = parClau.mid(1, 2);
    clau.NumEmpresa = EnterDeCS(parClau.mid(3, 3));
    clau.CCC = parClau.mid(6, 11).trimmed();
    clau.TipusLiquidacio = parClau.mid(17, 3).trimmed();
    clau.AnyCot = EnterDeCS(parClau.mid(20, 4));
    clau.MesCot = EnterDeCS(parClau.mid(24, 2));
    clau.Regim = parClau.mid(26, 4).trimmed();
    clau.NASS = parClau.mid(30, 12).trimmed();
    clau.NumTreballador = EnterDeCS(parClau.mid(42, 5));
    clau.NumVariacio = EnterDeCS(parClau.mid(47, 3));
    clau.DiaInici = EnterDeCS(parClau.mid(50, 2));
    clau.DiaFi = EnterDeCS(parClau.mid(52, 2));
    return clau;
}

// Builds the key parts from the current base line. A null parPeriode takes the period of the line,
// while an empty text that is not null counts as a given period, so callers must pass QString() to
// mean "the line's own".
tClauTramPY ClauTramDeLiniaPYLBC(const tPYDataSet* parPYLBC, const QString& parPeriode)
{
    tClauTramPY clau;
    clau.Origen = QStringLiteral("C");
    clau.Periode = FormataPeriodePY(parPeriode.isNull() ? TextCS(parPYLBC, "C_PERIODO"_camp) : parPeriode);
    clau.NumEmpresa = EnterCS(parPYLBC, "C_NUMEMP"_camp);
    clau.CCC = TextCS(parPYLBC, "C_CCC_SS"_camp).trimmed();
    clau.TipusLiquidacio = TextCS(parPYLBC, "C_TIP_LIQ"_camp).trimmed();
    clau.AnyCot = EnterCS(parPYLBC, "C_ANO_COT"_camp);
    clau.MesCot = EnterCS(parPYLBC, "C_MES_COT"_camp);
    // The regime is read as a number: "111" and "0111" are one regime.
    clau.Regim = QString::number(EnterDeCS(TextCS(parPYLBC, "C_REGIMEN"_camp)));
    clau.NASS = TextCS(parPYLBC, "C_NASS"_camp).trimmed();
    clau.NumTreballador = EnterCS(parPYLBC, "C_NUMTRA"_camp);
    clau.NumVariacio = EnterCS(parPYLBC, "C_NUMVAR"_camp);
    clau.DiaInici = EnterCS(parPYLBC, "C_DIA_INI"_camp);
    clau.DiaFi = EnterCS(parPYLBC, "C_DIA_FIN"_camp);
    return clau;
}

// Identifies the period of a worker variation without the days, so the lines of its different
// brackets give the same text. InicialitzaSumatorisProporcionals stores it and EsDarrerTramPeriode
// compares it whole with the key of the line then current.
QString ClauPeriodeTreballadorPY(const tPYDataSet* parPYLBC)
{
    return QStringLiteral("C") + FormataPeriodePY(TextCS(parPYLBC, "C_PERIODO"_camp))
           + NumeroCS(EnterCS(parPYLBC, "C_NUMEMP"_camp), 3)
           + OmpleDreta(TextCS(parPYLBC, "C_CCC_SS"_camp).trimmed(), 11) + TextCS(parPYLBC, "C_TIP_LIQ"_camp)
           + NumeroCS(EnterCS(parPYLBC, "C_ANO_COT"_camp), 4) + NumeroCS(EnterCS(parPYLBC, "C_MES_COT"_camp), 2)
           + OmpleEsquerra(TextCS(parPYLBC, "C_REGIMEN"_camp).trimmed(), 4, QStringLiteral("0"))
           + NassCS(TextCS(parPYLBC, "C_NASS"_camp)) + NumeroCS(EnterCS(parPYLBC, "C_NUMTRA"_camp), 5)
           + NumeroCS(EnterCS(parPYLBC, "C_NUMVAR"_camp), 3);
}

// This key has another layout than the bracket key: position 0 is skipped, there is no period, and
// the company name takes 30 characters from position 28. Passing one kind of key to the other
// reader would cut the fields at the wrong places.
tClauLiquidacioPY DescomposaClauLiquidacioPY(const QString& parClau)
{
    tClauLiquidacioPY clau;
    clau.NumEmpresa = EnterDeCS(parClau.mid(1, 3));
    clau.CCC = parClau.mid(4, 11).trimmed();
    clau.TipusLiquidacio = parClau.mid(15, 3).trimmed();
    clau.AnyCot = EnterDeCS(parClau.mid(18, 4));
    clau.MesCot = EnterDeCS(parClau.mid(22, 2));
    clau.Regim = parClau.mid(24, 4).trimmed();
    clau.NomEmpresa = parClau.mid(28, 30).trimmed();
    // The NASS starts at position 61, so a length of 62 means that at least its first character is
    // there. In a shorter key the worker fields keep their initial values.
    clau.TeTreballador = parClau.size() >= 62;
    if (clau.TeTreballador) {
        clau.NASS = parClau.mid(61, 12).trimmed();
        clau.NumTreballador = EnterDeCS(parClau.mid(73, 5));
        clau.NumVariacio = EnterDeCS(parClau.mid(78, 3));
        clau.NomTreballador = parClau.mid(81, 30).trimmed();
    }
    return clau;
}

// Appends and posts one quota line, taking its identity from the current row of parPYLBC and its
// figures from the arguments. The amounts are stored as they come, with no rounding or check here,
// and parPYLCS needs no current row beforehand.
void AfegeixLiniaPYLCS(const tPYDataSet* parPYLBC, tPYDataSet* parPYLCS, int parCodi, const Money& parBase,
                       const Money& parTpcTreballador, const Money& parQuotaTreballador, const Money& parTpcEmpresa,
                       const Money& parQuotaEmpresa)
{
    const auto camp
        = [parPYLCS](const tPYNomCamp& parNom) -> tPYCamp& { return parPYLCS->FieldByName(parNom); };
    parPYLCS->Append();
    camp("L_ORIGEN"_camp).SetAsString(QStringLiteral("C"));
    camp("L_PERIODO"_camp).SetAsString(TextCS(parPYLBC, "C_PERIODO"_camp));
    camp("L_NUMEMP"_camp).SetAsInteger(EnterCS(parPYLBC, "C_NUMEMP"_camp));
    camp("L_CCC_SS"_camp).SetAsString(TextCS(parPYLBC, "C_CCC_SS"_camp));
    camp("L_TIP_LIQ"_camp).SetAsString(TextCS(parPYLBC, "C_TIP_LIQ"_camp));
    camp("L_ANO_COT"_camp).SetAsInteger(EnterCS(parPYLBC, "C_ANO_COT"_camp));
    camp("L_MES_COT"_camp).SetAsInteger(EnterCS(parPYLBC, "C_MES_COT"_camp));
    camp("L_REGIMEN"_camp).SetAsString(TextCS(parPYLBC, "C_REGIMEN"_camp));
    // A base line with a null worker number belongs to the company, so its quota line gets null
    // worker fields as well. Copying through EnterCS would store a number in place of the null.
    if (conceptespy::EsNul(parPYLBC, "C_NUMTRA"_camp)) {
        camp("L_NASS"_camp).SetAsString(QString());
        camp("L_NUMTRA"_camp).Clear();
        camp("L_NUMVAR"_camp).Clear();
    } else {
        camp("L_NASS"_camp).SetAsString(NassCS(TextCS(parPYLBC, "C_NASS"_camp)));
        camp("L_NUMTRA"_camp).SetAsInteger(EnterCS(parPYLBC, "C_NUMTRA"_camp));
        camp("L_NUMVAR"_camp).SetAsInteger(EnterCS(parPYLBC, "C_NUMVAR"_camp));
    }
    camp("L_DIA_INI"_camp).SetAsInteger(EnterCS(parPYLBC, "C_DIA_INI"_camp));
    camp("L_DIA_FIN"_camp).SetAsInteger(EnterCS(parPYLBC, "C_DIA_FIN"_camp));
    camp("L_CODIGO"_camp).SetAsInteger(parCodi);
    camp("L_BASE"_camp).SetAsCurrency(parBase);
    camp("L_TPC_TRA"_camp).SetAsCurrency(parTpcTreballador);
    camp("L_CUOTATRA"_camp).SetAsCurrency(parQuotaTreballador);
    camp("L_TPC_EMP"_camp).SetAsCurrency(parTpcEmpresa);
    camp("L_CUOTAEMP"_camp).SetAsCurrency(parQuotaEmpresa);
    camp("L_ESTADO"_camp).SetAsString(QStringLiteral("B"));
    parPYLCS->Post();
}

// Gives the factor that turns a monthly amount into the amount of the calculation: 1 for a single
// month, or the months from MesosAlta when parMesCot is 0, which stands for the whole year.
int DonaMesosBonificacio(int parMesCot, tM72DadesDeThread* parThread, tPYDataSet* parPYTRA)
{
    return parMesCot != 0 ? 1 : tPYCalcul::MesosAlta(parThread, parPYTRA);
}

// ---- Sums of the quota lines

tPYSumatorisCostosSalarials::tPYSumatorisCostosSalarials(QObject* parOwner) : QObject(parOwner)
{
    // The marks of treated brackets start empty. The current bracket starts at a text that differs
    // from them, because with both empty the first joint contribution would look already counted
    // and its base would be lost.
    IdTramActual = QString(QChar(0xFF));
}

// Prepares the object for the next group. TipusSuma and IDClauPrimariaTaula are left as they are:
// the first is the mode of the whole run, the second must go on counting so that the rows written
// later get new ids. IdGrupSuma has to be set again before the next write.
void tPYSumatorisCostosSalarials::Clear()
{
    IdGrupSuma.clear();
    IdTramActual = QString(QChar(0xFF));
    IdTramTractatNormal.clear();
    IdTramTractatCotEmp.clear();
    IdTramTractatMatTP.clear();
    IdTramTractatEROTP.clear();
    SumesCostos.clear();
}

int tPYSumatorisCostosSalarials::PosicioCost(int parCodi) const
{
    for (int i = 0; i < SumesCostos.size(); ++i)
        if (SumesCostos[i].Codi == parCodi)
            return i;
    return -1;
}

// Returns a position, creating a zeroed entry for a code not seen yet. Entries stay in the order
// of their first posting, which decides the one that GravaSumesATemporalDetallLiquidacio writes.
// Adding an entry can move the list in memory, so a reference to an entry must not be kept across
// another call.
int tPYSumatorisCostosSalarials::DonaPosicioCost(int parCodi)
{
    const int posicio = PosicioCost(parCodi);
    if (posicio >= 0)
        return posicio;
    tPYCostSalarial cost;
    cost.Codi = parCodi;
    SumesCostos.push_back(cost);
    return int(SumesCostos.size()) - 1;
}

// Takes the bracket key from the current quota line. In settlement mode it must run before the
// costs of that line are posted, because AcumulaCost compares this key with its marks to decide
// whether a base was already counted.
void tPYSumatorisCostosSalarials::AssignaIdTram(const tPYDataSet* parPYLCS)
{
    tClauTramPY clau;
    clau.Origen = TextCS(parPYLCS, "L_ORIGEN"_camp);
    clau.Periode = FormataPeriodePY(TextCS(parPYLCS, "L_PERIODO"_camp));
    clau.NumEmpresa = EnterCS(parPYLCS, "L_NUMEMP"_camp);
    clau.CCC = TextCS(parPYLCS, "L_CCC_SS"_camp);
    clau.TipusLiquidacio = TextCS(parPYLCS, "L_TIP_LIQ"_camp);
    clau.AnyCot = EnterCS(parPYLCS, "L_ANO_COT"_camp);
    clau.MesCot = EnterCS(parPYLCS, "L_MES_COT"_camp);
    clau.Regim = TextCS(parPYLCS, "L_REGIMEN"_camp);
    clau.NASS = TextCS(parPYLCS, "L_NASS"_camp);
    clau.NumTreballador = EnterCS(parPYLCS, "L_NUMTRA"_camp);
    clau.NumVariacio = EnterCS(parPYLCS, "L_NUMVAR"_camp);
    clau.DiaInici = EnterCS(parPYLCS, "L_DIA_INI"_camp);
    clau.DiaFi = EnterCS(parPYLCS, "L_DIA_FIN"_camp);
    IdTramActual = ConstrueixClauTramPY(clau);
}

namespace {

// One side of an entry: the rate is taken by the first quota and lost at the first posting at
// another rate.
void AcumulaCostatCS(Money& parTpc, Money& parQuota, const Money& parTpcNou, const Money& parQuotaNova)
{
    // The test looks at the sum before this posting is added. With postings of 100.00 at 20, 50.00
    // at 20 and 30.00 at 15, the rate is 20 after the first two and zero after the third, while
    // the quota ends at 180.00. A sum that has gone back to zero takes a rate afresh.
    if (parQuota.isZero() && !parQuotaNova.isZero())
        parTpc = parTpcNou;
    // This runs after the rate has been taken, so a first quota cannot clear its own rate. A
    // posting at rate zero also clears a rate already held, even if its quota is zero.
    if (!parTpc.isZero() && parTpc != parTpcNou)
        parTpc = Money();
    // Added last, since the first test above depends on the old sum.
    parQuota += parQuotaNova;
}

bool EsCodiIgnoratLiquidacioCS(int parCodi)
{
    // These codes are dropped in settlement mode alone; with another TipusSuma they get an entry
    // like the rest.
    static const int ignorats[] = {300, 535, 536, 537, 588, 589, 595, 596, 634, 635, 636, 637, 735, 736, 737};
    return std::find(std::begin(ignorats), std::end(ignorats), parCodi) != std::end(ignorats);
}

}  // namespace

// Adds one posting to the entry of its code. Outside settlement mode the code is used unchanged
// and its base is added each time. In settlement mode the code may be ignored or replaced by its
// group, and the base may be held back, but the quotas of a grouped code are still added.
void tPYSumatorisCostosSalarials::AcumulaCost(int parCodi, const Money& parBase, const Money& parTpcEmp,
                                              const Money& parQuotaEmp, const Money& parTpcTre,
                                              const Money& parQuotaTre)
{
    int codi = parCodi;
    bool comptaBase = true;
    if (TipusSuma == tscLiquidacio) {
        if (EsCodiIgnoratLiquidacioCS(parCodi))
            return;
        // The joint contributions of a settlement go in one group each, their base taken once
        // per quota bracket.
        QString* marca = nullptr;
        // Three of the four ranges end in code 200 but keep a mark each, so a bracket with both
        // 705 and 708 adds the base of both, while 705 and 706 together add it once.
        if (parCodi >= 701 && parCodi <= 703) {
            codi = 700;
            marca = &IdTramTractatNormal;
        } else if (parCodi >= 705 && parCodi <= 707) {
            codi = 200;
            marca = &IdTramTractatCotEmp;
        } else if (parCodi >= 708 && parCodi <= 710) {
            codi = 200;
            marca = &IdTramTractatMatTP;
        } else if (parCodi >= 711 && parCodi <= 713) {
            codi = 200;
            marca = &IdTramTractatEROTP;
        }
        if (marca) {
            // If 701, 702 and 703 come from one bracket with base 1500.00, the first adds the base
            // and sets the mark, and the other two add just their quotas. A mark remembers a
            // single bracket, so the lines of a bracket must be posted together: after another
            // bracket has taken the mark, the base would count again.
            comptaBase = IdTramActual != *marca;
            if (comptaBase)
                *marca = IdTramActual;
        }
    }
    // The reference is used up before another entry can be created, which keeps it valid.
    tPYCostSalarial& cost = SumesCostos[DonaPosicioCost(codi)];
    if (comptaBase)
        cost.BaseCalcul += parBase;
    AcumulaCostatCS(cost.TpcEmpresa, cost.QuotaEmpresa, parTpcEmp, parQuotaEmp);
    AcumulaCostatCS(cost.TpcTreballador, cost.QuotaTreballador, parTpcTre, parQuotaTre);
}

// Posts the reduction as a positive amount under its own code and takes it off the totals 598 and
// 998. A reduction of 30.00 gives +30.00, -30.00 and -30.00. In settlement mode an ignored code,
// such as 535, loses its own entry but still lowers both totals.
void tPYSumatorisCostosSalarials::AcumulaReduccio(int parCodi, const Money& parQuotaEmpresa,
                                                  const Money& parQuotaTreballador)
{
    AcumulaCost(parCodi, Money(), Money(), parQuotaEmpresa, Money(), parQuotaTreballador);
    AcumulaCost(598, Money(), Money(), -parQuotaEmpresa, Money(), -parQuotaTreballador);
    AcumulaCost(998, Money(), Money(), -parQuotaEmpresa, Money(), -parQuotaTreballador);
}

// Works like AcumulaReduccio, with 798 in place of 598 as the partial total. The summary adds 760
// and 765 in the same column, so the choice between them shows in the entries by code and not in
// that column.
void tPYSumatorisCostosSalarials::AcumulaBonificacio(bool parProvaAgrari, const tPYDataSet* parPYTRA,
                                                     const Money& parQuotaEmpresa, const Money& parQuotaTreballador)
{
    // The order of the conditions matters: the row is dereferenced just after TeFilaActual has
    // accepted it, and not looked at when the caller did not ask for the agrarian test.
    const bool agrari
        = parProvaAgrari && tPYCalcul::TeFilaActual(parPYTRA) && EsCotitzacioTipusAoB(tFilaPYDataSet(*parPYTRA));
    AcumulaCost(agrari ? 765 : 760, Money(), Money(), parQuotaEmpresa, Money(), parQuotaTreballador);
    AcumulaCost(798, Money(), Money(), -parQuotaEmpresa, Money(), -parQuotaTreballador);
    AcumulaCost(998, Money(), Money(), -parQuotaEmpresa, Money(), -parQuotaTreballador);
}

// Writes one row per entry, updating the row if it is already there, and then empties the sums.
// IdGrupSuma must be a key in the layout of DescomposaClauTramPY, as the identity of the rows
// comes from it and not from the lines that were added.
void tPYSumatorisCostosSalarials::GravaSumesATaulaCostos(tPYDataSet* parPYLCS_T)
{
    if (!SumesCostos.isEmpty()) {
        const tClauTramPY clau = DescomposaClauTramPY(IdGrupSuma);
        // Worker number 0 means a sum at company level: its rows carry an empty NASS and null
        // worker and variation, as the company lines of AfegeixLiniaPYLCS do.
        const bool ambTreballador = clau.NumTreballador != 0;
        const QString nass = ambTreballador ? NassCS(clau.NASS) : QString();
        // The key holds this period padded to two characters; the row must store it as the single
        // letter.
        const QString periode = clau.Periode.trimmed() == QLatin1String("A") ? QStringLiteral("A") : clau.Periode;
        const auto camp
            = [parPYLCS_T](const tPYNomCamp& parNom) -> tPYCamp& { return parPYLCS_T->FieldByName(parNom); };
        for (const tPYCostSalarial& cost : SumesCostos) {
            // The search uses the first day and the code but not the last day, and a row found
            // keeps its own L_DIA_FIN and L_ESTADO, since just the five amounts below are written
            // to it.
            if (tPYCalcul::PosicionaPYLCS_T(parPYLCS_T, clau.Origen, clau.Periode, clau.NumEmpresa, clau.CCC,
                                            clau.TipusLiquidacio, clau.AnyCot, clau.MesCot, clau.Regim, nass,
                                            clau.NumTreballador, clau.NumVariacio, true, clau.DiaInici, cost.Codi)) {
                parPYLCS_T->Edit();
            } else {
                parPYLCS_T->Append();
                camp("L_ORIGEN"_camp).SetAsString(clau.Origen);
                camp("L_PERIODO"_camp).SetAsString(periode);
                camp("L_NUMEMP"_camp).SetAsInteger(clau.NumEmpresa);
                camp("L_CCC_SS"_camp).SetAsString(clau.CCC);
                camp("L_TIP_LIQ"_camp).SetAsString(clau.TipusLiquidacio);
                camp("L_ANO_COT"_camp).SetAsInteger(clau.AnyCot);
                camp("L_MES_COT"_camp).SetAsInteger(clau.MesCot);
                camp("L_REGIMEN"_camp).SetAsString(clau.Regim);
                camp("L_NASS"_camp).SetAsString(nass);
                if (ambTreballador) {
                    camp("L_NUMTRA"_camp).SetAsInteger(clau.NumTreballador);
                    camp("L_NUMVAR"_camp).SetAsInteger(clau.NumVariacio);
                } else {
                    camp("L_NUMTRA"_camp).Clear();
                    camp("L_NUMVAR"_camp).Clear();
                }
                camp("L_DIA_INI"_camp).SetAsInteger(clau.DiaInici);
                camp("L_DIA_FIN"_camp).SetAsInteger(clau.DiaFi);
                camp("L_CODIGO"_camp).SetAsInteger(cost.Codi);
                camp("L_ESTADO"_camp).SetAsString(QStringLiteral("B"));
            }
            // The amounts replace those of a row that was found, they are not added to them.
            // Writing the same sums twice therefore leaves the same figures.
            camp("L_BASE"_camp).SetAsCurrency(cost.BaseCalcul);
            camp("L_TPC_TRA"_camp).SetAsCurrency(cost.TpcTreballador);
            camp("L_TPC_EMP"_camp).SetAsCurrency(cost.TpcEmpresa);
            camp("L_CUOTATRA"_camp).SetAsCurrency(cost.QuotaTreballador);
            camp("L_CUOTAEMP"_camp).SetAsCurrency(cost.QuotaEmpresa);
            parPYLCS_T->Post();
        }
    }
    // Also runs when there was nothing to write, so the marks and the key of this group cannot
    // reach the next one.
    Clear();
}

namespace {

// Fills the identity fields of a row already opened by the caller, who also posts it. Without a
// worker in the key, the worker fields get the initial values of tClauLiquidacioPY.
void EscriuIdentitatLiquidacioCS(tM72TaulaMemoria& parTaula, int parID, const tClauLiquidacioPY& parClau)
{
    parTaula.SetFieldValue(QStringLiteral("ID"), parID);
    parTaula.SetFieldValue(QStringLiteral("T_NUMEMP"), parClau.NumEmpresa);
    parTaula.SetFieldValue(QStringLiteral("T_NOMEMP"), parClau.NomEmpresa);
    parTaula.SetFieldValue(QStringLiteral("T_REGIMEN"), parClau.Regim);
    parTaula.SetFieldValue(QStringLiteral("T_CCCEMP"), parClau.CCC);
    parTaula.SetFieldValue(QStringLiteral("T_TIPLIQ"), parClau.TipusLiquidacio);
    parTaula.SetFieldValue(QStringLiteral("T_ANO_COT"), parClau.AnyCot);
    parTaula.SetFieldValue(QStringLiteral("T_MES_COT"), parClau.MesCot);
    parTaula.SetFieldValue(QStringLiteral("T_NASS"), parClau.NASS);
    parTaula.SetFieldValue(QStringLiteral("T_TRAB"), parClau.NumTreballador);
    parTaula.SetFieldValue(QStringLiteral("T_NUMVAR"), parClau.NumVariacio);
    parTaula.SetFieldValue(QStringLiteral("T_NOMTRA"), parClau.NomTreballador);
}

}  // namespace

// Writes a single row with the entry posted first; further entries are dropped by the Clear at the
// end. A group without sums gives no row and uses up no id. IdGrupSuma must have the settlement
// layout here, not the bracket layout.
void tPYSumatorisCostosSalarials::GravaSumesATemporalDetallLiquidacio(tM72TaulaMemoria& parTaulaPIPE,
                                                                      const tM72ArrayOfVariant& parMatriuValors)
{
    if (!SumesCostos.isEmpty()) {
        const tPYCostSalarial& primer = SumesCostos.first();
        parTaulaPIPE.Append();
        EscriuIdentitatLiquidacioCS(parTaulaPIPE, IDClauPrimariaTaula, DescomposaClauLiquidacioPY(IdGrupSuma));
        parTaulaPIPE.SetFieldValue(QStringLiteral("T_CODIGO"), primer.Codi);
        parTaulaPIPE.SetFieldValue(QStringLiteral("T_BASE"), primer.BaseCalcul.toVariant());
        // The detail shows employer and worker together: rates of 20 and 5 give 25. A side whose
        // rate was lost in AcumulaCostatCS adds zero, though its quota is still in the amount.
        parTaulaPIPE.SetFieldValue(QStringLiteral("T_PORCEN"), (primer.TpcEmpresa + primer.TpcTreballador).toVariant());
        parTaulaPIPE.SetFieldValue(QStringLiteral("T_IMPORTE"),
                                   (primer.QuotaEmpresa + primer.QuotaTreballador).toVariant());
        // Goes before Post, so that the caller's values enter the same row.
        AssignaValorsACamps(parTaulaPIPE, parMatriuValors);
        parTaulaPIPE.Post();
        ++IDClauPrimariaTaula;
    }
    Clear();
}

// Spreads the entries over the columns of one summary row. Unlike the detail, it writes a row of
// zeros when there are no sums, so a group without costs still appears and takes an id.
void tPYSumatorisCostosSalarials::GravaSumesATemporalResumLiquidacio(tM72TaulaMemoria& parTaulaPIPE,
                                                                     const tM72ArrayOfVariant& parMatriuValors)
{
    Money baseCC, liquidacioCC, baseAT, liquidacioAT, bonificacions, altres, total;
    for (const tPYCostSalarial& cost : SumesCostos) {
        const Money quotes = cost.QuotaEmpresa + cost.QuotaTreballador;
        // Codes missing from the cases reach no column, among them the joint groups 200 and 700.
        // The total is what was posted under 998, not a sum of the other columns.
        switch (cost.Codi) {
            case 500:
            case 509:
                baseCC += cost.BaseCalcul;
                break;
            case 598:
                liquidacioCC += quotes;
                break;
            case 601:
            case 603:
                baseAT += cost.BaseCalcul;
                break;
            case 698:
                liquidacioAT += quotes;
                break;
            case 563:
            case 571:
            case 580:
            case 586:
            case 663:
            case 760:
            case 763:
            case 764:
            case 765:
                // Bonuses arrive here with a positive sign and their counterpart in 798 and 998
                // with a negative one. A bonus of 30.00 posted by AcumulaBonificacio shows as
                // 30.00 in T_BONI_RED and lowers T_LIQU_OTR and T_TOTAL by 30.00.
                bonificacions += quotes;
                break;
            case 798:
                altres += quotes;
                break;
            case 998:
                total += quotes;
                break;
            default:
                break;
        }
    }
    parTaulaPIPE.Append();
    EscriuIdentitatLiquidacioCS(parTaulaPIPE, IDClauPrimariaTaula, DescomposaClauLiquidacioPY(IdGrupSuma));
    parTaulaPIPE.SetFieldValue(QStringLiteral("T_BASE_CC"), baseCC.toVariant());
    parTaulaPIPE.SetFieldValue(QStringLiteral("T_LIQU_CC"), liquidacioCC.toVariant());
    parTaulaPIPE.SetFieldValue(QStringLiteral("T_BASE_AT"), baseAT.toVariant());
    parTaulaPIPE.SetFieldValue(QStringLiteral("T_LIQU_AT"), liquidacioAT.toVariant());
    parTaulaPIPE.SetFieldValue(QStringLiteral("T_BONI_RED"), bonificacions.toVariant());
    parTaulaPIPE.SetFieldValue(QStringLiteral("T_LIQU_OTR"), altres.toVariant());
    parTaulaPIPE.SetFieldValue(QStringLiteral("T_TOTAL"), total.toVariant());
    AssignaValorsACamps(parTaulaPIPE, parMatriuValors);
    parTaulaPIPE.Post();
    ++IDClauPrimariaTaula;
    Clear();
}

// ---- Proportional split

tPYSumatorisProporcionals::tPYSumatorisProporcionals(QObject* parOwner) : QObject(parOwner) {}

// Forgets the counted period and what has been shared out of it. The value -1 means that no last
// bracket is known, which makes EsDarrerTramPeriode answer false.
void tPYSumatorisProporcionals::BuidaSumatorisProporcionals()
{
    IdPeriodeTreballador.clear();
    NumTramsPeriode = 0;
    TotalDiesPeriode = 0;
    SumesProporcionalsPeriode.clear();
    fPYLBCComptat = nullptr;
    fClauPeriodeComptat.clear();
    fPrimerDiaDarrerTram = -1;
}

// Looks at the row where the counted data set stands now, so the caller must keep it on the line
// being settled, and the data set must live as long as this object uses it. The key is compared
// too, because another worker may have a bracket starting on the same day.
bool tPYSumatorisProporcionals::EsDarrerTramPeriode() const
{
    return fPYLBCComptat && tPYCalcul::TeFilaActual(fPYLBCComptat) && fPrimerDiaDarrerTram >= 0
           && EnterCS(fPYLBCComptat, "C_DIA_INI"_camp) == fPrimerDiaDarrerTram
           && ClauPeriodeTreballadorPY(fPYLBCComptat) == fClauPeriodeComptat;
}

// Counts the brackets and days of the period of the current base line, which RepartProporcional
// needs before its first share. Without a current row the counts stay at zero, and then the first
// share of a code takes the whole amount.
void tPYSumatorisProporcionals::InicialitzaSumatorisProporcionals(tPYDataSet* parPYLBC_T)
{
    BuidaSumatorisProporcionals();
    if (!tPYCalcul::TeFilaActual(parPYLBC_T))
        return;
    // Comparing these fields avoids building a text key for every line that is scanned.
    struct tClauPeriode {
        QString Periode;
        int Empresa;
        QString CCC, TipusLiquidacio;
        int Any, Mes;
        QString NASS;
        int Treballador, Variacio;
        bool operator==(const tClauPeriode&) const = default;
    };
    const auto clauLinia = [parPYLBC_T] {
        return tClauPeriode {TextCS(parPYLBC_T, "C_PERIODO"_camp),      EnterCS(parPYLBC_T, "C_NUMEMP"_camp),
                             TextCS(parPYLBC_T, "C_CCC_SS"_camp),       TextCS(parPYLBC_T, "C_TIP_LIQ"_camp),
                             EnterCS(parPYLBC_T, "C_ANO_COT"_camp),     EnterCS(parPYLBC_T, "C_MES_COT"_camp),
                             NassCS(TextCS(parPYLBC_T, "C_NASS"_camp)), EnterCS(parPYLBC_T, "C_NUMTRA"_camp),
                             EnterCS(parPYLBC_T, "C_NUMVAR"_camp)};
    };
    // Taken before the cursor moves, as both keys must describe the line the caller stood on.
    const tClauPeriode clau = clauLinia();
    fClauPeriodeComptat = ClauPeriodeTreballadorPY(parPYLBC_T);
    const tPosicioCachePY posicio(parPYLBC_T);
    parPYLBC_T->First();
    tPYCalcul::PosicionaPYLBC_T(parPYLBC_T, clau.Treballador, clau.Variacio, PeriodeSouDeCodi(clau.Periode.trimmed()),
                                false);
    int darrerPrimerDia = -1;
    // The scan runs to the end of the data set and skips lines of another key, so it does not need
    // the lines of the period to be contiguous, just the lines of a bracket to follow each other
    // among them.
    for (; tPYCalcul::TeFilaActual(parPYLBC_T); parPYLBC_T->Next()) {
        if (!(clauLinia() == clau))
            continue;
        // The lines of one bracket follow each other with the same first day.
        const int primerDia = EnterCS(parPYLBC_T, "C_DIA_INI"_camp);
        // Counts a bracket once however many base lines it has. Brackets 1 to 10 and 11 to 30 with
        // three lines each give 2 brackets, 10 + 20 = 30 days and 11 as the last first day.
        if (primerDia == darrerPrimerDia)
            continue;
        darrerPrimerDia = primerDia;
        TotalDiesPeriode += EnterCS(parPYLBC_T, "C_DIA_FIN"_camp) - primerDia + 1;
        ++NumTramsPeriode;
    }
    fPYLBCComptat = parPYLBC_T;
    // Stays at -1 if no line matched.
    fPrimerDiaDarrerTram = darrerPrimerDia;
}

int tPYSumatorisProporcionals::PosicioSumaProporcional(int parCodi) const
{
    for (int i = 0; i < SumesProporcionalsPeriode.size(); ++i)
        if (SumesProporcionalsPeriode[i].Codi == parCodi)
            return i;
    return -1;
}

// Counts one more bracket for the code and returns the position of its sum, starting at 1 when the
// code is new. It changes the count, so it must be called once per bracket and code;
// PosicioSumaProporcional is the one that just looks.
int tPYSumatorisProporcionals::ComptaTramSumaProporcional(int parCodi)
{
    const int posicio = PosicioSumaProporcional(parCodi);
    if (posicio >= 0) {
        ++SumesProporcionalsPeriode[posicio].NumTramEnProces;
        return posicio;
    }
    tPYSumaProporcional suma;
    suma.Codi = parCodi;
    suma.NumTramEnProces = 1;
    SumesProporcionalsPeriode.push_back(suma);
    return int(SumesProporcionalsPeriode.size()) - 1;
}

// Gives this bracket its part of a fixed amount of the period, by days, and leaves the cents of
// rounding to the last one. An amount of 10.00 over three brackets of 10 days gives 3.33, 3.33 and
// 10.00 - 6.66 = 3.34. The totals passed must be the same in each bracket for the parts to add up.
void tPYSumatorisProporcionals::RepartProporcional(int parCodi, int parDies, const Money& parTotalEmpresa,
                                                   const Money& parTotalTreballador, Money& parQuotaEmpresa,
                                                   Money& parQuotaTreballador)
{
    tPYSumaProporcional& suma = SumesProporcionalsPeriode[ComptaTramSumaProporcional(parCodi)];
    // Two tests find the last bracket. The count fails when a code was not posted in an earlier
    // bracket: with three brackets and the code in the first and third, the third is just its
    // second call, and EsDarrerTramPeriode is what gives it the remainder.
    if (suma.NumTramEnProces < NumTramsPeriode && !EsDarrerTramPeriode()) {
        if (TotalDiesPeriode == 0) {
            // Brackets without days share nothing out; the last one takes the whole amount.
            parQuotaEmpresa = Money();
            parQuotaTreballador = Money();
        } else {
            const Money dies(parDies);
            const Money total(TotalDiesPeriode);
            // The employer side divides first and the worker side multiplies first. Changing
            // either order can move the point where decimals are lost, and with it a cent of the
            // result.
            parQuotaEmpresa = ArrodoneixCentims(Producte(Quocient(parTotalEmpresa, total), dies));
            parQuotaTreballador = ArrodoneixCentims(Quocient(Producte(dies, parTotalTreballador), total));
        }
    } else {
        // The remainder does not depend on parDies. Once it has been given, a further call with
        // the same totals gives zero, so the period cannot receive more than its amount.
        parQuotaEmpresa = parTotalEmpresa - suma.QuotaAcumuladaEmpresa;
        parQuotaTreballador = parTotalTreballador - suma.QuotaAcumuladaTreballador;
    }
    // Must add the rounded parts, those the caller receives, or the remainder would not complete
    // the total to the cent.
    suma.QuotaAcumuladaEmpresa += parQuotaEmpresa;
    suma.QuotaAcumuladaTreballador += parQuotaTreballador;
}

// ---- Bonus data of a worker group

namespace {

// Decides whether the worker's row gives a right to the reduced rate at the reference date. A
// working-time percentage of zero counts as not set and passes; otherwise it must be at least 50.
bool EsTarifaReduidaAplicableCS(const tArgumentsBonificacionsCS& parArg, const QDate& parReferencia,
                                int parMesReferencia)
{
    const tFilaPYDataSet treballador(*parArg.PYTRA);
    const Money jornada = MonedaCS(parArg.PYTRA, "T_PORCJORN"_camp);
    const int colectiu = EnterCS(parArg.PYTRA, "T_BRD_COLE"_camp);
    const QDate baixa = DataCS(parArg.PYTRA, "T_F_BAJA"_camp);
    const QDate alta = DataCS(parArg.PYTRA, "T_F_ALTA"_camp);
    // The right lasts T_BRD_ANYS years from the start date: with a start on 10 April 2015 and 2
    // years, the limit is 10 April 2017, so a reference of 1 April 2017 passes and 1 May 2017 does
    // not. For a whole year the month given is January, so 2015 is rejected by the March 2015
    // limit and 2016 is accepted.
    return DonaGrupCotitzacio(treballador) != 0 && !EsCotitzacioTipusE(treballador)
           && !EsContracteFormacioTreballador(treballador) && (jornada.isZero() || !(jornada < Money(50)))
           && colectiu >= 3266 && colectiu <= 3269
           && !(QDate(parReferencia.year(), parMesReferencia, 1) < QDate(2015, 3, 1))
           && (!baixa.isValid() || !(baixa < parReferencia))
           && !(alta.addMonths(12 * EnterCS(parArg.PYTRA, "T_BRD_ANYS"_camp)) < parReferencia);
}

// Both ends of an interval belong to it, and an empty list contains nothing.
bool EnIntervalsCS(int parValor, std::initializer_list<std::pair<int, int>> parIntervals)
{
    return std::any_of(parIntervals.begin(), parIntervals.end(), [&](const auto& parInterval) {
        return parValor >= parInterval.first && parValor <= parInterval.second;
    });
}

// Checks in turn the contribution type, the date, the account and the activity. January and
// February 2004 are excluded, so monthly calculations start to qualify in March 2004.
bool EsBonificableCeutaMelillaCS(const tArgumentsBonificacionsCS& parArg)
{
    const tFilaPYDataSet treballador(*parArg.PYTRA);
    const tFilaPYDataSet empresa(*parArg.PYEMP);
    if (EsCotitzacioTipusAoB(treballador) || EsCotitzacioTipusR(treballador) || parArg.AnyCot < 2004
        || (parArg.AnyCot == 2004 && (parArg.MesCot == 1 || parArg.MesCot == 2)))
        return false;
    // The account is the company's one for the worker's T_CO_COTIZ, so workers of one company can
    // get different answers.
    const QString ccc = DonaCCCEmpresa(empresa, TextCS(parArg.PYTRA, "T_CO_COTIZ"_camp).trimmed());
    if (!ccc.startsWith(QLatin1String("51")) && !ccc.startsWith(QLatin1String("52")))
        return false;
    // The activity comes from another field from 2009 on, each with its own intervals, so the two
    // lists cannot be merged. The value is compared as a number: in the first list 82 and 85
    // qualify, 83 and 84 do not.
    if (parArg.AnyCot >= 2009) {
        const int cnae = TexteAEnter(TextCS(parArg.PYEMP, "E_E_CNAE"_camp));
        return EnIntervalsCS(cnae, {{1, 3},
                                    {10, 33},
                                    {38, 39},
                                    {41, 43},
                                    {45, 47},
                                    {49, 50},
                                    {52, 53},
                                    {55, 66},
                                    {68, 75},
                                    {77, 82},
                                    {85, 88},
                                    {90, 97}});
    }
    return EnIntervalsCS(TexteAEnter(TextCS(parArg.PYEMP, "E_CL_ACTIV"_camp)),
                         {{15, 37}, {50, 55}, {63, 63}, {74, 74}});
}

bool EsBonificableTurismeComercHostaleriaCS(const tArgumentsBonificacionsCS& parArg)
{
    const int mes = parArg.MesCot;
    // Until 2015 the months are March and November, and February joins them from 2016. In a
    // whole-year calculation the month is 0, which matches none, so the answer is false.
    const bool mesBonificat = parArg.AnyCot < 2016 ? (mes == 3 || mes == 11) : (mes == 2 || mes == 3 || mes == 11);
    // No activity division is excluded until its list is given.
    return mesBonificat && EsFixDiscontinuBonificable(tFilaPYDataSet(*parArg.PYTRA), tFilaPYDataSet(*parArg.PYEMP), {});
}

// Counts the days between start and end that fall in the month, less the marked ones. Starting on
// the 11th of a 30-day month gives 30 - 11 + 1 = 20 days, and 3 marked days leave 17. It needs a
// real month, which its caller ensures.
int DonaDiesBonificablesFormacioCS(const tArgumentsBonificacionsCS& parArg)
{
    const QDate alta = DataCS(parArg.PYTRA, "T_F_ALTA"_camp);
    const QDate baixa = DataCS(parArg.PYTRA, "T_F_BAJA"_camp);
    // Dates outside the month do not shorten it: an end date in a later month counts up to the
    // last day.
    const auto esDelMes = [&](const QDate& parData) {
        return parData.isValid() && parData.year() == parArg.AnyCot && parData.month() == parArg.MesCot;
    };
    const int primer = esDelMes(alta) ? alta.day() : 1;
    const int darrer = esDelMes(baixa) ? baixa.day() : DiesMesSou(parArg.MesCot, parArg.AnyCot);
    return darrer - primer + 1
           - DiesMarcatsCS(parArg.Calendari(), parArg.PrimerDiaMes(), parArg.DarrerDiaMes(),
                           cCodisIncidenciaCS + QStringLiteral("S"));
}

// The amounts of the worker variation's common-contingency base lines of the month's period.
Money SumaBasesCCPeriodeCS(const tArgumentsBonificacionsCS& parArg)
{
    // Without an open data set the sum is zero, which also brings the reduced-rate bonus that it
    // limits down to zero at most.
    tPYDataSet* bases = parArg.PYLBC_V;
    if (!bases || !bases->Active())
        return {};
    // The two guards are destroyed in reverse order, so the one for the filter ends before the one
    // for the position.
    const tPosicioCachePY posicio(bases);
    const tSenseFiltreCS senseFiltre(bases);
    const tPeriode periode = PeriodeSouDeCodi(QString::number(parArg.MesCot));
    const QString codiPeriode = TexteCodiPeriodeSou(periode);
    // The worker and variation are kept in variables before First moves the cursor, so the loop
    // compares with fixed values.
    const int treballador = parArg.Treballador();
    const int variacio = parArg.Variacio();
    Money suma;
    // From the first line of the variation's period, whatever line the cache stands on.
    bases->First();
    if (!tPYCalcul::PosicionaPYLBC_T(bases, treballador, variacio, periode, true))
        return suma;
    // Stops at the first line of another worker, variation or period, so it relies on the lines of
    // the period being contiguous. Lines of the period that are not a common-contingency base are
    // passed over without ending the loop.
    for (; tPYCalcul::TeFilaActual(bases) && EnterCS(bases, "C_NUMTRA"_camp) == treballador
           && EnterCS(bases, "C_NUMVAR"_camp) == variacio && TextCS(bases, "C_PERIODO"_camp) == codiPeriode;
         bases->Next())
        if (EsBaseCCBonificableCS(bases))
            suma += TexteAMonedaPunt(TextCS(bases, "C_VALOR"_camp));
    return suma;
}

// Works out the part of the base that is exempt, reduces it for part time and for days not
// employed, limits it to the real bases and turns it into a quota with the employer's rate.
Money CalculaBonificacioTarifaReduidaCS(const tArgumentsBonificacionsCS& parArg)
{
    const int colectiu = EnterCS(parArg.PYTRA, "T_BRD_COLE"_camp);
    Money import(colectiu == 3268 || colectiu == 3269 ? 250 : 500);
    const Money jornada = MonedaCS(parArg.PYTRA, "T_PORCJORN"_camp);
    // A percentage of 75 turns 500.00 into 375.00. Zero means that none is set and leaves the full
    // amount.
    if (jornada > Money())
        import = PercentatgeArrodonitPY(import, jornada);
    const QDate alta = DataCS(parArg.PYTRA, "T_F_ALTA"_camp);
    const QDate baixa = DataCS(parArg.PYTRA, "T_F_BAJA"_camp);
    if (parArg.MesCot != 0) {
        // The month's real length decides whether the amount is reduced, but the division uses 30.
        // A whole February of 28 days keeps 500.00, 10 days give 500 / 30 x 10 = 166.67, and 30
        // days of a 31-day month still give 500.00.
        const int diesMes = DiesMesSou(parArg.MesCot, parArg.AnyCot);
        const int dies = DiesSolapats(alta, baixa, parArg.PrimerDiaMes(), parArg.DarrerDiaMes());
        if (dies < diesMes)
            import = ArrodoneixCentims(Producte(Quocient(import, Money(30)), Money(dies)));
    } else {
        import *= 12;
        const int dies = DiesSolapats(alta, baixa, QDate(parArg.AnyCot, 1, 1), QDate(parArg.AnyCot, 12, 31));
        // Workers whose pay type is "M" have a year of 360 days, the others its real length. With
        // 6000.00 for the year, 90 days of 360 give 1500.00. From 360 employed days up, an "M"
        // worker keeps the full amount.
        const int diesAny
            = tPYCalcul::ComCobraTreballador(parArg.Thread, parArg.PYTRA, parArg.PYCON) == QLatin1String("M")
                  ? 360
                  : QDate(parArg.AnyCot, 1, 1).daysInYear();
        if (dies < diesAny)
            import = ArrodoneixCentims(Producte(Quocient(import, Money(diesAny)), Money(dies)));
    }
    import = std::min(import, SumaBasesCCPeriodeCS(parArg));
    // Up to here the amount is a base; with an employer rate of 20, 500.00 becomes a bonus of
    // 100.00. If the period's bases add up to less than zero, the limit makes the amount negative,
    // and zero is returned.
    const Money quota = PercentatgeArrodonitPY(import, TipusEmpresaCCCS(parArg.PYTRA, parArg.PYCOT));
    return quota < Money() ? Money() : quota;
}

}  // namespace

tPYDadesPerBonificacions::tPYDadesPerBonificacions(QObject* parOwner) : QObject(parOwner)
{
    // Uses the same method as a later preparation, so a new object starts with the defaults of a
    // group without worker.
    InicialitzaDadesPerBonificacions(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0);
}

// Prepares the bonus data for a worker group: first it resets the fields, then decides which
// rights the worker has, and last calculates the amounts that depend on them. A parMesCot of 0
// asks for the whole year. It must run again when the group changes, as the fields hold the data
// of one worker and period.
void tPYDadesPerBonificacions::InicialitzaDadesPerBonificacions(tM72DadesDeThread* parThread, tPYDataSet* parPYTRA,
                                                                tPYDataSet* parPYTRA_V, tPYDataSet* parPYLBC_V,
                                                                tPYDataSet* parPYEMP, tPYDataSet* parPYCON,
                                                                tPYDataSet* parPYINT, tPYDataSet* parPYCOT,
                                                                int parAnyCot, int parMesCot)
{
    // A company-level base line has no worker.
    if (tPYCalcul::TeFilaActual(parPYLBC_V) && EnterCS(parPYLBC_V, "C_NUMTRA"_camp) == 0)
        parPYTRA = nullptr;
    // Built after parPYTRA may have been set to null, so that the functions receiving it see the
    // same worker, or none, as this method.
    const tArgumentsBonificacionsCS arg{parThread, parPYTRA, parPYTRA_V, parPYLBC_V, parPYEMP,
                                        parPYCON,  parPYINT, parPYCOT,   parAnyCot,  parMesCot};
    const bool ambTreballador = tPYCalcul::TeFilaActual(parPYTRA);

    // The object is reused between groups, so the values are reset even if this group has no
    // worker; otherwise it would keep the rights of the previous one.
    MaternitatBonificada = false;
    RiscEmbarasBonificat = false;
    DatesInicialsMatREmb = {QDate()};
    DatesFinalsMatRemb = {QDate()};
    TipusBonificacioContracte = tbcCap;
    TPCBonificacioContracte1 = Money();
    TPCBonificacioContracte2 = Money();
    HiHaBonificacioContractePerTPCPartida = false;
    ImportFixBonificacioContracte = Money();
    // The amounts already applied go back to zero together with the amounts they belong to, so
    // calling this method in the middle of a group would lose what its earlier brackets had used.
    ImportFixBonificacioJaAplicat = Money();
    ImportBonificacioTarifaReduida = Money();
    ImportBonificacioTarifaReduidaJaAplicat = Money();

    bool tarifaReduida = false;
    TeDretDeduccioFillTitular = false;
    EstaBonificatERO = false;
    PotAplicarReduccioAturAgrariSEA = false;
    PotAplicarReduccioCCAgrariSEA = false;
    EstaBonificatCeutaMelilla = false;
    EstaBonificatTurismeComercHostaleria = false;
    ImportBonificacioFormacioPresencial = Money();
    ImportBonificacioFormacioDistancia = Money();
    if (ambTreballador) {
        const tFilaPYDataSet treballador(*parPYTRA);
        // For a whole year the rate is tested with January as its month and 31 December as its
        // reference date, so a worker who left before that day does not qualify.
        const int mesReferencia = parMesCot != 0 ? parMesCot : 1;
        const QDate referencia = parMesCot != 0 ? QDate(parAnyCot, parMesCot, 1) : QDate(parAnyCot, 12, 31);
        tarifaReduida = EsTarifaReduidaAplicableCS(arg, referencia, mesReferencia);
        const bool agrari = EsCotitzacioTipusAoB(treballador);
        const QString clau = TextCS(parPYTRA, "T_CLV_CONT"_camp).trimmed();
        TeDretDeduccioFillTitular =
            !agrari && EnterCS(parPYTRA, "T_VINC_FAM"_camp) == 3 && clau != QLatin1String("421");
        EstaBonificatERO
            = TeCodiO(treballador) && !DonaCodiTreballador(treballador, QStringLiteral("Q")).trimmed().isEmpty();
        // Both agrarian reductions are for monthly calculations; in a whole-year one they stay off
        // whatever the worker's type.
        PotAplicarReduccioAturAgrariSEA = parMesCot != 0 && agrari && !EsExclosDesocupacio(treballador);
        PotAplicarReduccioCCAgrariSEA = parMesCot != 0 && agrari && EnterCS(parPYTRA, "T_GRUPO"_camp) >= 1
                                        && clau != QLatin1String("999") && clau != QLatin1String("995");
        // The two functions dereference the company row, so they are called just when there is
        // one; without it both bonuses stay off.
        if (tPYCalcul::TeFilaActual(parPYEMP)) {
            EstaBonificatCeutaMelilla = EsBonificableCeutaMelillaCS(arg);
            EstaBonificatTurismeComercHostaleria = EsBonificableTurismeComercHostaleriaCS(arg);
        }
        // The training amounts in the row are monthly. With 60.00 and 6 months in a whole-year
        // calculation the bonus is 360.00, and in a single month it is 60.00. Without contract
        // hours in T_HORAS_C both stay at zero.
        const int mesos = DonaMesosBonificacio(parMesCot, parThread, parPYTRA);
        const bool ambHores = EnterCS(parPYTRA, "T_HORAS_C"_camp) != 0;
        const Money presencial = MonedaCS(parPYTRA, "T_FO_PRES"_camp);
        const Money distancia = MonedaCS(parPYTRA, "T_FO_DIST"_camp);
        if (!presencial.isZero() && ambHores)
            ImportBonificacioFormacioPresencial = presencial * mesos;
        if (!distancia.isZero() && ambHores)
            ImportBonificacioFormacioDistancia = distancia * mesos;
    }
    TipusReduccioSEAPeriode = Money();
    ImportBonificacioFormacioPresencialJaAplicat = Money();
    ImportBonificacioFormacioDistanciaJaAplicat = Money();
    // The days are counted when there is a month and a training amount to go with them. In other
    // cases the calendar is not consulted and the count is 0.
    DiesTotalsPerBonificacions
        = ambTreballador && parMesCot != 0
                  && !(ImportBonificacioFormacioPresencial.isZero() && ImportBonificacioFormacioDistancia.isZero())
              ? DonaDiesBonificablesFormacioCS(arg)
              : 0;
    // The flag can be true just with a worker row, which the calculation dereferences.
    if (tarifaReduida)
        ImportBonificacioTarifaReduida = CalculaBonificacioTarifaReduidaCS(arg);
    // The flag already implies a month and an agrarian worker, so the rate stays at the zero set
    // above for everyone else.
    if (PotAplicarReduccioCCAgrariSEA)
        TipusReduccioSEAPeriode = CalculaReduccioSEAPeriodeCS(arg);
}
