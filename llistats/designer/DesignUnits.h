#pragma once

// Design coordinates of the report designer: documents keep centimetres, the screen shows
// pixels at the screen's resolution and the designer's zoom. Pixels are rounded to the
// nearest integer with halves to the even neighbour; centimetres to three decimals.

// pixels = cm x 0.39370078740157480316 x dpi x zoom / 100
int DesignCmAPixels(double parCm, double parDpi, int parZoom);
// cm = pixels / dpi x 2.54 x 100 / zoom, rounded to thousandths.
double DesignPixelsACm(int parPixels, double parDpi, int parZoom);
