#pragma once

// How the old report designer draws each kind of item on its page (pixels of the item):
// a formula's format sample or value, a label's text (100 question marks when it has none),
// a shape in its pen and brush, a picture with its field or dashed frame, a barcode's sample.

#include <QFont>
#include <QPainter>

struct TFontInforme;

class TItemInforme;
class TFormula;
class TETiqueta;
class TNouShape;
class TNouImage;
class TCodiBarresEAN;

// A colour of an old report (BGR, or a system colour) on the screen.
QColor ColorPantallaDisseny(qint32 parColor);
// A report font on the designer's screen (its pixel height).
QFont FontPantallaDisseny(const TFontInforme& parFont);

void PintaItemDisseny(QPainter& parPintor, TItemInforme& parItem);
void PintaFormulaDisseny(QPainter& parPintor, TFormula& parFormula);
void PintaEtiquetaDisseny(QPainter& parPintor, TETiqueta& parEtiqueta);
void PintaShapeDisseny(QPainter& parPintor, TNouShape& parShape);
void PintaImatgeDisseny(QPainter& parPintor, TNouImage& parImatge);
void PintaCodiBarresDisseny(QPainter& parPintor, TCodiBarresEAN& parCodi);
