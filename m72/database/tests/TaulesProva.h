#pragma once

// Helpers of the tests on tables: a definition to fill and amounts written as text.

#include "M72.BD.Estruc.h"
#include "Money.h"
#include "Printers.h"

#include <QVariant>

#include <ostream>

inline QVariant MV(const char* parText)
{
    return QVariant::fromValue(Money::fromString(QString::fromLatin1(parText)));
}

// A table definition with its name, kind and title and no fields yet.
inline tM72DefTaula DefinicioNova(const QString& parNom, tM72TipusBaseDades parTipus = tM72BD_Empresa,
                                  quint16 parTitol = 0)
{
    tM72DefTaules taules;
    return AfegeixDefTaula(taules, parNom, parTipus, parTitol);
}
