#pragma once

// Restoring backup archives: one table from its members, a company's year through a
// temporary database that takes the company's place only when everything went well, and
// the common data sets inside one transaction.

#include "CopiaSeguretatEscriptor.h"

class DbConnection;
class tM72DadesDeThread;

// The structure of every table of the archive, in archive order, after checking that the
// archive opens with the archive password, has its summary and a data member for every
// structure member, and names only identifiers. Raises EM72CopiaSeguretat (text 46390 or
// 46392) otherwise, before anything is written anywhere.
QList<QPair<QString, QList<tM72CampCopia>>> ComprovaArxiuCopia(tM72ArxiuCopiaLectura& parArxiu,
                                                               const QString& parFitxer);

// Creates the table from its structure member on parDesti and loads its rows. False when
// cancelled; database errors rise.
bool RecuperaTaulaCopia(tM72ArxiuCopiaLectura& parArxiu, DbConnection& parDesti, const QString& parTaula,
                        const QList<tM72CampCopia>& parCamps, QHash<qint64, qint64>& parMapaSII,
                        tM72ProgresCopia* parProgres = nullptr);

// Loads the table's data member into the existing table parTaula. False when cancelled.
bool CarregaDadesTaula(tM72ArxiuCopiaLectura& parArxiu, DbConnection& parDesti, const QString& parTaula,
                       const QList<tM72CampCopia>& parCamps, QHash<qint64, qint64>& parMapaSII,
                       tM72ProgresCopia* parProgres = nullptr);

// Restores a company archive onto company parEmpresa of the archive's year. The archive's
// data go into the temporary database (program code + "TMP") first; only a complete restore
// takes the company's place: the company's database is set aside (+ "ANT"), the new one
// renamed in, and the old one dropped last; a failed move puts it back. False when
// cancelled; EM72CopiaSeguretat with the user's message on failure, the company untouched.
bool RecuperaDadesEmpresa(tM72DadesDeThread& parContext, const QString& parFitxer, const QString& parEmpresa,
                          tM72ProgresCopia* parProgres = nullptr);

// Deletes a company database that may not exist; a missing one is no failure.
void EsborraSiHiEs(tM72DadesDeThread& parContext, const QString& parPrograma, const QString& parExercici,
                   const QString& parEmpresa);

// Puts the temporary database (program code + "TMP") of the company in the company's place:
// the company's own set aside (+ "ANT") and dropped only once the new one has its name, put
// back when the move fails. 0 done; 3376 the company's own could not be set aside (in use);
// 3377 the new one could not be moved in. On failure the temporary database is dropped.
int PosaBDRecuperadaAlSeuLloc(tM72DadesDeThread& parContext, const QString& parPrograma2, const QString& parExercici,
                              const QString& parEmpresa, tM72ProgresCopia* parProgres = nullptr);

// Restores a common-data archive onto parDesti in one transaction: the program's rows of
// each table are replaced; any failure leaves the tables as they were. The archive may only
// hold the tables of its kind (text 46391 otherwise). False when cancelled.
bool RecuperaCopiaComuna(const QString& parFitxer, tM72TipusCopiaSeguretat parTipus, const QString& parPrograma2,
                         DbConnection& parDesti, tM72ProgresCopia* parProgres = nullptr);
