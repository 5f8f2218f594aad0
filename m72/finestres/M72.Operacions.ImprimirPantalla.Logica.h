#pragma once

// Where a screen capture goes on the printed page: the whole printable width at the top, in a
// 4:3 frame whatever the screen's proportions (twips, y downwards).

#include <QRect>

QRect RectangleDestiCapturaTwips(int parAmpladaImprimibleTwips);
