#pragma once

// The old access levels (program code + "ACC" in the old root) into ACCESOS of the common
// database, their rights renumbered to the current operations, and a company's old access groups
// (program code + "ACU" + company) into its own table of the same name.

#include "ConverterHooks.h"

#include <QString>

class DbConnection;
class tTRFinestraTraspas;

// "1"/"4" L, "2"/"5" T, "6"/"7" S, anything else N.
QString LletraNivellAcces(QChar parNivell);
// The old rights text (groups of three digits of an old option and a level digit, blanks as "0")
// as lines "<operation>=<letter>" CR LF, levels 3, 4, 5 and 7 adding "<group>=,<operation>" CR
// LF; a group whose old operation has no entry adds nothing.
QString ConverteixAccesOperacions(const QString& parText, const QList<tTRTripletaAcces>& parTripletes);

// The access-level step; without entries for the module ACCESOS stays as it is.
void TraspassaAccessos(tTRFinestraTraspas& parFinestra, const QString& parPrograma, DbConnection& parConnexio);
void TraspassaNivellsAcces(tTRFinestraTraspas& parFinestra, const QString& parPrograma, DbConnection& parConnexio,
                           const QList<tTRTripletaAcces>& parTripletes);
// The company's access groups; a group of a level ACCESOS does not name (nor a default one) is
// stored "Predeterminado"; "Ç" records are passed over. Nothing when the common database does
// not open.
void TraspassaGrupsAcces(tTRFinestraTraspas& parFinestra, const QString& parPrograma, const QString& parCarpeta,
                         const QString& parEmpresa, DbConnection& parConnexioEmpresa);
