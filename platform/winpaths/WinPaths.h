#pragma once

#include <QString>

// The program keeps the Windows paths of its installation ("C:\ZLINE72\DATOS\...")
// and maps them onto one installation root on this machine.
//
//  - The root is the setting TAXORA_ROOT (environment), else the executable's folder.
//  - "C:\ZLINE72" is the root itself: "C:\ZLINE72\DATOS\X.GDB" -> <root>/DATOS/X.GDB.
//  - Any other drive letter maps to a sub-folder of the root: "D:\COPIAS" -> <root>/drives/D/COPIAS
//    (and "C:\OTHER" -> <root>/drives/C/OTHER).
//  - A path without a drive keeps its place; "\" separators become "/". Names keep their letters.
namespace winpaths {

// The installation root, without a trailing "/".
QString installRoot();

// Overrides the root for this process (tests, and the "-d" style start-up switches).
void setInstallRoot(const QString& root);

// Forgets an override, so the root is read again from TAXORA_ROOT or the executable's folder.
void resetInstallRoot();

// The folder a drive letter stands for ("C" and "D" alike): <root>/drives/<LETTER>.
QString driveFolder(QChar driveLetter);

// A Windows path of the program turned into a path on this machine.
QString toLocal(const QString& windowsPath);

// A path under the installation root: installPath("DATOS") -> <root>/DATOS.
QString installPath(const QString& relative);

// True when `path`, once made absolute and cleaned, lies inside `folder` (or is `folder` itself).
// Names from outside go through this before any file is created, opened or deleted.
bool isInside(const QString& folder, const QString& path);

// The entry of `folder` whose name is `name` but for the case of its letters, as Windows finds
// it (a folder alone when `foldersOnly`); empty when there is none. Only the names that may
// match become texts, and a local folder's entries are read once until it changes
// (folderEntries): a folder of thousands of old tables is looked through many times by one
// transfer, mostly for names that are not there.
QString entryIgnoringCase(const QString& folder, const QString& name, bool foldersOnly);

}  // namespace winpaths
