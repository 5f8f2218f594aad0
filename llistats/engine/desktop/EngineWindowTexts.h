#pragma once

// The texts of the engine's dialogs and panels: the language text of that number, empty
// without the global object or its language.

#include "M72.Controls.Idioma.h"
#include "M72.GLOB.h"

#include <QString>

inline QString llegeixText(int parNumero)
{
    return GLOB() && GLOB()->Idioma ? GLOB()->Idioma->LlegeixText(parNumero) : QString();
}
