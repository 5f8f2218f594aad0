#pragma once

// What the printer information panel shows and does, without the window: applying a user's
// stored printer, the texts and icons of its two lines, and what a click changes.

#include "M72.Defs.Impressores.h"

#include <QPoint>
#include <QSize>
#include <QVariant>

#include <functional>

enum tM72InfoImpreConfiguracionsImpressoraCanviada : quint8 {
    tcic_color = 1 << 0,
    tcic_orientacio = 1 << 1,
    tcic_dialeg = 1 << 2,
};
using tM72InfoImpreConfiguracionsImpressoraCanviades = quint8;

// A user's printer (name, 1-based bin position, colour "S"/"N"). A null name stops when
// parNulAtura (the first printer); else an empty one selects the system's default printer.
// False when nothing was selected.
bool AplicaImpressoraUsuari(tM72Printer& parImpressora, const QVariant& parNom, const QVariant& parSafata,
                            const QVariant& parColor, bool parNulAtura);

struct tM72VistaInfoImpre {
    QString NomImpressora;  // empty until a printer is selected
    QString Color;          // text 802 for an active colour printer, else "B/N"
    QString Paper;
    bool IconaColor = false;     // else black and white
    bool IconaVertical = false;  // else landscape
    int TopSegonaLinia = 16;
    QPoint PosicioIconaColor;
    QPoint PosicioIconaOrientacio;
};

tM72VistaInfoImpre VistaInfoImpre(tM72Printer& parImpressora, bool parActivada, QSize parMida,
                                  const QString& parTextColor);

// A click at parClic: the name and paper area opens the set-up dialog (parDialeg; false when
// cancelled: nothing happens and the answer is false), the upper right area switches colour
// when the printer has it, the lower right one the orientation. True when the panel must tell
// its owner (parCanvis, possibly empty) and repaint.
bool ClicInfoImpre(tM72Printer& parImpressora, QSize parMida, QPoint parClic, const std::function<bool()>& parDialeg,
                   tM72InfoImpreConfiguracionsImpressoraCanviades& parCanvis);
