#include "Llistats.Preview.Cache.h"

#include "CodePages.h"

#include <QDataStream>
#include <QDir>
#include <QTemporaryFile>
#include <QtEndian>

#include <sys/statvfs.h>

namespace {

tLLEspaiLliure& espaiLliure()
{
    static tLLEspaiLliure funcio;
    return funcio;
}

constexpr int cLlargadaMaximaClau = 2048;

}  // namespace

void PosaEspaiLliureTemporal(tLLEspaiLliure parFuncio)
{
    espaiLliure() = std::move(parFuncio);
}

namespace {

// Free bytes on the disk that holds the folder (the tests' own measure when they set one).
double espaiLliureCarpeta(const QString& parCarpeta)
{
    if (espaiLliure())
        return espaiLliure()(parCarpeta);
    // statvfs asks the folder's file system alone: a storage query would read the whole mount
    // table, and a report asks once for every page it writes.
    struct statvfs disc {};
    if (::statvfs(QFile::encodeName(parCarpeta).constData(), &disc) != 0)
        return -1.0;
    return double(disc.f_bavail) * double(disc.f_frsize);
}

}  // namespace

double EspaiLliureCarpetaTemporal()
{
    return espaiLliureCarpeta(QDir::tempPath());
}

TCacheStream::TCacheStream() : TCacheStream(QStringLiteral("Q9T"))
{
}

TCacheStream::TCacheStream(const QString& parPrefix)
{
    // QTemporaryFile creates the file readable and writable by its owner only.
    QTemporaryFile temporal(QDir::tempPath() + u'/' + parPrefix + QStringLiteral("XXXXXX.tmp"));
    temporal.setAutoRemove(false);
    if (!temporal.open())
        return;
    fNomFitxer = temporal.fileName();
    temporal.close();
    fStreamEscritura = std::make_unique<QFile>(fNomFitxer);
    fLectura = std::make_unique<QFile>(fNomFitxer);
    if (!fStreamEscritura->open(QIODevice::ReadWrite) || !fLectura->open(QIODevice::ReadOnly)) {
        fStreamEscritura.reset();
        fLectura.reset();
        QFile::remove(fNomFitxer);
        fNomFitxer.clear();
        return;
    }
    fActivada = true;
}

TCacheStream::~TCacheStream()
{
    fStreamEscritura.reset();
    fLectura.reset();
    if (!fNomFitxer.isEmpty())
        QFile::remove(fNomFitxer);
}

double TCacheStream::DonaEspaiLliureTemporal() const
{
    return espaiLliureCarpeta(fNomFitxer.isEmpty() ? QDir::tempPath() : QFileInfo(fNomFitxer).absolutePath());
}

qint64 TCacheStream::MidaFitxer() const
{
    QMutexLocker lock(&fBloqueig);
    return fStreamEscritura ? fStreamEscritura->size() : 0;
}

void TCacheStream::apagaSenseBloqueig()
{
    fActivada = false;
    fUltimaPagina = 0;
    fPtrStream.clear();
    if (fStreamEscritura)
        fStreamEscritura->resize(0);
}

void TCacheStream::Desactiva()
{
    QMutexLocker lock(&fBloqueig);
    apagaSenseBloqueig();
}

void TCacheStream::afegeixIndex(qint64 parOffset)
{
    char entrada[8];
    qToLittleEndian<qint64>(parOffset, entrada);
    fPtrStream.append(entrada, 8);
}

bool TCacheStream::EscriuNovaPagina(const tLLPaginaGravada& parMeta, double parDpi)
{
    if (!fActivada.load() || !fStreamEscritura)
        return false;
    if (DonaEspaiLliureTemporal() < cLLEspaiMinimCache) {
        Desactiva();
        return false;
    }
    QMutexLocker lock(&fBloqueig);
    const qint64 offset = fStreamEscritura->size();
    fStreamEscritura->seek(offset);
    QDataStream out(fStreamEscritura.get());
    PreparaStreamPagina(out);
    EscriuPaginaBytes(out, parMeta, parDpi);
    if (out.status() != QDataStream::Ok || !fStreamEscritura->flush()) {
        apagaSenseBloqueig();
        return false;
    }
    afegeixIndex(offset);
    // Raised last: a reader that sees page N finds it whole.
    fUltimaPagina.fetch_add(1);
    return true;
}

void TCacheStream::EscriuDadesHintInfoPagina(const QList<tLLCampHint>& parCamps)
{
    if (!fStreamEscritura)
        return;
    QMutexLocker lock(&fBloqueig);
    const qint64 offset = fStreamEscritura->size();
    fStreamEscritura->seek(offset);
    QByteArray bloc;
    QDataStream out(&bloc, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << qint32(parCamps.size());
    for (const tLLCampHint& camp : parCamps) {
        const QRect& r = camp.Marc;
        out << qint32(r.left()) << qint32(r.top()) << qint32(r.right()) << qint32(r.bottom()) << qint32(camp.Taula);
        const QString clau = camp.Clau.size() >= cLlargadaMaximaClau ? QStringLiteral("*") : camp.Clau;
        const QByteArray ansi = CodificaCodePageSubstituint(clau, CodePage::Windows1252);
        out << qint32(ansi.size());
        out.writeRawData(ansi.constData(), int(ansi.size()));
    }
    fStreamEscritura->write(bloc);
    fStreamEscritura->flush();
    afegeixIndex(offset);
    fUltimaPagina.fetch_add(1);
}

bool TCacheStream::PosicionaLecturaEnPagina(int parNumPag)
{
    QMutexLocker lock(&fBloqueig);
    if (!fActivada.load() || !fLectura || parNumPag < 1 || parNumPag > fUltimaPagina.load())
        return false;
    const qint64 offset = qFromLittleEndian<qint64>(fPtrStream.constData() + qsizetype(parNumPag - 1) * 8);
    return fLectura->seek(offset);
}

bool TCacheStream::LlegeixPagina(tLLPaginaGravada& parMeta, double& parDpi)
{
    if (!fLectura)
        return false;
    QDataStream in(fLectura.get());
    PreparaStreamPagina(in);
    return LlegeixPaginaBytes(in, parMeta, parDpi);
}

bool TCacheStream::LlegeixDadesHintInfoPagina(tLLCampsHint& parCamps)
{
    parCamps.clear();
    if (!fLectura)
        return false;
    QDataStream in(fLectura.get());
    in.setByteOrder(QDataStream::LittleEndian);
    qint32 n = 0;
    in >> n;
    if (n < 0)
        return false;
    for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        qint32 l = 0, t = 0, r = 0, b = 0, taula = 0, llargada = 0;
        in >> l >> t >> r >> b >> taula >> llargada;
        if (llargada < 0 || llargada > cLlargadaMaximaClau * 4)
            return false;
        QByteArray ansi(llargada, Qt::Uninitialized);
        if (in.readRawData(ansi.data(), llargada) != llargada)
            return false;
        parCamps.append({QRect(QPoint(l, t), QPoint(r, b)), taula, DescodificaCodePage(ansi, CodePage::Windows1252)});
    }
    return in.status() == QDataStream::Ok;
}

void TCacheStream::EsborraTot()
{
    QMutexLocker lock(&fBloqueig);
    if (!fStreamEscritura)
        return;
    fStreamEscritura->resize(0);
    fStreamEscritura->seek(0);
    fPtrStream.clear();
    fUltimaPagina = 0;
    fActivada = true;
}
