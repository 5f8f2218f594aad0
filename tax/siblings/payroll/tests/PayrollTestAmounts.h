#pragma once

// An amount of a test's rows and expectations, written as text ("1234.56").

#include "Money.h"

#include <QString>

inline Money D(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText));
}
