#pragma once

// The model 190 lines of one tax year of a payroll company database: per payee, key,
// subkey, kind of relation and accrual year, perceptions, withholdings, in-kind amounts,
// sick-leave amounts, deductible contributions, the monthly withholdings and, for employees,
// the personal and family data; and the declarant's header row.

#include "M72.Defs.TaulaTemporal.h"
#include "M72.Defs.Tipus.h"

#include <QString>

#include <memory>

class tM72DadesDeThread;

// The two returned tables, each in a local connection of its own, owned by the caller.
struct tTaulesRetencions190 {
    std::unique_ptr<tM72ConnexioTemporal> ConnexioCAPSA;
    std::unique_ptr<tM72ConnexioTemporal> ConnexioPYTEM;
    tM72TaulaMemoria* CAPSA = nullptr;  // operation 1 only
    tM72TaulaMemoria* PYTEM = nullptr;
};

// Options: "Operacion" 1 (declaration import) or 0 (payroll listing, with the withholding
// check of each employee line). Sets "{ConnexioSeleccio}" to the PYTEM connection (a
// pointer as an integer). The context's company connection is the payroll database and its
// exercise the tax year. Raises the database error of any query.
void CarregaDadesRetencions190(tM72DadesDeThread& parThread, const QString& parNIF, tM72Opcions& parOpcions,
                               tTaulesRetencions190& parTaules);

// "CAPSA" and "PYTEM" as the routine creates them.
tM72DefTaula DonaDefinicioCAPSA();
tM72DefTaula DonaDefinicioPYTEM();
