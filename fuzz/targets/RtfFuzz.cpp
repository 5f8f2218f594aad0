// An RTF text (letters, templates, message bodies) read into a document and into rich text.
#include "FuzzTargets.h"

#include "FuzzSupport.h"
#include "Rtf.h"

#include <QTextDocument>

int FuzzRtf(const uint8_t* parDades, size_t parMida)
{
    AsseguraAplicacioFuzz();
    const QByteArray rtf(reinterpret_cast<const char*>(parDades), qsizetype(parMida));
    QTextDocument document;
    (void)rtf::Read(rtf, document);
    rtf::RichText text;
    QString error;
    (void)rtf::ReadRich(rtf, text, &error);
    return 0;
}
