#include "WholeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::function<void(WholeFileStep, const QString&)>& Hook()
{
    static std::function<void(WholeFileStep, const QString&)> hook;
    return hook;
}

void Step(WholeFileStep parStep, const QString& parPath)
{
    if (Hook())
        Hook()(parStep, parPath);
}

bool Fail(QString* parError, const QString& parWhat, const QString& parPath)
{
    if (parError)
        *parError = QStringLiteral("%1 %2: %3").arg(parWhat, parPath, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

bool WriteAll(int parFd, const char* parData, qsizetype parSize)
{
    while (parSize > 0) {
        const ssize_t written = ::write(parFd, parData, size_t(parSize));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        parData += written;
        parSize -= written;
    }
    return true;
}

// A descriptor closed when the scope ends.
struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

}  // namespace

void SetWholeFileStepHook(std::function<void(WholeFileStep, const QString&)> parHook)
{
    Hook() = std::move(parHook);
}

bool ReplaceWholeFile(const QString& parLocalPath, const QByteArray& parBytes, QString* parError)
{
    const QFileInfo info(parLocalPath);
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    // Hidden and named after the target and the process, so that neither the agency's programs
    // nor another run take it for a filing file.
    const QByteArray aside = QFile::encodeName(info.absolutePath() + u'/' + u'.' + info.fileName() + u'.'
                                               + QString::number(QCoreApplication::applicationPid()) + QStringLiteral(".tmp"));
    {
        Fd file;
        // Filing files hold a company's tax data: its owner's alone, the copy aside from the start.
        file.fd = ::open(aside.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (file.fd < 0)
            return Fail(parError, QStringLiteral("No se ha podido crear el archivo"), QFile::decodeName(aside));
        // An aside left by an earlier run that was killed has its old mode: not widened here.
        if (::fchmod(file.fd, 0600) != 0) {
            Fail(parError, QStringLiteral("No se ha podido proteger el archivo"), QFile::decodeName(aside));
            ::unlink(aside.constData());
            return false;
        }
        Step(WholeFileStep::AsideOpened, parLocalPath);
        const qsizetype half = parBytes.size() / 2;
        bool ok = WriteAll(file.fd, parBytes.constData(), half);
        Step(WholeFileStep::AsideHalfWritten, parLocalPath);
        ok = ok && WriteAll(file.fd, parBytes.constData() + half, parBytes.size() - half);
        Step(WholeFileStep::AsideWritten, parLocalPath);
        if (!ok || ::fsync(file.fd) != 0) {
            Fail(parError, QStringLiteral("No se ha podido escribir el archivo"), QFile::decodeName(aside));
            ::unlink(aside.constData());
            return false;
        }
        Step(WholeFileStep::AsideSynced, parLocalPath);
    }
    if (::rename(aside.constData(), target.constData()) != 0) {
        Fail(parError, QStringLiteral("No se ha podido sustituir el archivo"), parLocalPath);
        ::unlink(aside.constData());
        return false;
    }
    Step(WholeFileStep::Renamed, parLocalPath);
    Fd dir;
    dir.fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir.fd < 0 || ::fsync(dir.fd) != 0)
        return Fail(parError, QStringLiteral("No se ha podido asegurar la carpeta"), QFile::decodeName(folder));
    Step(WholeFileStep::FolderSynced, parLocalPath);
    return true;
}
