#pragma once

// TTXFORMF_B: the logic half of the forms window. It edits TXFOR, the options (periodicities,
// presentations, payments) each return model offers, through the two models grids the window
// shows; an option that a company has chosen cannot be removed.

#include "M72.Finestres.MantenimentR_B.h"
#include "M72.Defs.DretsAcces.h"
#include "TX.Defs.VarTX.ReixaFormularis.h"

#include "MdiChildLogic.h"

class DbConnection;

class TTXFORMF_B : public TM72MANTRF_B {
    Q_OBJECT
public:
    explicit TTXFORMF_B(QObject* parOwner = nullptr, tM72DadesDeThread* parContext = nullptr);

    // The window's grids; the logic half loads and writes them (none: nothing is done).
    tM72StringGridModel* Formularis = nullptr;
    tM72StringGridModel* FormularisSII = nullptr;

    void ObraTaules() override;
    // The move to the first record also reloads both grids from TXFOR.
    bool Moure(tM72MantenimentMoviment parMoviment, const tM72LlistaObj& parLlistaObj) override;
    // Writes every enabled mark cell of the grids back to its TXFOR row.
    bool Grava(const tM72LlistaObj& parLlistaObj, tM72BDError& parTipusError, QString& parCampError) override;
};

// The COUNT(*) over TXEMP of the companies that use the option of the grid's current cell
// (line's model, cell's field); empty when no company can use it: a code whose E_ fields the
// companies table does not define, or a cell not bound to a field.
QString ConsultaDesmarcatgeFormulari(const tM72StringGridModel& parReixa, bool parEsSII);

// Whether the current cell's mark may be removed: no company uses it. When one does, the cell
// gets its marked value back and parAvisa is called (message 25204).
bool ComprovaDesmarcatgeFormulari(DbConnection& parConnexio, tM72StringGridModel& parReixa, bool parEsSII,
                                  const std::function<void()>& parAvisa);

// Supervisors, full access, or add-only access while adding.
bool PotModificarFormularis(bool parEsSupervisor, tM72Acces parAcces, tEstat parEstat);
