#pragma once

// A digit 0-9 only, never another script's digits (which QChar::isDigit also takes).

#include <QChar>

inline bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}
