#pragma once

// Seek keys of the old payroll tables: the text each index tag's xBase expression yields for the
// given values, so that seeks and ranges reach the DBF engine as the old indexes hold them.

#include <QString>
#include <QStringList>

class TM61Taula;

// The key of the table's current index for the values (by position; the field names only say
// how many values count). Installed as OnObteClauIndex.
QString ConstrueixClauIndexPY(TM61Taula& parTaula, const QStringList& parCamps, const QStringList& parValors);
