#include "SII.Dialegs.Botons.h"

void PreparaBotonsDialegSII(tModificacionsAFerAControls& parModificacions)
{
    for (const int boto : {tBotoF2, tBotoF4, tBotoINS, tBotoSUP, tBotoINI, tBotoFIN})
        parModificacions[boto].pVisible = false;
    parModificacions[tBotoF2].pEnabled = false;
    parModificacions[tBotoF3].pEnabled = false;
}
