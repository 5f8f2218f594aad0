/*
 * Runs the 2017 import process in a modal window, which owns the process and is destroyed on
 * return; the answers are dropped and only the modal result goes back.
 */
#include "TX.Importacio2017.Finestra.h"

#include "M72.TrarF.h"
#include "TX.ProcesImportacio2017.h"

namespace ed2017 {

int ObreImportacio2017(const tTXProcessosImportacio& parImportador, int parNumCaption, int parHelpContext,
                       const tM72Opcions& parOpcions)
{
    std::unique_ptr<TM72TRARF> finestra(CreaFinestra<TM72TRARF>(parNumCaption, tM72Opcions()));
    auto* definicio = new tTXProcesImportacio(parImportador, finestra.get());
    tM72Opcions respostes;
    return ExecutaDialegTractament(finestra.get(), definicio, parNumCaption, parHelpContext, respostes, parOpcions);
}

}  // namespace ed2017
