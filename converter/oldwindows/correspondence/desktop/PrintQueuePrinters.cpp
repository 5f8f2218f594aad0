/*
 * Tells callers whether a printer can be used and which code a paper bin has, with printer objects
 * made by one replaceable factory.
 */
#include "PrintQueuePrinters.h"

#include "TM61FDLG.h"

#include "M72.Defs.Impressores.h"

bool ComprovaImpressora()
{
    std::unique_ptr<tM72Printer> impressora = CreaImpressoraLlistat()();
    if (impressora && !impressora->Printers().isEmpty()) {
        // The driver settings are asked for after index -1 is selected, so the answer concerns
        // that selection and not each printer listed.
        impressora->PosaPrinterIndex(-1);
        if (TeDevModeImpressora(*impressora))
            return false;
    }
    MostraMissatgeIdioma(221, m61Informacio, m61b::Ok, 0, 5102);
    return true;
}

bool TeDevModeImpressora(const tM72Printer& parImpressora)
{
    return parImpressora.ModeDispositiu().has_value();
}

int DonaSafataImpressora(tM72Printer& parImpressora, int parSafata)
{
    if (parSafata < 1)
        return 0;
    const QList<tM72SafataImpressora> safates = parImpressora.GetPaperBins();
    if (safates.size() > 99 || safates.size() < parSafata)
        return 0;
    return safates.at(parSafata - 1).Codi;
}

TCreaImpressoraLlistat& CreaImpressoraLlistat()
{
    // The reference handed out is to this one static, so assigning to it changes the printers made
    // by later calls.
    static TCreaImpressoraLlistat crea = [] { return std::make_unique<tM72Printer>(); };
    return crea;
}
