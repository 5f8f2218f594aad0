#pragma once

// Small XML settings documents of the old framework, one per identifier, kept in the memo
// C_DATOS of the configuration table (slot 20 of the table list, tag TAG1 on C_IDENT). Every
// such document is ISO-8859-1, its root named like its identifier, its first child VERSION.

#include <QDomDocument>
#include <QString>

// Loads the document stored under the identifier; false (the document untouched) when there is
// none. Table errors propagate.
bool CarregaDocumentXML(const QString& parIdentificador, QDomDocument& parDocument);
// Stores the document under the identifier, adding its record when there is none. A record that
// stays locked by another user is left as it was.
void GravaDocumentXML(const QString& parIdentificador, const QDomDocument& parDocument);
// Deletes the identifier's record; nothing when there is none.
void EsborraDocumentXML(const QString& parIdentificador);
// Whether a loaded document follows the layout readers accept: root named like the identifier
// and VERSION "000001".
bool EsDocumentConfiguracio(const QDomDocument& parDocument, const QString& parIdentificador);
