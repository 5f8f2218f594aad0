#pragma once

// Creating one company year in a data folder: every table of the module copied from its empty
// template under the company's file name, with fresh indexes; the current user's access level
// carried over from a source company; the new company's data version checked. A creation that
// fails removes the tables it had copied.

#include <QString>
#include <QStringList>

// Creates company parEmpresa of year parAny in parCarpeta (ending in "\"); parEmpresaOrigen is
// the company whose access level for the current user is copied, or empty. False, after text
// 432, when a table cannot be made.
bool CreaEmpresaACarpeta(const QString& parCarpeta, const QString& parEmpresa, int parAny, const QString& parEmpresaOrigen);

// The folder of the templates: the program folder; for TAXORA7 its subfolder "NN<year>\", the
// year kept between 2009 and the program version's year (2000 + its first two digits).
QString DonaCarpetaPlantilles(const QString& parCarpetaPrograma, const QString& parPrograma, const QString& parVersio, int parAny);
// The template's file name of a table-list entry (prefix + characters 3 to 5 + "NN.DBF").
QString NomPlantillaTaula(const QString& parPrefix, const QString& parEntrada);
