// A spooler row's message package: unpacked with its attached files, and its recipient record.
#include "FuzzTargets.h"

#include "AttachmentList.h"
#include "M72.Defs.Errors.h"
#include "MessagePackage.h"

int FuzzPaquetMissatge(const uint8_t* parDades, size_t parMida)
{
    const QByteArray paquet(reinterpret_cast<const char*>(parDades), qsizetype(parMida));
    try {
        tM72LlistaAdjunts adjunts;
        QByteArray missatge;
        DesempaquetaMissatge(paquet, &adjunts, missatge, QStringLiteral("fuzz"));
        adjunts.Clear();
    } catch (const EM72Error&) {
    }
    try {
        (void)DestinatariPaquet(paquet);
    } catch (const EM72Error&) {
    }
    (void)LlegeixNomEntradaAdjunt(QString::fromUtf8(paquet.left(300)));
    return 0;
}
