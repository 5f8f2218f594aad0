#pragma once

// What a company restore stopped between its steps leaves beside the company: the company's
// own database set aside (program code + "ANT") and the restored one (+ "TMP"). The restore
// renames the company's database aside, then the restored one into its place, then drops the
// one set aside; a stop in between leaves the company without its database.

#include <QString>

class tM72DadesDeThread;

// Mends one company of parPrograma2: a set-aside database that holds a whole company goes back
// into the company's place when the company has none or one that holds no whole company (the
// empty database a move of tables leaves); failing that, a whole restored database not in use
// is moved in over such an empty one. Leftovers beside a whole company are dropped (a restored
// one only when no connection uses it: a restore may be loading it). Never raises; what it
// cannot mend is left as it was. True when a database was moved into the company's place.
bool RecoverInterruptedRestore(tM72DadesDeThread& parContext, const QString& parPrograma2, const QString& parExercici,
                               const QString& parNumEmpresa);

// The same for every company of parPrograma2 with a set-aside or restored database (of the
// year parFiltreExercici when not empty). Needs the common database open.
void RecoverInterruptedRestores(tM72DadesDeThread& parContext, const QString& parPrograma2,
                                const QString& parFiltreExercici);
