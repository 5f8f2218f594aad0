// Fax and letter cover sheets through "M61FAXCS" and "M61CARCS".

#include "CoverSheet.h"

void ImprimeixCaratula(const tM61EnvDadesSpooler&) {}
QStringList ParametresCaratula(const tM61EnvDadesSpooler&) { return {}; }
int DonaNumeroFullsFax(int parPaginesCos) { return parPaginesCos; }
// The page counter is stored and called only when the value is asked for, so it gives the count at
// that moment.
TNumHojasFunc::TNumHojasFunc(std::function<int()> parPaginesCos) : fPaginesCos(std::move(parPaginesCos)) { Nom = QStringLiteral("C_NUMHOJAS"); }
// An empty std::function would throw if called, so it counts as 0 pages; a counter that returns 3
// gives the integer 3.
void TNumHojasFunc::DonaValor(TValorAval& parValor) { parValor = TValorAval::Enter(DonaNumeroFullsFax(fPaginesCos ? fPaginesCos() : 0)); }
