#pragma once

// The number of the language the program's texts are shown in; 1 without the global object or
// its language.

#include "M72.Controls.Idioma.h"
#include "M72.GLOB.h"

inline int idioma()
{
    return GLOB() && GLOB()->Idioma ? GLOB()->Idioma->NumIdioma : 1;
}
