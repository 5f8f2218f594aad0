#pragma once

// A value of the modules' indices and amounts written in hundredths: Cent(150) is 1.50.

#include "Money.h"

inline Money Cent(qint64 parCentims)
{
    return Money::fromUnits(parCentims * 100);
}
