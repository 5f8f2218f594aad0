#pragma once

// The initial values of a new record of a table: what the table's own callback gives, the
// values users predefined for the table (settings document "VPREDEF_" + the first five
// characters of the table name) and the defaults of its extra fields, which are report
// expressions or SELECT statements. The answer is keyed by field name; a key "-F" marks a
// field F that takes no predefined value, and the table's first field (the record code)
// is always marked so.

#include "M72.Defs.Errors.h"
#include "M72.BD.Driver.h"
#include "M72.BD.Estruc.h"
#include "M72.Defs.Tipus.h"

#include <QString>
#include <QStringList>


class DbConnection;
class tM72DadesDeThread;

// An extra-field default holding "SELECT" that is not one plain read-only SELECT.
class EM72PredefinitCampExtra : public EM72Error {
public:
    using EM72Error::EM72Error;
};

// The values users predefined for new records of the table (parCodi is not used). A
// missing or unreadable document, another root or a "VERSION" other than "000001" leave
// only the marked first field. No context: the main thread's.
tM72Opcions CarregaConfiguracioValorsPerDefecte(const tM72DefTaula& parDefTaula, const QString& parCodi,
                                                tM72DadesDeThread* parContext = nullptr);

// Every initial value of a new record. Users' values are read only for a record with a
// code; extra-field defaults only when parAplicaPredefinitsCampsExtra. A default that does
// not evaluate contributes its own text, a SELECT that fails or is refused contributes
// nothing, and neither stops the others; the message of each refused SELECT goes to
// parAvisos when given. SELECT defaults run in a transaction of their own that is rolled
// back: on parConnexio, or on a connection of their own to its database while the caller
// holds a transaction on parConnexio.
tM72Opcions CalculaValorsPerDefecteiPredefinits(const tM72DefTaula& parDefTaula, const QString& parCodi,
                                                DbConnection& parConnexio, bool parAplicaPredefinitsCampsExtra,
                                                tM72DadesDeThread* parContext = nullptr,
                                                QStringList* parAvisos = nullptr);

// Raises EM72PredefinitCampExtra unless the text is one SELECT statement: it starts with
// SELECT and has, outside its literals, no ";", no comment and no INTO (which would write
// a file or variables). The designer asks this before it stores a default.
void ComprovaSelectPredefinit(const QString& parNomCamp, const QString& parSQL, tM72Engine parEngine);
