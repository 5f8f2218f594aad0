// A stored report document (the component tree in text form): read as a document with its own
// bytes as letterheads, and as one component.
#include "FuzzTargets.h"

#include "FuzzSupport.h"
#include "DocumentStorage.h"
#include "Llistats.Motor.Document.h"

int FuzzDocumentInforme(const uint8_t* parDades, size_t parMida)
{
    AsseguraAplicacioFuzz();
    const QByteArray text(reinterpret_cast<const char*>(parDades), qsizetype(parMida));
    {
        tLLDocument document;
        QString error;
        if (CarregaDocumentDefinicio(document, text, nullptr, true, &error))
            (void)TexteDocumentDefinicio(document);
    }
    {
        tLLDocument document;
        (void)CarregaDocumentDefinicio(document, QByteArray(), &text, true, nullptr, &text);
    }
    {
        tLLDocument document;
        (void)CarregaComponentDefinicio(document, text);
    }
    return 0;
}
