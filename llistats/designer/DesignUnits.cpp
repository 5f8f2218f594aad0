#include "DesignUnits.h"

#include <cmath>

int DesignCmAPixels(double parCm, double parDpi, int parZoom)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return int(std::nearbyint(parCm * 0.39370078740157480316 * parDpi * parZoom / 100.0));
}

double DesignPixelsACm(int parPixels, double parDpi, int parZoom)
{
    if (parDpi <= 0 || parZoom <= 0)
        return 0;
    const double cm = parPixels / parDpi * 2.54 * 100.0 / parZoom;
    return std::nearbyint(cm * 1000.0) / 1000.0;
}
