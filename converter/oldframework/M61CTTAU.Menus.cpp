// M61CTTAU, the main menu's rules.

#include "M61CTTAU.Menus.h"

#include "DataServer.h"
#include "M61VGLOB.h"
#include "OperationAccess.h"

bool NotesRevisioDisponibles()
{
    if (!M61GLOB)
        return false;
    // The file search answers a failure (no folder, a path outside the data) as not found.
    TSearchRec registre;
    const QString fitxer = M61GLOB->DonaCarpetaDades() + M61GLOB->CodiModulFitxers + QStringLiteral("REV.RTF");
    const bool trobat = BuscaPrimerFitxer(fitxer, faAnyFile, registre, true) == 0;
    const bool prou = trobat && registre.Size > 10;
    TancaBuscaFitxers(registre, true);
    return prou;
}

bool ItemMenuHabilitat(int parTag)
{
    if (parTag == kTagNotesRevisio)
        return NotesRevisioDisponibles();
    if (parTag == kTagSempreDesactivat)
        return false;
    return DonaNivellAccesOperacio(parTag) != 0;
}

bool SubitemMenuHabilitat(int parTag)
{
    return DonaNivellAccesOperacio(parTag) != 0;
}
