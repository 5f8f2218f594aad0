#pragma once

// Seek keys of the old tax tables, of the sibling products' tables the tax module reads and of
// the temporary indexes: the text each index's xBase expression yields for the given values, so
// that seeks and ranges reach the DBF engine as the old indexes hold them. A caller that names
// fewer fields than the tag has gets the key's leading part.

#include <QString>
#include <QStringList>

class TM61Taula;

// The key of the table's current index (its tag, or its temporary-index kind when the index is
// not a "TAG") for the values; the field names say how many values count (trailing empty names
// do not). Installed as OnObteClauIndex at start-up.
QString ConstrueixClauIndexTX(TM61Taula& parTaula, const QStringList& parCamps, const QStringList& parValors);
// The model 200 import's builder: the same, except that temporary-index kinds 18 and 26 and the
// tax administrations table TXADH give the first value unchanged.
QString ConstrueixClauIndexTX200(TM61Taula& parTaula, const QStringList& parCamps, const QStringList& parValors);
