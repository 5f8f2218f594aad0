#include "LlibresIVA2017Install.h"

#include "Escriptors2017Install.h"
#include "TX.Processos.LlibresIVA.Importacio2017.h"
#include "TX.Processos.LlibresIVAFinestres2017.h"

namespace ed2017 {

void InstallaLlibresIVA2017()
{
    InstallaImportadorsLlibresIVA2017();
    InstallaFinestresLlibresIVA2017();
    // The 2017 files of every model but 303 and 390, which install their own.
    InstallaEscriptors2017();
}

}  // namespace ed2017
