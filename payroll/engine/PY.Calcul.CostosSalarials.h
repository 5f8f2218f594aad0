#pragma once

// The contribution settlement's working objects: the sums of the quota lines of a day bracket
// (tPYSumatorisCostosSalarials) and their writers, the split of a period's fixed amounts over
// its brackets (tPYSumatorisProporcionals) and the bonuses and reductions decided once per
// worker group (tPYDadesPerBonificacions), with the agrarian reduction.
//
// Units: PY.Calcul.CostosSalarials.cpp (sums, writers, split, bonus data) with its split
// PY.Calcul.CostosSalarials.Agrari.cpp (agrarian reduction),
// PY.Calcul.CostosSalarials.Bonificacions.cpp (contract bonuses, substitution ranges, their
// corrections and the bonus postings of a bracket) and PY.Calcul.CostosSalarials.Linies.cpp
// (one base line and the worker's settlement).
//
// Amounts and percentages are Money (15.25 % is Money 15.25). "Rounded" is to cents half away
// from zero after the product or quotient was taken to the ten-thousandth, ties to even.

#include "M72.Defs.Funcions.h"
#include "M72.Defs.Tipus.h"
#include "Money.h"
#include "PY.Calcul.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QVector>

class tM72DadesDeThread;
class tM72TaulaMemoria;
class tPYDataSet;
class tPYDadesPerBonificacions;

// ---- Keys

// The fields of a bracket key (54 characters) and of the worker-group key (its first 50).
struct tClauTramPY {
    QString Origen;
    QString Periode;  // the 2-character period code
    int NumEmpresa = 0;
    QString CCC;
    QString TipusLiquidacio;
    int AnyCot = 0;
    int MesCot = 0;
    QString Regim;
    QString NASS;
    int NumTreballador = 0;
    int NumVariacio = 0;
    int DiaInici = 0;
    int DiaFi = 0;
};

// The 2-character period code of a period text: the text read as a payroll period and written
// back, right-padded with blanks.
QString FormataPeriodePY(const QString& parPeriode);
// The 54-character key; the first 50 are the worker-group key.
QString ConstrueixClauTramPY(const tClauTramPY& parClau);
QString ConstrueixClauGrupTreballadorPY(const tClauTramPY& parClau);
// A bracket key (54) or worker-group key (50) split back into its fields; the fields a shorter
// key lacks stay empty or 0.
tClauTramPY DescomposaClauTramPY(const QString& parClau);
// The fields of the current base line (PYLBC): origin "C", the period as given (its code is
// formatted) or else C_PERIODO, and the C_ columns.
tClauTramPY ClauTramDeLiniaPYLBC(const tPYDataSet* parPYLBC, const QString& parPeriode = QString());
// The worker-period key of the proportional split from the current base line: the bracket
// fields without the days, the settlement type as stored.
QString ClauPeriodeTreballadorPY(const tPYDataSet* parPYLBC);

// The settlement group key a caller builds in settlement mode (at least 62 characters names a
// worker, else the company).
struct tClauLiquidacioPY {
    int NumEmpresa = 0;
    QString CCC;
    QString TipusLiquidacio;
    int AnyCot = 0;
    int MesCot = 0;
    QString Regim;
    QString NomEmpresa;
    QString NASS;
    int NumTreballador = 0;
    int NumVariacio = 0;
    QString NomTreballador;
    bool TeTreballador = false;
};
tClauLiquidacioPY DescomposaClauLiquidacioPY(const QString& parClau);

// p % of an amount, rounded.
inline Money PercentatgeArrodonitPY(const Money& parImport, const Money& parPercentatge)
{
    return ArrodoneixCentims(tPYCalcul::AplicaPercentatge(parPercentatge, parImport));
}

// Appends one posted quota line (L_ORIGEN "C", state "B") to the PYLCS dataset, keyed by the
// current PYLBC base line: a line without C_NUMTRA gets an empty L_NASS and null worker and
// variation.
void AfegeixLiniaPYLCS(const tPYDataSet* parPYLBC, tPYDataSet* parPYLCS, int parCodi, const Money& parBase,
                       const Money& parTpcTreballador, const Money& parQuotaTreballador, const Money& parTpcEmpresa,
                       const Money& parQuotaEmpresa);

// 1 for a month, else the worker's months of registration in the year.
int DonaMesosBonificacio(int parMesCot, tM72DadesDeThread* parThread, tPYDataSet* parPYTRA);

// ---- Sums of the quota lines

struct tPYCostSalarial {
    int Codi = 0;
    Money BaseCalcul;
    Money TpcEmpresa;  // 0 when the employer quotas came at different rates
    Money QuotaEmpresa;
    Money TpcTreballador;
    Money QuotaTreballador;
};

enum tTipusSumaCostos { tscTrams = 0, tscLiquidacio = 1 };

class tPYSumatorisCostosSalarials : public QObject {
public:
    explicit tPYSumatorisCostosSalarials(QObject* parOwner = nullptr);

    int IDClauPrimariaTaula = 1;
    QString IdGrupSuma;
    tTipusSumaCostos TipusSuma = tscTrams;
    QVector<tPYCostSalarial> SumesCostos;
    QString IdTramActual;
    QString IdTramTractatNormal;
    QString IdTramTractatCotEmp;
    QString IdTramTractatMatTP;
    QString IdTramTractatEROTP;

    // Keeps IDClauPrimariaTaula and TipusSuma.
    void Clear();
    // -1 when absent.
    int PosicioCost(int parCodi) const;
    // Appends a zeroed entry when absent.
    int DonaPosicioCost(int parCodi);
    // IdTramActual from the current PYLCS line.
    void AssignaIdTram(const tPYDataSet* parPYLCS);

    void AcumulaCost(int parCodi, const Money& parBase, const Money& parTpcEmp, const Money& parQuotaEmp,
                     const Money& parTpcTre, const Money& parQuotaTre);
    // The code's quotas, and the same negated under 598 and 998.
    void AcumulaReduccio(int parCodi, const Money& parQuotaEmpresa, const Money& parQuotaTreballador);
    // Code 765 when parProvaAgrari and the worker is agrarian, else 760; negated under 798, 998.
    void AcumulaBonificacio(bool parProvaAgrari, const tPYDataSet* parPYTRA, const Money& parQuotaEmpresa,
                            const Money& parQuotaTreballador);

    // Writers; each ends with Clear.
    void GravaSumesATaulaCostos(tPYDataSet* parPYLCS_T);
    void GravaSumesATemporalDetallLiquidacio(tM72TaulaMemoria& parTaulaPIPE, const tM72ArrayOfVariant& parMatriuValors);
    void GravaSumesATemporalResumLiquidacio(tM72TaulaMemoria& parTaulaPIPE, const tM72ArrayOfVariant& parMatriuValors);

    // The agrarian reduction of a bracket's common-contingency base, posted as 586.
    // parDataCot35A: the 35-years date, no date for none.
    void AcumulaReduccioSEA(tM72DadesDeThread* parThread, const tPYDataSet* parPYTRA, const QDate& parDataCot35A,
                            const Money& parBase, int parAnyCot, int parMesCot, bool parAmbIncidencies, int parDies,
                            const tPYDadesPerBonificacions* parDades, const tPYDataSet* parPYCOT, tPYDataSet* parPYINT,
                            const tPYDataSet* parPYLBC);

    // ---- Bonus and reduction postings of a bracket (PY.Calcul.CostosSalarials.Bonificacions.cpp).
    // parPYLBC is the base line (C_DIA_INI, C_DIA_FIN, C_TIP_LIQ); parDies its days.
    void AcumulaBonificacioImportFix(tM72DadesDeThread* parThread, const tPYDataSet* parPYTRA, int parMesCot,
                                     int parAnyCot, bool parAmbIncidencies, int parDies,
                                     tPYDadesPerBonificacions* parDades, const tPYDataSet* parPYLBC);
    void AcumulaBonificacioPercentatge(const tPYDataSet* parPYTRA, const tPYDataSet* parPYLBC, int parMesCot,
                                       bool parAmbIncidencies, const tPYDadesPerBonificacions* parDades,
                                       const Money& parQuotaEmpresa, const Money& parQuotaTreballador);
    void AcumulaBonificacioTarifaReduida(Money& parJaAplicat, const tPYDataSet* parPYTRA, int parAnyCot, int parMesCot,
                                         int parDies, const tPYDataSet* parPYLBC, const Money& parImportTarifaReduida);
    void AcumulaReduccioAturAgrari(const tPYDataSet* parPYTRA, bool parAmbIncidencies, const Money& parBase);
    void AcumulaBonificacioFamiliar(tM72DadesDeThread* parThread, const tPYDataSet* parPYTRA, int parMesCot,
                                    bool parAmbIncidencies, const tPYDadesPerBonificacions* parDades,
                                    const tPYDataSet* parPYCOT, const Money& parBase);
    void AcumulaBonificacioERO(const tPYDataSet* parPYTRA, bool parAmbIncidencies, const Money& parQuotaEmpresa);
    void AcumulaBonificacioCeutaMelilla(const tPYDataSet* parPYTRA, bool parAmbIncidencies,
                                        const Money& parQuotaEmpresa);
    void AcumulaBonificacioTurisme(const tPYDataSet* parPYTRA, bool parAmbIncidencies, const Money& parQuotaEmpresa);
    // parCodi 735 or 736; appends the bonus's own quota line to parPYLCS.
    void AcumulaBonificacioFormacio(int parCodi, Money& parJaAplicat, int parAnyCot, int parMesCot,
                                    bool parAmbIncidencies, int parDies, const tPYDadesPerBonificacions* parDades,
                                    tPYDataSet* parPYLCS, const tPYDataSet* parPYLBC, const tPYDataSet* parPYTRA,
                                    const Money& parImportPeriode);
    void AcumulaReduccioTipusInterrupcio(const tPYDataSet* parPYCOT, const Money& parTpcEmpresaCC,
                                         const Money& parBase);
};

// ---- Proportional split of a period's fixed amounts

struct tPYSumaProporcional {
    int Codi = 0;
    int NumTramEnProces = 0;
    Money QuotaAcumuladaEmpresa;
    Money QuotaAcumuladaTreballador;
};

class tPYSumatorisProporcionals : public QObject {
public:
    explicit tPYSumatorisProporcionals(QObject* parOwner = nullptr);

    QString IdPeriodeTreballador;
    int NumTramsPeriode = 0;
    int TotalDiesPeriode = 0;
    QVector<tPYSumaProporcional> SumesProporcionalsPeriode;

    void BuidaSumatorisProporcionals();
    // Recounts the brackets of the period of the current base line; the position is kept and
    // IdPeriodeTreballador is left to the caller.
    void InicialitzaSumatorisProporcionals(tPYDataSet* parPYLBC_T);
    int PosicioSumaProporcional(int parCodi) const;
    int ComptaTramSumaProporcional(int parCodi);
    // The share of one bracket of parDies days; the period's last bracket (the base line the
    // counted cache stands on, or the ask that reaches the period's count) takes what is left,
    // so that a code first asked there takes the whole amount. With no days in the period,
    // every bracket but the last gets 0.
    void RepartProporcional(int parCodi, int parDies, const Money& parTotalEmpresa, const Money& parTotalTreballador,
                            Money& parQuotaEmpresa, Money& parQuotaTreballador);

private:
    // Whether the counted cache stands on a line of the period's last bracket.
    bool EsDarrerTramPeriode() const;

    const tPYDataSet* fPYLBCComptat = nullptr;
    QString fClauPeriodeComptat;
    int fPrimerDiaDarrerTram = -1;
};

// ---- Bonus data of a worker group

enum tTipusBonificacioContracte { tbcCap = 0, tbcReduccio = 1, tbcBonificacio = 2 };

class tPYDadesPerBonificacions : public QObject {
public:
    // Filled as for no worker.
    explicit tPYDadesPerBonificacions(QObject* parOwner = nullptr);

    QString IdGrupTreballador;
    tTipusBonificacioContracte TipusBonificacioContracte = tbcCap;
    Money TPCBonificacioContracte1;
    Money TPCBonificacioContracte2;
    bool HiHaBonificacioContractePerTPCPartida = false;
    Money ImportFixBonificacioContracte;
    Money ImportFixBonificacioJaAplicat;
    bool MaternitatBonificada = false;
    bool RiscEmbarasBonificat = false;
    // Invalid dates stand for 0.
    QVector<QDate> DatesInicialsMatREmb;
    QVector<QDate> DatesFinalsMatRemb;
    bool TeDretDeduccioFillTitular = false;
    bool EstaBonificatERO = false;
    bool EstaBonificatCeutaMelilla = false;
    bool EstaBonificatTurismeComercHostaleria = false;
    bool PotAplicarReduccioAturAgrariSEA = false;
    Money ImportBonificacioTarifaReduida;
    Money ImportBonificacioTarifaReduidaJaAplicat;
    Money ImportBonificacioFormacioPresencial;
    Money ImportBonificacioFormacioPresencialJaAplicat;
    Money ImportBonificacioFormacioDistancia;
    Money ImportBonificacioFormacioDistanciaJaAplicat;
    int DiesTotalsPerBonificacions = 0;
    bool PotAplicarReduccioCCAgrariSEA = false;
    Money TipusReduccioSEAPeriode;

    // Every dataset may be null. parPYTRA the worker variation row, parPYTRA_V all the worker's
    // variations, parPYLBC_V the base-line cache on the line being computed; parMesCot 0 for a
    // yearly settlement.
    void InicialitzaDadesPerBonificacions(tM72DadesDeThread* parThread, tPYDataSet* parPYTRA, tPYDataSet* parPYTRA_V,
                                          tPYDataSet* parPYLBC_V, tPYDataSet* parPYEMP, tPYDataSet* parPYCON,
                                          tPYDataSet* parPYINT, tPYDataSet* parPYCOT, int parAnyCot, int parMesCot);

    // ---- Contract bonuses, substitution ranges and their corrections
    //      (PY.Calcul.CostosSalarials.Bonificacions.cpp)
    void RevisaBonificacionsPerContracte(const tPYDataSet* parPYTRA, int parAnyCot, int parMesCot);
    void OmpleDatesSubstitucioMaternitat_o_Risc(tM72DadesDeThread* parThread, const tPYDataSet* parPYTRA,
                                                tPYDataSet* parPYINT, int parAnyCot, int parMesCot);
    void CorregeixSiCalBonificacioPerTPC(tM72DadesDeThread* parThread, tPYDataSet* parPYCON, tPYDataSet* parPYLCS_T,
                                         const tPYDataSet* parPYTRA);
    void CorregeixSiCalTopallBonificacions(tPYDataSet* parPYLCS_T);
};

// ---- Agrarian reduction

// The exercise's floors of the employer quota that remains after the reduction.
struct tTopallsReduccioAgrariaPY {
    Money Mensual;
    Money Diari;
};
tTopallsReduccioAgrariaPY DonaTopallsReduccioAgraria(int parExercici);
// TA (brackets with incidences) and TB (base rate of the formula) of groups 2 and above.
struct tTipusReduccioAgrariaPY {
    Money TA;
    Money TB;
};
tTipusReduccioAgrariaPY DonaTipusReduccioAgraria(int parExercici);

enum tModeReduccioAgrariaPY { cModeSEANormal = 0, cModeSEAIncidencies = 1, cModeSEALiquidacioL13 = 2 };

struct tReduccioAgrariaPY {
    Money Import;
    Money Tipus;
};
// The reduction and its rate; both 0 when nothing applies. The exercise is the thread's. A
// reduction is never below 0: where the floor would need more than the quota, it is 0.
tReduccioAgrariaPY CalculaReduccioAgrariaSEA(tM72DadesDeThread* parThread, const tPYDataSet* parPYTRA,
                                             const tPYDataSet* parPYCOT, int parMode, int parDiesDefecte,
                                             const QDate& parDataCot35A, int parGrup, int parDiesPeriode,
                                             const Money& parBasePeriode, int parDies, const Money& parBase);
// The same with the exercise given (what the thread's exercise is read as).
tReduccioAgrariaPY CalculaReduccioAgrariaSEAExercici(int parExercici, const tPYDataSet* parPYTRA,
                                                     const tPYDataSet* parPYCOT, int parMode, int parDiesDefecte,
                                                     const QDate& parDataCot35A, int parGrup, int parDiesPeriode,
                                                     const Money& parBasePeriode, int parDies, const Money& parBase);
