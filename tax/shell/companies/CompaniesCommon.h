#pragma once

// What the companies' routines share: the SII books' code among a company's models, and the
// database context a routine works in (the one it was given, else the main thread's; raises
// when there is none).

#include "M72.BD.h"
#include "TX.Defs.VarTX.h"

#include <QString>

const QString cSII = QStringLiteral("SII");

inline tM72DadesDeThread& contextDe(tM72DadesDeThread* parContext)
{
    tM72DadesDeThread* context = parContext ? parContext : ThreadPrincipal();
    if (!context)
        throw ETXDades(QStringLiteral("No hay ningún contexto de base de datos abierto"));
    return *context;
}
