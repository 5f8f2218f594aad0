#pragma once

// The start of the name of every tab that holds a table's extra fields ("EXTRA_" and the tab's
// number), compared upper-cased.

#include <QString>
#include <QWidget>

const QString cNomPestanyaExtra = QStringLiteral("EXTRA_");

// Whether the tab is one of the extra-field tabs; false without a tab.
inline bool EsPestanyaExtra(const QWidget* parPestanya)
{
    return parPestanya && parPestanya->objectName().toUpper().startsWith(cNomPestanyaExtra);
}
