// TM61MainF's commands on companies and the running user (a split of unit M61Main): choosing
// another user, creating, copying, renumbering and transforming companies, and window macros.

#include "M61Main.h"

void TM61MainF::LlUsuClick() {}
void TM61MainF::NuevaEmpresaGClick() {}
void TM61MainF::CambiarNumeroUClick() {}
void TM61MainF::TransformarFicherosEmpresasUClick() {}
void TM61MainF::MacrosGClick() {}
