#pragma once

// The dialogs' texts: the language text of that number, empty without the global object or
// its language.

#include "M72.Controls.Idioma.h"
#include "M72.GLOB.h"

#include <QString>

inline QString TextIdioma(int parNum)
{
    tM72GLOB* glob = GLOB();
    return glob && glob->Idioma ? glob->Idioma->LlegeixText(parNum) : QString();
}
