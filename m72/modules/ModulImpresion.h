#pragma once

// The printers' details that Qt does not give (trays, colour), from CUPS through the program's
// module libtaxora7_impresion.so (CarregaModul.h).

#include <QString>
#include <QStringList>

struct tModulImpresion {
    // The values that the printer's CUPS destination supports for an IPP option
    // ("media-source", "print-color-mode"), in CUPS's order; empty for an unknown printer.
    QStringList (*ValorsOpcio)(const QString& parImpressora, const char* parOpcio);
};

// Loaded at the first call; raises EM72Error with the text the user is shown when it cannot be.
const tModulImpresion& ModulImpresion();
