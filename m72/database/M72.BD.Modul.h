#pragma once

#include <QString>

#include <initializer_list>

// Two-letter module code of a product name (TAXORA7 -> TX); empty for a name of no product
// of the family.
QString DonaModulPrograma(const QString& parPrograma);

// True when the module code is one of the list.
bool EsAlgunModul(const QString& parModul, std::initializer_list<const char*> parModuls);
