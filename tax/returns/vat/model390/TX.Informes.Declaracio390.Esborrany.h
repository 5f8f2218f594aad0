#pragma once

// tTXB390F: the draft of model 390. For the mail-merge part of its report document it prepares
// the data rows: each selected TX390 row with its company, the two placements of boxes 658, 84
// and 659 on page 6 and the representative's address, in the memory table "TXTEM".

#include "DraftReportBase.h"
#include "M72.Defs.TaulaTemporal.h"

class tM72DadesDeThread;

class tTXB390F : public TTXABSBF {
public:
    explicit tTXB390F(QObject* AOwner = nullptr) : TTXABSBF(QStringLiteral("tTXB390F"), AOwner) {}
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override { return std::make_unique<tTXB390F>(); }
    // The base's work, then the data table of the part (banded or mail merge), on a connection the
    // part keeps and reads for the run.
    bool Previ(QObject* parPart) const override;
};

// Every field of one list added to another with full access and no constraint.
void CopiaDefinicioCampsTotal(const tM72DefinicioCamps& parOrigen, tM72DefinicioCamps& parDesti);
// The draft's rows of the returns that parCondicions selects (a condition of TX390 and TXEMP
// fields), in a new local connection parConnexio.
tM72TaulaMemoria& PreparaTaulaEsborrany390(tM72DadesDeThread& parContext, const QString& parCondicions,
                                            std::unique_ptr<tM72ConnexioTemporal>& parConnexio);
