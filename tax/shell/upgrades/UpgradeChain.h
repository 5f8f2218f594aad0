#pragma once

// The tax program's data-version upgrade chain: the hook that the database layer calls when a
// company database records an older data layout than the program's. It runs, stage by stage
// (16, 17, 18), every step that the stored version and the tables show missing, and records
// each step's version in TXINI.I_VERDAT together with the step's data. A step that fails ends
// the chain with the last version written; steps skip what an earlier run already did, so the
// next opening simply goes on.

#include "M72.BD.h"

#include <functional>

class DbConnection;

// The hook OnTransformaVersioDades. Refuses a database newer than the program. Exceptions of
// the steps ("SGBD no soportado") reach the caller.
tM72VerDades_ResultatTransformacio TransformaVersioDadesTX(DbConnection& parConnexio, bool parMostraProgres);
// Stages 16 and 17 only.
tM72VerDades_ResultatTransformacio TransformaVersioDadesTX16i17(DbConnection& parConnexio, bool parMostraProgres);
tM72VerDades_ResultatTransformacio TransformaVersioDadesTX16(DbConnection& parConnexio, bool parMostraProgres);
tM72VerDades_ResultatTransformacio TransformaVersioDadesTX17(DbConnection& parConnexio, bool parMostraProgres);
tM72VerDades_ResultatTransformacio TransformaVersioDadesTX18(DbConnection& parConnexio, bool parMostraProgres);

// Told the class name of every step the chain runs, before it runs; unset, nobody is told.
using tTXPasTransformacioAvis = std::function<void(const QString& parPas)>;
extern tTXPasTransformacioAvis OnPasTransformacioTX;

// The program's start-up: the chain becomes the database layer's upgrade hook.
void InstallaTransformacioVersioDadesTX();
