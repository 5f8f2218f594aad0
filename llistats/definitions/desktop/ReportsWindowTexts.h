#pragma once

// The reports window's texts: the language text of that number, empty without the global
// object or its language.

#include "M72.Controls.Idioma.h"
#include "M72.GLOB.h"

#include <QString>

inline QString textIdioma(int parNum)
{
    return GLOB() && GLOB()->Idioma ? GLOB()->Idioma->LlegeixText(parNum) : QString();
}
