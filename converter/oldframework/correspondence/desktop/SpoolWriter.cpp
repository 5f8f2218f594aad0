// The spool message writer: cover sheets, the file and record, the preview, the immediate send.

#include "SpoolWriter.h"

bool GravaMissatgeSpool(TM61Taula& parSpool, const tM61EnvDadesSpooler& parDades, QString& parFitxer)
{
    Q_UNUSED(parSpool);
    Q_UNUSED(parDades);
    Q_UNUSED(parFitxer);
    return false;
}
