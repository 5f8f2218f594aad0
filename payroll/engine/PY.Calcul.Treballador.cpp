// The worker calculation: every step of the engine for one worker variation and period.

#include "PY.Calcul.h"

#include "PY.DataSet.h"

struct tPYCalcul::tExecucioTreballador {
    tPYCalcul_TipusCalcul Operacio = tPYctc_Calcul;
};

void tPYCalcul::CalculTreballador(tM72DadesDeThread*, tPYCalcul_TipusCalcul, tPeriode, int, int,
                                  const tPYCalc_ArrayDiesStatus&, const QString&, bool, bool, bool, bool)
{
}

void tPYCalcul::ExecutaCalculTreballador(tExecucioTreballador&) {}
void tPYCalcul::CalculaNominaTreballador(tExecucioTreballador&) {}
void tPYCalcul::CalculaPassadesNomina(tExecucioTreballador&) {}
void tPYCalcul::CalculaPagaExtraTreballador(tExecucioTreballador&) {}
bool tPYCalcul::CalculaIRPFNomina(tExecucioTreballador&) { return false; }
void tPYCalcul::EsborraNominaCalculada(tExecucioTreballador&) {}
void tPYCalcul::CopiaResultatsAEscriptura(tExecucioTreballador&) {}
void tPYCalcul::AlliberaCacheNoPropia(tPYDataSet*& parDataSet) { (void)parDataSet; }
