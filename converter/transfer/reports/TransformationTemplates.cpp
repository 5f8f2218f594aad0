/*
 * Reads a report template from its module's archive: module TX and template TXPERI01 give entry
 * txperi01.docifr in TXlrm.zip.
 */
#include "TransformationTemplates.h"

#include "WinPaths.h"
#include "ZipArchiveEntries.h"

std::optional<QByteArray> BuscaPlantillaInforme(const QString& parModul, const QString& parPlantilla)
{
    const QString arxiu = winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\") + parModul + QStringLiteral("lrm.zip"));
    return LlegeixEntradaArxiuZip(arxiu, (parPlantilla + QStringLiteral(".docifr")).toLower());
}
