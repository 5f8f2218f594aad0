/*
 * Queues rows and writes them whenever a batch fills, so callers must finish with Envia or the
 * last rows stay unwritten.
 */
#include "RowBatchInsert.h"

void tInsercioPerLots::Afegeix(const QVariantMap& parValors)
{
    fPendents << parValors;
    if (fPendents.size() == cFilesPerLot)
        Envia();
}

void tInsercioPerLots::Envia()
{
    if (fPendents.isEmpty())
        return;
    for (const QVariantMap& fila : fPendents)
        fInsercio.Insereix(fila);
    fEnviades += int(fPendents.size());
    ++fLots;
    fPendents.clear();
}
