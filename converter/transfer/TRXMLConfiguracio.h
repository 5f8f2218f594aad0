#pragma once

// The converter's writer of configuration documents: an XML document stored in the C_DATOS blob
// of a configuration table's row of that identifier (a new row with C_USUARIO " " when there is
// none).

#include <QString>

class DbConnection;
class QDomDocument;

// The identifier goes to the statements as a value, never as SQL text. Raises engine errors.
void GravaXMLConfiguracio(const QString& parTaula, const QString& parIdentificador, DbConnection& parConnexio,
                          const QDomDocument& parDocument);
