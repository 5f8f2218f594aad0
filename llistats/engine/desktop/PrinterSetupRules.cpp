/*
 * Lists a printer object's choices as names plus the index of the current one, and applies a
 * chosen index back to it. The lists keep the object's order unfiltered, which is what lets the
 * Tria functions use an index from them directly. After TriaImpressora the options must be read
 * again, since papers, bins and colour depend on the printer.
 */
#include "PrinterSetupRules.h"

tM72OpcionsConfigImpressora DonaOpcionsConfigImpressora(tM72Printer& parCopia)
{
    tM72OpcionsConfigImpressora o;
    o.Impressores = parCopia.Printers();
    o.IndexImpressora = parCopia.BuscaPrinterIndexImpressora(parCopia.NomImpressora());
    const int paper = parCopia.GetPaperID();
    const QList<tM72PaperImpressora> papers = parCopia.GetPaperFormats();
    for (int i = 0; i < papers.size(); ++i) {
        o.Papers << papers[i].Nom;
        if (papers[i].Codi == paper)
            o.IndexPaper = i;
    }
    for (const tM72SafataImpressora& safata : parCopia.GetPaperBins())
        o.Safates << safata.Nom;
    const int safata = parCopia.GetPaperBinNumeroPosicio();
    // Bin positions count from 1 and list indexes from 0: position 3 is index 2, and position 0
    // means no selection, -1.
    o.IndexSafata = safata >= 1 ? safata - 1 : -1;
    o.Apaisada = parCopia.Apaisada();
    o.SoportaColor = parCopia.SoportaColor();
    o.Color = o.SoportaColor && parCopia.EstaColorActivat();
    return o;
}

void TriaImpressora(tM72Printer& parCopia, int parIndex)
{
    const QStringList impressores = parCopia.Printers();
    // Choosing the current printer again is ignored, so its settings are not reset.
    if (parIndex >= 0 && parIndex < impressores.size() && parIndex != parCopia.PrinterIndex())
        parCopia.ActivaImpressora(impressores[parIndex]);
}

void TriaPaper(tM72Printer& parCopia, int parIndex)
{
    const QList<tM72PaperImpressora> papers = parCopia.GetPaperFormats();
    if (parIndex >= 0 && parIndex < papers.size())
        parCopia.SelectPaperFormat(papers[parIndex].Codi);
}

void TriaSafata(tM72Printer& parCopia, int parIndex)
{
    if (parIndex >= 0)
        parCopia.SelectPaperBin(parIndex + 1);
}

void TriaOrientacio(tM72Printer& parCopia, bool parApaisada)
{
    parCopia.PosaApaisada(parApaisada);
}

void TriaColor(tM72Printer& parCopia, bool parColor)
{
    if (parCopia.SoportaColor())
        parCopia.ActivaColor(parColor);
}
