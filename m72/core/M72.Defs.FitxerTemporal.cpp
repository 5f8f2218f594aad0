#include "M72.Defs.FitxerTemporal.h"

#include "WinPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// Closes a descriptor on every path out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

// Created exclusively, so that nothing planted under that name (a link into another file) is
// followed or truncated.
bool creaFitxerBuitNou(const QString& nom)
{
    const Descriptor fd(::open(QFile::encodeName(nom).constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    return fd.valid();
}

QString ambExtensio(const QString& nom, const QString& extensio)
{
    const QFileInfo info(nom);
    return info.path() + '/' + info.completeBaseName() + '.' + extensio;
}

}  // namespace

QString tM72FitxerTemporal::CreaFitxerTemporalManual(const QString& parSubdir)
{
    const QString carpeta =
        parSubdir.trimmed().isEmpty() ? QDir::tempPath() : winpaths::toLocal(parSubdir);
    static const QString sufix = ".tmp";
    QByteArray plantilla = QFile::encodeName(QDir(carpeta).filePath("Q9TXXXXXX" + sufix));
    const Descriptor fd(::mkstemps(plantilla.data(), int(sufix.size())));
    if (!fd.valid())
        return {};
    return QFile::decodeName(plantilla);
}

tM72FitxerTemporal::tM72FitxerTemporal(QObject* aOwner, const QString& parExt,
                                       const QString& parSubdir)
    : QObject(aOwner)
{
    // Another process may already hold the name with the extension; then a new name is tried.
    constexpr int intents = 10;
    for (int i = 0; i < intents; ++i) {
        const QString reservat = CreaFitxerTemporalManual(parSubdir);
        if (reservat.isEmpty())
            return;
        if (parExt.isEmpty()) {
            fNomFitxerTemporalExtenssioTmp = fNomFitxerTemporal = reservat;
            return;
        }
        const QString nom = ambExtensio(reservat, parExt);
        if (creaFitxerBuitNou(nom)) {
            fNomFitxerTemporalExtenssioTmp = reservat;
            fNomFitxerTemporal = nom;
            return;
        }
        QFile::remove(reservat);
    }
}

tM72FitxerTemporal::~tM72FitxerTemporal()
{
    if (fNomFitxerTemporalExtenssioTmp.isEmpty())
        return;
    if (fNomFitxerTemporal != fNomFitxerTemporalExtenssioTmp)
        QFile::remove(fNomFitxerTemporal);
    QFile::remove(fNomFitxerTemporalExtenssioTmp);
}
