#pragma once

// Lets GoogleTest print texts, amounts and variants (with their type; an amount as an amount)
// in failure messages.

#include "Money.h"

#include <QString>
#include <QVariant>

#include <ostream>

inline void PrintTo(const QString& parText, std::ostream* parOut)
{
    *parOut << '"' << parText.toStdString() << '"';
}

inline void PrintTo(const Money& parImport, std::ostream* parOut)
{
    *parOut << parImport.toString().toStdString();
}

inline void PrintTo(const QVariant& parValue, std::ostream* parOut)
{
    *parOut << parValue.typeName() << '('
            << (parValue.metaType() == QMetaType::fromType<Money>() ? parValue.value<Money>().toString()
                                                                   : parValue.toString())
                   .toStdString()
            << ')';
}
