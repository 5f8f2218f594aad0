/*
 * Sizes the capture's printed frame: 9600 twips of width give 7200 of height.
 */
#include "M72.Operacions.ImprimirPantalla.Logica.h"

QRect RectangleDestiCapturaTwips(int parAmpladaImprimibleTwips)
{
    return QRect(0, 0, parAmpladaImprimibleTwips, parAmpladaImprimibleTwips * 480 / 640);
}
