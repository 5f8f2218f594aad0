#pragma once

// The payroll product's calculation engine: for one worker, variation and payroll period it
// computes the payslip (PYSAL), the contribution-base rows (PYLBC), the contribution lines
// (PYLCS), the worker's withholding figures (PYTRA) and the seizure values (PYVSL) of a
// payroll company database. It never calculates on the tables: one worker's rows are read
// into memory caches, calculated there, and the results wait in write caches until they are
// written in batches.
//
// The class is declared here in sections, one per area of the engine; the units that
// implement a section are named PY.Calcul.<area>.cpp.

#include "Money.h"
#include "PayrollLookups.h"
#include "PayrollSickPay.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class DbConnection;
class tM72DadesDeThread;
class tPYDataSet;
class tPYNomCamp;
struct tM72DefTaula;

// The operation asked of the engine.
enum tPYCalcul_TipusCalcul {
    tPYctc_Calcul,
    tPYctc_ReCalcul,
    tPYctc_Manual,
    tPYctc_Esborrar
};

struct tPYCalc_DiesStatusRegistre {
    int Conveni = 0;
    int Concepte = 0;
    QString Status;
    Money Mensuals;
    Money Diaris;
};
using tPYCalc_ArrayDiesStatus = QVector<tPYCalc_DiesStatusRegistre>;

// The monthly payslips, and the arrears of the exercise and of the previous one.
inline bool EsPeriodeMesPY(tPeriode parPeriode) { return parPeriode >= tpMes1 && parPeriode <= tpMes12; }
inline bool EsPeriodeAtrassosPY(tPeriode parPeriode) { return parPeriode == tpAtrassos || parPeriode == tpAtrassosAnt; }

// One amount per payslip concept.
using tMatriuPagues = std::array<Money, 18>;

// The columns of a day tranche of the month.
enum tPYTramsCretaTipusDada { kCretaDiaI, kCretaDiaF, kCretaValorEspecial };
using tMatriuTramsCreta = std::array<std::array<int, 3>, 31>;

class tPYCalcul : public QObject {
public:
    // ---- Frame
    // Holds no connection and no caches; the fourteen queries are made, not opened.
    explicit tPYCalcul(QObject* parOwner = nullptr);
    ~tPYCalcul() override;

    // The database context of the calculation: company connection, previous-exercise
    // connection, exercise, user and table definitions all come from it.
    tM72DadesDeThread* fThread = nullptr;

    // Per-worker state back to zero, as every worker calculation starts.
    void ReiniciaEstatTreballador();

    // ---- Caches (PY.Calcul.Caches.cpp)
    // Sets up and opens the queries: parNumTRA -1 reads every worker of company parNumEMP.
    // parNumVAR is not used. Raises the engine's error when a query is refused.
    void CreaQuerysPerPrepararCaches(tM72DadesDeThread* parThread, tPeriode parPeriode, int parNumEMP,
                                     int parNumTRA, int parNumVAR);
    // Fills the caches of one worker and variation from the open queries merged with the write
    // caches (a worker calculated earlier in the run reads as written).
    void PreparaCaches(tM72DadesDeThread* parThread, tPeriode parPeriode, tPYCalcul_TipusCalcul parOperacio,
                       int parNumTRA, int parNumVAR);
    // Re-aims the payslip, contribution-base and contribution-line views at the period.
    void PreparaVinclesSegonsPeriode(tPeriode parPeriode);
    // Binds a caller's rows for payslip maintenance; those stay the caller's.
    void PreparaCachesPerMantenimentPYSAL(tM72DadesDeThread* parThread, tPYDataSet* parPYTRAx, tPYDataSet* parPYSAL,
                                          tPYDataSet* parPYINT, tPYDataSet* parPYEMP, tPYDataSet* parPYBAS);

    // Positioning (PY.Calcul.Caches.cpp). Each moves the cursor of any cache of its table.
    static bool PosicionaPYLBC_T(tPYDataSet* parPYLBC_T, int parNumTra, int parNumVar, tPeriode parPeriode,
                                 bool parAtotaLaTaula);
    static bool PosicionaPYLCS_T(tPYDataSet* parPYLCS_T, const QString& parL_ORIGEN, const QString& parL_PERIODO,
                                 int parL_NUMEMP, const QString& parL_CCC_SS, const QString& parL_TIP_LIQ,
                                 int parL_ANO_COT, int parL_MES_COT, const QString& parL_REGIMEN,
                                 const QString& parL_NASS, int parL_NUMTRA, int parL_NUMVAR,
                                 bool parBuscarATotaLaTaula, int parL_DIA_INI, int parL_CODIGO);
    // -1: the first row, true when there is one.
    static bool PosicionaPYTRA_T(tPYDataSet* parPYTRA_T, int parNumeroVariacio);
    // -1: the first payslip of the period, whatever its variation.
    static bool PosicionaPYSAL_T(tPYDataSet* parPYSAL_T, int parNumeroVariacio, tPeriode parPeriode);
    static bool PosicionaPYINT_T(tPYDataSet* parPYINT_T, int parNumVAR);
    // Texts empty; numbers null where the field admits null, else 0; dates and memos kept.
    // The definitions are the context's.
    static void PosaNullsPYSAL(tM72DadesDeThread* parThread, tPYDataSet* parPYSAL);

    // ---- Writing (PY.Calcul.BD.cpp)
    // Replaces the stored results of the workers in the write caches and empties them. Runs in
    // the transaction held on the company connection (never committing it) or in one of its
    // own; a failure undoes everything the writing did, raises the engine's message and leaves
    // the write caches as they were.
    void EscriuResultatsCalcul(tPYCalcul_TipusCalcul parOperacio);
    // Writes the withholding figures of the rows of cw_PYTRA.
    void fEscriuPYTRA();
    // Marks state "B" on the contribution settlements of the company and period that are
    // incomplete. Runs on the connection's transaction when one is held (never committing
    // it), else in one of its own; raises the engine's error.
    static void MarcaSiCalLiquidacioCompletaComAEstatBASES(DbConnection& parConnexio, int parNumEmpresa,
                                                          tPeriode parPeriode);
    // Inserts every row of parOrigen into table parNumTaulaDesti of the context's definitions,
    // 200 rows a batch. PYLBC rows are numbered after the highest C_LINEA stored for their own
    // period and company. Raises the engine's error.
    static void EscriuaBD(tM72DadesDeThread* parThread, tPYDataSet* parOrigen, int parNumTaulaDesti);

    // The dataset fields.
    tPYDataSet* dPYTRAx = nullptr;
    tPYDataSet* cPYTRAx999 = nullptr;
    tPYDataSet* cPYTRAx_V = nullptr;
    tPYDataSet* cPYTRAxAnt_V = nullptr;
    tPYDataSet* dPYSAL = nullptr;
    tPYDataSet* cPYSAL_PV = nullptr;
    tPYDataSet* cPYSALAnt_PV = nullptr;
    tPYDataSet* dPYLBC_V = nullptr;
    tPYDataSet* cPYLBC_VPeriodeAnterior = nullptr;
    tPYDataSet* cPYLBC_PV = nullptr;
    tPYDataSet* cPYLBCAnt_PV = nullptr;
    tPYDataSet* dPYLCS_V = nullptr;
    tPYDataSet* cPYLCS_PV = nullptr;
    tPYDataSet* cPYLCSI_PV = nullptr;
    tPYDataSet* dPYVSL_V = nullptr;
    tPYDataSet* cPYINT = nullptr;
    tPYDataSet* cPYINT_V = nullptr;
    tPYDataSet* cPYINTAnt = nullptr;
    tPYDataSet* cPYINTAnt_V = nullptr;
    tPYDataSet* cPYEMP = nullptr;
    tPYDataSet* cPYBAS = nullptr;
    tPYDataSet* cPYCOT = nullptr;
    tPYDataSet* cPYIRP = nullptr;

    // The queries: their rows read into memory when opened, so that they move both ways.
    tPYDataSet* qBD_PYTRA = nullptr;
    tPYDataSet* qBD_PYTRAAnt = nullptr;
    tPYDataSet* qBD_PYSAL = nullptr;
    tPYDataSet* qBD_PYSALAnt = nullptr;
    tPYDataSet* qBD_PYINT = nullptr;
    tPYDataSet* qBD_PYINTAnt = nullptr;
    tPYDataSet* qBD_PYLBC = nullptr;
    tPYDataSet* qBD_PYLBCPeriodeAnterior = nullptr;
    tPYDataSet* qBD_PYLBCAnt_T = nullptr;
    tPYDataSet* qBD_PYLCS = nullptr;
    tPYDataSet* qBD_PYBAS = nullptr;
    tPYDataSet* qBD_PYCOT = nullptr;
    tPYDataSet* qBD_PYVSL = nullptr;
    tPYDataSet* qBD_PYIRP = nullptr;

    // The write caches: results of the workers calculated and not yet written.
    tPYDataSet* cw_PYSAL = nullptr;
    tPYDataSet* cw_PYLBC_T = nullptr;
    tPYDataSet* cw_PYLCS_T = nullptr;
    tPYDataSet* cw_PYTRA = nullptr;
    tPYDataSet* cw_PYVSL_T = nullptr;

    // ---- Days and header (PY.Calcul.Dies.cpp, PY.Calcul.Capcalera.cpp, PY.Calcul.VariablesSou.cpp)
    // Working days. The period is the engine's; the calendars those of the prepared worker.
    // Raises "Parámetro incorrecto :" and the period's code for a period the count has no sense in.
    int DiesLaborablesPeriode(bool parAlMenysUnDia, bool parComptaIncidencies);
    int DiesLaborablesAmbCodis(tPYDataSet* parCalendari, bool parAnyAnterior, bool parVacancesPagades,
                               tPeriode parPeriode, const QString& parCodis, tPYDataSet* parPYTRA, tPYDataSet* parPYEMP);
    int DiesLaborablesEntreDates(bool parExclouIncidencies, bool parComptaDissabtes, bool parVacancesPagades,
                                 const QDate& parDataBaixa, const QDate& parDataAlta);
    bool TeSetmanaCompleta() const;
    int AbsenTotal(const QString& parCodis, const QDate& parDataIni, const QDate& parDataFi);

    // Registration days and the worker's tests.
    static int DiesAltaAny(bool parSempreMensual, tM72DadesDeThread* parThread, tPYDataSet* parPYTRA,
                           tPYDataSet* parPYTRA_T, tPYDataSet* parPYSAL, tPYDataSet* parPYCON);
    // -9999: the variation of the calendar row the engine stands on.
    int DiesAltaNets(bool parAnyActual, tPeriode parPeriode, int parVariacio);
    int DiesSalariBase();
    int DiesStatusR();
    QString ComCobra();
    static QString ComCobraTreballador(tM72DadesDeThread* parThread, tPYDataSet* parPYTRA, tPYDataSet* parPYCON);
    bool EsPeriodeACalcular(tPeriode parPeriode);
    bool EsRegimAgrari();
    bool EsCotitzacioB();
    bool EsAgrarioJR();
    bool EsArtis();
    bool EsCotitzacioE();
    bool EsFormacion();
    bool EsOcupacioBRelacio500();
    static bool EsClauContracte3Calcul(const QString& parClau);
    static bool EsClauContracte421(const QString& parClau);
    bool HiHaMesosAcumulatsAtrassos();
    int DonaGrupCotitzacioNomina();
    static QString DonaClauGrupNomina(tPYDataSet* parPYSAL);
    QString DonaClauGrupNominaActual();
    int DonaVariacioAnteriorData(bool parUsaAnterior, const QDate& parData);
    Money AjustaImportExercici(const Money& parImport);

    // Days of a month, the year and the extra pays.
    int Dies_Any();
    static int MesosAlta(tM72DadesDeThread* parThread, tPYDataSet* parNMTRA);
    static int AdaptaSumaQuantA30(tM72DadesDeThread* parThread, tPYDataSet* parNMTRA, tPYDataSet* parNMTRA_T,
                                  tPYDataSet* parNMSAL, tPYDataSet* parNMCON, int parDiesAltaDelMes, int parMes);
    static int DiesAltaMes(tM72DadesDeThread* parThread, tPYDataSet* parNMTRA, tPYDataSet* parNMTRA_T,
                           tPYDataSet* parNMSAL, tPYDataSet* parNMCON, tPYDataSet* parNMINT_V,
                           tPYDataSet* parNMINTAnt_V);
    int DiesCotitzatsMes();
    static Money DiesAltaPagaParametres(tM72DadesDeThread* parThread, int parNumeroPaga, tPYDataSet* parNMEMP,
                                        tPYDataSet* parNMPEI, tPYDataSet* parNMINT, tPYDataSet* parNMINTANT,
                                        tPYDataSet* parNMTRA, tPYDataSet* parNMSAL);
    Money DiesAltaPaga(int parNumeroPaga);
    int DiesMenysPaga(const QDate& parDiaIni, const QDate& parDiaFin);
    static int DiesMenysPagaParametres(tM72DadesDeThread* parThread, tPYDataSet* parNMEMP, tPYDataSet* parNMTRA,
                                       tPYDataSet* parNMINTAnt, tPYDataSet* parNMINT, const QDate& parDiaIni,
                                       const QDate& parDiaFin);
    int DiesIncidenciaPaga();
    QDate DataAltaContinuada(tPYDataSet* parPYTRA);

    // The payslip's header and carried amounts.
    void OmpleCapcaleraNomina(const QString& parComentari);
    static bool TpcRetFixTreballador(tPeriode parPeriode, tPYDataSet* parPYTRA, tPYDataSet* parPYTRA_T,
                                     Money& parValor);
    void DonaImportsArrossegats(Money& parAvancament, Money& parAltresDeduccions);
    void DonaImportAbansTramValor(Money& parImport, int parConcepte, const QString& parCamp);
    Money DonaPercentatgeEspecial();
    bool HiHaConcepteClasseE();

    // Leave episodes and the registration marks of the month's calendar.
    // The variations of a worker cache with their rows of the calendar cache, as the searches of an
    // episode's days read them; none from an empty cache. Both caches keep their positions.
    static tVariacionsCalendariPY VariacionsCalendari(tPYDataSet* parTreballadors, tPYDataSet* parCalendaris);
    QDate BusIniMalaltia(bool& parEsDiaF, const QDate& parData);
    QDate BusFinMalaltia(bool& parMogutAF, const QDate& parData);
    QDate BusIniTramDiesF(const QDate& parData);
    QDate BusIniAcc(const QDate& parDataAccident);
    QDate BusFinAcc(const QDate& parDataAccident);
    QDate DataIniciMaternitat();
    // 0 sickness, 1 accident; no date when the period shows no episode.
    QDate DataIniciIncapacitat(int parTipus);
    bool EsCarenciaCoberta(tPYDataSet* parPYTRA, const QDate& parDataReferencia);
    void MarcaDiesForaDAlta();
    void MarcaDiesTreballatsJ();

    // The variable salary data of the payslip being calculated.
    void AplicaVariablesSou(tPYCalcul_TipusCalcul parOperacio);

    // Readings of a dataset's current row: without a row (or a dataset) a text is empty, a
    // number 0 and a date none, as a null value.
    static bool TeFilaActual(const tPYDataSet* parDataSet);
    static QString LlegeixText(const tPYDataSet* parDataSet, const char* parCamp);
    static int LlegeixEnter(const tPYDataSet* parDataSet, const char* parCamp);
    static Money LlegeixMoneda(const tPYDataSet* parDataSet, const char* parCamp);
    static QDate LlegeixData(const tPYDataSet* parDataSet, const char* parCamp);
    // The same through a field handle ("S_LIQUIDO"_camp): the name found once per layout.
    static QString LlegeixText(const tPYDataSet* parDataSet, const tPYNomCamp& parCamp);
    static int LlegeixEnter(const tPYDataSet* parDataSet, const tPYNomCamp& parCamp);
    static Money LlegeixMoneda(const tPYDataSet* parDataSet, const tPYNomCamp& parCamp);
    static QDate LlegeixData(const tPYDataSet* parDataSet, const tPYNomCamp& parCamp);
    // A worker paid by the hour (an "H" in the agreement's first status criterion) whose payslip
    // has a part-time percentage and contract hours: its days are its net days of registration.
    static bool CobraPerHoresAJornadaParcial(const tPYDataSet* parTreballador, const tPYDataSet* parNomina);

    // ---- Boxes, limits, extra pays and totals (PY.Calcul.Caselles.cpp, PY.Calcul.Limits.cpp,
    //      PY.Calcul.PaguesExtra.cpp, PY.Calcul.Totals.cpp)
    // They read the current rows of the worker (dPYTRAx, joined with agreement, extra pays,
    // level and company), payslip (dPYSAL), calendar (cPYINT) and base (cPYBAS) caches.

    // The amount of one box of the payslip: row "C1".."C18", "FINVAC", "FINPAG", "ENFASS",
    // "ENFSS", "ENFEMP", "ACCASS", "ACCSS", "ACCEMP", "MATER" or "SINRET" by column "DEV", "C",
    // "A", "D", "E", "T", "F" or "N"; 0 for a box that does not apply. Writes nothing.
    Money CalculaCasella(const QString& parFila, const QString& parColumna);
    // The box of concept row parN (1..18) by column: CalculaCasella of "C<parN>", without the
    // row's name made and read back.
    Money CalculaCasellaConcepte(int parN, const QString& parColumna);
    // Concept parN's (1..18) contribution key (C_CLACOn) and withholding key (C_CLAREn) in the
    // worker's row as the boxes read them, empty without a row: every concept's read once while
    // that row stays unchanged. Shared copies, so that a key held stays whole when the row moves.
    QString ClauCotitzacioConcepte(int parN);
    QString ClauRetencioConcepte(int parN);
    // The concepts (bit n for concept n) whose box in column parColumna may hold an amount: for
    // a one-letter column those whose contribution or withholding key names the letter (the
    // other boxes of the column are 0), unless it is an artist's base; every concept otherwise.
    quint32 ConceptesDeColumna(const QString& parColumna);
    // The concepts (bit n for concept n) whose key of the kind holds the letter, as the worker's
    // row stands: contribution C_CLACOn, withholding C_CLAREn, state C_STACRn; 0 without a row.
    enum class tClauConcepte { Cotitzacio, Retencio, Estat };
    quint32 ConceptesAmbLletra(tClauConcepte parClau, char16_t parLletra);
    // TeCodiO of the worker's current row, read with the concepts' keys while that row stays
    // unchanged.
    bool TeCodiOTreballador();

private:
    // The keys ClauCotitzacioConcepte and ClauRetencioConcepte give, and the row they were read
    // from: its dataset, layout, store, store version and position.
    struct tClausConceptes {
        const tPYDataSet* Fila = nullptr;
        quint64 Estructura = 0, Dades = 0, Versio = 0;
        int Posicio = -1;
        std::vector<QString> Cotitzacio, Retencio;
        bool CodiO = false;
        // For each kind of key and ASCII letter, the concepts whose key holds it.
        std::array<std::array<quint32, 128>, 3> PerLletra{};
    };
    tClausConceptes fClausConceptes;
    // The keys of the worker's current row read into fClausConceptes unless they are there;
    // false without a current row.
    bool LlegeixClausConceptes();

public:
    // Contribution limits and special bases.
    // The artists' daily bracket (0..2) of a year; before 2008 2008's, after 2017 2017's.
    static Money DonaTramBaseArtista(int parAny, int parNumTram);
    // Quantity times price, to cents, of the concepts keyed "C", "A" or "X".
    Money SumaConceptesCotitzables();
    Money CalculaBaseArtista(bool parPerAT);
    // What concept parConcepte (1..18, keyed "X") leaves above the exemption still unused.
    Money CalculaExcesConceptesX(int parConcepte);
    // parTipus "CC" or "AT": a daily base raised to the daily minimum or lowered to the
    // maximum; unchanged when parBaseFixada and for the workers the clamp does not reach.
    Money LimitaBaseDiaria(const QString& parTipus, bool parBaseFixada, const Money& parBase);
    Money BaseMinimaFormacio();
    static Money DonaCoeficientFormacio();
    // parTipus 3 takes group 12's hourly minimum, any other the payslip's group's.
    Money BaseMinimaPerHores(int parTipus, bool parModeDies);
    bool TeBaseEspecial7();
    bool EsContracte540AmbXH();
    // The bases of the month's unpaid-leave days ("S"); both 0 without such days.
    void CalculaBasesSenseRetribucio(Money& parBaseCC, Money& parBaseAT);
    // The unpaid-leave days and their boxes, taken off the bases passed in (not for a 540
    // contract with special data "X" and "H").
    void DescomptaBasesSenseRetribucio(Money& parBaseCC, Money& parBaseAT, Money& parImportAT, Money& parImportCC,
                                       int& parDies);
    // Σ quantity and Σ quantity × price (four decimals) of the concepts counted in hours ("C").
    void SumaConceptesEstatC(Money& parQuantitat, Money& parImport);
    // A monthly base reduced to the registered days (and the holidays a leaving settles).
    Money ProrrateigaBasePerDiesAlta(const Money& parBase);
    static Money AplicaPercentatge(const Money& parPercentatge, const Money& parImport);
    // cPYBAS on the row of the contribution group; false when the company has none.
    bool PosicionaPYBAS(int parGrup);

    // Extra pays. Prices: an entry of 0.0100 stands for the payslip's unit price of the concept.
    Money CalculaConceptePagaExtra(int parConcepte, tMatriuPagues& parImports);
    // Writes S_PROR_PEX.
    void CalculaProrrataPaguesExtra();
    bool EsVariacio999Continuada();
    // Entry 0 the variation at the cursor of dPYTRAx, entry k the k-th earlier one chained to it.
    using tDadesPerVariacio = std::array<Money, 10>;
    Money DonaDiesPagaPerVariacio(int parPaga, tDadesPerVariacio& parDies, tDadesPerVariacio& parPercentatges,
                                  int parIndexMaxim = 9);
    Money ProrrateigaPerDiesAny(const Money& parImport);
    // Days of the worker row at parPYTRA's cursor inside the exercise.
    int DiesVariacioDinsAny(tPYDataSet* parPYTRA);

    // Accrued totals and extra-pay sums.
    Money SumaPaguesExtra(tMatriuPagues parImports);
    Money SumaColumnaMeritacions();
    bool HiHaLiquidacioVacances();

    // Payslip totals, written into dPYSAL.
    // S_S_DEVENG, the arrears adjustment included; with parMiraFix a fixed gross S_DEVENGFI is
    // sought through concept 4's price, at most 52 passes. Always true.
    bool SumaMeritacions(tPYCalcul_TipusCalcul parOperacio, bool parMiraFix, tPeriode parPeriodeACalcular);
    void SumaIRPFDinerari();
    void SumaIRPFEspecie();
    void SumaConceptesCC();
    Money SumaConceptesAT();
    void SumaBaseHoresExtraF();
    void SumaBaseHoresExtraN();
    void SumaBaseIT();
    void CalculaBaseExempta();
    void CalculaRetencionsIRPF();
    // The company complement of a sickness (or accident) leave, and S_S_DEVENG with it, lowered
    // by what the accrued total passes the salary of registration, never below 0; for a
    // monthly-paid worker also raised by a shortfall.
    void AjustaComplementIT(bool parEsMalaltia, bool parEsAccident);

    // ---- Bases (PY.Calcul.BasesReguladores.cpp, PY.Calcul.BasesCotitzacio.cpp, PY.Calcul.Finiquit.cpp)
    // Regulatory bases of a leave from the months before it, and the daily base limits.
    // Σ C_VALOR of the worker variation's arrears base lines ("C", "L03" or "V03") of the
    // contribution month; parTipus 0 and 2 common-contingency codes, 1 and 3 professional.
    Money SumaBasesAtrassosPYLBC(int parTipus, int parNumTra, int parAnyCot, int parMesCot, int parNumVar);
    // Daily base of up to three earlier months (parTipus 2 common, 3 professional), to cents.
    Money CalculaBaseReguladoraDiaria(int parTipus, const QDate& parData);
    // Averaged daily base of the last parMesos months (parTipus 0 common, 1 professional), to
    // cents and at most the daily maximum.
    Money CalculaBaseReguladoraMitjana(int parTipus, int parMesos, const QDate& parData);
    // Daily minimum, its copy, the worker's daily maximum and the general one; cPYBAS is left
    // on group 12 (all four 0 for training and contribution code "E").
    void DonaBasesDiariesMinMax(Money& parMinima, Money& parMinimaCopia, Money& parMaximaTreballador,
                                Money& parMaximaGeneral);
    // The daily regulatory base of a leave ("ENF", "ACC" or "MAT") starting on parData, to
    // cents. parArrossegada: the previous month's base taken over; parGuardada: that payslip
    // stores it (normal calculation only).
    Money CalculaBaseReguladoraCC(tPYCalcul_TipusCalcul parOperacio, const QString& parTipusBaixa,
                                  const QDate& parData, bool& parArrossegada, bool& parGuardada);
    Money CalculaBaseReguladoraAT(tPYCalcul_TipusCalcul parOperacio, const QString& parTipusBaixa,
                                  const QDate& parData, bool& parArrossegada, bool& parGuardada);

    // Contribution bases of the payslip within the group's limits: S_BASECC from S_SUMCC.
    void CalculaBaseCC();
    // Agrarian workers: the additional bases of the contribution data lines added.
    void AfegeixBasesAddicionals();
    // S_BASEAT from the professional boxes, and the multiple-employment bases.
    void CalculaBaseAT();
    // Without salary days, the first base lines 500 and 601 take what the payslip's bases
    // differ from the lines' sums.
    void AjustaBasesLiniesPYLBC();

    // What a leaving settles: S_FINPE_IM (extra pays earned and not paid) and S_FINVA_IM
    // (vacation owed, with its contribution lines after the leaving day).
    void CalculaFiniquitPagues();
    void CalculaFiniquitVacances();
    // A field of the base table's row of the group; 0 without one (cPYBAS left on it).
    Money CampPYBAS(int parGrup, const char* parCamp);
    // A special datum of the worker read as an amount with "." decimals.
    Money DadaEspecialMoneda(const char* parCodi);

protected:
    // Shared by the units of the bases (PY.Calcul.BasesReguladores.cpp).
    // Whether the worker row at parPYTRA's cursor continues the one with the registration
    // date, part time and contract key given (leave cause 1, left the day before).
    static bool ContinuaVariacio(tPYDataSet* parPYTRA, const QDate& parAltaPosterior,
                                 const Money& parPorcJornada, const QString& parClauContracte);
    // Days the worker row at parPYTRA's cursor is registered in the month, less its days coded
    // "H" or "R", not below 0.
    int DiesBaseMes(tPYDataSet* parPYTRA, tPYDataSet* parCalendari, int parAny, int parMes);
    // A base sum over its days, to cents, the days capped at 365; 0 without days.
    static Money BaseDiariaDeSuma(const Money& parSuma, int parDies);
    // The regulatory base of a leave, common (false) or professional (true) contingencies.
    Money BaseReguladoraBaixa(bool parPerAT, tPYCalcul_TipusCalcul parOperacio, const QString& parTipusBaixa,
                              const QDate& parData, bool& parArrossegada, bool& parGuardada);
    // The month before the leave's bases (and arrears) over its days, with the earlier
    // variations continued into it.
    Money BaseReguladoraMesAnterior(bool parPerAT, const QDate& parData, int parTreballador);
    // A worker registered in the leave's month: the month's criteria of the class per unit.
    Money BaseReguladoraMesBaixa(bool parPerAT, const QDate& parData);
    // The overtime bases of the twelve months before the leave per day of registration.
    Money HoresExtraAnteriorsPerDia(const QDate& parData);
    // The days of extra pay parPaga (accrued over parMesos months, parDiesPaga days) earned by
    // the current variation and the earlier ones it continues, each with its working-time
    // percentage (PY.Calcul.Finiquit.cpp).
    struct tPartPagaFiniquit {
        Money Dies;
        Money Percentatge;
    };
    std::vector<tPartPagaFiniquit> CalculaDiesMeritatsPaga(int parPaga, int parMesos, const Money& parDiesPaga);
    // The base lines of the vacation owed after the leaving day ("L13"), month by month.
    void GravaBasesVacancesCreta(const Money& parDies);

protected:
    // The settings' holidays of the exercise, and the previous exercise's (read once).
    QString FestiusExercici() const;
    const QString& FestiusExerciciAnterior();
    // I_DIAS of the calendar cache's row of the variation; null without one.
    static std::optional<QString> DiesCalendariVariacio(tPYDataSet* parCalendari, int parVariacio);
    // The month slice of the calendar row cPYINT stands on (blanks without one) and its month.
    QString CalendariMesActual(int& parMes) const;
    // The month slice written back into cPYINT's I_DIAS.
    void GuardaCalendariMesActual(int parMes, const QString& parMesNou);

    bool fSemaforDinsCalcul = false;
    tPeriode fPeriodeACalcular = tpNoSeleccionat;
    // True while the caches were prepared by the caller (prepared mode).
    bool fDatasetsExterns = false;
    bool fHaMiratBonificacioMaternitat = false;
    bool fEsMaternitatBonificada = false;
    QDateTime fDataIniciMaternitat;
    QDateTime fDataFinalMaternitat;
    QVector<QDateTime> fDataIniSubstMaternitat;
    QVector<QDateTime> fDataFiSubstMaternitat;
    bool fHaMiratBonificacioRiscPerEmbaras = false;
    bool fEsRiscPerEmbarasBonificat = false;
    QDateTime fDataIniciRiscPerEmbaras;
    QDateTime fDataFinalRiscPerEmbaras;
    QVector<QDateTime> fDataIniSubstRiscEmbaras;
    QVector<QDateTime> fDataFiSubstRiscEmbaras;
    Money fImportAjustEndarreriments;
    int fHoresFormacioPresencialGravadesCreta = 0;
    int fHoresFormacioADistanciaGravadesCreta = 0;
    int fHoresFormacioTutoriaGravadesCreta = 0;
    Money fImportFormacioTutoriaGravadesCreta;
    Money fPluriocupacio_BaseAT_FOGASA;
    Money fPluriocupacio_BaseAT_ATUR;
    Money fPluriocupacio_BaseAT_FP;
    int fNumeroPassada = 0;
    Money fDiferenciaLiquid;
    // The net pay's three quota sums and what they were read from: both line views' stores,
    // store versions and layouts, the filter the lines were read under and the family link.
    // Equal again, the same lines are visible and the sums are the same.
    struct tQuotesLiquid {
        struct tVista {
            const tPYDataSet* Vista = nullptr;
            bool Activa = false;
            quint64 Dades = 0, Versio = 0, Estructura = 0;
            bool operator==(const tVista&) const = default;
        };
        tVista Linies, Manuals;
        QString Filtre;
        int VincleFamiliar = 0;
        bool Valides = false;
        Money Treballador, Reduccions, VincleFamiliarQuota;
    };
    tQuotesLiquid fQuotesLiquid;
    static tQuotesLiquid::tVista VistaQuotesLiquid(const tPYDataSet* parVista);
    tMatriuTramsCreta fTramsCreta{};
    // The previous exercise's holiday calendar, read once; a single blank when it has none.
    QString fCacheI_FIESTASExerciciAnterior;

    // ---- Caches
    void PreparaQueryTreballadors(tPYDataSet* parQuery, DbConnection& parConnexio, int parNumEMP, int parNumTRA);
    void PreparaQueryNomines(tPYDataSet* parQuery, DbConnection& parConnexio, int parNumEMP, int parNumTRA);
    void PreparaQueryIncidencies(tPYDataSet* parQuery, DbConnection& parConnexio, int parNumEMP, int parNumTRA);
    // A new cache of the query's structure into parCache, or the one there emptied.
    void PreparaCacheBuida(tPYDataSet*& parCache, tPYDataSet* parEstructura, int parNumTaula);
    static void CopiaRegistreDataSet(tPYDataSet* parOrigen, tPYDataSet* parDesti);
    // On a dataset ordered by an integer field: its first row from the current one on whose
    // value is not less than parValor, or the end.
    static void PosicionaPrimerNoMenor(tPYDataSet* parDataSet, const QString& parCamp, int parValor);
    // The steps of PreparaCaches. The worker's rows give the company of the variation (-1 when
    // it has no row).
    int PreparaCachesTreballador(int parNumTRA, int parNumVAR, bool parAmbAnterior);
    void PreparaCachesNomines(tPYCalcul_TipusCalcul parOperacio, int parNumTRA, int parNumVAR, int parEmpresa,
                              bool parAmbAnterior);
    void PreparaCachesCalendari(int parNumTRA, int parNumVAR, bool parAmbAnterior);
    void PreparaCachesBases(tPYCalcul_TipusCalcul parOperacio, int parNumTRA, int parNumVAR, bool parAmbAnterior);
    void PreparaCachesLinies(tPYCalcul_TipusCalcul parOperacio, int parNumTRA);
    void PreparaCachesValors(int parNumTRA, int parEmpresa);
    template <typename tClau, typename tTreu, typename tCopiada>
    void FusionaAmbCacheEscriptura(tPYDataSet* parQuery, tPYDataSet* parEscriptura, tPYDataSet* parCache,
                                   const QString& parCampTreballador, int parTreballador, tClau parClau,
                                   tTreu parTreuQuery, tCopiada parCopiada);
    // The worker's rows of a write cache copied into parCache; gives the periods they hold.
    QSet<QString> CopiaFilesEscriptura(tPYDataSet* parEscriptura, tPYDataSet* parCache, const QString& parPrefix,
                                       int parNumTRA);
    // Whether a stored contribution row (fields parPrefix + "PERIODO", T_F_ALTA, T_F_BAJA)
    // still applies to the period being calculated.
    bool EsFilaDelPeriode(tPYDataSet* parFila, const QString& parPrefix, tPYCalcul_TipusCalcul parOperacio) const;

    // ---- Writing
    // Writes amount and end date of the seizure values (concept 30) of cw_PYVSL_T.
    void EscriuValorsEmbargament();
    // The previous results of the workers of cw_PYTRA deleted; gives their companies.
    QSet<int> EsborraResultatsAnteriors(tPYCalcul_TipusCalcul parOperacio);
    // The lines of cw_PYLCS_T of those companies inserted.
    void EscriuLiniesDeLesEmpreses(const QSet<int>& parEmpreses);
    // Standalone writing: the settlements of cw_PYLBC_T's companies and periods marked.
    void MarcaLiquidacionsEscrites();

    // The period each worker variation of the run was prepared for, by T_NUMERO * 1000 +
    // T_NUMVAR: the writing deletes each one's previous results of its own period.
    QHash<qint64, tPeriode> fPeriodesPreparats;

    // ---- Ownership: every cache, view and query the engine makes is freed with it.
    tPYDataSet* NouDataSet();
    bool EsPropi(const tPYDataSet* parDataSet) const;
    // Frees one the engine made (none: nothing) and leaves the field empty.
    void AlliberaDataSet(tPYDataSet*& parDataSet);

private:
    std::vector<std::unique_ptr<tPYDataSet>> fDataSetsPropis;

public:
    // ---- Unit values, quantities, registration salary, settlement, net pay and seizure
    // (PY.Calcul.Valors.cpp, PY.Calcul.Quantitats.cpp, PY.Calcul.SouAlta.cpp,
    // PY.Calcul.Liquidacio.cpp, PY.Calcul.Liquid.cpp, PY.Calcul.Embargament.cpp)

    // Unit values S_VUNIT1..S_VUNIT18 of dPYSAL from the level, the extra pay's concept list,
    // seniority and part time, else the payslip's own or the carried ones; nothing when manual.
    void CalculaValorsUnitaris(tPYCalcul_TipusCalcul parOperacio);
    // The tariff key of the payslip: "1" or "8".
    QString DonaClauTarifaPaga();
    // The month of a monthly period; 12 for any other.
    int DonaMesDelPeriode() const;
    // The year's seniority value of concept 3 averaged over the registered days (0 without days).
    Money DonaImportMitjaAntiguitat();
    // The carried values replaced where salary values (PYVSL, period "year") end before month
    // parMes: the value of the payslip of the last month without one. parMateixExercici false
    // reads the previous exercise (its December payslips).
    void CarregaValorsSalarialsAnteriors(int parMes, bool parMateixExercici, tMatriuPagues& parValors);

    // Quantities S_CANT1..S_CANT18 of dPYSAL from the agreement's criteria statuses.
    void OmpleQuantitatsConceptes(tPYCalcul_TipusCalcul parOperacio, const tPYCalc_ArrayDiesStatus& parArrayDiesStatus);
    // One criterion's status holds "D" and another one's "M".
    bool TeConceptesDiarisIMensuals();
    // Diaris for a payslip group above 7, else Mensuals.
    Money ImportDiesStatus(const tPYCalc_DiesStatusRegistre& parRegistre);
    // The digits of the criteria paid on vacation: by S_GRUPO above 7, and (daily) by the
    // monthly contribution test.
    QString DonaConceptesVacances();
    QString DonaConceptesVacancesDiaries();

    // The salary of the registered days (or of one day) of the payslip being calculated.
    Money CalculSouDAlta(bool parUnSolDia, bool parDescomptarMalaltia, bool parDescomptarAccident,
                         bool parTenirEnCompteJR);
    // Benefit days of the payslip: "E" sickness, "A" accident, "M" maternity, blank all; other 0.
    int DiesPrestacio(const QString& parCodi);

    // Holiday days owed on leaving; entry 0 the current variation, later ones the earlier
    // variations (newest first), each with its working percentage. Both arrays are resized to
    // parIndexMaxim + 1 and cleared first.
    Money CalculaVacancesFiniquit(std::vector<Money>& parDiesVariacio, int parIndexMaxim,
                                  std::vector<Money>& parPercentatgesJornada);
    // The worker's multiple-employment share of the amount (the amount without one).
    Money AplicaPercentatgePluriocupacio(const Money& parImport);
    // C_VALOR of the period's contribution-base row "C"/"L00" of the code; 0 without one or
    // for the year.
    Money DonaValorLiniaCotitzacio(int parCodi);
    // The prorated extra pays of the month's registered days; parDiesMB, parDiesE and parDiesA
    // are the working days of leave the salary of registration counted.
    Money DonaImportPaguesExtraAltaMes(int parDiesMB, int parDiesE, int parDiesA, bool parDescomptarMalaltia,
                                       bool parDescomptarAccident);
    // Working days of the runs of the code in the month's calendar text of the payslip.
    int ComptaDiesCodiMes(const QString& parCalendariMes, QChar parCodi);

    // Net pay S_LIQUIDO; false when a fixed-net pass changed S_VUNIT4 and the payslip must
    // be calculated again first.
    bool CalculLiquid();
    // The worker variation's quota amounts (kind 0 the worker's) of the PYLCS lines whose code
    // is listed; the caches' filters are given back.
    Money SumaQuotesPYLCS(tPeriode parPeriode, int parTipusQuota, const QList<int>& parCodis,
                          const QString& parTipusLiquidacio);
    // S_CANT4, or 1 when it is 0.
    Money DonaQuantitatConcepte4();

    // The seizure S_IMP_EMB of the payslip (parMesIRPF -1: the payslip's own month), closing
    // the seizure when paid off; a recalculation only opens or closes it.
    void CalculaEmbargament(tPYCalcul_TipusCalcul parOperacio, int parMesIRPF);
    // Amounts seized by the worker variation's payslips from the seizure's start month to
    // month parMes.
    Money SumaImportsEmbargats(const QDate& parIniciEmbargament, int parMes);
    // The minimum wage's share of the prorated extra pays.
    Money DonaProrrataSMIPagues();

protected:
    // Concepts 2..18 by months 1..12 covered by salary values.
    using tMarquesValorSalarial = std::array<std::array<bool, 13>, 19>;
    void MarcaMesosValorSalarial(tMarquesValorSalarial& parMarques, bool parExtra, const QDate& parIniciMes,
                                 const QDate& parFiMes, int parAny);
    // The eighteen values the payslip carries from the one before it.
    tMatriuPagues CarregaValorsArrossegats();

public:
    // ---- Contribution data lines (PY.Calcul.LiniesCotitzacio.cpp, PY.Calcul.Creta.cpp,
    //      PY.Calcul.Bonificacions.cpp)
    // The PYLBC lines of a payslip in dPYLBC_V: their day ranges, their writing, their upkeep
    // (clearing, joining a worker's continued variations, consolidation) and the days on which
    // a contribution-bonus tranche ends.

    // One PYLBC line as read: C_FEC_CTL none when null, C_NUMTRA and C_NUMVAR -1 when null.
    struct tDadesRegisrePYLBC {
        QString C_PERIODO;
        int C_NUMEMP = 0;
        QString C_CCC_SS;
        QString C_TIP_LIQ;
        int C_ANO_COT = 0;
        int C_MES_COT = 0;
        QString C_REGIMEN;
        QDate C_FEC_CTL;
        int C_LINEA = 0;
        QString C_NASS;
        int C_NUMTRA = -1;
        int C_NUMVAR = -1;
        int C_DIA_INI = 0;
        int C_DIA_FIN = 0;
        QString C_TIP_DATO;
        int C_CODIGO = 0;
        QString C_VALOR;
        QString C_IND_CONS;
        QString C_ESTADO;
        QString C_MARCA;
    };
    // The affiliation data of a worker variation: two variations with the same data continue
    // one another in the contribution settlement.
    struct tDadesAfiliacioTreballador {
        int Numero = 0;
        QString Contracte, NomContracte;
        int GrupCotitzacio = 0;
        QString Ocupacio;
        Money TpcJornada, TpcJorMatTP;
        QString COT_DSMP, BONI_RED;
        Money BAS_BONI, HOR_CONT, BONIF_1, BONIF_2, BONIF_3, BONIF_4, BRD_IMP;
        int BRD_ANYS = 0;
        QDate BRD_FECH;
        int BRD_COLE = 0;
        QString MUJ_SUBR, INCA_REA, TRAB_AUT, T24_MES_A, RE_AC_IN, CON_DES, EXC_SOCI, GRA_MIN;
        QDate F_BONIF, F_COT35A;
        Money FO_PRES, FO_DIST, FO_TUTO;
        QString REL_LAB, INACTIV;
        int VINC_FAM = 0;
        QString CALC_RBO;
    };
    // Distinct (C_DIA_INI, C_DIA_FIN) pairs; a pair of zeros ends the list.
    using tMatriuTramsDiesPYLBC = std::array<std::array<int, 2>, 31>;
    // The ranges fTramsCreta holds, and their days, by kind.
    struct tRecompteTramsCreta {
        int TramsOrdinaris = 0;
        int DiesOrdinaris = 0;
        int TramsEspecials = 0;
        int DiesEspecials = 0;
    };

    // Writes one line into dPYLBC_V, kept in order of period, affiliation number and first day
    // (equal keys in the order written); parMesCot 0 for the yearly payslip.
    void AfegeixLiniaPYLBC(int parMesCot, int parDiaIni, int parDiaFin, const QString& parTipDato, int parCodigo,
                           const QString& parValor, bool parMarcat);
    // Cuts the payslip's month (registration days parPrimerDia..parDarrerDia) into fTramsCreta.
    tRecompteTramsCreta ConstrueixTramsCreta(int parPrimerDia, int parDarrerDia);
    // What of the worker's bonus tranches stays the same from one day of the payslip's month to
    // the next, found once for a walk over its days.
    struct tLimitsBonificacio {
        // A one-off bonus (group 3262, youth guarantee): only this day closes a tranche.
        bool NomesUnDia = false;
        QDate Dia;
        // The 35-years-contributed exemption's first day.
        QDate Data35;
        // A conversion reduction in force: only this day closes (after the exemption's eve).
        bool AmbConversio = false;
        QDate DiaConversio;
        // The four-year bonus's start; invalid without one.
        QDate IniciQuatreAnys;
    };
    tLimitsBonificacio DonaLimitsBonificacio();
    // A contribution-bonus tranche of the worker closes on the day.
    bool EsDiaBonificat(const QDate& parDia);
    bool EsDiaBonificat(const QDate& parDia, const tLimitsBonificacio& parLimits);

    // The month's contribution data lines of the payslip.
    void GeneraLiniesCreta();
    void GravaBasesTramCreta(int parDiaIni, int parDiaFin, bool parSenseHoresFormacio, bool parMarcat, int parCodiAT,
                             int parCodiCC, Money& parSumaAT, Money& parSumaCC, int& parTramsGravats, int parDiesTotals,
                             int parNumTrams, const Money& parBaseAT, const Money& parBaseCC);
    void GravaHoresTramCreta(int parMes, int parDiaIni, const Money& parBaseAT, const Money& parBaseCC, int parDiaFin);
    void GravaHoresFormacioCreta(int parDiaIni, int parDiaFin);

    // Upkeep. Deletes the variation's base lines of the period ("L00", "L13", "L03", "V03") and
    // zeroes the training hours written.
    void EsborraLiniesPYLBCPeriode(tPeriode parPeriode, int parNumTRA, int parNumVAR);
    // Deletes the calculated PYLCS lines (L_ORIGEN "C") of the worker variation.
    void EsborraPYLCSCalculades(int parNumTRA, int parNumVAR);
    static void LlegeixRegistrePYLBC(const tPYDataSet* parPYLBC, tDadesRegisrePYLBC& parRegistre);
    // parAnterior ends the day before parActual starts, for the same datum of another variation.
    static bool EsRegistrePYLBCContigu(const tDadesRegisrePYLBC& parActual, const tDadesRegisrePYLBC& parAnterior);
    // Joins the lines of the earlier variations the current one continues; true when any was.
    bool FusionaLiniesPYLBC();
    // Marks the variation's lines as repeating the previous month's.
    void MarcaLiniesConsolidades();
    // The base codes of a kind of day range.
    int DonaCodiBaseCC(int parTipus);
    int DonaCodiBaseAT(int parTipus);
    // Whether a base line's code is one of common contingencies (500, 509, 535, 536) or of
    // professional ones (601, 603, 611, 613, 634 to 637).
    static bool EsCodiBaseCC(int parCodi);
    static bool EsCodiBaseAT(int parCodi);
    // The month's days of the variation, limited by a leave of parDies days from parData.
    void DonaDiesIniciFiVariacio(int& parPrimer, int& parDarrer, int parDies, const QDate& parData);
    void DonaTramsDiesPYLBC(tMatriuTramsDiesPYLBC& parTrams);

protected:
    // The current variation's lines of the period joined with the earlier variation's that end
    // the day before; those are left with C_CODIGO -1.
    bool FusionaLiniesVariacioAnteriorPYLBC(int parNumTRA, int parVariacioActual, int parVariacioAnterior);

public:
    // ---- Contribution settlement: sums, proportional split, bonus data, agrarian reduction
    //      (PY.Calcul.CostosSalarials.cpp)

public:
    // ---- Contribution settlement: contract bonuses, bracket postings, base lines, the
    //      worker's settlement, contributed days and bases of a variation
    //      (PY.Calcul.CostosSalarials.Bonificacions.cpp, PY.Calcul.CostosSalarials.Linies.cpp)

    // The contribution quota lines of one worker for the period: from the variation of the
    // worker row back through the earlier ones in parPYTRA_V, each variation's computed lines
    // of the period (L_ORIGEN "C") are dropped from parPYLCS and rebuilt from its base lines in
    // parPYLBC, bracket by bracket, with the bonuses and corrections of each worker group. An
    // earlier variation without base lines in the period has its old lines taken off the
    // later variation's. parPYCON the agreement row (the worker row's PYCON columns).
    static void CalculaCostosSalarials(tM72DadesDeThread* parThread, tPeriode parPeriode, tPYDataSet* parPYTRA,
                                       tPYDataSet* parPYLCS, tPYDataSet* parPYLBC, tPYDataSet* parPYTRA_V,
                                       tPYDataSet* parPYCOT, tPYDataSet* parPYINT, tPYDataSet* parPYCON,
                                       tPYDataSet* parPYEMP);

    // The days the variation parPYTRA_V stands on contributed in the month, never below 0.
    // parMensual: the monthly 30-day rule. parConnexio the company connection of the exercise
    // the month belongs to (the current or the previous one).
    static int DiesCotitzacioMes(DbConnection& parConnexio, tPYDataSet* parPYTRA_V, const tPYDataSet* parPYCON,
                                 bool parMensual, int parAny, int parMes, const tPYDataSet* parPYSAL,
                                 tPYDataSet* parPYINT);
    // Adds the variation's common-contingency (CC) and professional-contingency (AT) bases of
    // the month to parBaseCC and parBaseAT: from the base-line cache, and for a month of
    // another year than the exercise's also from table PYLBC of the company database.
    static void SumaBasesCotitzacio(tM72DadesDeThread* parThread, int parNumTRA, int parNumVAR, Money& parBaseAT,
                                    Money& parBaseCC, int parMes, int parAny, tPYDataSet* parPYLBC,
                                    const tPYDataSet* parPYSAL, const tPYDataSet* parPYCON, tPYDataSet* parPYTRA_V);

public:
    // ---- Sickness and accident leave (PY.Calcul.Malaltia.cpp, PY.Calcul.Accident.cpp)
    // The month's days of each tranche of the agreement's sickness table (entry k-1 tranche k).
    using tDiesTramsMalaltia = std::array<int, 6>;

    // The common-illness leave of the payslip being calculated: days per tranche into
    // parDiesMal, benefit, complement, bases, day tranches (fTramsCreta) and contribution lines.
    // parHaDeGravarDades false counts only: nothing is written and the result is false;
    // parIndicadorSumaDies "ANT" then stops at the first day counted. True when every tranche
    // with days pays a complement up to the full salary.
    bool CalculMalaltia(tPYCalcul_TipusCalcul parOperacio, bool parHaDeGravarDades,
                        const QString& parIndicadorSumaDies, tDiesTramsMalaltia& parDiesMal);
    // The work-accident leave of the payslip being calculated, written into its accident fields,
    // day tranches and contribution lines. True when every tranche with days pays a complement
    // up to the full salary.
    bool CalculAccident(tPYCalcul_TipusCalcul parOperacio);

protected:
    // One call of each leave calculation: its working figures and steps.
    class tCalculMalaltia;
    class tCalculAccident;
    // Records days parPrimer..parDarrer of the month (the last cut to the month's length) into
    // fTramsCreta with the special value, a range closed on each day a contribution bonus or a
    // substitution changes; gives the ranges recorded.
    int AfegeixTramsCretaBaixa(int parPrimer, int parDarrer, int parValorEspecial);
    // The daily regulatory base of a leave (S_BR_... of parCampGuardat when filled), reduced by
    // the reduced-hours percentage when neither the previous month carried it nor stores it.
    Money BaseReguladoraDiariaBaixa(bool parPerAT, tPYCalcul_TipusCalcul parOperacio, const QString& parTipusBaixa,
                                    const QDate& parData, const char* parCampGuardat, bool& parGuardada);

public:
    // ---- Maternity and pregnancy-risk leave, substitutes, and the worker calculation
    //      (PY.Calcul.Maternitat.cpp, PY.Calcul.Treballador.cpp)

    // Calculates, recalculates or removes the payslip of one worker variation for one period:
    // prepares the caches (standalone mode), runs every step of the engine until net pay and
    // withholding settle, copies the worker's results into the write caches and, standalone,
    // writes them. A call made while one is running on this engine is refused with an error.
    // A failed step leaves nothing of the worker in the write caches or the database; the
    // error reaches the caller.
    void CalculTreballador(tM72DadesDeThread* parThread, tPYCalcul_TipusCalcul parOperacio, tPeriode parPeriode,
                           int parNumTRA, int parNumVAR, const tPYCalc_ArrayDiesStatus& parArrayDiesStatus,
                           const QString& parComentari, bool parActualitzarIRPF, bool parCopiarAComptes,
                           bool parCopiarDeduccions, bool parSonEndarreriments);

    // Maternity ("M", also reduced hours for child care with T_PORCJMAT) or pregnancy-risk
    // ("B") days, daily bases, day tranches and base lines of the payslip.
    void CalculMaternitatORisc(tPYCalcul_TipusCalcul parOperacio, const QString& parCodi);
    // The leave days of the code in the month by subtraction; parAltresDies the days of the
    // other code, parDiesLaborables the working-day figure (0 when not counted).
    int DonaDiesMaternitatORisc(const QString& parCodi, int& parAltresDies, int& parDiesLaborables);
    // Maternity after an earlier variation with hiring bonus key 16, 17 or 18: the bases of the
    // last 180 contributed days of that variation.
    void CalculMaternitat(tPYCalcul_TipusCalcul parOperacio);
    // The daily CC and AT bases of up to 180 contributed days before the end of the nearest
    // earlier bonified variation; both left unchanged when there is none.
    void BuscaVariacioBonificadaAnterior(Money& parBaseCC, Money& parBaseAT);
    // Once per worker and code ("M" or "B"): whether substitutes of the leave exist, their date
    // ranges and the leave's first and last day recorded on the engine.
    bool MiraBonificacioSubstitucio(const QString& parCodi, bool& parHaMirat, bool& parEsBonificat);
    // An earlier variation of the worker carries hiring bonus key 16, 17 or 18.
    bool HiHaVariacioAnteriorBonificada();

protected:
    // The state of one CalculTreballador run (PY.Calcul.Treballador.cpp).
    struct tExecucioTreballador;
    void ExecutaCalculTreballador(tExecucioTreballador& parExecucio);
    void CalculaNominaTreballador(tExecucioTreballador& parExecucio);
    void CalculaPassadesNomina(tExecucioTreballador& parExecucio);
    // A pass's steps up to the net pay; false when the fixed gross asks for the pass again.
    bool CalculaPassosPassada(tExecucioTreballador& parExecucio);
    // What a pass's steps read and write (PY.Calcul.Treballador.cpp): every dataset the engine
    // points at or made, the figures it keeps between steps and the run's flags.
    struct tXifresPassada;
    struct tEstatPassada;
    tXifresPassada XifresPassada(const tExecucioTreballador& parExecucio) const;
    // Into parEstat, reusing its room; parAmbCopies: a copy of the records of the datasets the
    // steps write.
    void OmpleEstatPassada(tEstatPassada& parEstat, const tExecucioTreballador& parExecucio, bool parAmbCopies);
    // The same values as the state (parAmbPosicio: each dataset in the same place too).
    bool MateixEstatPassada(const tEstatPassada& parEstat, const tExecucioTreballador& parExecucio,
                            bool parAmbPosicio);
    void TornaALesPosicions(const tEstatPassada& parEstat);
    // Every dataset the engine points at or made, into fDataSetsPassada.
    void LlistaDataSetsDelMotor();
    // The pass kept (see CalculaPassadesNomina) and the room of the states compared with it,
    // kept from one worker to the next.
    struct tPassadesGuardades;
    static void AlliberaPassadesGuardades(tPassadesGuardades* parPassades);
    std::unique_ptr<tPassadesGuardades, void (*)(tPassadesGuardades*)> fPassadesGuardades{nullptr,
                                                                                          &AlliberaPassadesGuardades};
    std::vector<tPYDataSet*> fDataSetsPassada;
    void CalculaPagaExtraTreballador(tExecucioTreballador& parExecucio);
    bool CalculaIRPFNomina(tExecucioTreballador& parExecucio);
    void EsborraNominaCalculada(tExecucioTreballador& parExecucio);
    void CopiaResultatsAEscriptura(tExecucioTreballador& parExecucio);
    // Standalone mode: the fields holding a dataset the engine did not make are emptied; the
    // dataset stays its owner's.
    void AlliberaCacheNoPropia(tPYDataSet*& parDataSet);
    void AlliberaCachesNoPropies();
    // The workers whose results the write caches hold: only their earlier copies need looking
    // for when a worker's results are copied again.
    QSet<int> fTreballadorsEnEscriptura;
    // Appends a copy of every row parOrigen shows for which parEsCopia holds.
    template <typename tEsCopia>
    static void CopiaFilesAEscriptura(tPYDataSet* parOrigen, tPYDataSet* parEscriptura, tEsCopia parEsCopia);
    // Whether a date lies in a substitution range of the leave of the code.
    bool EsDiaSubstituit(const QString& parCodi, const QDate& parDia) const;
    // The steps of the maternity and pregnancy-risk leave (PY.Calcul.Maternitat.cpp).
    struct tBasesMaternitat {
        Money Base;            // the daily regulatory base
        Money BaseCotitzacio;  // the daily contribution base within the limits
        bool Guardada = false;  // the payslip stores the base found
    };
    tBasesMaternitat DonaBasesMaternitatORisc(tPYCalcul_TipusCalcul parOperacio, bool parPerAT, const QDate& parData,
                                              bool parReduccio);
    // The month's calendar of the payslip, one letter a day.
    QString CalendariMesMaternitat() const;
    // The first day of the code in the worker's calendar, over the previous exercise too.
    QDate DataPrimeraIncidenciaMaternitat(const QString& parCodi);
    // A training contract or code "E": the amounts of a leave of parDiesBaixa days at the
    // training coefficient.
    void AplicaFormacioMaternitat(int parDiesBaixa, Money& parImportCC, Money& parImportAT);
    void GravaTramsMaternitatORisc(const QString& parCodi, bool parReduccio, int parDiesBaixa,
                                   const Money& parImportCC, const Money& parImportAT);
    void GravaTramsMaternitat(bool parReduccio, int parDiesBaixa, const Money& parImportCC, const Money& parImportAT);
    // The days the variation contributed in a month of the exercise of the caches given
    // (parMensual: its registration days by the monthly 30-day rule).
    int DonaDiesCotitzatsVariacio(DbConnection& parConnexio, int parAny, tPYDataSet* parNomines,
                                  tPYDataSet* parTreballadors, tPYDataSet* parCalendaris, int parVariacio, int parMes,
                                  bool parMensual);
    // The base lines of the first parNombreTrams tranches of fTramsCreta.
    void GravaBasesTramsMaternitat(int parNombreTrams, int parCodiAT, int parCodiCC, int parDiesTotals,
                                   const Money& parImportAT, const Money& parImportCC);
};
