#pragma once

// The main window's drawn decorations and pictures: the side panel's background with the tile
// frames, the header's curved corner, the large logo blended into the workspace and the menu
// images by picture number.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QRect>

class QPainter;

// The five shades of the curved joints, outer ring first: the header colour darkened by these.
inline constexpr int cOmbresJuntes[] = {0, 10, 25, 40, 65};

// The side panel (parMida): workspace colour, the header colour in the top band and the left
// strip with a curved joint toward the workspace, and the tile frame behind every tile image
// of parImatges whose entry of parVisibles is true.
void DibuixaFonsBarraLateral(QPainter& parPainter, const QSize& parMida, const QList<QRect>& parImatges,
                             const QList<bool>& parVisibles, const QColor& parCapcalera, const QColor& parEspai);
// The frame drawn behind a side-panel tile (188 x 40).
QImage DibuixaMarcTile(const QColor& parCapcalera);
// The header bar (parMida): its colour and, with the side panel shown, the lower-right curved
// corner toward the workspace and the bottom line from the side panel's band to it.
void DibuixaCapcalera(QPainter& parPainter, const QSize& parMida, bool parAmbCanto, const QColor& parCapcalera,
                      const QColor& parEspai);

// The large logo with every pixel of its top-left pixel's colour painted in parColorFons.
QImage FonLogoAmbFons(const QImage& parLogo, const QColor& parColorFons);
// Where the large logo goes: centred in the area, never above or left of its origin.
QRect DonaLlocLogo(const QSize& parArea, const QSize& parLogo);

// The menu image of a picture number (none when the program has no picture for it): the
// high-colour one, or with parColor16 the plain one on a 16 x 16 button-face square.
QIcon DonaImatgeMenu(int parNumeroBitmap, bool parColor16, const QColor& parCaraBoto);
