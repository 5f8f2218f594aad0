#include "M61PRNDL.Regles.h"

#include <cmath>

TW14ConfiguracioImpressora& ConfiguracioImpressoraM61()
{
    static TW14ConfiguracioImpressora configuracio;
    return configuracio;
}

QPoint LlocDialegImpressio(const QRect& parAreaTreball, const QSize& parDialeg)
{
    return {parAreaTreball.x() + parAreaTreball.width() - parDialeg.width() - 2,
            parAreaTreball.y() + parAreaTreball.height() - parDialeg.height() - 2};
}

QPoint LlocDialegImpressio1024(const QRect& parPrincipal, int parAlcadaPantalla, const QSize& parDialeg, int parMarge)
{
    // A main form kept off the screen (the converter's hidden one is 10,000 pixels above it)
    // counts from the top, so the dialog stays on the screen.
    const int top = parPrincipal.y() >= 0 && parPrincipal.y() < parAlcadaPantalla ? parPrincipal.y() : 0;
    return {parPrincipal.x() + parPrincipal.width() - parDialeg.width() - parMarge,
            top + parPrincipal.height() - parDialeg.height() - parMarge};
}

int MargeDialegImpressio1024(bool parTemes)
{
    return parTemes ? 2 : 6;
}

QSize MidaPaperConfiguracio(const QSize& parFisicaMm10, bool parApaisat)
{
    // QSize(width, height) of the configuration: width across, length down a portrait page.
    return parApaisat ? QSize(parFisicaMm10.height(), parFisicaMm10.width()) : parFisicaMm10;
}

int TwipsAMm10(int parTwips)
{
    return int(std::lround(parTwips * 254.0 / 1440.0));
}
