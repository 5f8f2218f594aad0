#pragma once

// Lets GoogleTest print amounts in failure messages.

#include "Money.h"

#include <ostream>

inline void PrintTo(const Money& parImport, std::ostream* parOut)
{
    *parOut << parImport.toString().toStdString();
}
