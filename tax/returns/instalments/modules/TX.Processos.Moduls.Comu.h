#pragma once

// Reading an activity from a TXMOD row and inserting it, whether an activity holds real
// figures, and the regime's rules that depend on the epigraph and the activity data: staff
// units, the corrective indices and the annual VAT quota. No state is kept.
//
// An index is handed back as text (the amount with the user's decimal separator, "0,8"),
// empty when it does not apply; TexteAMoneda reads it back, the empty text as 0.

#include "MdiChildLogic.h"
#include "TX.Processos.Moduls.EstructuraDades.h"

#include <array>

class DbConnection;
class DbQuery;
class tM72DadesDeThread;

// The query's current row, every TXMOD column by name. Raises DbEngineError for a missing column.
void ActivitatDeTaula(const DbQuery& parQuery, tTXActivitatDades& parDades);
// Inserts the record as a new TXMOD row through parConnexio (which may be another year's
// database), the columns in the order of parContext's definition of TXMOD. Database errors rise.
void AfegeixActivitatATaula(const tTXActivitatDades& parDades, tM72DadesDeThread& parContext, DbConnection& parConnexio);
// True when any real unit, real day, real activity datum or real hour figure is set.
bool ActivitatTeDadesReals(const tTXActivitatDades& parDades);

// The exercise of the main context (I_EJERCIC); 0 without one.
int ExerciciModuls();
int DiesAny(int parAny);

using tUnitatsLinies = std::array<Money, cLiniesIRPF>;
using tModulsLinies = std::array<int, cLiniesIRPF>;

// Units of the lines of modules 1, 15 and 16: real with the flag, else forecast.
Money CalculaUnitatsPersonalAssalariat(bool parSobreReal, const tUnitatsLinies& parUniP, const tModulsLinies& parModuls,
                                       const tUnitatsLinies& parUniR);
// Holder at 1,800 hours a unit; spouse and children at half when the holder counts in full
// and there is at most one salaried unit.
Money CalculaUnitatsPersonalNoAssalariat(const Money& parHoresFills, const Money& parHoresConjuge,
                                         const Money& parHoresTitular, const Money& parUnitatsAssalariades);

void DonaIdxCorrEspecial(const QString& parEpigraf, tEstat parEstat, const tTXActivitatDades& parDades, QString& parIndex,
                         bool parSobreReal);
void DonaIdxCorrEmpPetDim(const QString& parEpigraf, const QString& parNif, tEstat parEstat, QString& parIndex,
                          const tModulsLinies& parModuls, const tUnitatsLinies& parUniR, const tUnitatsLinies& parUniP,
                          bool parSobreReal, const tTXActivitatDades& parDades);
void DonaIdxCorrTemporada(tEstat parEstat, const tTXActivitatDades& parDades, QString& parIndex);
// parExercici 0 reads the main context's exercise.
void DonaIdxCorrNovaActiv(tEstat parEstat, const tTXActivitatDades& parDades, QString& parIndex, int parExercici = 0);

// Seasonal coefficient of the VAT quota: 1.50, 1.35, 1.25 by season days, else 1.
Money CoeficientTemporada(tEstat parEstat, const tTXActivitatDades& parDades, int parExercici);

struct tQuotaIVAModul {
    Money Meritada;    // line quotas plus commissions
    Money Anual;       // the larger of the minimum and the corrected quota
    Money Minima;
    Money Corregida;
    Money Coeficient;  // seasonal
    Money Deduccions;  // always 0
};
// parExercici 0 reads the main context's exercise.
void CalculaQuotaIVAModul(tEstat parEstat, const tTXActivitatDades& parDades, tQuotaIVAModul& parQuota,
                          const Money& parDevolucioIVAEstranger, const Money& parIVAOperacionsCorrents,
                          const Money& parTpcQuotaMinima, const Money& parComissions, const Money& parSumaQuotes,
                          int parExercici = 0);

// The index text of an amount (amount-to-text with the user's separator).
QString TexteIndex(const Money& parIndex);
Money IndexDeTexte(const QString& parIndex);
// "S" in either case.
bool EsMarcaSi(const QString& parFlag);
