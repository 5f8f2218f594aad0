#pragma once

// tM72DatosInicialesMFF: the record window of a table with a single record (a company
// database's initial data, configuration rows). It opens on that record, never inserts or
// deletes, treats the code field as an ordinary field (its text is the company name of the
// main window's header) and saves when it closes: without asking after the accept button,
// asking otherwise. A save that fails keeps the window open.

#include "M72.Finestres.MantenimentR.h"

class tM72DatosInicialesMFF : public TM72MANTRF {
    Q_OBJECT
public:
    tM72DatosInicialesMFF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions,
                          const QColor& parColorMarcs);

    // The accept button was pressed: closing saves without asking.
    bool fPolsatINT = false;

    void ObraTaules() override;
    // Also brings a changed company name to the main context and the main window's header.
    int GravaSiCal(bool parPreguntar, bool parForzarGravacio) override;
    bool FormCloseQuery() override;

    void BotoINIClick() override;
    void BotoINTClick() override;
    void BotoINTEnter() override;
    void BotoConfigClick() override;
    void CodiEnter() override;
    bool CodiKeyDown() override;

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
};
