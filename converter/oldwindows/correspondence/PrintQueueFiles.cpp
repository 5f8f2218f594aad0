/*
 * Builds per-user base names and deletes files by them; names are worked out afresh on each call
 * from the globals, so a folder, module code or user letter changed between writing and deleting
 * points the deletion at other files.
 */
#include "PrintQueueFiles.h"

#include "DataServer.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"

namespace {

QString CarpetaTemporalsCua()
{
    QString carpeta = DadesClientServidor ? m61::DonaCarpetaTemporalWindows() : M61GLOB->DonaCarpetaDades();
    // An empty folder stays empty: a lone separator would turn the relative name into one at the
    // drive's root.
    if (!carpeta.isEmpty() && !carpeta.endsWith(QLatin1Char('\\')))
        carpeta += QLatin1Char('\\');
    return carpeta;
}

QString NomTemporalCuaAmb(const char* parInfix)
{
    return CarpetaTemporalsCua() + M61GLOB->CodiModulFitxers + QLatin1String(parInfix)
           + QString(M61GLOB->LletraUsuari).trimmed();
}

}  // namespace

QString DonaNomTemporalCua()
{
    return NomTemporalCuaAmb("EML");
}

QString DonaNomTemporalCorreu()
{
    return NomTemporalCuaAmb("EMLC");
}

void EsborraTemporalsCua()
{
    // "name.*" also names the file without extension, as the old platform's masks did.
    EsborraTemporalsCuaExt(QStringLiteral(".*"));
    EsborraFitxer(DonaNomTemporalCua(), false);
}

void EsborraTemporalsCuaExt(const QString& parMascara)
{
    EsborraFitxersMascara(DonaNomTemporalCua() + parMascara, false);
}

void EsborraTemporalsCuaC()
{
    EsborraTemporalsCuaExt(QStringLiteral(".C??"));
}

void EsborraTemporalsCorreu()
{
    EsborraFitxersMascara(DonaNomTemporalCorreu() + QStringLiteral(".*"), false);
    EsborraFitxer(DonaNomTemporalCorreu(), false);
}
