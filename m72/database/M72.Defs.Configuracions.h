#pragma once

// Settings documents: small XML documents (window positions, column layouts, print
// settings, predefined values...) stored in the database under a text identifier, shared
// or per user, in the program's common database or in the current company's. Their
// content belongs to the callers; these routines read, write and delete them.

#include "M72.Defs.Errors.h"
#include <QByteArray>
#include <QString>


class DbConnection;
class QDomDocument;
class tM72DadesDeThread;

// Ordinals are stored with window settings: never reorder.
enum tM72TipusConfiguracio {
    tM72tc_No,
    tM72tc_Si_Comu,
    tM72tc_Si_Comu_Usuari,
    tM72tc_Si_Empresa,
    tM72tc_Si_Empresa_Usuari,
    // Kept in memory by the question control; nothing is stored for them here.
    tM72tc_Si_MemoriaVolatilPREG_PYEMP,
    tM72tc_Si_MemoriaVolatilPREG_PYTRA,
    tM72tc_Si_MemoriaVolatilCHECK_PYEMP_PYTRA
};

// A document that cannot be turned into the bytes it declares; nothing was written.
class EM72Configuracio : public EM72Error {
public:
    using EM72Error::EM72Error;
};

bool EsConfiguracioPerUsuari(tM72TipusConfiguracio parTipus);

// CONFIG on the common connection for the common kinds, the program's "CNF" table on the
// company connection for the company kinds, none and an empty name for tM72tc_No; the
// outputs are left alone for the volatile kinds. No context: the main thread's.
void DonaConnexioiTaulaConfiguracio(tM72TipusConfiguracio parTipus, DbConnection*& parConnexio,
                                    QString& parTaula, tM72DadesDeThread* parContext);

// Every routine takes the kind, the identifier, the user (ignored for kinds that are not
// per user) and the context (none: the main thread's). Reading never raises for a missing
// row, an empty value or a document that does not parse: it answers false.
bool CarregaDocumentConfiguracio(tM72TipusConfiguracio parTipus, const QString& parIdent,
                                 const QString& parUsuari, tM72DadesDeThread* parContext,
                                 QDomDocument& parDocument);
bool CarregaStreamConfiguracio(tM72TipusConfiguracio parTipus, const QString& parIdent,
                               const QString& parUsuari, tM72DadesDeThread* parContext,
                               QByteArray& parStream);
// Nothing happens without a connected connection. Raises EM72Configuracio, writing
// nothing, when the document cannot be serialised; raises the engine's errors (e.g. a
// duplicate key when two workstations add the same row at once).
void GravaDocumentConfiguracio(tM72TipusConfiguracio parTipus, const QString& parIdent,
                               const QString& parUsuari, tM72DadesDeThread* parContext,
                               const QDomDocument& parDocument);
// These two need only a connection object: on one that is not connected they raise the
// engine's error.
void GravaStreamConfiguracio(tM72TipusConfiguracio parTipus, const QString& parIdent,
                             const QString& parUsuari, tM72DadesDeThread* parContext,
                             const QByteArray& parStream);
void EsborraDocumentConfiguracio(tM72TipusConfiguracio parTipus, const QString& parIdent,
                                 const QString& parUsuari, tM72DadesDeThread* parContext);

// An empty document declaring version "1.0" and encoding "ISO-8859-1"; the caller adds
// the root element.
void InicialitzaDocumentXML(QDomDocument& parDocument);
// The bytes of a document, indented eight spaces a level, in the encoding its declaration
// names (UTF-8 without one). Raises EM72Configuracio for a document without root element,
// an unknown encoding or a character the encoding cannot hold.
QByteArray DocumentXMLABytes(const QDomDocument& parDocument);
// The root element's name and the text of its child "VERSION" (empty when absent).
void DonaIdiVersioDocument(const QDomDocument& parDocument, QString& parIdent, QString& parVersio);

// The version tag of settings documents: a child "version" of the root. A reader ignores
// a document whose tag is empty or sorts after this one, so that an older program never
// misreads a newer document.
extern const QString cM72VersioConfiguracio;
void PosaVersioDocumentConfiguracio(QDomDocument& parDocument);
bool EsDocumentConfiguracioLlegible(const QDomDocument& parDocument);
