#pragma once

// The rules of the old print and printer set-up dialogs (a split of M61PRNDL; the dialogs are
// desktop/M61PRNDL.h): the printer configuration they start from and write back into, where
// they open, and the paper size a set-up leaves in the configuration. Qt Core only.

#include "M61Impressores.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// The old framework's printer configuration, one for the whole run: the dialogs start from it
// and a dialog accepted writes into it; callers copy it into their own with Assign.
TW14ConfiguracioImpressora& ConfiguracioImpressoraM61();

// The dialog's top-left corner: at the bottom right of the working area, 2 pixels in.
QPoint LlocDialegImpressio(const QRect& parAreaTreball, const QSize& parDialeg);
// With the 1024-pixel switch: at the bottom right of the main form, parMarge in (the main
// form's top counts as 0 when it lies off the screen, above it or below its height).
QPoint LlocDialegImpressio1024(const QRect& parPrincipal, int parAlcadaPantalla, const QSize& parDialeg, int parMarge);
// The margin of the 1024-pixel placement: 2 with visual themes, else 6.
int MargeDialegImpressio1024(bool parTemes);

// Paper length and width (tenths of a millimetre) the configuration keeps after a set-up,
// from the page's physical size as printed: in landscape the length is the physical width.
QSize MidaPaperConfiguracio(const QSize& parFisicaMm10, bool parApaisat);
// Twips to tenths of a millimetre, rounded.
int TwipsAMm10(int parTwips);
