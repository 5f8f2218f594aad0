// The start-up's switches (arguments separated by NUL bytes) as the program reads them before
// the log-in: the user, password, restore and year creation, the unattended mode, and the
// server switches; what follows the marker "\0SERVIDOR.INI\0" is the server settings file.
#include "FuzzTargets.h"

#include "FuzzSupport.h"
#include "ServerSettings.h"
#include "Startup.h"
#include "WinPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The settings file lies under the Windows root the program maps: a private one while the
// switches are read.
class ArrelFuzz {
public:
    ArrelFuzz()
    {
        static QTemporaryDir arrel;
        winpaths::setInstallRoot(arrel.path());
        const QString ruta = RutaConfiguracioServidor();
        QDir().mkpath(ruta.left(ruta.lastIndexOf(u'/')));
    }
    ~ArrelFuzz() { winpaths::resetInstallRoot(); }
};

}  // namespace

int FuzzSwitchesInici(const uint8_t* parDades, size_t parMida)
{
    const QByteArray entrada(reinterpret_cast<const char*>(parDades), qsizetype(parMida));
    static const QByteArray cMarca("\0SERVIDOR.INI\0", 14);
    const qsizetype marca = entrada.indexOf(cMarca);
    const ArrelFuzz arrel;
    const QString ruta = RutaConfiguracioServidor();
    if (marca < 0) {
        QFile::remove(ruta);
    } else {
        QFile ini(ruta);
        if (ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
            ini.write(entrada.mid(marca + cMarca.size()));
    }
    QStringList arguments;
    for (const QByteArray& argument : (marca < 0 ? entrada : entrada.left(marca)).split('\0'))
        if (arguments.size() < 64)
            arguments << QString::fromLocal8Bit(argument);
    for (const QString& modul : {QStringLiteral("TX"), QStringLiteral("LG")}) {
        const tM72ArgumentsInici inici = LlegeixArgumentsInici(arguments, modul, QStringLiteral("PY"));
        (void)DonaModeInici(inici, modul);
    }
    try {
        QList<tM72ConfiguracioServidor> altres;
        const tM72ConfiguracioServidor servidor = LlegeixConfiguracioServidor(arguments, &altres);
        (void)DonaIPServidor(servidor);
    } catch (const EM72ConfiguracioServidor&) {
    }
    return 0;
}
