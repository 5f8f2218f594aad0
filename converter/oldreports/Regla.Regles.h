#pragma once

// The widget-free rules of the designer's millimetre rulers (TRegla): which marks a ruler of a
// given extent draws and where. Marks are indexed by the position in tenths of a millimetre, one
// a millimetre; no ruler draws beyond 500 mm. Vertically 4 pixels a millimetre; horizontally
// 96 pixels an inch whatever the screen, while the ruler's extent is measured with the screen's
// real resolution.

#include <QList>
#include <QString>

struct TMarcaRegla {
    enum TTipus { Centimetre, MigCentimetre, DosMm };
    TTipus Tipus = DosMm;
    qint32 Decimes = 0;  // position in tenths of a millimetre
    qint32 Pixel = 0;    // row (vertical) or column (horizontal)
    QString Etiqueta;    // the centimetre number of a centimetre mark
};

// The marks of a vertical ruler parAlcada pixels high at parPixelsPerPolzadaY: up to the height
// in tenths of a millimetre + 10 mm. parDesplacament moves every row (the user-level designer's
// 20 pixels).
QList<TMarcaRegla> MarquesReglaVertical(int parAlcada, int parPixelsPerPolzadaY, int parDesplacament = 0);
// The marks of a horizontal ruler parAmplada pixels wide at parPixelsPerPolzadaX; parRetallDreta
// (pixels, -1 none) is the clip's right edge when it lies left of the client's; parOrigen (tenths
// of a millimetre, 0 or negative) shifts every column.
QList<TMarcaRegla> MarquesReglaHoritzontal(int parAmplada, int parPixelsPerPolzadaX, int parRetallDreta = -1,
                                           int parOrigen = 0);
// Row of a vertical mark and column of a horizontal one.
int FilaMarcaVertical(int parDecimes);
int ColumnaMarcaHoritzontal(int parDecimes, int parOrigen = 0);
