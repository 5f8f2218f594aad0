#pragma once

// The designer's document files: a report document exported as its component text (".docifr"),
// imported back from one or, through the converter program, from a report file of the previous
// generation (".ifr"); and the verification of a report part's expressions, which rebuilds its
// evaluator and compiles every formula, condition and group expression again after a change.

#include "DesignerModes.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QObject;
class tLLDocument;
class tLLFormula;
class tLLInforme;

// What an open or save dialog's chosen file is read as.
enum class tLLTipusFitxerDisseny { Document, InformeAnterior };

struct tLLFitxerDisseny {
    QString Fitxer;  // the name with the extension it is read under
    tLLTipusFitxerDisseny Tipus = tLLTipusFitxerDisseny::Document;
};

// The filters of the dialogs, as the dialogs show them.
QString FiltreDocumentListado();      // "Documento Listado(*.docifr)"
QString FiltreDocumentAnterior();     // "Documento Listado (*.ifr)"
QString FiltrePDF();                  // "Documento PDF (*.pdf)"

// The file name proposed for an export or an import: the document's "NombreDocumento", or
// "Documento" when that is blank; with ".docifr" appended when it has no extension.
QString NomFitxerProposat(const QString& parNomDocument);
// A name chosen in the save dialog without an extension gets parExtensio (".docifr", ".pdf").
QString AmbExtensio(const QString& parFitxer, const QString& parExtensio);
// The chosen file of an import: ".ifr" (any case) is an old report, ".docifr" a document;
// any other extension (or none) becomes ".ifr" when the second filter was chosen, else ".docifr".
tLLFitxerDisseny DecideixFitxerImportat(const QString& parFitxer, bool parSegonFiltre);

// Writes the whole document to the file (replacing it). False, with the system's reason in
// parError, when the file cannot be created or written; nothing is left half written.
bool ExportaDocumentAFitxer(const tLLDocument& parDocument, const QString& parFitxer, QString& parError);

// Converts an old report file into a document file; false, with the reason, when it cannot.
using tLLConvertidorInformeAnterior =
    std::function<bool(const QString& parFitxerIfr, const QString& parFitxerDocument, QString& parError)>;
// The installation's converter of old report files; set by the program, unset when it has none.
tLLConvertidorInformeAnterior& ConvertidorInformeAnterior();

// How an import ended.
enum class tLLResultatImportacio {
    Importat,           // the document holds the file's parts
    NoLlegible,         // the file cannot be opened or is no document (text 4217); document kept
    SenseConvertidor,   // an old report file and no converter in this installation; document kept
    ErrorConversio      // the converter failed (its reason in parError); document kept
};

struct tLLImportacioDocument {
    tLLFitxerDisseny Fitxer;
    tLLEditantMembrete EditantMembrete = tLLem_No;
    // The company's letterheads applied to a report document (not while a letterhead is edited).
    QByteArray MembretesLlistes;
    QByteArray MembretesTextes;
    // Empty when the installation has none: an old report file then is not imported.
    tLLConvertidorInformeAnterior Convertidor;
    // Once the file has been read as a document, before the document is reloaded from it.
    std::function<void()> AbansDeCarregar;
};

// Reads the file into the document: first into a scratch document as a test, so that a file
// that cannot be read leaves the document as it was; then into the document itself, which
// loses its parts and takes the file's (with the letterheads of reports for a report
// document). An old report file is converted first into a unique temporary file, deleted
// afterwards in every case. parError holds the reason of anything but Importat.
tLLResultatImportacio ImportaDocumentDeFitxer(tLLDocument& parDocument, const tLLImportacioDocument& parImportacio,
                                              QString& parError);

// Rebuilds the report's evaluator (user functions and variables kept, field and formula
// functions made again) and compiles every expression of the report again; an expression that
// does not adapt or compile gets -1. Any component that is not a report part is ignored.
void VerificaExpressionsCorrectes(tLLInforme& parInforme);
void VerificaExpressionsCorrectes(QObject* parComponent);

// The report's first formula item whose formula is blank; none when every one has a formula.
tLLFormula* PrimeraFormulaBuida(tLLInforme& parInforme);

// The report's first formula item whose formula does not compile against the report's functions,
// variables, formula identifiers and the columns of its rows as known without their data (the
// query's open cursor, else the columns it had when last open); none when every one compiles.
// Before the rows were ever open the columns are not known and no formula is judged.
tLLFormula* PrimeraFormulaQueNoCompila(tLLInforme& parInforme);
