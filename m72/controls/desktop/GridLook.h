#pragma once

// The look that the string grid shares with the database grids: the glyphs of headers and mark
// cells, the raised background of headers and fixed cells, and the rounded frame's corners.

#include <QColor>
#include <QPixmap>
#include <QRect>

class QPainter;

// The grid glyph of an index 0..17, drawn once per run; an empty picture out of range. Mark
// glyphs hold two pictures side by side: a mark cell draws the left half.
QPixmap DonaImatgeReixa(int parIndex);
constexpr int cNombreImatgesReixa = 18;

// Raised background of a header or fixed cell in colour parColor.
void PintaFonsCeldaFixa(QPainter& parCanvas, const QRect& parRect, const QColor& parColor);
// Three darker lines above the rectangle's bottom line, from the brush colour.
void PintaOmbraInferior(QPainter& parCanvas, const QRect& parRect, const QColor& parColorPinzell);
// The grid panels' two-pixel frame: two rings in the pale tint of the colour, the outline in
// the colour, rounded corners.
void PintaMarcReixa(QPainter& parCanvas, const QRect& parRect, const QColor& parColor);
// Rounds the corners of a two-pixel frame.
void PintaCantonsMarc(QPainter& parCanvas, const QRect& parRect, const QColor& parColor);
// The Qt key of a virtual-key code that a window hands a grid.
int TeclaQtDeVK(int parVK);
