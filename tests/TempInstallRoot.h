#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary installation root for one test: every "C:\ZLINE72\..." path of the
// program resolves under it while the object lives.
class TempInstallRoot {
public:
    TempInstallRoot();
    ~TempInstallRoot();
    TempInstallRoot(const TempInstallRoot&) = delete;
    TempInstallRoot& operator=(const TempInstallRoot&) = delete;

    QString path() const;
    // A file or folder under the root ("DATOS/X.GDB").
    QString file(const QString& relative) const;

private:
    QTemporaryDir dir_;
};
