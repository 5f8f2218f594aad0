#pragma once

// Report documents stored as text: the component tree (parts, their bands and groups, the
// items) in the component stream's text form, read back into a document. The reader takes
// the text as untrusted input: known classes only, bounded sizes, counts and depth, and any
// fault makes it answer false with the reason.

#include <QByteArray>
#include <QString>

class QIODevice;
class tLLComponent;
class tLLDocument;
class tLLBanda;

// Writes the component and its tree; the stream is emptied first.
void GuardaDocumentDefinicio(const tLLComponent& parComponent, QIODevice& parStream);
QByteArray TexteDocumentDefinicio(const tLLComponent& parComponent);

// Reads a document (an empty text is an empty document), repairs each banded part and
// merges the letterheads of parMembretes (a stored document, or null) and, into the RTF texts
// that have a header, those of parMembretesRTF. False, with the reason in parError when given,
// on any fault of the text; letterheads are merged anyway.
bool CarregaDocumentDefinicio(tLLDocument& parDocument, QIODevice& parStream, QIODevice* parMembretes,
                              bool parBuidaPrimer, QString* parError = nullptr);
bool CarregaDocumentDefinicio(tLLDocument& parDocument, const QByteArray& parText, const QByteArray* parMembretes,
                              bool parBuidaPrimer, QString* parError = nullptr,
                              const QByteArray* parMembretesRTF = nullptr);

// Reads a stored component of parArrel's own class into parArrel: its properties, then its
// children created as new components, with the same allow-list and limits as a document.
// False, with the reason in parError when given, on any fault; what was read before it stays.
bool CarregaComponentDefinicio(tLLComponent& parArrel, const QByteArray& parText, QString* parError = nullptr);

// Each banded part with bands of the letterhead document gives its first band to every
// banded part of the document as a letterhead band.
void AplicaMembretesADocument(tLLDocument& parDocument, const QByteArray& parMembretes);
// Each RTF text of the mail-merge parts whose first header is not empty takes the RTF
// letterhead's texts as its headers.
void AplicaMembretesRTFADocument(tLLDocument& parDocument, const QByteArray& parMembretesRTF);
