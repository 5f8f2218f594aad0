#include "CopiaSeguretatArxiu.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <zip.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <unistd.h>

namespace {

zip_t* Zip(void* parZip)
{
    return static_cast<zip_t*>(parZip);
}

EM72CopiaSeguretat ArxiuNoValid(const QString& parFitxer)
{
    return EM72CopiaSeguretat(TextCopia(46390).arg(parFitxer));
}

}  // namespace

tM72ArxiuCopiaEscriptura::tM72ArxiuCopiaEscriptura(const QString& parFitxer, const QByteArray& parClau)
    : fFitxer(parFitxer), fClau(parClau)
{
    const QFileInfo carpeta(QFileInfo(parFitxer).absolutePath());
    if (!carpeta.isDir() || !carpeta.isWritable())
        throw EM72CopiaNoCreada(TextCopia(3313).arg(parFitxer));
    // The archive holds a company's whole year: readable by its owner only. It is written under
    // a hidden name of its own, made 0600 before anything is in it (libzip's temporary file
    // beside it takes the mode of the file it replaces), and takes its name once whole.
    QByteArray aPart = QFile::encodeName(QFileInfo(parFitxer).absolutePath() + QStringLiteral("/.")
                                         + QFileInfo(parFitxer).fileName() + QStringLiteral(".XXXXXX"));
    const int descriptor = ::mkstemp(aPart.data());
    if (descriptor < 0)
        throw EM72CopiaNoCreada(TextCopia(3313).arg(parFitxer));
    ::close(descriptor);
    fAPart = QFile::decodeName(aPart);
    int error = 0;
    // libzip writes into a temporary file beside that one and renames it on closing.
    fZip = zip_open(aPart.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!fZip) {
        QFile::remove(fAPart);
        throw EM72CopiaNoCreada(TextCopia(3313).arg(parFitxer));
    }
}

tM72ArxiuCopiaEscriptura::~tM72ArxiuCopiaEscriptura()
{
    Descarta();
}

void tM72ArxiuCopiaEscriptura::Xifra(qint64 parIndex, const QString& parNom)
{
    if (zip_set_file_compression(Zip(fZip), zip_uint64_t(parIndex), ZIP_CM_DEFLATE, 1) != 0
        || zip_file_set_encryption(Zip(fZip), zip_uint64_t(parIndex), ZIP_EM_TRAD_PKWARE, fClau.constData()) != 0)
        throw EM72CopiaSeguretat(TextCopia(3309) + u' ' + parNom);
}

void tM72ArxiuCopiaEscriptura::AfegeixMembre(const QString& parNom, const QByteArray& parDades)
{
    void* copia = malloc(size_t(qMax<qsizetype>(parDades.size(), 1)));
    memcpy(copia, parDades.constData(), size_t(parDades.size()));
    zip_source_t* font = zip_source_buffer(Zip(fZip), copia, zip_uint64_t(parDades.size()), 1);
    if (!font) {
        free(copia);
        throw EM72CopiaSeguretat(TextCopia(3309) + u' ' + parNom);
    }
    const zip_int64_t index = zip_file_add(Zip(fZip), parNom.toLatin1().constData(), font, ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(font);
        throw EM72CopiaSeguretat(TextCopia(3309) + u' ' + parNom);
    }
    Xifra(index, parNom);
}

void tM72ArxiuCopiaEscriptura::AfegeixFitxer(const QString& parNom, std::unique_ptr<QTemporaryFile> parFitxer)
{
    parFitxer->flush();
    zip_source_t* font = zip_source_file(Zip(fZip), QFile::encodeName(parFitxer->fileName()).constData(), 0, -1);
    if (!font)
        throw EM72CopiaSeguretat(TextCopia(3309) + u' ' + parNom);
    const zip_int64_t index = zip_file_add(Zip(fZip), parNom.toLatin1().constData(), font, ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(font);
        throw EM72CopiaSeguretat(TextCopia(3309) + u' ' + parNom);
    }
    fTemporals.push_back(std::move(parFitxer));
    Xifra(index, parNom);
}

void tM72ArxiuCopiaEscriptura::Tanca()
{
    if (!fZip)
        return;
    if (zip_close(Zip(fZip)) != 0) {
        const QString motiu = QString::fromLocal8Bit(zip_strerror(Zip(fZip)));
        Descarta();
        throw EM72CopiaSeguretat(TextCopia(3309) + u' ' + motiu);
    }
    fZip = nullptr;
    fTemporals.clear();
    if (::rename(QFile::encodeName(fAPart).constData(), QFile::encodeName(fFitxer).constData()) != 0) {
        const QString motiu = QString::fromLocal8Bit(std::strerror(errno));
        Descarta();
        throw EM72CopiaSeguretat(TextCopia(3309) + u' ' + motiu);
    }
    fAPart.clear();
}

void tM72ArxiuCopiaEscriptura::Descarta()
{
    if (fZip)
        zip_discard(Zip(fZip));
    fZip = nullptr;
    fTemporals.clear();
    if (!fAPart.isEmpty())
        QFile::remove(fAPart);
    fAPart.clear();
}

tM72ArxiuCopiaLectura::tM72ArxiuCopiaLectura(const QString& parFitxer, const QByteArray& parClau)
    : fFitxer(parFitxer)
{
    int error = 0;
    fZip = zip_open(QFile::encodeName(parFitxer).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!fZip)
        throw ArxiuNoValid(parFitxer);
    zip_set_default_password(Zip(fZip), parClau.constData());
}

tM72ArxiuCopiaLectura::~tM72ArxiuCopiaLectura()
{
    if (fZip)
        zip_discard(Zip(fZip));
}

QStringList tM72ArxiuCopiaLectura::Membres() const
{
    QStringList noms;
    const zip_int64_t total = zip_get_num_entries(Zip(fZip), 0);
    for (zip_int64_t i = 0; i < total; ++i)
        noms << QString::fromLatin1(zip_get_name(Zip(fZip), zip_uint64_t(i), ZIP_FL_ENC_RAW));
    return noms;
}

bool tM72ArxiuCopiaLectura::TeMembre(const QString& parNom) const
{
    return zip_name_locate(Zip(fZip), parNom.toLatin1().constData(), ZIP_FL_NOCASE) >= 0;
}

quint64 tM72ArxiuCopiaLectura::Mida(const QString& parNom) const
{
    zip_stat_t estat;
    if (zip_stat(Zip(fZip), parNom.toLatin1().constData(), ZIP_FL_NOCASE, &estat) != 0)
        return 0;
    return estat.size;
}

quint64 tM72ArxiuCopiaLectura::MidaComprovada(const QString& parNom) const
{
    zip_stat_t estat;
    if (zip_stat(Zip(fZip), parNom.toLatin1().constData(), ZIP_FL_NOCASE, &estat) != 0)
        throw ArxiuNoValid(fFitxer);
    // The declared size comes from the file: deflate makes at most 1032 bytes of each byte it
    // stores (stored data, and the 12 bytes of the encryption header, fewer), so a member that
    // claims more than its stored bytes can give is refused before anything is read.
    constexpr quint64 cMaximInflat = 1032;
    const bool midesConegudes = (estat.valid & ZIP_STAT_SIZE) && (estat.valid & ZIP_STAT_COMP_SIZE);
    if (!midesConegudes || estat.comp_size > std::numeric_limits<quint64>::max() / cMaximInflat
        || estat.size > estat.comp_size * cMaximInflat + 64)
        throw EM72CopiaSeguretat(TextCopia(46394).arg(QFileInfo(fFitxer).fileName(), parNom,
                                                      QString::number(midesConegudes ? estat.size : 0)));
    return estat.size;
}

tM72LectorDadesCopia::Font tM72ArxiuCopiaLectura::FontMembre(const QString& parNom) const
{
    const quint64 mida = MidaComprovada(parNom);
    zip_file_t* obert = zip_fopen(Zip(fZip), parNom.toLatin1().constData(), ZIP_FL_NOCASE);
    if (!obert)
        throw ArxiuNoValid(fFitxer);
    std::shared_ptr<zip_file_t> membre(obert, [](zip_file_t* parMembre) { zip_fclose(parMembre); });
    auto llegits = std::make_shared<quint64>(0);
    const QString fitxer = fFitxer;
    // Reading to the end checks the CRC: a wrong password that passed the header check or
    // damaged data fail there, as more or fewer bytes than declared do.
    return [membre, llegits, mida, fitxer](char* parDesti, qint64 parMax) -> qint64 {
        const zip_int64_t n = zip_fread(membre.get(), parDesti, zip_uint64_t(parMax));
        if (n < 0 || *llegits + quint64(n) > mida || (n == 0 && *llegits != mida))
            throw ArxiuNoValid(fitxer);
        *llegits += quint64(n);
        return qint64(n);
    };
}

QByteArray tM72ArxiuCopiaLectura::Llegeix(const QString& parNom) const
{
    // What is kept grows with the bytes that really come, never with the declared size.
    const tM72LectorDadesCopia::Font font = FontMembre(parNom);
    constexpr qsizetype cTros = 1 << 16;
    QByteArray dades;
    QByteArray tros(cTros, Qt::Uninitialized);
    while (const qint64 n = font(tros.data(), cTros))
        dades.append(tros.constData(), qsizetype(n));
    return dades;
}

QMap<QString, QString> DonaInfoResumDeZIP(const QString& parFitxer)
{
    try {
        tM72ArxiuCopiaLectura arxiu(parFitxer, ClauArxiuCopia());
        if (!arxiu.TeMembre(QStringLiteral("Resumen.Txt")))
            return {};
        return LlegeixResumCopia(arxiu.Llegeix(QStringLiteral("Resumen.Txt")));
    } catch (const EM72CopiaSeguretat&) {
        return {};
    }
}
