#pragma once

// The start of the name of every tab that holds a table's extra fields ("EXTRA_" and the tab's
// number), compared upper-cased.

#include <QString>

const QString cNomPestanyaExtra = QStringLiteral("EXTRA_");
