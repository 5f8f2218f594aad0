#include "ToolDialogLogic.h"

void PreparaBotonsDialegEina(tModificacionsAFerAControls& parModificacions)
{
    for (int i = 0; i < NombreControlsAModificar; ++i) {
        const bool mostrat = (i >= tBotoF1 && i <= tBotoF4) || (i >= tBotoINS && i <= tBotoESC);
        if (!mostrat)
            parModificacions[i].pVisible = false;
    }
}
