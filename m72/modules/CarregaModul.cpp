/*
 * Finds the first existing file among the folders of CarpetesModuls, opens it with dlopen and
 * returns the entry found by dlsym. The handle stays open on success, which keeps the returned
 * address valid.
 */
#include "CarregaModul.h"

#include "M72.Defs.Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStringList>

#include <dlfcn.h>

QStringList CarpetesModuls()
{
    const QString triada = qEnvironmentVariable("TAXORA_MODULES");
    // The variable replaces the whole list; no other folder is tried after it.
    if (!triada.isEmpty())
        return {triada};
    QStringList carpetes;
    const QString executable = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (!executable.isEmpty())
        carpetes << QFileInfo(executable).absolutePath();
#ifdef TAXORA7_MODULS_CONSTRUCCIO
    const QString construccio = QStringLiteral(TAXORA7_MODULS_CONSTRUCCIO);
    if (!carpetes.contains(construccio))
        carpetes << construccio;
#endif
    return carpetes;
}

void* CarregaModul(const char* parFitxer, const QString& parServei, const char* parEntrada)
{
    // dlerror() is one per thread, but two threads may load the same module at once.
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    const QString fitxer = QString::fromLatin1(parFitxer);
    auto error = [&](const QString& parDetall) {
        return EM72Error(QStringLiteral("No se puede cargar el módulo %1 (%2): %3").arg(parServei, fitxer, parDetall));
    };
    QString cami;
    const QStringList carpetes = CarpetesModuls();
    // The first file found wins, even if it then fails to load.
    for (const QString& carpeta : carpetes) {
        const QString candidat = QDir(carpeta).filePath(fitxer);
        if (QFileInfo::exists(candidat)) {
            cami = candidat;
            break;
        }
    }
    if (cami.isEmpty())
        throw error(QStringLiteral("no está en %1").arg(carpetes.join(QStringLiteral(", "))));
    // RTLD_NOW makes an unresolved symbol fail here instead of in a later call; RTLD_LOCAL keeps
    // the module's symbols from libraries loaded afterwards.
    void* modul = dlopen(QFile::encodeName(cami).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!modul)
        throw error(QString::fromLocal8Bit(dlerror()));
    void* entrada = dlsym(modul, parEntrada);
    if (!entrada) {
        // The text is copied before dlclose, which may replace it.
        const QString detall = QString::fromLocal8Bit(dlerror());
        dlclose(modul);
        throw error(QStringLiteral("no es de esta versión del programa (%1)").arg(detall));
    }
    return entrada;
}
