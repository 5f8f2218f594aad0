#pragma once

// The shell windows' texts: the program's text of that number, or the given default where it
// has none.

#include "M72.GLOB.h"

#include <QString>

inline QString text(int parNumero, const QString& parDefecte = QString())
{
    return TextProgramaODefecte(parNumero, parDefecte);
}
