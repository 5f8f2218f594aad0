#include "DCONFIG2.Regles.h"

#include "AliasDef.h"

TOrdreFitxer PreparaOrdreFitxer(const TAliasDef&, const QString&, const QString&) { return {}; }
int EntradaDeIndexName(const QString&, bool) { return 0; }
void AplicaEntradaOrdre(TAliasDef&, const TOrdreFitxer&, int) {}
