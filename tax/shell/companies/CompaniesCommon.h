#pragma once

// What the companies' routines share: the SII books' code among a company's models; the
// database context a routine works in is ContextDeclaracions (TX.Defs.VarTX.h).

#include "M72.BD.h"
#include "TX.Defs.VarTX.h"

#include <QString>

const QString cSII = QStringLiteral("SII");
