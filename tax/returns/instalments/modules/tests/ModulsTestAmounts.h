#pragma once

// An amount of a test's expectations, written as text ("1234.56").

#include "Money.h"

inline Money M(const char16_t* parText)
{
    return Money::fromString(parText);
}
