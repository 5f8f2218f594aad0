#pragma once

// The logic halves of the initial-data window (the office's data in TXINI) and of the
// configuration window (its languages and pictures switches): both edit the single TXINI row.

#include "M72.Finestres.MantenimentR_B.h"

class tTXDatosInicialesMF_B : public TM72MANTRF_B {
    Q_OBJECT
public:
    using TM72MANTRF_B::TM72MANTRF_B;
    void ObraTaules() override;
    // After a save the main context reads its cached initial data again.
    bool Grava(const tM72LlistaObj& parLlistaObj, tM72BDError& parTipusError, QString& parCampError) override;
};

class TTXEMCO_B : public TM72MANTRF_B {
    Q_OBJECT
public:
    using TM72MANTRF_B::TM72MANTRF_B;
    void ObraTaules() override;
};

// The initial-data window: whether a save asks the cached initial data to be read again when
// it finishes. Once set it stays; otherwise a save (6) of the window opened as MDI child that
// the framework lets close the company.
bool CalTancariObrirEmpresa(bool parJaCalia, bool parEsModal, int parResultatGravacio, bool parPotTancarEmpresa);
