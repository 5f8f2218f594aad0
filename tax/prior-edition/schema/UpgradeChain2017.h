#pragma once

// The 2017 edition's data-version upgrade: the stages 16 and 17 of the tax program's chain, up to
// "17.B177". None of the 2018 steps run, so a database kept by this edition keeps the 2017 SII
// field set; a database already beyond "17.B177" is refused, since no step takes one back.

#include "M72.BD.h"

class DbConnection;

namespace ed2017 {

// The hook OnTransformaVersioDades of the 2017 edition. tM72Transf_ErrorVerssioMesModerna, with
// nothing changed, for a stored version newer than "17.B177"; otherwise the result of the
// stages 16 and 17.
tM72VerDades_ResultatTransformacio TransformaVersioDadesTX17(DbConnection& parConnexio, bool parMostraProgres);

// True when the stored data version parGuardada lies beyond the 2017 edition's: its family, then
// its step (padded to three characters: "17.B5" is "17.B005"), compared as text.
bool EsVersioMesModerna2017(const QString& parGuardada);

}  // namespace ed2017
