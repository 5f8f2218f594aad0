#pragma once

// MySQL (MariaDB) SQL built from table and field definitions: the script that creates a
// table with what belongs to it, the column text of ALTER TABLE and the literal of a
// value. Only texts are built here; the MySQL driver runs them.
//
// How a script runner must split the text of DonaDDLCrearTaula (lines end with CR LF):
// - the delimiter starts as ";"; a line "DELIMITER x" (trailing blanks ignored) makes x
//   the delimiter and is not sent to the server;
// - a statement runs up to the line that ends with the delimiter, which is cut off; a
//   statement that is empty once trimmed (the lone ";" after a procedure) is skipped;
// - under ";", a statement that begins with "CREATE PROCEDURE" runs up to the line that
//   is exactly "END;" (the procedures created before their table carry no DELIMITER
//   lines and hold inner statements ended by ";").

#include "M72.BD.Driver.h"
#include "M72.BD.Estruc.h"

#include <QString>
#include <QVariant>

class tM72MySQLDDL {
public:
    // Procedures needed before the table, the CREATE TABLE, then foreign keys, indexes,
    // views, procedures and triggers. Raises EM72DefinicioBD ("Falta caso de tipo") for a
    // yes/no field.
    static QString DonaDDLCrearTaula(const tM72DefTaula& parDefTaula,
                                     tM72DriverElementDefs parElementsAIncloure);

    // What follows the column name: the type with its NOT NULL, AUTO_INCREMENT and DEFAULT
    // clauses, always whole (parInfo is not consulted). A memo named P_NOMBRES is LONGTEXT.
    static QString DonaCadenaDefincioCamp(const QString& parNomCamp, tM72TipusDada parTipus,
                                          tM72Constraints parConstraints, quint16 parLongitud,
                                          quint8 parDecimals, const QVariant& parValorPerDefecte,
                                          tM72DriverTipusDefCamp parInfo);

    // Dates 'YYYY-MM-DD'; texts quoted with "\", "'" and '"' escaped by a backslash; money
    // with "." as decimal separator; anything else as a whole number.
    static QString DonaValorConstantCamp(const QVariant& parValor);
};
