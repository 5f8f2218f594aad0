#pragma once

// The old installation's report designs (module + "LRD"), users' lists ("LRU") and print formats
// ("LFD") of the old root turned into report documents of DOCUMENTOS in the data module's common
// database, by group and name, through the module's report transformation.

#include <QString>

class DbConnection;
class tTRFinestraTraspas;

// "1" R, "2" V, anything else U.
QString LletraAccesDocument(QChar parDigit);
// The commercial modules' print-format groups by their new names.
QString ConverteixGrupFormatKV(const QString& parGrup);
// The payroll reports' names and groups that changed.
void ConverteixNomInformePY(QString& parNom, QString& parGrup);
// The group of a report name: the name without up to two trailing digits (TXB20001 -> TXB200).
QString GrupInformeDocument(const QString& parNom);

// Stores a document under (group, name): the row is replaced when it exists, else added.
void GravaDocument(DbConnection& parConnexio, const QString& parGrup, const QString& parNom, const QString& parAcces,
                   const QString& parUsuari, const QByteArray& parDocument);

// The three steps, in their order, all on the same connection; each does nothing without its
// old table.
void TraspassaDocuments(tTRFinestraTraspas& parFinestra, const QString& parModulDades, const QString& parExercici,
                        DbConnection& parConnexio);
void TraspassaDocumentsLRD(const QString& parModulDades, DbConnection& parConnexio);
void TraspassaDocumentsLRU(const QString& parModulDades, const QString& parExercici, DbConnection& parConnexio);
void TraspassaDocumentsLFD(const QString& parModulDades, DbConnection& parConnexio);
