#pragma once

// The encoders that the report engine's picture items draw from: barcodes through libzint
// (its vector output) and old Windows metafiles (WMF) through libwmf.

#include "BarcodeItem.h"

#include <QImage>

// The symbol of the value; raises ELLError with libzint's message when the symbology
// refuses the value.
tLLSimbolCodiBarres GeneraCodiBarresZint(tLLtTipoCodigoBarras parTipus, const QString& parValor, bool parText);

// A WMF rendered to a picture of that size; a null image for bytes that are no WMF.
QImage DibuixaMetafileWMF(const QByteArray& parMetafile, const QSize& parMida);

// Installs both into the engine's hooks (once, at start-up, on the main thread).
void InstallaDibuixosInforme();
