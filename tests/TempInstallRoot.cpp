#include "TempInstallRoot.h"

#include "WinPaths.h"

TempInstallRoot::TempInstallRoot()
{
    winpaths::setInstallRoot(dir_.path());
}

TempInstallRoot::~TempInstallRoot()
{
    winpaths::resetInstallRoot();
}

QString TempInstallRoot::path() const
{
    return winpaths::installRoot();
}

QString TempInstallRoot::file(const QString& relative) const
{
    return winpaths::installPath(relative);
}
