#pragma once

// Lets GoogleTest print texts as text in failure messages.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& parText, std::ostream* parOut)
{
    *parOut << '"' << parText.toStdString() << '"';
}
