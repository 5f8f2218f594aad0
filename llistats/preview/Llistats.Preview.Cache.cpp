#include "Llistats.Preview.Cache.h"

#include "CodePages.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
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

TCacheStream::TCacheStream(const QString& parPrefix, qsizetype parBytesEnMemoria)
    : fPrefix(parPrefix), fBytesEnMemoria(parBytesEnMemoria)
{
}

// The temporary file removes itself with the object.
TCacheStream::~TCacheStream() = default;

QString TCacheStream::NomFitxer() const
{
    QMutexLocker lock(&fBloqueig);
    return fFitxer ? fFitxer->fileName() : QString();
}

double TCacheStream::DonaEspaiLliureTemporal() const
{
    QString carpeta;
    {
        QMutexLocker lock(&fBloqueig);
        carpeta = fCarpetaFitxer;
    }
    return espaiLliureCarpeta(carpeta.isEmpty() ? QDir::tempPath() : carpeta);
}

qint64 TCacheStream::MidaFitxer() const
{
    QMutexLocker lock(&fBloqueig);
    return fMida;
}

void TCacheStream::apagaSenseBloqueig()
{
    fActivada = false;
    fUltimaPagina = 0;
    fPtrStream.clear();
    fMemoria = QByteArray();
    fMida = 0;
    fEnFitxer = false;
    if (fFitxer)
        fFitxer->resize(0);
}

void TCacheStream::Desactiva()
{
    QMutexLocker lock(&fBloqueig);
    apagaSenseBloqueig();
}

// Moves the pages held in memory to the file, made on the first move: QTemporaryFile creates
// it readable and writable by its owner only, and it is the one handle that writes and reads.
bool TCacheStream::passaAlFitxer()
{
    if (!fFitxer) {
        auto fitxer = std::make_unique<QTemporaryFile>(QDir::tempPath() + u'/' + fPrefix + QStringLiteral("XXXXXX.tmp"));
        if (!fitxer->open()) {
            fFitxerImpossible = true;
            return false;
        }
        fFitxer = std::move(fitxer);
        // Named now: the file is seen in the temporary folder, under the cache's prefix.
        fCarpetaFitxer = QFileInfo(fFitxer->fileName()).absolutePath();
    }
    if (!fFitxer->seek(0) || fFitxer->write(fMemoria) != fMemoria.size())
        return false;
    fMemoria = QByteArray();
    fEnFitxer = true;
    return true;
}

// Appends one record at the store's end and indexes it.
bool TCacheStream::afegeixRegistre(const QByteArray& parRegistre)
{
    if (fFitxerImpossible)
        return false;
    if (!fEnFitxer && fMemoria.size() + parRegistre.size() > fBytesEnMemoria && !passaAlFitxer())
        return false;
    if (fEnFitxer) {
        if (!fFitxer->seek(fMida) || fFitxer->write(parRegistre) != parRegistre.size() || !fFitxer->flush())
            return false;
    } else {
        fMemoria.append(parRegistre);
    }
    char entrada[8];
    qToLittleEndian<qint64>(fMida, entrada);
    fPtrStream.append(entrada, 8);
    fMida += parRegistre.size();
    return true;
}

bool TCacheStream::EscriuNovaPagina(const tLLPaginaGravada& parMeta, double parDpi)
{
    if (!fActivada.load())
        return false;
    if (DonaEspaiLliureTemporal() < cLLEspaiMinimCache) {
        Desactiva();
        return false;
    }
    QByteArray registre;
    QDataStream out(&registre, QIODevice::WriteOnly);
    PreparaStreamPagina(out);
    EscriuPaginaBytes(out, parMeta, parDpi);
    QMutexLocker lock(&fBloqueig);
    if (out.status() != QDataStream::Ok || !afegeixRegistre(registre)) {
        apagaSenseBloqueig();
        return false;
    }
    // Raised last: a reader that sees page N finds it whole.
    fUltimaPagina.fetch_add(1);
    return true;
}

void TCacheStream::EscriuDadesHintInfoPagina(const QList<tLLCampHint>& parCamps)
{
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
    QMutexLocker lock(&fBloqueig);
    if (!afegeixRegistre(bloc)) {
        // A store that cannot take the block holds no page any more.
        apagaSenseBloqueig();
        return;
    }
    fUltimaPagina.fetch_add(1);
}

bool TCacheStream::PosicionaLecturaEnPagina(int parNumPag)
{
    QMutexLocker lock(&fBloqueig);
    if (!fActivada.load() || parNumPag < 1 || parNumPag > fUltimaPagina.load())
        return false;
    fPaginaLectura = parNumPag;
    return true;
}

// The bytes of the page the reading is on; the reading moves on to the next page.
bool TCacheStream::llegeixRegistre(QByteArray& parRegistre)
{
    QMutexLocker lock(&fBloqueig);
    const int pagina = fPaginaLectura;
    const int pagines = int(fPtrStream.size() / 8);
    if (pagina < 1 || pagina > pagines)
        return false;
    const qint64 inici = qFromLittleEndian<qint64>(fPtrStream.constData() + qsizetype(pagina - 1) * 8);
    const qint64 fi = pagina < pagines ? qFromLittleEndian<qint64>(fPtrStream.constData() + qsizetype(pagina) * 8) : fMida;
    ++fPaginaLectura;
    if (!fEnFitxer) {
        parRegistre = fMemoria.mid(inici, fi - inici);
        return true;
    }
    if (!fFitxer->seek(inici))
        return false;
    parRegistre = fFitxer->read(fi - inici);
    return parRegistre.size() == fi - inici;
}

bool TCacheStream::LlegeixPagina(tLLPaginaGravada& parMeta, double& parDpi)
{
    QByteArray registre;
    if (!llegeixRegistre(registre))
        return false;
    QDataStream in(registre);
    PreparaStreamPagina(in);
    return LlegeixPaginaBytes(in, parMeta, parDpi);
}

bool TCacheStream::LlegeixDadesHintInfoPagina(tLLCampsHint& parCamps)
{
    parCamps.clear();
    QByteArray bloc;
    if (!llegeixRegistre(bloc))
        return false;
    QDataStream in(bloc);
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
    apagaSenseBloqueig();
    fPaginaLectura = 1;
    fActivada = !fFitxerImpossible;
}
