// An old backup copy as the restore reads it: its header (the ".DIR" text), then, after the
// marker "\0DADES\0", its zlib data (the ".001"), expanded into the listed files of a private
// folder and put in place there.
#include "FuzzTargets.h"

#include "BackupRestore.Regles.h"
#include "DataServer.h"
#include "FuzzSupport.h"
#include "WinPaths.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// The listed sizes a run expands at most: a header may list any size, the disk is shared.
constexpr qint64 cMaximExpandit = 4 << 20;

}  // namespace

int FuzzCopiaAntiga(const uint8_t* parDades, size_t parMida)
{
    const QByteArray entrada(reinterpret_cast<const char*>(parDades), qsizetype(parMida));
    static const QByteArray cMarca("\0DADES\0", 7);
    const qsizetype marca = entrada.indexOf(cMarca);
    const QByteArray capcaleraText = marca < 0 ? entrada : entrada.left(marca);
    const TCapcaleraRecuperacio capcalera = LlegeixCapcaleraRecuperacioDeText(capcaleraText);
    const bool ambIndexs = CopiaAmbIndexs(capcalera.Fitxers);
    (void)CopiaAmbIndexsNtx(capcalera.Fitxers);
    if (marca < 0 || capcalera.Danyada || capcalera.TotalBytes > cMaximExpandit)
        return 0;

    QTemporaryDir arrel;
    winpaths::setInstallRoot(arrel.path());
    QDir(arrel.path()).mkpath(QStringLiteral("EMP"));
    const QByteArray dades = entrada.mid(marca + cMarca.size());
    const QString cami = FitxerFuzz(QStringLiteral("COPIA.001"), reinterpret_cast<const uint8_t*>(dades.constData()),
                                    size_t(dades.size()));
    const QList<TFitxerRecuperat> fitxers =
        FitxersRecuperacio(capcalera, QStringLiteral("C:\\ZLINE72\\EMP\\"), QStringLiteral("F"), nullptr);
    if (ExpandeixCopia(cami, fitxers, TSeguimentExpansio()) >= 0)
        (void)ColocaFitxersRecuperats(fitxers, ambIndexs);
    else
        EsborraTemporalsRecuperacio(fitxers, ambIndexs);
    winpaths::resetInstallRoot();
    return 0;
}
