#pragma once

#include <QString>

// Two-letter module code of a product name (TAXORA7 -> TX); empty for a name of no product
// of the family.
QString DonaModulPrograma(const QString& parPrograma);
