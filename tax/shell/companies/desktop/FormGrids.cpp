/*
 * Fills the two grids' models first, then applies widths and headings to each grid, and ties the
 * SII model's callback to a click on the caller's button.
 */
#include "FormGrids.h"

#include "StringGrid.h"
#include "TX.Defs.VarTX.ReixaFormularis.h"

#include <QAbstractButton>

void PreparaReixesFormularis(tM72StringGrid& parFormularis, tM72StringGrid& parFormularisSII, DbConnection* parConnexio,
                             QAbstractButton* parBotoFi)
{
    tTXReixaFormularis::Inicialitza(&parFormularis.Dades(), &parFormularisSII.Dades(), parConnexio);
    parFormularis.AplicaColWidthsiTitols();
    parFormularisSII.AplicaColWidthsiTitols();
    // The callback keeps the raw pointer, so parBotoFi must be non-null and outlive the callback;
    // its visibility and enabling are tested when the callback fires, not here.
    parFormularisSII.Dades().OnPolsatINTROUltimaCasella = [parBotoFi] {
        if (parBotoFi->isVisible() && parBotoFi->isEnabled())
            parBotoFi->click();
    };
}
