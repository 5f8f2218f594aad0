#pragma once

// The files of one old company in a data folder, as the company utilities (creation and copy,
// number change, deletion) walk them: every table of the module's table list from the settings
// table (slot 17) to the last named slot, each as table name + company number + any extension,
// its pictures under "IMG\" and its data duplicate under "DUP\". Paths are the old program's
// Windows paths; files go through the data server when the framework runs client/server.

#include <QString>
#include <QStringList>

// The table-list slots of a company's tables: from the settings table to the last named slot
// before the first empty name.
int PrimerFitxerEmpresa();
int DarrerFitxerEmpresa();

// Every file of the folder whose name is parTaula + parEmpresa + "." + any extension (letter
// case ignored), as full Windows paths in the folder's own spelling.
QStringList FitxersTaulaEmpresa(const QString& parCarpeta, const QString& parTaula, const QString& parEmpresa);
// The same for every company table, last slot first.
QStringList FitxersEmpresa(const QString& parCarpeta, const QString& parEmpresa);
// Whether the company's settings table exists: folder + settings-table name + number + ".DBF".
bool ExisteixEmpresa(const QString& parCarpeta, const QString& parEmpresa);
// Whether the folder's table parNom opens exclusively (opened and closed again at once): false
// when anybody holds it, which is how a company in use is told.
bool TaulaLliureExclusiva(const QString& parCarpeta, const QString& parNom);
// A table still of the oldest (Clipper) form: its ".DBT" memo is there and its ".FPT" is not.
bool EsTaulaFormatAntic(const QString& parCarpeta, const QString& parTaulaINumero);

// The company number as the image names carry it: three digits, filled on the left with "0".
QString NumeroImatgesEmpresa(const QString& parEmpresa);
// Tables whose records have pictures: "VQCOP", "VQSBC", "TXEMP", "KVART", ...
bool EsTaulaAmbImatges(const QString& parTaula);
// The key field of an image-bearing table's record: field 1 of "PYCON", field 0 of the others.
int CampClauImatges(const QString& parTaula);
// Files of "IMG\" whose names carry the company between "$Z" and "$$" (module code + three
// characters + "$Z" + number + "$$" + anything).
QStringList ImatgesEmpresa(const QString& parCarpeta, const QString& parEmpresa);

// The indexes of the company's tables built again from their definitions (after its files were
// copied or renamed, the index a table had does not follow its new name); false when one fails.
bool RegeneraIndexsEmpresa(const QString& parCarpeta, const QString& parEmpresa);

// The files of the folder that match a mask of "*" and "?" (letter case ignored), full paths.
QStringList FitxersMascara(const QString& parCarpeta, const QString& parMascara);
