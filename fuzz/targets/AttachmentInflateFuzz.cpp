// A stored attachment's zlib stream, inflated whole and within a bound.
#include "FuzzTargets.h"

#include "AttachmentZlib.h"

#include <QBuffer>

int FuzzAnnexZlib(const uint8_t* parDades, size_t parMida)
{
    const QByteArray annex(reinterpret_cast<const char*>(parDades), qsizetype(parMida));
    QByteArray fitxer;
    (void)DescomprimeixAnnex(annex, fitxer, 4 * 1024 * 1024);
    QByteArray desti;
    QBuffer sortida(&desti);
    sortida.open(QIODevice::WriteOnly);
    if (annex.size() < 4096)
        (void)DescomprimeixAnnex(annex, sortida);
    return 0;
}
