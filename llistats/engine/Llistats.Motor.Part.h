#pragma once

// What the document asks of each of its parts (banded report, mail-merge text, embedded PDF):
// its place in the document's page numbering and its print state, and the four steps of the
// document's page walk.

#include "Llistats.Motor.Item.h"

#include <functional>

class tLLCanvas;
class tLLDocument;

// Run before a part prints; false skips it.
using tLLFuncioPrevi = std::function<bool(QObject* parPart)>;

// A page of a part for the printer: the pages before the page range's first are composed
// without a canvas (their rows are passed), the later ones each on a new sheet. Without a
// printer the page is composed without a canvas.
bool ComposaPlanaImpressora(tLLImpressora* parImpressora, const tM72Opcions& parOpcions, int parNumPlana,
                            const std::function<bool(tLLCanvas*)>& parComposa);

// Whether the query, adapted with the document's options and database context, gives a row on
// the document's connection; false also when it cannot be run.
bool ConsultaDocumentTeFiles(tLLDocument& parDocument, const QString& parSQL);

class tLLPartDocument : public tLLComponent {
public:
    using tLLComponent::tLLComponent;

    qint32 OffsetNumPlanaDocument = 0;  // document page number of the part's first page
    qint32 fNumPlanaActual = 0;         // document page number of the last page produced
    tLLEstatProcesImpressio EstatProcesImpressio = tLLepi_Pendent;

    // Starts a run with the document's connection, options, destination and outputs; false
    // when the part prints nothing.
    virtual bool IniciaPartDocument(tLLDocument& parDocument) = 0;
    // Produces page N (document numbering); true when the part continues on a further page.
    virtual bool ImprimeixPlanaPartDocument(int parNumPlana, tLLCanvas* parCanvas, tLLCanvas* parCanvasPautat) = 0;
    virtual void FinalitzaPartDocument() = 0;
    // Whether the document may count the part as printed (EstaTotImpres).
    virtual bool PartImpresa(tLLDocument& parDocument) { return EstatProcesImpressio == tLLepi_Finalitzat; }
    // The letter of the part's kind in the walk's consistency errors ("ERR2I", "ERR2R", "ERR2P").
    virtual QChar LletraPart() const = 0;
};
