#pragma once

// The language texts of the extra-fields designer.

#include "M72.Controls.Idioma.h"
#include "M72.GLOB.h"

#include <QString>

inline QString TextDissenyCampsExtra(int parNumero)
{
    return GLOB() && GLOB()->Idioma ? GLOB()->Idioma->LlegeixSenseHint(parNumero) : QString();
}
