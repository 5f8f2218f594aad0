#include "FirebirdRoot.h"

#include "DbConnection.h"
#include "M72.Defs.Entorn.h"
#include "WinPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

QMutex rootMutex;
QString preparedRoot;

// What the embedded engine needs of the system's installation, besides the client library.
const char* const cEngineFiles[] = {"intl", "plugins", "firebird.msg", "plugins.conf"};

QByteArray ShippedConfiguration()
{
    QFile file(QStringLiteral(":/m72database/firebird/firebird.conf"));
    if (!file.open(QIODevice::ReadOnly))
        throw DbEngineError(ekOther, 0, QStringLiteral("Falta la configuración de Firebird del programa"));
    return file.readAll();
}

fs::path ToPath(const QString& parFolder)
{
    return fs::path(parFolder.toStdString());
}

bool HasEngineFiles(const fs::path& parFolder)
{
    std::error_code error;
    for (const char* name : cEngineFiles)
        if (!fs::exists(parFolder / name, error))
            return false;
    return true;
}

// Copies into a private folder first and moves it into place, so that two processes
// starting together never see half a root.
void CopyEngineFiles(const fs::path& parRoot)
{
    const fs::path system(TAXORA_FIREBIRD_SYSTEM_DIR);
    const fs::path staging = parRoot.string() + ".part" + std::to_string(::getpid());
    std::error_code error;
    fs::remove_all(staging, error);
    fs::create_directories(staging);
    for (const char* name : cEngineFiles)
        fs::copy(system / name, staging / name, fs::copy_options::recursive);
    if (fs::exists(parRoot, error) && !HasEngineFiles(parRoot)) {
        for (const char* name : cEngineFiles)
            if (!fs::exists(parRoot / name, error))
                fs::rename(staging / name, parRoot / name);
    } else {
        fs::rename(staging, parRoot, error);
    }
    fs::remove_all(staging, error);
    if (!HasEngineFiles(parRoot))
        throw fs::filesystem_error("incomplete engine folder", parRoot, std::error_code());
}

void WriteConfiguration(const QString& parFolder)
{
    const QByteArray shipped = ShippedConfiguration();
    const QString path = parFolder + QStringLiteral("/firebird.conf");
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == shipped)
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(shipped) != shipped.size() || !file.commit())
        throw DbEngineError(ekOther, 0,
                            QStringLiteral("No se puede escribir la configuración de Firebird en %1").arg(path));
}

}  // namespace

void PrepareFirebirdRoot(const QString& parFolder)
{
    QMutexLocker lock(&rootMutex);
    if (!preparedRoot.isEmpty())
        return;
    // An inherited FIREBIRD variable names another installation's engine: processes that
    // took it would no longer share the program's files. Only our own setting moves it.
    const QString setting = qEnvironmentVariable(cFirebirdRootSetting);
    const QString folder = QDir::cleanPath(QDir(setting.isEmpty() ? parFolder : setting).absolutePath());
    try {
        const fs::path root = ToPath(folder);
        if (!HasEngineFiles(root)) {
            fs::create_directories(root.parent_path());
            CopyEngineFiles(root);
        }
    } catch (const fs::filesystem_error& error) {
        throw DbEngineError(ekOther, 0,
                            QStringLiteral("No se puede preparar la carpeta de Firebird %1: %2")
                                .arg(folder, QString::fromLocal8Bit(error.what())));
    }
    WriteConfiguration(folder);
    // The engine refuses its character sets when its root is reached through a link.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    PosaVariableEntorn("FIREBIRD", QFile::encodeName(canonical));
    preparedRoot = canonical;
}

void EnsureFirebirdRoot()
{
    {
        QMutexLocker lock(&rootMutex);
        if (!preparedRoot.isEmpty())
            return;
    }
    PrepareFirebirdRoot(winpaths::installPath(QStringLiteral("firebird")));
}

QString FirebirdRootFolder()
{
    QMutexLocker lock(&rootMutex);
    return preparedRoot;
}
