/*
 * Turns Windows paths into paths on this machine and finds folder entries whatever the case of
 * their letters. toLocal splits off the drive, picks the installation root or a folder under
 * "drives" as base, and has withExistingCase walk the remaining names. That walk asks
 * entryIgnoringCase for a name not there as written, which searches the listing from
 * folderEntries. The root is worked out anew on each call, so a changed override counts from the
 * next one.
 */
#include "WinPaths.h"

#include "FolderEntries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace winpaths {
namespace {

// Held for each read or write of rootOverride, where empty means that none is set.
QMutex rootMutex;
QString rootOverride;

QString executableFolder()
{
    // applicationDirPath needs the application object; before there is one, the kernel's link to
    // the running program gives the folder.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return QDir::currentPath();
    // readlink writes no closing zero, so the length has to go along with the buffer.
    return QFileInfo(QString::fromLocal8Bit(buffer, int(length))).absolutePath();
}

QString withoutTrailingSlash(QString path)
{
    // A lone "/" stays, as cutting it would leave an empty path.
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return path;
}

// Whether an entry's bytes may be `name` in other letters: ASCII names are compared as they are;
// any other leaves the comparison to the texts.
bool mayMatchIgnoringCase(const char* entry, const QByteArray& name, bool nameIsAscii)
{
    if (!nameIsAscii)
        return true;
    const size_t length = std::strlen(entry);
    if (length != size_t(name.size()))
        return false;
    for (size_t i = 0; i < length; ++i) {
        const unsigned char a = static_cast<unsigned char>(entry[i]);
        const unsigned char b = static_cast<unsigned char>(name[qsizetype(i)]);
        // A byte beyond ASCII cannot be folded by tolower here, so the entry goes on to the
        // comparison of texts.
        if (a >= 0x80)
            return true;
        if (std::tolower(a) != std::tolower(b))
            return false;
    }
    return true;
}

bool isFolderEntry(const QString& folder, const std::string& name, unsigned char type)
{
    if (type == DT_DIR)
        return true;
    // A link may lead to a folder and an unknown kind may be one, so both are asked of the disk;
    // isDir follows the link.
    if (type != DT_UNKNOWN && type != DT_LNK)
        return false;
    return QFileInfo(folder + '/' + QFile::decodeName(name.c_str())).isDir();
}


const QString kInstallFolder = QStringLiteral("ZLINE72");

// Windows names one folder whatever the case it is written in: each folder name below the base
// takes the letters of the folder that exists ("C:\\AEAT" finds "Aeat"); names that match no
// folder keep their own letters, and so do the ones after them. File names keep theirs, so that
// renaming a file to other letters of the same name still renames it.
QString withExistingCase(const QString& base, const QString& rest)
{
    QString path = base;
    bool resolving = true;
    for (const QString& name : rest.split('/', Qt::SkipEmptyParts)) {
        QString chosen = name;
        // A name that exists as written is taken without a listing, even if another spelling
        // stands beside it.
        if (resolving && name != QLatin1String(".") && name != QLatin1String("..")
            && !QFileInfo::exists(path + '/' + name)) {
            const QString match = entryIgnoringCase(path, name, true);
            if (!match.isEmpty())
                chosen = match;
            else
                resolving = false;
        }
        path += '/' + chosen;
    }
    // The split dropped the empty last part, so a closing "/" is put back.
    if (rest.endsWith('/'))
        path += '/';
    return path;
}

}  // namespace

QString installRoot()
{
    {
        QMutexLocker lock(&rootMutex);
        if (!rootOverride.isEmpty())
            return rootOverride;
    }
    const QString fromSetting = qEnvironmentVariable("TAXORA_ROOT");
    if (!fromSetting.isEmpty())
        return withoutTrailingSlash(QDir::cleanPath(QDir(fromSetting).absolutePath()));
    return withoutTrailingSlash(executableFolder());
}

void setInstallRoot(const QString& root)
{
    QMutexLocker lock(&rootMutex);
    // An empty root becomes the current folder here; only resetInstallRoot takes the override
    // away.
    rootOverride = withoutTrailingSlash(QDir::cleanPath(QDir(root).absolutePath()));
}

void resetInstallRoot()
{
    QMutexLocker lock(&rootMutex);
    rootOverride.clear();
}

QString driveFolder(QChar driveLetter)
{
    return installRoot() + "/drives/" + driveLetter.toUpper();
}

QString installPath(const QString& relative)
{
    QString rest = relative;
    rest.replace('\\', '/');
    while (rest.startsWith('/'))
        rest.remove(0, 1);
    return rest.isEmpty() ? installRoot() : installRoot() + '/' + rest;
}

QString toLocal(const QString& windowsPath)
{
    // The separator after the colon is optional: "D:COPIAS" and "D:\COPIAS" both give "D" and
    // "COPIAS".
    static const QRegularExpression drivePattern(QStringLiteral("^([A-Za-z]):[\\\\/]?(.*)$"));
    const QRegularExpressionMatch match = drivePattern.match(windowsPath);
    if (!match.hasMatch()) {
        QString path = windowsPath;
        path.replace('\\', '/');
        return path;
    }
    const QChar drive = match.captured(1).at(0).toUpper();
    QString rest = match.captured(2);
    rest.replace('\\', '/');
    if (drive == 'C') {
        // The whole first name must match: "c:\zline72\DATOS" leaves "DATOS" below the root, while
        // "C:\ZLINE72X" goes to drives/C.
        const QString firstFolder = rest.section('/', 0, 0);
        if (firstFolder.compare(kInstallFolder, Qt::CaseInsensitive) == 0) {
            const QString below = rest.section('/', 1);
            return below.isEmpty() ? installPath(below) : withExistingCase(installRoot(), below);
        }
    }
    return rest.isEmpty() ? driveFolder(drive) : withExistingCase(driveFolder(drive), rest);
}

QString entryIgnoringCase(const QString& folder, const QString& name, bool foldersOnly)
{
    const QByteArray wanted = QFile::encodeName(name);
    const bool wantedIsAscii = std::all_of(wanted.begin(), wanted.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // The shared pointer keeps this listing alive and unchanged through the loop, even if another
    // thread's call updates the cache.
    const std::shared_ptr<const FolderEntries> entries =
        folderEntries(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).toStdString());
    if (!entries)
        return {};
    QString found;
    for (const auto& [entry, type] : *entries) {
        if (!mayMatchIgnoringCase(entry.c_str(), wanted, wantedIsAscii))
            continue;
        const QString entryName = QFile::decodeName(entry.c_str());
        if (entryName.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // Asked last, since it may go to the disk.
        if (foldersOnly && !isFolderEntry(folder, entry, type))
            continue;
        // Of several that differ only in their letters, the first in a listing by name.
        if (found.isEmpty() || entryName < found)
            found = entryName;
    }
    return found;
}

bool isInside(const QString& folder, const QString& path)
{
    const QString base = QDir::cleanPath(QDir(folder).absolutePath());
    // A relative path is taken from `folder`, not from the current folder: with /r/DATOS,
    // "../M72.GDB" becomes /r/M72.GDB and is outside. The "/" added to the base below keeps
    // /r/DATOSX from passing as inside.
    const QString candidate = QDir::cleanPath(QDir(folder).absoluteFilePath(path));
    return candidate == base || candidate.startsWith(base + '/');
}

}  // namespace winpaths
