#pragma once

// The old framework's global module as the maintenance units reach it: raises when the
// framework was not started.

#include "M61VGLOB.h"

#include "M72.Defs.Errors.h"

inline TM61GLOB& GlobManteniment()
{
    if (!M61GLOB)
        throw EM72Error(QStringLiteral("El módulo del marco antiguo no está creado"));
    return *M61GLOB;
}
