/*
 * Applies a stored printer choice to a printer object, derives from that object what a small panel
 * draws, and turns a click into a change on it. The printer object holds all the state, so nothing
 * is kept here between calls. Icons and click areas are both measured from the panel's right edge,
 * so moving one means checking the other.
 */
#include "PrinterPanelRules.h"

#include "M72.Defs.Funcions.h"

bool AplicaImpressoraUsuari(tM72Printer& parImpressora, const QVariant& parNom, const QVariant& parSafata,
                            const QVariant& parColor, bool parNulAtura)
{
    if (parNulAtura && parNom.isNull())
        return false;
    parImpressora.ActivaImpressora(parNom.toString());
    // A null, empty or non-numeric bin reads as 0, which leaves the printer's own bin selection
    // alone.
    if (const int safata = parSafata.toInt(); safata != 0)
        parImpressora.SelectPaperBin(safata);
    if (parImpressora.SoportaColor())
        parImpressora.ActivaColor(EsValorS(parColor.toString()));
    return true;
}

tM72VistaInfoImpre VistaInfoImpre(tM72Printer& parImpressora, bool parActivada, QSize parMida,
                                  const QString& parTextColor)
{
    tM72VistaInfoImpre vista;
    const int w = parMida.width();
    // A height of 34 puts the second line at 16 and its icon at 12; a height of 33 gives 14 and
    // 10.
    vista.TopSegonaLinia = parMida.height() >= 34 ? 16 : 14;
    vista.PosicioIconaColor = QPoint(w - 23, 3);
    vista.PosicioIconaOrientacio = QPoint(w - 22, vista.TopSegonaLinia - 4);
    vista.Color = QStringLiteral("B/N");
    if (!parActivada)
        return vista;
    vista.NomImpressora = parImpressora.NomImpressora();
    vista.Paper = parImpressora.GetPaperFormatTxt(parImpressora.GetPaperID());
    if (parImpressora.SoportaColor())
        vista.Color = parTextColor;
    vista.IconaColor = parImpressora.EstaColorActivat();
    vista.IconaVertical = !parImpressora.Apaisada();
    return vista;
}

bool ClicInfoImpre(tM72Printer& parImpressora, QSize parMida, QPoint parClic, const std::function<bool()>& parDialeg,
                   tM72InfoImpreConfiguracionsImpressoraCanviades& parCanvis)
{
    parCanvis = 0;
    const int w = parMida.width();
    // For a 200 by 34 panel, x below 115 opens the dialog; further right, y from 0 to 16 is colour
    // and from 17 orientation.
    if (parClic.x() < w - 85) {
        if (!parDialeg || !parDialeg())
            return false;
        parCanvis = tcic_dialeg;
    } else if (parClic.y() < parMida.height() / 2) {
        if (parImpressora.SoportaColor()) {
            parImpressora.ActivaColor(!parImpressora.EstaColorActivat());
            parCanvis = tcic_color;
        }
    } else {
        parImpressora.PosaApaisada(!parImpressora.Apaisada());
        parImpressora.RefrescaCaches();
        parCanvis = tcic_orientacio;
    }
    return true;
}
