#pragma once

// The batch import of model 111 from the previous generation's payroll data: the TX111 rows the
// tax program created for a period get the boxes that the old payroll companies of each return's
// NIF add up to (PY111.Acumulacio), with the earlier return's result on a complementary one. The
// converter's main block runs it for "-o111".

#include "Money.h"

#include <QString>

#include <map>

class DbConnection;
class TM61Taula;

// The boxes of one TX111 row that the import writes, by field name ("D_001" to "D_018", "D_025"
// to "D_030"; a missing box is 0).
using tCaselles111 = std::map<QString, Money>;

// "1T".."4T" end in months 3, 6, 9, 12; a month code is its own number ("05" is 5).
int DarrerMesPeriode111(const QString& parPeriode);

// The company file code of the old payroll tables for the "-j" text: the number as three digits,
// its last two normalised ("1" and "101" give "01", "12" gives "12").
QString CodiFitxersNomines111(const QString& parEmpresa);

// Opens PYINI and PYEMP of the framework's company file code in its company folder. Raises
// EM72Error with no text when either is missing there (neither its ".CDX" nor its ".FPT" is),
// the old data layer's error when one cannot be opened.
void ObreTaulesINIEmpreses(TM61Taula& parPYINI, TM61Taula& parPYEMP);
void TancaTaulesINIEmpreses(TM61Taula& parPYINI, TM61Taula& parPYEMP);

// [29] of a row: on a complementary return the result [30] of the company's return of the period
// with declaration number 0 when it is above zero; 0 otherwise and when there is no such return.
Money DonaResultatAnterior111(DbConnection& parConnexio, int parEmpresa, const QString& parPeriode, bool parComplementaria);

// [28] = [03] + [06] + [09] + [12] + [15] + [18] + [27] and [30] = [28] - [29] on the row's boxes;
// false when both already held those values.
bool Recalcula111(tCaselles111& parCaselles);

// The import into the open company database (parFiltreEmpreses: "-n", the tax company whose row
// alone is written, or empty for every company's row of the period). Shows messages 19300 (the old
// payroll year cannot be read) and 19301 (it is another year) and then changes nothing, false. True
// once the old year was read, whether or not a row had figures to write. An error while rows are computed or written rises; each row is
// written in one statement once its boxes are complete, so a row is never left half-written.
bool Importa111DeDadesM61(DbConnection& parConnexio, const QString& parPeriode, bool parComplementaria,
                          const QString& parFiltreEmpreses, const QString& parCarpetaDades, const QString& parEmpresa,
                          const QString& parExercici, const QString& parUsuari);

// The import registered as the converter's model "111".
void RegistraImportacio111();
