// The contribution settlement's sums and their writers, the proportional split of a period's
// fixed amounts, the bonus data of a worker group and the agrarian reduction.

#include "PY.Calcul.CostosSalarials.h"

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
#include <optional>

namespace {

using conceptespy::Producte;
using conceptespy::Quocient;

QString NumeroCS(int parValor, int parAmplada) { return OmpleEsquerra(QString::number(parValor), parAmplada); }

QString NassCS(const QString& parNass) { return OmpleEsquerra(parNass.trimmed(), 12, QStringLiteral("0")); }

int EnterDeCS(const QString& parText) { return TexteAEnter(parText.trimmed()); }

QString TextCS(const tPYDataSet* parDataSet, const char* parCamp)
{
    return tPYCalcul::LlegeixText(parDataSet, parCamp);
}
int EnterCS(const tPYDataSet* parDataSet, const char* parCamp) { return tPYCalcul::LlegeixEnter(parDataSet, parCamp); }
Money MonedaCS(const tPYDataSet* parDataSet, const char* parCamp)
{
    return tPYCalcul::LlegeixMoneda(parDataSet, parCamp);
}
QDate DataCS(const tPYDataSet* parDataSet, const char* parCamp) { return tPYCalcul::LlegeixData(parDataSet, parCamp); }

// The base lines of common contingencies whose amounts the bonuses are measured on.
bool EsBaseCCBonificableCS(const tPYDataSet* parPYLBC)
{
    const int codi = EnterCS(parPYLBC, "C_CODIGO");
    return TextCS(parPYLBC, "C_TIP_DATO").trimmed() == QLatin1String("C") && (codi == 500 || codi == 509);
}

// Keeps a dataset's filter switched as it was while a routine walks it unfiltered.
class tSenseFiltreCS {
public:
    explicit tSenseFiltreCS(tPYDataSet* parDataSet)
        : fDataSet(parDataSet), fFiltrat(parDataSet && parDataSet->Active() && parDataSet->Filtered())
    {
        if (fFiltrat)
            fDataSet->SetFiltered(false);
    }
    ~tSenseFiltreCS()
    {
        if (fFiltrat)
            fDataSet->SetFiltered(true);
    }
    tSenseFiltreCS(const tSenseFiltreCS&) = delete;
    tSenseFiltreCS& operator=(const tSenseFiltreCS&) = delete;

private:
    tPYDataSet* fDataSet;
    bool fFiltrat;
};

// I_DIAS of the worker variation's calendar row in the dataset (the current row when it is
// that one); none without the row. The position is kept.
std::optional<QString> DiesCalendariCS(tPYDataSet* parPYINT, int parTreballador, int parVariacio)
{
    if (!parPYINT || !parPYINT->Active())
        return std::nullopt;
    const auto esFila = [&] {
        return EnterCS(parPYINT, "I_NUMTRA") == parTreballador && EnterCS(parPYINT, "I_NUMVAR") == parVariacio;
    };
    if (tPYCalcul::TeFilaActual(parPYINT) && esFila())
        return TextCS(parPYINT, "I_DIAS");
    const tPosicioCachePY posicio(parPYINT);
    for (parPYINT->First(); tPYCalcul::TeFilaActual(parPYINT); parPYINT->Next())
        if (esFila())
            return TextCS(parPYINT, "I_DIAS");
    return std::nullopt;
}

// The same read from the company database.
QString DiesCalendariBDCS(tM72DadesDeThread* parThread, int parTreballador, int parVariacio)
{
    if (!parThread)
        return {};
    tM72Opcions parametres;
    parametres.fPosaValorOpcio(QStringLiteral("I_NUMTRA"), parTreballador);
    parametres.fPosaValorOpcio(QStringLiteral("I_NUMVAR"), parVariacio);
    const std::unique_ptr<DbQuery> q = parThread->ConnexioEmpresa().Open(
        QStringLiteral("SELECT I_DIAS FROM PYINT WHERE (I_NUMTRA = :I_NUMTRA) AND (I_NUMVAR = :I_NUMVAR)"), parametres);
    return q->Next() && !q->Value(0).isNull() ? q->Value(0).toString() : QString();
}

const QString cCodisIncidenciaCS = QStringLiteral("MBEIOQFAT");

// Days from parInici to parFi marked with one of the letters in the calendar (none: 0).
int DiesMarcatsCS(const std::optional<QString>& parDies, const QDate& parInici, const QDate& parFi,
                  const QString& parLletres)
{
    if (!parDies || !parInici.isValid() || !parFi.isValid() || parFi < parInici)
        return 0;
    return CompteDiesCodisPYINT(&*parDies, parFi, parInici, parLletres, true);
}

// The worker row is registered on the day of the month.
bool EstaDAltaElDiaCS(const tPYDataSet* parPYTRA, int parAny, int parMes, int parDia)
{
    if (parDia < 1 || parDia > DiesMesSou(parMes, parAny))
        return false;
    const QDate dia(parAny, parMes, parDia);
    const QDate alta = DataCS(parPYTRA, "T_F_ALTA");
    const QDate baixa = DataCS(parPYTRA, "T_F_BAJA");
    return !(alta.isValid() && alta > dia) && (!baixa.isValid() || !(baixa < dia));
}

// Days parPrimer..parDarrer of the month that the worker row is registered and whose mark is
// not a lower-case letter (a blank counts).
int JornadesRealsCS(const tPYDataSet* parPYTRA, const QString& parDies, int parAny, int parMes, int parPrimer,
                    int parDarrer)
{
    const QString mes = OmpleDreta(DonaCalendariMes(parMes, parAny, parDies), 31);
    int dies = 0;
    for (int dia = std::max(parPrimer, 1); dia <= std::min(parDarrer, 31); ++dia) {
        const QChar marca = mes.at(dia - 1);
        if (EstaDAltaElDiaCS(parPYTRA, parAny, parMes, dia) && marca.toUpper() == marca)
            ++dies;
    }
    return dies;
}

// The employer's common-contingency rate of the worker's regime.
Money TipusEmpresaCCCS(const tPYDataSet* parPYTRA, const tPYDataSet* parPYCOT)
{
    const tFilaPYDataSet treballador(*parPYTRA);
    if (EsCotitzacioTipusAoB(treballador))
        return MonedaCS(parPYCOT, DonaGrupCotitzacio(treballador) > 1 ? "C_E_AGR_CC2" : "C_E_AGR_CC1");
    return MonedaCS(parPYCOT, "C_E_COT_CC");
}

tLlegeixEstatCriteri1PY LectorEstatCriteri1CS(tM72DadesDeThread* parThread)
{
    return [parThread](int parNumConveni) {
        if (!parThread)
            return QString();
        tM72Opcions parametres;
        parametres.fPosaValorOpcio(QStringLiteral("C_NUMERO"), parNumConveni);
        tM72ArrayOfVariant valors;
        DonaValorsSQL(QStringLiteral("SELECT C_STACR1 FROM PYCON WHERE C_NUMERO = :C_NUMERO"), parametres,
                      &parThread->ConnexioEmpresa(), valors);
        return valors.isEmpty() ? QString() : valors.first().toString();
    };
}

std::optional<tFilaPYDataSet> ConveniCS(const tPYDataSet* parPYCON)
{
    if (tPYCalcul::TeFilaActual(parPYCON))
        return tFilaPYDataSet(*parPYCON);
    return std::nullopt;
}

}  // namespace

// ---- Keys

QString FormataPeriodePY(const QString& parPeriode)
{
    return OmpleDreta(TexteCodiPeriodeSou(PeriodeSouDeCodi(parPeriode.trimmed())), 2);
}

QString ConstrueixClauGrupTreballadorPY(const tClauTramPY& parClau)
{
    return OmpleEsquerra(parClau.Origen.trimmed(), 1) + OmpleDreta(parClau.Periode, 2) + NumeroCS(parClau.NumEmpresa, 3)
           + OmpleDreta(parClau.CCC.trimmed(), 11) + OmpleDreta(parClau.TipusLiquidacio.trimmed(), 3)
           + NumeroCS(parClau.AnyCot, 4) + NumeroCS(parClau.MesCot, 2)
           + OmpleEsquerra(parClau.Regim.trimmed(), 4, QStringLiteral("0")) + NassCS(parClau.NASS)
           + NumeroCS(parClau.NumTreballador, 5) + NumeroCS(parClau.NumVariacio, 3);
}

QString ConstrueixClauTramPY(const tClauTramPY& parClau)
{
    return ConstrueixClauGrupTreballadorPY(parClau) + NumeroCS(parClau.DiaInici, 2) + NumeroCS(parClau.DiaFi, 2);
}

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

tClauTramPY ClauTramDeLiniaPYLBC(const tPYDataSet* parPYLBC, const QString& parPeriode)
{
    tClauTramPY clau;
    clau.Origen = QStringLiteral("C");
    clau.Periode = FormataPeriodePY(parPeriode.isNull() ? TextCS(parPYLBC, "C_PERIODO") : parPeriode);
    clau.NumEmpresa = EnterCS(parPYLBC, "C_NUMEMP");
    clau.CCC = TextCS(parPYLBC, "C_CCC_SS").trimmed();
    clau.TipusLiquidacio = TextCS(parPYLBC, "C_TIP_LIQ").trimmed();
    clau.AnyCot = EnterCS(parPYLBC, "C_ANO_COT");
    clau.MesCot = EnterCS(parPYLBC, "C_MES_COT");
    // The regime is read as a number: "111" and "0111" are one regime.
    clau.Regim = QString::number(EnterDeCS(TextCS(parPYLBC, "C_REGIMEN")));
    clau.NASS = TextCS(parPYLBC, "C_NASS").trimmed();
    clau.NumTreballador = EnterCS(parPYLBC, "C_NUMTRA");
    clau.NumVariacio = EnterCS(parPYLBC, "C_NUMVAR");
    clau.DiaInici = EnterCS(parPYLBC, "C_DIA_INI");
    clau.DiaFi = EnterCS(parPYLBC, "C_DIA_FIN");
    return clau;
}

QString ClauPeriodeTreballadorPY(const tPYDataSet* parPYLBC)
{
    return QStringLiteral("C") + FormataPeriodePY(TextCS(parPYLBC, "C_PERIODO"))
           + NumeroCS(EnterCS(parPYLBC, "C_NUMEMP"), 3) + OmpleDreta(TextCS(parPYLBC, "C_CCC_SS").trimmed(), 11)
           + TextCS(parPYLBC, "C_TIP_LIQ") + NumeroCS(EnterCS(parPYLBC, "C_ANO_COT"), 4)
           + NumeroCS(EnterCS(parPYLBC, "C_MES_COT"), 2)
           + OmpleEsquerra(TextCS(parPYLBC, "C_REGIMEN").trimmed(), 4, QStringLiteral("0"))
           + NassCS(TextCS(parPYLBC, "C_NASS")) + NumeroCS(EnterCS(parPYLBC, "C_NUMTRA"), 5)
           + NumeroCS(EnterCS(parPYLBC, "C_NUMVAR"), 3);
}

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
    clau.TeTreballador = parClau.size() >= 62;
    if (clau.TeTreballador) {
        clau.NASS = parClau.mid(61, 12).trimmed();
        clau.NumTreballador = EnterDeCS(parClau.mid(73, 5));
        clau.NumVariacio = EnterDeCS(parClau.mid(78, 3));
        clau.NomTreballador = parClau.mid(81, 30).trimmed();
    }
    return clau;
}

void AfegeixLiniaPYLCS(const tPYDataSet* parPYLBC, tPYDataSet* parPYLCS, int parCodi, const Money& parBase,
                       const Money& parTpcTreballador, const Money& parQuotaTreballador, const Money& parTpcEmpresa,
                       const Money& parQuotaEmpresa)
{
    const auto camp
        = [parPYLCS](const char* parNom) -> tPYCamp& { return parPYLCS->FieldByName(QLatin1String(parNom)); };
    parPYLCS->Append();
    camp("L_ORIGEN").SetAsString(QStringLiteral("C"));
    camp("L_PERIODO").SetAsString(TextCS(parPYLBC, "C_PERIODO"));
    camp("L_NUMEMP").SetAsInteger(EnterCS(parPYLBC, "C_NUMEMP"));
    camp("L_CCC_SS").SetAsString(TextCS(parPYLBC, "C_CCC_SS"));
    camp("L_TIP_LIQ").SetAsString(TextCS(parPYLBC, "C_TIP_LIQ"));
    camp("L_ANO_COT").SetAsInteger(EnterCS(parPYLBC, "C_ANO_COT"));
    camp("L_MES_COT").SetAsInteger(EnterCS(parPYLBC, "C_MES_COT"));
    camp("L_REGIMEN").SetAsString(TextCS(parPYLBC, "C_REGIMEN"));
    if (conceptespy::EsNul(parPYLBC, "C_NUMTRA")) {
        camp("L_NASS").SetAsString(QString());
        camp("L_NUMTRA").Clear();
        camp("L_NUMVAR").Clear();
    } else {
        camp("L_NASS").SetAsString(NassCS(TextCS(parPYLBC, "C_NASS")));
        camp("L_NUMTRA").SetAsInteger(EnterCS(parPYLBC, "C_NUMTRA"));
        camp("L_NUMVAR").SetAsInteger(EnterCS(parPYLBC, "C_NUMVAR"));
    }
    camp("L_DIA_INI").SetAsInteger(EnterCS(parPYLBC, "C_DIA_INI"));
    camp("L_DIA_FIN").SetAsInteger(EnterCS(parPYLBC, "C_DIA_FIN"));
    camp("L_CODIGO").SetAsInteger(parCodi);
    camp("L_BASE").SetAsCurrency(parBase);
    camp("L_TPC_TRA").SetAsCurrency(parTpcTreballador);
    camp("L_CUOTATRA").SetAsCurrency(parQuotaTreballador);
    camp("L_TPC_EMP").SetAsCurrency(parTpcEmpresa);
    camp("L_CUOTAEMP").SetAsCurrency(parQuotaEmpresa);
    camp("L_ESTADO").SetAsString(QStringLiteral("B"));
    parPYLCS->Post();
}

int DonaMesosBonificacio(int parMesCot, tM72DadesDeThread* parThread, tPYDataSet* parPYTRA)
{
    return parMesCot != 0 ? 1 : tPYCalcul::MesosAlta(parThread, parPYTRA);
}

// ---- Sums of the quota lines

tPYSumatorisCostosSalarials::tPYSumatorisCostosSalarials(QObject* parOwner) : QObject(parOwner)
{
    IdTramActual = QString(QChar(0xFF));
}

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

void tPYSumatorisCostosSalarials::AssignaIdTram(const tPYDataSet* parPYLCS)
{
    tClauTramPY clau;
    clau.Origen = TextCS(parPYLCS, "L_ORIGEN");
    clau.Periode = FormataPeriodePY(TextCS(parPYLCS, "L_PERIODO"));
    clau.NumEmpresa = EnterCS(parPYLCS, "L_NUMEMP");
    clau.CCC = TextCS(parPYLCS, "L_CCC_SS");
    clau.TipusLiquidacio = TextCS(parPYLCS, "L_TIP_LIQ");
    clau.AnyCot = EnterCS(parPYLCS, "L_ANO_COT");
    clau.MesCot = EnterCS(parPYLCS, "L_MES_COT");
    clau.Regim = TextCS(parPYLCS, "L_REGIMEN");
    clau.NASS = TextCS(parPYLCS, "L_NASS");
    clau.NumTreballador = EnterCS(parPYLCS, "L_NUMTRA");
    clau.NumVariacio = EnterCS(parPYLCS, "L_NUMVAR");
    clau.DiaInici = EnterCS(parPYLCS, "L_DIA_INI");
    clau.DiaFi = EnterCS(parPYLCS, "L_DIA_FIN");
    IdTramActual = ConstrueixClauTramPY(clau);
}

namespace {

// One side of an entry: the rate is taken by the first quota and lost at the first posting at
// another rate.
void AcumulaCostatCS(Money& parTpc, Money& parQuota, const Money& parTpcNou, const Money& parQuotaNova)
{
    if (parQuota.isZero() && !parQuotaNova.isZero())
        parTpc = parTpcNou;
    if (!parTpc.isZero() && parTpc != parTpcNou)
        parTpc = Money();
    parQuota += parQuotaNova;
}

bool EsCodiIgnoratLiquidacioCS(int parCodi)
{
    static const int ignorats[] = {300, 535, 536, 537, 588, 589, 595, 596, 634, 635, 636, 637, 735, 736, 737};
    return std::find(std::begin(ignorats), std::end(ignorats), parCodi) != std::end(ignorats);
}

}  // namespace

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
            comptaBase = IdTramActual != *marca;
            if (comptaBase)
                *marca = IdTramActual;
        }
    }
    tPYCostSalarial& cost = SumesCostos[DonaPosicioCost(codi)];
    if (comptaBase)
        cost.BaseCalcul += parBase;
    AcumulaCostatCS(cost.TpcEmpresa, cost.QuotaEmpresa, parTpcEmp, parQuotaEmp);
    AcumulaCostatCS(cost.TpcTreballador, cost.QuotaTreballador, parTpcTre, parQuotaTre);
}

void tPYSumatorisCostosSalarials::AcumulaReduccio(int parCodi, const Money& parQuotaEmpresa,
                                                  const Money& parQuotaTreballador)
{
    AcumulaCost(parCodi, Money(), Money(), parQuotaEmpresa, Money(), parQuotaTreballador);
    AcumulaCost(598, Money(), Money(), -parQuotaEmpresa, Money(), -parQuotaTreballador);
    AcumulaCost(998, Money(), Money(), -parQuotaEmpresa, Money(), -parQuotaTreballador);
}

void tPYSumatorisCostosSalarials::AcumulaBonificacio(bool parProvaAgrari, const tPYDataSet* parPYTRA,
                                                     const Money& parQuotaEmpresa, const Money& parQuotaTreballador)
{
    const bool agrari
        = parProvaAgrari && tPYCalcul::TeFilaActual(parPYTRA) && EsCotitzacioTipusAoB(tFilaPYDataSet(*parPYTRA));
    AcumulaCost(agrari ? 765 : 760, Money(), Money(), parQuotaEmpresa, Money(), parQuotaTreballador);
    AcumulaCost(798, Money(), Money(), -parQuotaEmpresa, Money(), -parQuotaTreballador);
    AcumulaCost(998, Money(), Money(), -parQuotaEmpresa, Money(), -parQuotaTreballador);
}

void tPYSumatorisCostosSalarials::GravaSumesATaulaCostos(tPYDataSet* parPYLCS_T)
{
    if (!SumesCostos.isEmpty()) {
        const tClauTramPY clau = DescomposaClauTramPY(IdGrupSuma);
        const bool ambTreballador = clau.NumTreballador != 0;
        const QString nass = ambTreballador ? NassCS(clau.NASS) : QString();
        const QString periode = clau.Periode.trimmed() == QLatin1String("A") ? QStringLiteral("A") : clau.Periode;
        const auto camp
            = [parPYLCS_T](const char* parNom) -> tPYCamp& { return parPYLCS_T->FieldByName(QLatin1String(parNom)); };
        for (const tPYCostSalarial& cost : SumesCostos) {
            if (tPYCalcul::PosicionaPYLCS_T(parPYLCS_T, clau.Origen, clau.Periode, clau.NumEmpresa, clau.CCC,
                                            clau.TipusLiquidacio, clau.AnyCot, clau.MesCot, clau.Regim, nass,
                                            clau.NumTreballador, clau.NumVariacio, true, clau.DiaInici, cost.Codi)) {
                parPYLCS_T->Edit();
            } else {
                parPYLCS_T->Append();
                camp("L_ORIGEN").SetAsString(clau.Origen);
                camp("L_PERIODO").SetAsString(periode);
                camp("L_NUMEMP").SetAsInteger(clau.NumEmpresa);
                camp("L_CCC_SS").SetAsString(clau.CCC);
                camp("L_TIP_LIQ").SetAsString(clau.TipusLiquidacio);
                camp("L_ANO_COT").SetAsInteger(clau.AnyCot);
                camp("L_MES_COT").SetAsInteger(clau.MesCot);
                camp("L_REGIMEN").SetAsString(clau.Regim);
                camp("L_NASS").SetAsString(nass);
                if (ambTreballador) {
                    camp("L_NUMTRA").SetAsInteger(clau.NumTreballador);
                    camp("L_NUMVAR").SetAsInteger(clau.NumVariacio);
                } else {
                    camp("L_NUMTRA").Clear();
                    camp("L_NUMVAR").Clear();
                }
                camp("L_DIA_INI").SetAsInteger(clau.DiaInici);
                camp("L_DIA_FIN").SetAsInteger(clau.DiaFi);
                camp("L_CODIGO").SetAsInteger(cost.Codi);
                camp("L_ESTADO").SetAsString(QStringLiteral("B"));
            }
            camp("L_BASE").SetAsCurrency(cost.BaseCalcul);
            camp("L_TPC_TRA").SetAsCurrency(cost.TpcTreballador);
            camp("L_TPC_EMP").SetAsCurrency(cost.TpcEmpresa);
            camp("L_CUOTATRA").SetAsCurrency(cost.QuotaTreballador);
            camp("L_CUOTAEMP").SetAsCurrency(cost.QuotaEmpresa);
            parPYLCS_T->Post();
        }
    }
    Clear();
}

namespace {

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

void tPYSumatorisCostosSalarials::GravaSumesATemporalDetallLiquidacio(tM72TaulaMemoria& parTaulaPIPE,
                                                                      const tM72ArrayOfVariant& parMatriuValors)
{
    if (!SumesCostos.isEmpty()) {
        const tPYCostSalarial& primer = SumesCostos.first();
        parTaulaPIPE.Append();
        EscriuIdentitatLiquidacioCS(parTaulaPIPE, IDClauPrimariaTaula, DescomposaClauLiquidacioPY(IdGrupSuma));
        parTaulaPIPE.SetFieldValue(QStringLiteral("T_CODIGO"), primer.Codi);
        parTaulaPIPE.SetFieldValue(QStringLiteral("T_BASE"), primer.BaseCalcul.toVariant());
        parTaulaPIPE.SetFieldValue(QStringLiteral("T_PORCEN"), (primer.TpcEmpresa + primer.TpcTreballador).toVariant());
        parTaulaPIPE.SetFieldValue(QStringLiteral("T_IMPORTE"),
                                   (primer.QuotaEmpresa + primer.QuotaTreballador).toVariant());
        AssignaValorsACamps(parTaulaPIPE, parMatriuValors);
        parTaulaPIPE.Post();
        ++IDClauPrimariaTaula;
    }
    Clear();
}

void tPYSumatorisCostosSalarials::GravaSumesATemporalResumLiquidacio(tM72TaulaMemoria& parTaulaPIPE,
                                                                     const tM72ArrayOfVariant& parMatriuValors)
{
    Money baseCC, liquidacioCC, baseAT, liquidacioAT, bonificacions, altres, total;
    for (const tPYCostSalarial& cost : SumesCostos) {
        const Money quotes = cost.QuotaEmpresa + cost.QuotaTreballador;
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

bool tPYSumatorisProporcionals::EsDarrerTramPeriode() const
{
    return fPYLBCComptat && tPYCalcul::TeFilaActual(fPYLBCComptat) && fPrimerDiaDarrerTram >= 0
           && EnterCS(fPYLBCComptat, "C_DIA_INI") == fPrimerDiaDarrerTram
           && ClauPeriodeTreballadorPY(fPYLBCComptat) == fClauPeriodeComptat;
}

void tPYSumatorisProporcionals::InicialitzaSumatorisProporcionals(tPYDataSet* parPYLBC_T)
{
    BuidaSumatorisProporcionals();
    if (!tPYCalcul::TeFilaActual(parPYLBC_T))
        return;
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
        return tClauPeriode{
            TextCS(parPYLBC_T, "C_PERIODO"),      EnterCS(parPYLBC_T, "C_NUMEMP"),  TextCS(parPYLBC_T, "C_CCC_SS"),
            TextCS(parPYLBC_T, "C_TIP_LIQ"),      EnterCS(parPYLBC_T, "C_ANO_COT"), EnterCS(parPYLBC_T, "C_MES_COT"),
            NassCS(TextCS(parPYLBC_T, "C_NASS")), EnterCS(parPYLBC_T, "C_NUMTRA"),  EnterCS(parPYLBC_T, "C_NUMVAR")};
    };
    const tClauPeriode clau = clauLinia();
    fClauPeriodeComptat = ClauPeriodeTreballadorPY(parPYLBC_T);
    const tPosicioCachePY posicio(parPYLBC_T);
    parPYLBC_T->First();
    tPYCalcul::PosicionaPYLBC_T(parPYLBC_T, clau.Treballador, clau.Variacio, PeriodeSouDeCodi(clau.Periode.trimmed()),
                                false);
    int darrerPrimerDia = -1;
    for (; tPYCalcul::TeFilaActual(parPYLBC_T); parPYLBC_T->Next()) {
        if (!(clauLinia() == clau))
            continue;
        // The lines of one bracket follow each other with the same first day.
        const int primerDia = EnterCS(parPYLBC_T, "C_DIA_INI");
        if (primerDia == darrerPrimerDia)
            continue;
        darrerPrimerDia = primerDia;
        TotalDiesPeriode += EnterCS(parPYLBC_T, "C_DIA_FIN") - primerDia + 1;
        ++NumTramsPeriode;
    }
    fPYLBCComptat = parPYLBC_T;
    fPrimerDiaDarrerTram = darrerPrimerDia;
}

int tPYSumatorisProporcionals::PosicioSumaProporcional(int parCodi) const
{
    for (int i = 0; i < SumesProporcionalsPeriode.size(); ++i)
        if (SumesProporcionalsPeriode[i].Codi == parCodi)
            return i;
    return -1;
}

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

void tPYSumatorisProporcionals::RepartProporcional(int parCodi, int parDies, const Money& parTotalEmpresa,
                                                   const Money& parTotalTreballador, Money& parQuotaEmpresa,
                                                   Money& parQuotaTreballador)
{
    tPYSumaProporcional& suma = SumesProporcionalsPeriode[ComptaTramSumaProporcional(parCodi)];
    if (suma.NumTramEnProces < NumTramsPeriode && !EsDarrerTramPeriode()) {
        if (TotalDiesPeriode == 0) {
            // Brackets without days share nothing out; the last one takes the whole amount.
            parQuotaEmpresa = Money();
            parQuotaTreballador = Money();
        } else {
            const Money dies(parDies);
            const Money total(TotalDiesPeriode);
            parQuotaEmpresa = ArrodoneixCentims(Producte(Quocient(parTotalEmpresa, total), dies));
            parQuotaTreballador = ArrodoneixCentims(Quocient(Producte(dies, parTotalTreballador), total));
        }
    } else {
        parQuotaEmpresa = parTotalEmpresa - suma.QuotaAcumuladaEmpresa;
        parQuotaTreballador = parTotalTreballador - suma.QuotaAcumuladaTreballador;
    }
    suma.QuotaAcumuladaEmpresa += parQuotaEmpresa;
    suma.QuotaAcumuladaTreballador += parQuotaTreballador;
}

// ---- Bonus data of a worker group

namespace {

// The routines InicialitzaDadesPerBonificacions runs, over its arguments.
struct tArgumentsBonificacionsCS {
    tM72DadesDeThread* Thread = nullptr;
    tPYDataSet* PYTRA = nullptr;
    tPYDataSet* PYTRA_V = nullptr;
    tPYDataSet* PYLBC_V = nullptr;
    tPYDataSet* PYEMP = nullptr;
    tPYDataSet* PYCON = nullptr;
    tPYDataSet* PYINT = nullptr;
    tPYDataSet* PYCOT = nullptr;
    int AnyCot = 0;
    int MesCot = 0;

    int Treballador() const { return EnterCS(PYTRA, "T_NUMERO"); }
    int Variacio() const { return EnterCS(PYTRA, "T_NUMVAR"); }
    QDate PrimerDiaMes() const { return QDate(AnyCot, MesCot, 1); }
    QDate DarrerDiaMes() const { return QDate(AnyCot, MesCot, DiesMesSou(MesCot, AnyCot)); }
    std::optional<QString> Calendari() const { return DiesCalendariCS(PYINT, Treballador(), Variacio()); }
    QDate DataCot35A() const
    {
        const std::optional<tFilaPYDataSet> conveni = ConveniCS(PYCON);
        return DonaDataCotitzacio35Anys(tFilaPYDataSet(*PYTRA), conveni ? &*conveni : nullptr,
                                        LectorEstatCriteri1CS(Thread), AnyCot, MesCot);
    }
};

bool EsTarifaReduidaAplicableCS(const tArgumentsBonificacionsCS& parArg, const QDate& parReferencia,
                                int parMesReferencia)
{
    const tFilaPYDataSet treballador(*parArg.PYTRA);
    const Money jornada = MonedaCS(parArg.PYTRA, "T_PORCJORN");
    const int colectiu = EnterCS(parArg.PYTRA, "T_BRD_COLE");
    const QDate baixa = DataCS(parArg.PYTRA, "T_F_BAJA");
    const QDate alta = DataCS(parArg.PYTRA, "T_F_ALTA");
    return DonaGrupCotitzacio(treballador) != 0 && !EsCotitzacioTipusE(treballador)
           && !EsContracteFormacioTreballador(treballador) && (jornada.isZero() || !(jornada < Money(50)))
           && colectiu >= 3266 && colectiu <= 3269
           && !(QDate(parReferencia.year(), parMesReferencia, 1) < QDate(2015, 3, 1))
           && (!baixa.isValid() || !(baixa < parReferencia))
           && !(alta.addMonths(12 * EnterCS(parArg.PYTRA, "T_BRD_ANYS")) < parReferencia);
}

bool EnIntervalsCS(int parValor, std::initializer_list<std::pair<int, int>> parIntervals)
{
    return std::any_of(parIntervals.begin(), parIntervals.end(), [&](const auto& parInterval) {
        return parValor >= parInterval.first && parValor <= parInterval.second;
    });
}

bool EsBonificableCeutaMelillaCS(const tArgumentsBonificacionsCS& parArg)
{
    const tFilaPYDataSet treballador(*parArg.PYTRA);
    const tFilaPYDataSet empresa(*parArg.PYEMP);
    if (EsCotitzacioTipusAoB(treballador) || EsCotitzacioTipusR(treballador) || parArg.AnyCot < 2004
        || (parArg.AnyCot == 2004 && (parArg.MesCot == 1 || parArg.MesCot == 2)))
        return false;
    const QString ccc = DonaCCCEmpresa(empresa, TextCS(parArg.PYTRA, "T_CO_COTIZ").trimmed());
    if (!ccc.startsWith(QLatin1String("51")) && !ccc.startsWith(QLatin1String("52")))
        return false;
    if (parArg.AnyCot >= 2009) {
        const int cnae = TexteAEnter(TextCS(parArg.PYEMP, "E_E_CNAE"));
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
    return EnIntervalsCS(TexteAEnter(TextCS(parArg.PYEMP, "E_CL_ACTIV")), {{15, 37}, {50, 55}, {63, 63}, {74, 74}});
}

bool EsBonificableTurismeComercHostaleriaCS(const tArgumentsBonificacionsCS& parArg)
{
    const int mes = parArg.MesCot;
    const bool mesBonificat = parArg.AnyCot < 2016 ? (mes == 3 || mes == 11) : (mes == 2 || mes == 3 || mes == 11);
    // No activity division is excluded until its list is given.
    return mesBonificat && EsFixDiscontinuBonificable(tFilaPYDataSet(*parArg.PYTRA), tFilaPYDataSet(*parArg.PYEMP), {});
}

int DonaDiesBonificablesFormacioCS(const tArgumentsBonificacionsCS& parArg)
{
    const QDate alta = DataCS(parArg.PYTRA, "T_F_ALTA");
    const QDate baixa = DataCS(parArg.PYTRA, "T_F_BAJA");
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
    tPYDataSet* bases = parArg.PYLBC_V;
    if (!bases || !bases->Active())
        return {};
    const tPosicioCachePY posicio(bases);
    const tSenseFiltreCS senseFiltre(bases);
    const tPeriode periode = PeriodeSouDeCodi(QString::number(parArg.MesCot));
    const QString codiPeriode = TexteCodiPeriodeSou(periode);
    const int treballador = parArg.Treballador();
    const int variacio = parArg.Variacio();
    Money suma;
    // From the first line of the variation's period, whatever line the cache stands on.
    bases->First();
    if (!tPYCalcul::PosicionaPYLBC_T(bases, treballador, variacio, periode, true))
        return suma;
    for (; tPYCalcul::TeFilaActual(bases) && EnterCS(bases, "C_NUMTRA") == treballador
           && EnterCS(bases, "C_NUMVAR") == variacio && TextCS(bases, "C_PERIODO") == codiPeriode;
         bases->Next())
        if (EsBaseCCBonificableCS(bases))
            suma += TexteAMonedaPunt(TextCS(bases, "C_VALOR"));
    return suma;
}

Money CalculaBonificacioTarifaReduidaCS(const tArgumentsBonificacionsCS& parArg)
{
    const int colectiu = EnterCS(parArg.PYTRA, "T_BRD_COLE");
    Money import(colectiu == 3268 || colectiu == 3269 ? 250 : 500);
    const Money jornada = MonedaCS(parArg.PYTRA, "T_PORCJORN");
    if (jornada > Money())
        import = PercentatgeArrodonitPY(import, jornada);
    const QDate alta = DataCS(parArg.PYTRA, "T_F_ALTA");
    const QDate baixa = DataCS(parArg.PYTRA, "T_F_BAJA");
    if (parArg.MesCot != 0) {
        const int diesMes = DiesMesSou(parArg.MesCot, parArg.AnyCot);
        const int dies = DiesSolapats(alta, baixa, parArg.PrimerDiaMes(), parArg.DarrerDiaMes());
        if (dies < diesMes)
            import = ArrodoneixCentims(Producte(Quocient(import, Money(30)), Money(dies)));
    } else {
        import *= 12;
        const int dies = DiesSolapats(alta, baixa, QDate(parArg.AnyCot, 1, 1), QDate(parArg.AnyCot, 12, 31));
        const int diesAny
            = tPYCalcul::ComCobraTreballador(parArg.Thread, parArg.PYTRA, parArg.PYCON) == QLatin1String("M")
                  ? 360
                  : QDate(parArg.AnyCot, 1, 1).daysInYear();
        if (dies < diesAny)
            import = ArrodoneixCentims(Producte(Quocient(import, Money(diesAny)), Money(dies)));
    }
    import = std::min(import, SumaBasesCCPeriodeCS(parArg));
    const Money quota = PercentatgeArrodonitPY(import, TipusEmpresaCCCS(parArg.PYTRA, parArg.PYCOT));
    return quota < Money() ? Money() : quota;
}

// ---- The agrarian period rate

bool HiHaAltraVariacioAlTramCS(const tArgumentsBonificacionsCS& parArg)
{
    if (!parArg.Thread || parArg.AnyCot < parArg.Thread->Exercici().toInt())
        return false;
    tPYDataSet* bases = parArg.PYLBC_V;
    if (!bases || !bases->Active())
        return false;
    const tPosicioCachePY posicio(bases);
    const tPeriode periode = PeriodeSouDeCodi(QString::number(parArg.MesCot));
    if (!tPYCalcul::PosicionaPYLBC_T(bases, parArg.Treballador(), parArg.Variacio(), periode, true))
        return false;
    const tClauTramPY propia = ClauTramDeLiniaPYLBC(bases);
    for (bases->First(); tPYCalcul::TeFilaActual(bases); bases->Next()) {
        const tClauTramPY altra = ClauTramDeLiniaPYLBC(bases);
        if (altra.Periode == propia.Periode && altra.NumEmpresa == propia.NumEmpresa && altra.CCC == propia.CCC
            && altra.TipusLiquidacio == propia.TipusLiquidacio && altra.AnyCot == propia.AnyCot
            && altra.MesCot == propia.MesCot && NassCS(altra.NASS) == NassCS(propia.NASS)
            && altra.NumTreballador == propia.NumTreballador && altra.NumVariacio != propia.NumVariacio)
            return true;
    }
    return false;
}

bool HiHaIncidenciesAlMesCS(const tArgumentsBonificacionsCS& parArg)
{
    return DiesMarcatsCS(parArg.Calendari(), parArg.PrimerDiaMes(), parArg.DarrerDiaMes(), cCodisIncidenciaCS) > 0;
}

// Days C_DIA_INI..C_DIA_FIN of the current base line marked as incidences in the calendar of
// the line's variation (the worker row's when it has none).
bool HiHaIncidenciesAlTramCS(const tArgumentsBonificacionsCS& parArg, const tPYDataSet* parPYLBC)
{
    const int primer = EnterCS(parPYLBC, "C_DIA_INI");
    const int darrer = EnterCS(parPYLBC, "C_DIA_FIN");
    if (primer < 1 || darrer < primer)
        return false;
    std::optional<QString> dies = DiesCalendariCS(parArg.PYINT, parArg.Treballador(), EnterCS(parPYLBC, "C_NUMVAR"));
    if (!dies)
        dies = parArg.Calendari();
    const int diesMes = DiesMesSou(parArg.MesCot, parArg.AnyCot);
    return DiesMarcatsCS(dies, QDate(parArg.AnyCot, parArg.MesCot, std::min(primer, diesMes)),
                         QDate(parArg.AnyCot, parArg.MesCot, std::min(darrer, diesMes)), cCodisIncidenciaCS)
           > 0;
}

// Walks the worker's variations from the current row 999 back, the worker row left where it was.
template <typename tFes>
void RecorreVariacionsCS(tPYDataSet* parPYTRA_V, int parTreballador, tFes&& parFes)
{
    if (!parPYTRA_V || !parPYTRA_V->Active() || parPYTRA_V->IsEmpty())
        return;
    const tPosicioCachePY posicio(parPYTRA_V);
    if (!tPYCalcul::PosicionaPYTRA_T(parPYTRA_V, cVariacioActualPY) && !tPYCalcul::TeFilaActual(parPYTRA_V))
        parPYTRA_V->Last();
    while (tPYCalcul::TeFilaActual(parPYTRA_V) && EnterCS(parPYTRA_V, "T_NUMERO") == parTreballador) {
        parFes(parPYTRA_V);
        parPYTRA_V->Prior();
        if (parPYTRA_V->Bof())
            break;
    }
}

int SumaJornadesRealsAgrariesCS(const tArgumentsBonificacionsCS& parArg)
{
    int dies = 0;
    RecorreVariacionsCS(parArg.PYTRA_V, parArg.Treballador(), [&](tPYDataSet* parVariacio) {
        const QString calendari
            = DiesCalendariBDCS(parArg.Thread, EnterCS(parVariacio, "T_NUMERO"), EnterCS(parVariacio, "T_NUMVAR"));
        dies += JornadesRealsCS(parVariacio, calendari, parArg.AnyCot, parArg.MesCot, 1, 31);
    });
    return dies;
}

Money CalculaReduccioSEAPeriodeCS(const tArgumentsBonificacionsCS& parArg)
{
    tPYDataSet* bases = parArg.PYLBC_V;
    if (!bases || !bases->Active())
        return {};
    const tPosicioCachePY posicio(bases);
    const tSenseFiltreCS senseFiltre(bases);
    const bool tipusB = EsCotitzacioTipusB(tFilaPYDataSet(*parArg.PYTRA));
    if (!HiHaAltraVariacioAlTramCS(parArg) && (tipusB || !HiHaIncidenciesAlMesCS(parArg)))
        return {};

    const tPeriode periode = PeriodeSouDeCodi(QString::number(parArg.MesCot));
    const QString codiPeriode = TexteCodiPeriodeSou(periode);
    const int treballador = parArg.Treballador();
    int dies = 0;
    Money baseIncidencies, baseSense;
    RecorreVariacionsCS(parArg.PYTRA_V, treballador, [&](tPYDataSet* parVariacio) {
        const int variacio = EnterCS(parVariacio, "T_NUMVAR");
        if (EsCotitzacioTipusB(tFilaPYDataSet(*parVariacio)))
            dies += DiesSolapats(DataCS(parVariacio, "T_F_ALTA"), DataCS(parVariacio, "T_F_BAJA"),
                                 parArg.PrimerDiaMes(), parArg.DarrerDiaMes());
        bases->First();
        if (!tPYCalcul::PosicionaPYLBC_T(bases, treballador, variacio, periode, true))
            return;
        for (; tPYCalcul::TeFilaActual(bases); bases->Next()) {
            if (EnterCS(bases, "C_NUMTRA") != treballador || EnterCS(bases, "C_NUMVAR") != variacio
                || TextCS(bases, "C_PERIODO") != codiPeriode || !EsBaseCCBonificableCS(bases))
                continue;
            const Money valor = TexteAMonedaPunt(TextCS(bases, "C_VALOR"));
            if (HiHaIncidenciesAlTramCS(parArg, bases))
                baseIncidencies += valor;
            else
                baseSense += valor;
        }
    });
    if (baseSense.isZero())
        return {};
    if (tipusB && parArg.MesCot == 2 && dies == DiesMesSou(2, parArg.AnyCot))
        dies = 30;
    if (!tipusB)
        dies += SumaJornadesRealsAgrariesCS(parArg);
    if (dies <= 23)
        return {};
    if (!tipusB)
        dies = 23;
    return CalculaReduccioAgrariaSEA(parArg.Thread, parArg.PYTRA, parArg.PYCOT, cModeSEANormal, 0, parArg.DataCot35A(),
                                     EnterCS(parArg.PYTRA, "T_GRUPO"), dies, baseIncidencies + baseSense, dies,
                                     baseSense)
        .Tipus;
}

}  // namespace

tPYDadesPerBonificacions::tPYDadesPerBonificacions(QObject* parOwner) : QObject(parOwner)
{
    InicialitzaDadesPerBonificacions(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0);
}

void tPYDadesPerBonificacions::InicialitzaDadesPerBonificacions(tM72DadesDeThread* parThread, tPYDataSet* parPYTRA,
                                                                tPYDataSet* parPYTRA_V, tPYDataSet* parPYLBC_V,
                                                                tPYDataSet* parPYEMP, tPYDataSet* parPYCON,
                                                                tPYDataSet* parPYINT, tPYDataSet* parPYCOT,
                                                                int parAnyCot, int parMesCot)
{
    // A company-level base line has no worker.
    if (tPYCalcul::TeFilaActual(parPYLBC_V) && EnterCS(parPYLBC_V, "C_NUMTRA") == 0)
        parPYTRA = nullptr;
    const tArgumentsBonificacionsCS arg{parThread, parPYTRA, parPYTRA_V, parPYLBC_V, parPYEMP,
                                        parPYCON,  parPYINT, parPYCOT,   parAnyCot,  parMesCot};
    const bool ambTreballador = tPYCalcul::TeFilaActual(parPYTRA);

    MaternitatBonificada = false;
    RiscEmbarasBonificat = false;
    DatesInicialsMatREmb = {QDate()};
    DatesFinalsMatRemb = {QDate()};
    TipusBonificacioContracte = tbcCap;
    TPCBonificacioContracte1 = Money();
    TPCBonificacioContracte2 = Money();
    HiHaBonificacioContractePerTPCPartida = false;
    ImportFixBonificacioContracte = Money();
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
        const int mesReferencia = parMesCot != 0 ? parMesCot : 1;
        const QDate referencia = parMesCot != 0 ? QDate(parAnyCot, parMesCot, 1) : QDate(parAnyCot, 12, 31);
        tarifaReduida = EsTarifaReduidaAplicableCS(arg, referencia, mesReferencia);
        const bool agrari = EsCotitzacioTipusAoB(treballador);
        const QString clau = TextCS(parPYTRA, "T_CLV_CONT").trimmed();
        TeDretDeduccioFillTitular = !agrari && EnterCS(parPYTRA, "T_VINC_FAM") == 3 && clau != QLatin1String("421");
        EstaBonificatERO
            = TeCodiO(treballador) && !DonaCodiTreballador(treballador, QStringLiteral("Q")).trimmed().isEmpty();
        PotAplicarReduccioAturAgrariSEA = parMesCot != 0 && agrari && !EsExclosDesocupacio(treballador);
        PotAplicarReduccioCCAgrariSEA = parMesCot != 0 && agrari && EnterCS(parPYTRA, "T_GRUPO") >= 1
                                        && clau != QLatin1String("999") && clau != QLatin1String("995");
        if (tPYCalcul::TeFilaActual(parPYEMP)) {
            EstaBonificatCeutaMelilla = EsBonificableCeutaMelillaCS(arg);
            EstaBonificatTurismeComercHostaleria = EsBonificableTurismeComercHostaleriaCS(arg);
        }
        const int mesos = DonaMesosBonificacio(parMesCot, parThread, parPYTRA);
        const bool ambHores = EnterCS(parPYTRA, "T_HORAS_C") != 0;
        const Money presencial = MonedaCS(parPYTRA, "T_FO_PRES");
        const Money distancia = MonedaCS(parPYTRA, "T_FO_DIST");
        if (!presencial.isZero() && ambHores)
            ImportBonificacioFormacioPresencial = presencial * mesos;
        if (!distancia.isZero() && ambHores)
            ImportBonificacioFormacioDistancia = distancia * mesos;
    }
    TipusReduccioSEAPeriode = Money();
    ImportBonificacioFormacioPresencialJaAplicat = Money();
    ImportBonificacioFormacioDistanciaJaAplicat = Money();
    DiesTotalsPerBonificacions
        = ambTreballador && parMesCot != 0
                  && !(ImportBonificacioFormacioPresencial.isZero() && ImportBonificacioFormacioDistancia.isZero())
              ? DonaDiesBonificablesFormacioCS(arg)
              : 0;
    if (tarifaReduida)
        ImportBonificacioTarifaReduida = CalculaBonificacioTarifaReduidaCS(arg);
    if (PotAplicarReduccioCCAgrariSEA)
        TipusReduccioSEAPeriode = CalculaReduccioSEAPeriodeCS(arg);
}

// ---- Agrarian reduction

tTopallsReduccioAgrariaPY DonaTopallsReduccioAgraria(int parExercici)
{
    if (parExercici >= 2018)
        return {Money::fromString(u"81.67"), Money::fromString(u"3.55")};
    if (parExercici >= 2016)
        return {Money::fromString(u"70.51"), Money::fromString(u"3.07")};
    if (parExercici == 2015)
        return {Money::fromString(u"65.11"), Money::fromString(u"2.83")};
    return {Money::fromString(u"60.25"), Money::fromString(u"2.62")};
}

tTipusReduccioAgrariaPY DonaTipusReduccioAgraria(int parExercici)
{
    static const char16_t* const taula[][2]
        = {{u"13.20", u"6.15"}, {u"13.65", u"6.33"}, {u"14.10", u"6.50"}, {u"14.55", u"6.68"}, {u"15.00", u"6.83"},
           {u"15.45", u"6.97"}, {u"15.90", u"7.11"}, {u"16.35", u"7.20"}, {u"16.80", u"7.29"}, {u"17.25", u"7.36"},
           {u"17.49", u"7.40"}, {u"17.73", u"7.40"}, {u"17.97", u"7.40"}, {u"18.21", u"7.40"}, {u"18.45", u"7.40"},
           {u"18.93", u"7.60"}, {u"19.41", u"7.75"}, {u"19.89", u"7.90"}, {u"20.37", u"8.00"}, {u"20.85", u"8.10"}};
    const bool dinsTaula = parExercici >= 2012 && parExercici <= 2031;
    const auto& fila = taula[dinsTaula ? parExercici - 2012 : 19];
    return {Money::fromString(fila[0]), Money::fromString(fila[1])};
}

namespace {

const Money cTipusGrup1SEA = Money::fromString(u"8.10");
const Money cTopallDiariGrup1SEA = Money::fromString(u"12.13");
const Money cTopallMensualGrup1SEA = Money(279);

Money PercentatgeSEA(const Money& parImport, const Money& parTipus)
{
    return PercentatgeArrodonitPY(parImport, parTipus);
}

// TB x (1 + 6.15 / TB x 2.52 x (B - llindar) / B), rounded; TB below the threshold.
Money TipusFormulaSEA(const Money& parTB, const Money& parBase, const Money& parLlindar)
{
    if (parBase < parLlindar || parBase.isZero() || parTB.isZero())
        return parTB;
    const Money factor
        = Quocient(Producte(Producte(Quocient(Money::fromString(u"6.15"), parTB), Money::fromString(u"2.52")),
                            parBase - parLlindar),
                   parBase);
    return ArrodoneixCentims(Producte(parTB, Money(1) + factor));
}

// A floor never turns the reduction into a surcharge.
Money NoNegatiuSEA(const Money& parImport) { return parImport < Money() ? Money() : parImport; }

}  // namespace

namespace {

// The arguments of one reduction, as the routine's steps read them.
struct tCasReduccioSEA {
    int Mode = cModeSEANormal;
    int DiesDefecte = 0;
    int DiesPeriode = 0;
    Money BasePeriode;
    int Dies = 0;
    Money Base;
    bool TipusB = false;
    bool AmbPeriode() const { return DiesPeriode != 0; }
};

// Group 1: 8.10 % of the base, raised so that the employer quota left is not above the floor.
tReduccioAgrariaPY ReduccioGrup1SEA(const tCasReduccioSEA& parCas, const tPYDataSet* parPYCOT)
{
    tReduccioAgrariaPY r{PercentatgeSEA(parCas.Base, cTipusGrup1SEA), cTipusGrup1SEA};
    const Money tipusCC1 = MonedaCS(parPYCOT, "C_E_AGR_CC1");
    // The quota, and the days of the floor: the period's when one is given.
    const bool delPeriode = parCas.AmbPeriode() && (parCas.TipusB || parCas.Mode != cModeSEALiquidacioL13);
    const Money w = PercentatgeSEA(delPeriode ? parCas.BasePeriode : parCas.Base, tipusCC1);
    if (parCas.Mode == cModeSEAIncidencies)
        return r;
    Money topall;
    if (parCas.TipusB) {
        const int n = parCas.AmbPeriode() ? parCas.DiesPeriode : parCas.Dies;
        topall = Quocient(Producte(Money(n), cTopallMensualGrup1SEA), Money(30));
        if (w - r.Import > topall)
            r.Import = NoNegatiuSEA(w - topall);
        return r;
    }
    const int n = parCas.Mode == cModeSEALiquidacioL13
                      ? parCas.Dies
                      : (parCas.AmbPeriode() ? parCas.DiesPeriode : parCas.DiesDefecte);
    topall = n > 23 ? cTopallMensualGrup1SEA : Producte(Money(n), cTopallDiariGrup1SEA);
    if (w - r.Import > topall)
        r.Import = NoNegatiuSEA(ArrodoneixCentims(w - topall));
    return r;
}

// The rate of groups 2 and above: TA with incidences, else the formula on the daily (or, for
// kind "B" from 30 days, monthly) base. J comes back with the days the floor counts.
Money TipusAltresGrupsSEA(const tCasReduccioSEA& parCas, const tTipusReduccioAgrariaPY& parTipus, int& parJ)
{
    const int n0 = parCas.AmbPeriode() ? parCas.DiesPeriode : parCas.Dies;
    if (parCas.TipusB) {
        parJ = n0;
        if (parCas.Mode == cModeSEAIncidencies)
            return parTipus.TA;
        if (parJ == 0)
            return {};
        if (parJ >= 30)
            return TipusFormulaSEA(parTipus.TB, parCas.AmbPeriode() ? parCas.BasePeriode : parCas.Base,
                                   Money::fromString(u"986.70"));
        const Money diaria = parCas.AmbPeriode() ? Quocient(parCas.BasePeriode, Money(parCas.DiesPeriode))
                                                 : Quocient(parCas.Base, Money(parJ));
        return TipusFormulaSEA(parTipus.TB, diaria, Money::fromString(u"32.89"));
    }
    parJ = parCas.Mode == cModeSEALiquidacioL13 ? parCas.Dies
                                                : (parCas.AmbPeriode() ? parCas.DiesPeriode : parCas.DiesDefecte);
    if (parCas.Mode == cModeSEAIncidencies)
        return parTipus.TA;
    if (parJ == 0)
        return {};
    parJ = std::min(parJ, 23);
    const Money diaria = Quocient(parCas.BasePeriode.isZero() ? parCas.Base : parCas.BasePeriode, Money(parJ));
    return TipusFormulaSEA(parTipus.TB, diaria, Money::fromString(u"42.90"));
}

tReduccioAgrariaPY ReduccioAltresGrupsSEA(int parExercici, const tCasReduccioSEA& parCas, const tPYDataSet* parPYCOT)
{
    int j = 0;
    tReduccioAgrariaPY r;
    r.Tipus = TipusAltresGrupsSEA(parCas, DonaTipusReduccioAgraria(parExercici), j);
    r.Import = PercentatgeSEA(parCas.Base, r.Tipus);
    if (r.Import.isZero() || parCas.Mode == cModeSEAIncidencies)
        return r;
    const tTopallsReduccioAgrariaPY topalls = DonaTopallsReduccioAgraria(parExercici);
    const Money u
        = PercentatgeSEA(parCas.AmbPeriode() ? parCas.BasePeriode : parCas.Base, MonedaCS(parPYCOT, "C_E_AGR_CC2"));
    if (parCas.TipusB) {
        const Money topall = Quocient(Producte(Money(j), topalls.Mensual), Money(30));
        if (topall > u - r.Import)
            r.Import = NoNegatiuSEA(ArrodoneixCentims(u - topall));
        return r;
    }
    const int n0 = parCas.AmbPeriode() ? parCas.DiesPeriode : parCas.Dies;
    const Money topall = n0 < 23 ? Producte(Money(j), topalls.Diari) : topalls.Mensual;
    if (u - r.Import < topall)
        r.Import = NoNegatiuSEA(ArrodoneixCentims(u - topall));
    return r;
}

}  // namespace

tReduccioAgrariaPY CalculaReduccioAgrariaSEAExercici(int parExercici, const tPYDataSet* parPYTRA,
                                                     const tPYDataSet* parPYCOT, int parMode, int parDiesDefecte,
                                                     const QDate& parDataCot35A, int parGrup, int parDiesPeriode,
                                                     const Money& parBasePeriode, int parDies, const Money& parBase)
{
    if (!tPYCalcul::TeFilaActual(parPYTRA))
        return {};
    const tFilaPYDataSet treballador(*parPYTRA);
    if (!EsCotitzacioTipusAoB(treballador))
        return {};
    if (parDataCot35A.isValid()) {
        const Money tipus = MonedaCS(parPYCOT, "C_E_INT_FUN");
        return {PercentatgeSEA(parBase, tipus), tipus};
    }
    const tCasReduccioSEA cas{
        parMode, parDiesDefecte, parDiesPeriode, parBasePeriode, parDies, parBase, EsCotitzacioTipusB(treballador)};
    return parGrup == 1 ? ReduccioGrup1SEA(cas, parPYCOT) : ReduccioAltresGrupsSEA(parExercici, cas, parPYCOT);
}

tReduccioAgrariaPY CalculaReduccioAgrariaSEA(tM72DadesDeThread* parThread, const tPYDataSet* parPYTRA,
                                             const tPYDataSet* parPYCOT, int parMode, int parDiesDefecte,
                                             const QDate& parDataCot35A, int parGrup, int parDiesPeriode,
                                             const Money& parBasePeriode, int parDies, const Money& parBase)
{
    // The yearly constants are those of the company's exercise, not of the contribution year.
    const int exercici = parThread ? parThread->Exercici().toInt() : 0;
    return CalculaReduccioAgrariaSEAExercici(exercici, parPYTRA, parPYCOT, parMode, parDiesDefecte, parDataCot35A,
                                             parGrup, parDiesPeriode, parBasePeriode, parDies, parBase);
}

void tPYSumatorisCostosSalarials::AcumulaReduccioSEA(tM72DadesDeThread* parThread, const tPYDataSet* parPYTRA,
                                                     const QDate& parDataCot35A, const Money& parBase, int parAnyCot,
                                                     int parMesCot, bool parAmbIncidencies, int parDies,
                                                     const tPYDadesPerBonificacions* parDades,
                                                     const tPYDataSet* parPYCOT, tPYDataSet* parPYINT,
                                                     const tPYDataSet* parPYLBC)
{
    if (!tPYCalcul::TeFilaActual(parPYTRA))
        return;
    const int primer = EnterCS(parPYLBC, "C_DIA_INI");
    const int darrer = EnterCS(parPYLBC, "C_DIA_FIN");
    int dies = 0;
    int diesDefecte = 0;
    if (EsCotitzacioTipusA(tFilaPYDataSet(*parPYTRA))) {
        // Real workdays of the bracket: the calendar dataset's row when it is the worker's
        // variation, else the variation's row read from the company.
        const int treballador = EnterCS(parPYTRA, "T_NUMERO");
        const int variacio = EnterCS(parPYTRA, "T_NUMVAR");
        const QString calendari = tPYCalcul::TeFilaActual(parPYINT) && EnterCS(parPYINT, "I_NUMVAR") == variacio
                                      ? TextCS(parPYINT, "I_DIAS")
                                      : DiesCalendariBDCS(parThread, treballador, variacio);
        dies = parMesCot != 0 ? JornadesRealsCS(parPYTRA, calendari, parAnyCot, parMesCot, primer, darrer) : 0;
        diesDefecte = dies;
    } else {
        dies = parDies;
        if (parMesCot != 0 && dies == DiesMesSou(parMesCot, parAnyCot))
            dies = 30;
    }
    const int grup = EnterCS(parPYTRA, "T_GRUPO");
    const auto calcula = [&](int parMode) {
        return CalculaReduccioAgrariaSEA(parThread, parPYTRA, parPYCOT, parMode, diesDefecte, parDataCot35A, grup, 0,
                                         Money(), dies, parBase)
            .Import;
    };
    Money import;
    if (parAmbIncidencies) {
        import = calcula(cModeSEAIncidencies);
    } else if (TextCS(parPYLBC, "C_TIP_LIQ").trimmed() != QLatin1String("L13")) {
        const Money tipusPeriode = parDades ? parDades->TipusReduccioSEAPeriode : Money();
        import = tipusPeriode.isZero() ? calcula(cModeSEANormal) : PercentatgeArrodonitPY(parBase, tipusPeriode);
    } else {
        import = calcula(cModeSEALiquidacioL13);
    }
    if (!import.isZero())
        AcumulaReduccio(586, import, Money());
}
