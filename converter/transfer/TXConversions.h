#pragma once

// The tax module's lists for the common transfer: the renumbering of the function-key tiles and
// of the access-right operations, and the reports that are merged instead of replaced.

#include "ConverterHooks.h"

// 40->1, 42->2, 41->3, 45->4, 43->5, 39->6, 44->7, then n->n+19 for n = 1..20 (27 pairs).
void OmpleConversioIconesTX(const QString& parModul, QList<tTRParellaOpcio>& parParelles);
// The 164 (group, new operation, old operation) entries, in the order the first match is taken.
void OmpleConversioAccessosTX(const QString& parModul, QList<tTRTripletaAcces>& parTripletes);
// "TXB20001", "TXB39001".
void OmpleInformesEspecialsTX(const QString& parModul, QStringList& parInformes);
// The report transformation of the tax program's most derived rules; parNomInforme comes in as
// the old name and goes out as the new one.
bool TransformaInformeTX(const QString& parModul, QIODevice& parOrigen, QIODevice& parDesti, const QString& parPlantilla,
                         QString& parNomInforme, const tM72DefTaules& parTaules, const QString& parFiltreUsuari);
