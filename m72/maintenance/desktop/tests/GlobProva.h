#pragma once

// The program's global object for the window tests of this binary: one per process, shared
// by every test file (a second one is refused).

#include "M72.GLOB.h"

#include <QStringList>

inline tM72GLOB& GlobProva()
{
    if (GLOB())
        return *GLOB();
    static tM72GLOB glob{QStringList{}};
    return glob;
}
