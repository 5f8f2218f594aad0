#pragma once

// The database context a withholding routine works in: the one it was given, else the main
// thread's.

#include "M72.BD.h"

inline tM72DadesDeThread& Context(tM72DadesDeThread* parContext)
{
    return parContext ? *parContext : *ThreadPrincipal();
}
