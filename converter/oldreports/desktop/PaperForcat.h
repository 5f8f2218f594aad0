#pragma once

// The paper and orientation a report forces, put on a printer for the span of a run or a preview;
// the printer gets back its own afterwards (unless the caller keeps what the report left).

#include "INFORME3.Regles.h"
#include "M61PRNDL.h"
#include "M72.Defs.Impressores.h"

#include <optional>

class PaperForcat {
public:
    PaperForcat(tM72Printer& parImpressora, const TInforme& parInforme) : fImpressora(parImpressora)
    {
        if (!fImpressora.ModeDispositiu() || !InformeForcaPaper(parInforme))
            return;
        fDesat = *fImpressora.ModeDispositiu();
        const tM72ModeDispositiu& mode = *fDesat;
        TPaperImpressora actual;
        actual.Codi = mode.dmPaperSize == cPaperDefUsuari ? 0 : mode.dmPaperSize;
        actual.Ample = mode.dmPaperWidth;
        actual.Llarg = mode.dmPaperLength;
        actual.Orientacio = mode.dmOrientation == 2 ? 1 : 0;
        Aplicat = PaperPerInforme(parInforme, actual);
        const bool apaisat = Aplicat.Orientacio == 1;
        if (parInforme.Papel != -1)
            fImpressora.SeleccionaPaper(Aplicat.Codi == 0 ? cPaperDefUsuari : Aplicat.Codi, apaisat, Aplicat.Ample,
                                        Aplicat.Llarg);
        fImpressora.PosaApaisada(apaisat);
    }
    ~PaperForcat() { Restaura(); }
    PaperForcat(const PaperForcat&) = delete;
    PaperForcat& operator=(const PaperForcat&) = delete;

    // Whether the report forced a paper (and the printer's own is kept to be put back).
    bool Actiu() const { return fDesat.has_value(); }
    // The printer stays as the report left it (the caller puts it back).
    void Deixa() { fDesat.reset(); }
    void Restaura()
    {
        if (!fDesat)
            return;
        AplicaModeDispositiu(fImpressora, *fDesat);
        fDesat.reset();
    }
    // The paper the report put on the printer (while Actiu).
    TPaperImpressora Aplicat;

private:
    tM72Printer& fImpressora;
    std::optional<tM72ModeDispositiu> fDesat;
};
