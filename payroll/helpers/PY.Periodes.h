#pragma once

// The period questions of the payroll engine: period numbers, the company's accumulated
// (closed) periods, the variations that take part in a period or accrue an extra pay, the
// variation in force at a date, and readings of a payslip's values.

#include "Money.h"
#include "PY.CalculIRPF.h"
#include "PayrollLookups.h"

#include <QDate>
#include <QString>

#include <vector>

// One worker variation as the period routines walk it (PYTRA).
struct tVariacioTreballadorPY {
    int Numero = 0;      // T_NUMERO
    int NumVar = 0;      // T_NUMVAR; 999 the worker's current row
    QDate FAlta;         // T_F_ALTA; no date when not set
    QDate FBaixa;        // T_F_BAJA; no date when not set
    int CausaBaixa = 0;  // T_CAUSABAJ: 1 change of conditions, above 1 a real leave
};
// Rows in order of worker and variation.
using tVariacionsTreballadorPY = std::vector<tVariacioTreballadorPY>;
tVariacioTreballadorPY VariacioTreballadorDeFila(const tFilaPY& parTreballador);

constexpr int cVariacioActualPY = 999;

// 1..12 for tpMes1..tpMes12, 0 for every other period.
int MesDePeriodeSou(tPeriode parPeriode);
// 1..6 for tpExtra1..tpExtra6. Raises EM72Error "Parámetro incorrecto :" followed by the
// period's code (" 1" for tpMes1) for any other period.
int NumeroPagaExtra(tPeriode parPeriode);

// Position of the period in E_MESACUM: months 1..12, arrears 13, extra pays 14..19, the year
// 20, the previous year's arrears 21. Raises EM72Error "Parámetro incorrecto:" followed by
// the value for any other one.
int PosicioPeriodeMesAcum(tPeriode parPeriode);
// The flag at the period's position (a shorter text reads as blank-padded) is not blank.
bool EsPeriodeAcumulat(const QString& parMesAcum, tPeriode parPeriode);
// The last accumulated month of the company row (E_MESACUM), raised to the payment month of
// every accumulated extra pay of the worker row's settings (C_PEFPAn) when the first one is.
int DarrerMesAcumulat(const tFilaPY& parEmpresa, const tFilaPY& parTreballador);
// Month of C_PEFPAn; 0 when not set.
int MesPagamentPagaExtra(const tFilaPY& parTreballador, int parPaga);
// The period is still open for the worker: the year and arrears always; a month from the
// last accumulated one on; an extra pay paid after it (or in it while its flag is blank).
bool EsPeriodeComputable(const tFilaPY& parEmpresa, const tFilaPY& parTreballador, tPeriode parPeriode);

// Whether the variation (parTreballador, one of parVariacions) takes part in the period of
// exercise parExercici; parPagues holds the extra-pay settings (C_PEFPAn, C_PEFDEVn, C_PEPCOMPn).
bool EsPeriodeMeritat(const tFilaPY& parTreballador, const tFilaPY& parPagues, tPeriode parPeriode,
                      int parExercici, const tVariacionsTreballadorPY& parVariacions);
// First day of extra pay n's accrual period, not before the worker's start.
QDate DataIniciMeritacioPaga(const tFilaPY& parTreballador, const tFilaPY& parPagues, int parPaga, int parExercici);
// Whether the later variations of a variation ended by a change of conditions break the
// accrual of the period's extra pay: one ends by a real leave before its payment date, or one
// does not start on the day after the previous one's real leave.
bool HiHaContinuacioPosterior(const tFilaPY& parTreballador, const tFilaPY& parPagues, tPeriode parPeriode,
                              const tVariacionsTreballadorPY& parVariacions);
// The variation of the worker of row parPosicio in force at the date; 999 when none or when
// there are no rows.
int DonaVariacioEnData(const tVariacionsTreballadorPY& parVariacions, int parPosicio, const QDate& parData);
// The previous exercise's variation that the row continues: the row's own without
// parUsaAnterior; -1 without the previous exercise's rows (parAnteriors null) or for a row
// that starts in the exercise.
int DonaVariacioAnyAnterior(const tVariacioTreballadorPY& parTreballador, int parExercici,
                            const tVariacionsTreballadorPY* parAnteriors, bool parUsaAnterior);
// 100 for the current row 999, otherwise the number.
int NumeroVariacioEfectiu(int parVariacio);

// S_RET_IRPF, unless the worker's comment T_COMENTAR begins with "V=" (any case) followed by
// a percentage from 0 to 100 in its next five characters.
Money DonaPercentatgeIRPFNomina(const tFilaPY& parTreballador, const tFilaPY& parNomina);
// Sum of S_VUNITn × S_CANTn, each product in cents, over the criteria whose C_CLAREn holds "P".
Money SumaImportCriterisP(const tFilaPY& parConveni, const tFilaPY& parNomina);
// The same sum over the criteria given as bits (bit n for criterion n), when the caller already
// knows which keys hold "P".
Money SumaImportCriterisP(quint32 parCriteris, const tFilaPY& parNomina);
// S_CANTn of the first criterion whose C_STACRn holds "R" and C_CLACOn holds "C"; 0 when none.
int DonaQuantitatCriteriC(const tFilaPY& parConveni, const tFilaPY& parNomina);

// Whether a contribution-base line (PYLBC) is one that the recalculation of the worker
// variation's period in the year replaces, so the caller deletes it from its cache.
bool EsBasePeriodeAEsborrar(const tFilaPY& parBase, tPeriode parPeriode, int parAny, int parTreballador,
                            int parVariacio);
