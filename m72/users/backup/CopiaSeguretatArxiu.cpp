#include "CopiaSeguretatArxiu.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <QDir>

#include <zip.h>
#include <zlib.h>

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <exception>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>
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

// Waits until the file's (or the folder's) contents are on the disk; false with errno set when not.
bool EsperaDisc(const QByteArray& parCami, bool parCarpeta)
{
    const int descriptor = ::open(parCami.constData(), (parCarpeta ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool fet = (parCarpeta ? ::fsync(descriptor) : ::fdatasync(descriptor)) == 0;
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return fet;
}

}  // namespace

// The announced members and the thread that runs zip_close over them. libzip reads a member
// (its size first) only when the archive reaches it, so the source of each one waits there
// until the caller gives it: the thread compresses a table's data while the next is read.
struct tM72ArxiuCopiaEscriptura::tEnCurs {
    struct Membre {
        tEnCurs* EnCurs = nullptr;
        QString Nom;
        // Set by the caller's thread, under the lock.
        bool Lliurat = false;
        QByteArray Dades;
        std::unique_ptr<QTemporaryFile> Fitxer;
        QByteArray Cami;  // the file's path, for the writing thread
        qint64 Mida = 0;
        std::time_t Moment = 0;
        // Data deflated already: the bytes before deflating and their CRC.
        bool Comprimides = false;
        quint64 MidaOriginal = 0;
        quint32 Crc = 0;
        // The writing thread's alone once given.
        qint64 Posicio = 0;
        int Descriptor = -1;
        zip_error_t Error;
    };

    std::mutex Lock;
    std::condition_variable Canvi;
    bool Abandonat = false;
    std::vector<std::unique_ptr<Membre>> Membres;
    std::thread Fil;
    bool Escrit = false;  // zip_close wrote the archive (and freed its handle)
    QString Motiu;

    // Waits until the member is given; false when the archive is abandoned first.
    bool Espera(Membre& parMembre)
    {
        std::unique_lock<std::mutex> lock(Lock);
        Canvi.wait(lock, [&] { return parMembre.Lliurat || Abandonat; });
        return parMembre.Lliurat;
    }

    static zip_int64_t Font(void* parEstat, void* parDades, zip_uint64_t parMida, zip_source_cmd_t parOrdre);
};

zip_int64_t tM72ArxiuCopiaEscriptura::tEnCurs::Font(void* parEstat, void* parDades, zip_uint64_t parMida,
                                                    zip_source_cmd_t parOrdre)
{
    Membre& membre = *static_cast<Membre*>(parEstat);
    switch (parOrdre) {
    case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_READABLE;
    case ZIP_SOURCE_STAT: {
        if (!membre.EnCurs->Espera(membre)) {
            zip_error_set(&membre.Error, ZIP_ER_CANCELLED, 0);
            return -1;
        }
        if (parMida < sizeof(zip_stat_t)) {
            zip_error_set(&membre.Error, ZIP_ER_INVAL, 0);
            return -1;
        }
        zip_stat_t* estat = static_cast<zip_stat_t*>(parDades);
        zip_stat_init(estat);
        estat->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        estat->size = zip_uint64_t(membre.Mida);
        estat->mtime = membre.Moment;
        if (membre.Comprimides) {
            // Deflated as the member asks: the archive copies the bytes, encrypting them.
            estat->valid |= ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
            estat->size = membre.MidaOriginal;
            estat->comp_size = zip_uint64_t(membre.Mida);
            estat->comp_method = ZIP_CM_DEFLATE;
            estat->crc = membre.Crc;
        }
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_OPEN:
        if (!membre.EnCurs->Espera(membre)) {
            zip_error_set(&membre.Error, ZIP_ER_CANCELLED, 0);
            return -1;
        }
        membre.Posicio = 0;
        if (!membre.Cami.isEmpty()) {
            membre.Descriptor = ::open(membre.Cami.constData(), O_RDONLY | O_CLOEXEC);
            if (membre.Descriptor < 0) {
                zip_error_set(&membre.Error, ZIP_ER_OPEN, errno);
                return -1;
            }
        }
        return 0;
    case ZIP_SOURCE_READ: {
        if (membre.Descriptor >= 0) {
            ssize_t llegits;
            do
                llegits = ::read(membre.Descriptor, parDades, size_t(parMida));
            while (llegits < 0 && errno == EINTR);
            if (llegits < 0) {
                zip_error_set(&membre.Error, ZIP_ER_READ, errno);
                return -1;
            }
            return llegits;
        }
        const qint64 resta = qMin<qint64>(membre.Dades.size() - membre.Posicio, qint64(parMida));
        memcpy(parDades, membre.Dades.constData() + membre.Posicio, size_t(resta));
        membre.Posicio += resta;
        return resta;
    }
    case ZIP_SOURCE_CLOSE:
        if (membre.Descriptor >= 0)
            ::close(membre.Descriptor);
        membre.Descriptor = -1;
        return 0;
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&membre.Error, parDades, parMida);
    case ZIP_SOURCE_FREE:
        return 0;  // the member is the archive object's
    default:
        zip_error_set(&membre.Error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

namespace {

// Below this a member is deflated by the archive, as every member used to be.
constexpr qsizetype cMidaComprimir = qsizetype(1) << 16;

}  // namespace

// Raw deflate at level 1, as libzip deflates a member at that level.
struct tM72DadesMembreCopia::tDeflate {
    z_stream Flux{};
    bool Obert = false;
    ~tDeflate()
    {
        if (Obert)
            deflateEnd(&Flux);
    }
};

tM72DadesMembreCopia::tM72DadesMembreCopia()
    : fFitxer(std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/Q9_XXXXXX")))
{
    if (!fFitxer->open())
        throw EM72CopiaSeguretat(TextCopia(3309));
    // Unbuffered: the writer hands its text in large pieces already.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

tM72DadesMembreCopia::~tM72DadesMembreCopia() = default;

qint64 tM72DadesMembreCopia::readData(char*, qint64)
{
    return -1;
}

qint64 tM72DadesMembreCopia::writeData(const char* parDades, qint64 parMida)
{
    fCrc = quint32(crc32_z(fCrc, reinterpret_cast<const Bytef*>(parDades), size_t(parMida)));
    fMida += quint64(parMida);
    if (!fComprimides) {
        fInici.append(parDades, qsizetype(parMida));
        if (fInici.size() < cMidaComprimir)
            return parMida;
        fDeflate = std::make_unique<tDeflate>();
        if (deflateInit2(&fDeflate->Flux, 1, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
            return -1;
        fDeflate->Obert = true;
        fComprimides = true;
        const QByteArray inici = std::exchange(fInici, QByteArray());
        return Comprimeix(inici.constData(), inici.size(), false) ? parMida : -1;
    }
    return Comprimeix(parDades, parMida, false) ? parMida : -1;
}

bool tM72DadesMembreCopia::Comprimeix(const char* parDades, qint64 parMida, bool parFi)
{
    z_stream& flux = fDeflate->Flux;
    flux.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(parDades));
    flux.avail_in = uInt(parMida);
    char sortida[1 << 16];
    for (;;) {
        flux.next_out = reinterpret_cast<Bytef*>(sortida);
        flux.avail_out = sizeof sortida;
        const int resultat = deflate(&flux, parFi ? Z_FINISH : Z_NO_FLUSH);
        if (resultat == Z_STREAM_ERROR)
            return false;
        const qint64 fets = qint64(sizeof sortida - flux.avail_out);
        if (fets > 0 && fFitxer->write(sortida, fets) != fets)
            return false;
        if (parFi ? resultat == Z_STREAM_END : flux.avail_in == 0 && flux.avail_out > 0)
            return true;
    }
}

void tM72DadesMembreCopia::Acaba()
{
    const bool escrit = fComprimides ? Comprimeix(nullptr, 0, true)
                                     : fFitxer->write(fInici) == fInici.size();
    fInici.clear();
    if (!escrit || !fFitxer->flush())
        throw EM72CopiaSeguretat(TextCopia(3309));
    close();
}

std::unique_ptr<QTemporaryFile> tM72DadesMembreCopia::TreuFitxer()
{
    return std::move(fFitxer);
}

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

void tM72ArxiuCopiaEscriptura::AnunciaMembres(const QStringList& parNoms)
{
    if (!fZip || fEnCurs)
        throw EM72CopiaSeguretat(TextCopia(3309));
    // The members live as long as the archive's handle that reads them.
    fEnCurs = std::make_unique<tEnCurs>();
    for (const QString& nom : parNoms) {
        auto membre = std::make_unique<tEnCurs::Membre>();
        membre->EnCurs = fEnCurs.get();
        membre->Nom = nom;
        zip_error_init(&membre->Error);
        zip_source_t* font = zip_source_function(Zip(fZip), &tEnCurs::Font, membre.get());
        if (!font)
            throw EM72CopiaSeguretat(TextCopia(3309) + u' ' + nom);
        const zip_int64_t index = zip_file_add(Zip(fZip), nom.toLatin1().constData(), font, ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(font);
            throw EM72CopiaSeguretat(TextCopia(3309) + u' ' + nom);
        }
        fEnCurs->Membres.push_back(std::move(membre));
        Xifra(index, nom);
    }
}

bool tM72ArxiuCopiaEscriptura::Lliura(const QString& parNom, QByteArray parDades,
                                     std::unique_ptr<QTemporaryFile> parFitxer,
                                     const tM72DadesMembreCopia* parComprimides)
{
    for (const auto& membre : fEnCurs->Membres) {
        if (membre->Nom != parNom)
            continue;
        {
            const std::lock_guard<std::mutex> lock(fEnCurs->Lock);
            if (membre->Lliurat)
                return false;
            membre->Mida = parFitxer ? parFitxer->size() : parDades.size();
            membre->Cami = parFitxer ? QFile::encodeName(parFitxer->fileName()) : QByteArray();
            membre->Dades = std::move(parDades);
            membre->Fitxer = std::move(parFitxer);
            membre->Moment = std::time(nullptr);
            if (parComprimides) {
                membre->Comprimides = true;
                membre->MidaOriginal = parComprimides->MidaOriginal();
                membre->Crc = parComprimides->Crc();
            }
            membre->Lliurat = true;
        }
        fEnCurs->Canvi.notify_all();
        // The writing begins with the first member given.
        if (!fEnCurs->Fil.joinable()) {
            tEnCurs* const escriptura = fEnCurs.get();
            zip_t* const zip = Zip(fZip);
            fEnCurs->Fil = std::thread([escriptura, zip] {
                const bool escrit = zip_close(zip) == 0;
                const QString motiu = escrit ? QString() : QString::fromLocal8Bit(zip_strerror(zip));
                const std::lock_guard<std::mutex> lock(escriptura->Lock);
                escriptura->Escrit = escrit;
                escriptura->Motiu = motiu;
            });
        }
        return true;
    }
    return false;
}

bool tM72ArxiuCopiaEscriptura::EsperaEscriptura(bool parAbandona, QString& parMotiu)
{
    if (parAbandona) {
        {
            const std::lock_guard<std::mutex> lock(fEnCurs->Lock);
            fEnCurs->Abandonat = true;
        }
        fEnCurs->Canvi.notify_all();
    }
    if (!fEnCurs->Fil.joinable())
        return false;  // nothing was given: nothing written
    fEnCurs->Fil.join();
    const bool escrit = fEnCurs->Escrit;
    parMotiu = fEnCurs->Motiu;
    // A whole archive freed its handle; one that failed keeps it for zip_discard.
    if (escrit)
        fZip = nullptr;
    return escrit;
}

void tM72ArxiuCopiaEscriptura::AfegeixMembre(const QString& parNom, const QByteArray& parDades)
{
    if (fEnCurs) {
        if (!Lliura(parNom, parDades, nullptr))
            throw EM72CopiaSeguretat(TextCopia(3309) + u' ' + parNom);
        return;
    }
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
    if (fEnCurs) {
        if (!Lliura(parNom, QByteArray(), std::move(parFitxer)))
            throw EM72CopiaSeguretat(TextCopia(3309) + u' ' + parNom);
        return;
    }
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

void tM72ArxiuCopiaEscriptura::AfegeixDades(const QString& parNom, tM72DadesMembreCopia& parDades)
{
    if (!parDades.Comprimides()) {
        AfegeixFitxer(parNom, parDades.TreuFitxer());
        return;
    }
    // Deflated data go in as they are only through an announced member's source: as a file they
    // would be stored as their own contents.
    std::unique_ptr<QTemporaryFile> fitxer = parDades.TreuFitxer();
    fitxer->flush();
    if (!fEnCurs || !Lliura(parNom, QByteArray(), std::move(fitxer), &parDades))
        throw EM72CopiaSeguretat(TextCopia(3309) + u' ' + parNom);
}

void tM72ArxiuCopiaEscriptura::Tanca()
{
    if (!fZip)
        return;
    if (fEnCurs) {
        bool complet = true;
        for (const auto& membre : fEnCurs->Membres)
            complet = complet && membre->Lliurat;  // read by this thread alone, which sets it
        QString motiu;
        const bool escrit = EsperaEscriptura(!complet, motiu);
        if (!escrit || !complet) {
            Descarta();
            throw EM72CopiaSeguretat(TextCopia(3309) + u' ' + motiu);
        }
        fEnCurs.reset();
    } else if (zip_close(Zip(fZip)) != 0) {
        const QString motiu = QString::fromLocal8Bit(zip_strerror(Zip(fZip)));
        Descarta();
        throw EM72CopiaSeguretat(TextCopia(3309) + u' ' + motiu);
    }
    fZip = nullptr;
    fTemporals.clear();
    // A backup reported done is on the disk: its bytes before it takes its name, the name after.
    const QByteArray aPart = QFile::encodeName(fAPart);
    if (!EsperaDisc(aPart, false) || ::rename(aPart.constData(), QFile::encodeName(fFitxer).constData()) != 0) {
        const QString motiu = QString::fromLocal8Bit(std::strerror(errno));
        Descarta();
        throw EM72CopiaSeguretat(TextCopia(3309) + u' ' + motiu);
    }
    fAPart.clear();
    if (!EsperaDisc(QFile::encodeName(QFileInfo(fFitxer).absolutePath()), true))
        throw EM72CopiaSeguretat(TextCopia(3309) + u' ' + QString::fromLocal8Bit(std::strerror(errno)));
}

void tM72ArxiuCopiaEscriptura::Descarta()
{
    if (fEnCurs && fEnCurs->Fil.joinable()) {
        QString motiu;
        EsperaEscriptura(true, motiu);
    }
    if (fZip)
        zip_discard(Zip(fZip));
    fZip = nullptr;
    fTemporals.clear();
    fEnCurs.reset();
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

namespace {

// A source's pieces read by a thread of its own into a short queue; its error rises to the
// reader when the reader reaches it.
class tLecturaAnticipada {
public:
    explicit tLecturaAnticipada(tM72LectorDadesCopia::Font parFont)
        : fFont(std::move(parFont)), fFil([this] { Llegeix(); })
    {
    }
    ~tLecturaAnticipada()
    {
        {
            const std::lock_guard<std::mutex> bloqueig(fMutex);
            fAturat = true;
        }
        fCanvi.notify_all();
        fFil.join();
    }
    tLecturaAnticipada(const tLecturaAnticipada&) = delete;
    tLecturaAnticipada& operator=(const tLecturaAnticipada&) = delete;

    qint64 Dona(char* parDesti, qint64 parMax)
    {
        std::unique_lock<std::mutex> bloqueig(fMutex);
        fCanvi.wait(bloqueig, [&] { return !fTrossos.empty() || fAcabat; });
        if (fTrossos.empty()) {
            if (fError)
                std::rethrow_exception(fError);
            return 0;
        }
        const QByteArray& tros = fTrossos.front();
        const qint64 n = qMin<qint64>(parMax, tros.size() - fPosicio);
        std::memcpy(parDesti, tros.constData() + fPosicio, std::size_t(n));
        fPosicio += n;
        if (fPosicio == tros.size()) {
            fTrossos.pop_front();
            fPosicio = 0;
            fCanvi.notify_all();
        }
        return n;
    }

private:
    static constexpr qsizetype cMidaTros = qsizetype(1) << 16;
    static constexpr std::size_t cMaximTrossos = 4;

    void Llegeix()
    {
        try {
            for (;;) {
                {
                    std::unique_lock<std::mutex> bloqueig(fMutex);
                    fCanvi.wait(bloqueig, [&] { return fTrossos.size() < cMaximTrossos || fAturat; });
                    if (fAturat)
                        break;
                }
                QByteArray tros(cMidaTros, Qt::Uninitialized);
                const qint64 n = fFont(tros.data(), cMidaTros);
                if (n <= 0)
                    break;
                tros.resize(qsizetype(n));
                const std::lock_guard<std::mutex> bloqueig(fMutex);
                fTrossos.push_back(std::move(tros));
                fCanvi.notify_all();
            }
        } catch (...) {
            const std::lock_guard<std::mutex> bloqueig(fMutex);
            fError = std::current_exception();
        }
        {
            const std::lock_guard<std::mutex> bloqueig(fMutex);
            fAcabat = true;
        }
        fCanvi.notify_all();
    }

    tM72LectorDadesCopia::Font fFont;
    std::mutex fMutex;
    std::condition_variable fCanvi;
    std::deque<QByteArray> fTrossos;
    qint64 fPosicio = 0;
    bool fAturat = false;
    bool fAcabat = false;
    std::exception_ptr fError;
    // Last: it starts once everything it uses is made.
    std::thread fFil;
};

}  // namespace

tM72LectorDadesCopia::Font tM72ArxiuCopiaLectura::FontMembreAnticipada(const QString& parNom) const
{
    auto lectura = std::make_shared<tLecturaAnticipada>(FontMembre(parNom));
    return [lectura](char* parDesti, qint64 parMax) { return lectura->Dona(parDesti, parMax); };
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
