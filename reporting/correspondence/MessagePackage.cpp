/*
 * Writes a message's body and attachments as a ZIP held in memory and reads such packages back. On
 * writing, entry names carry a running number, the attachment's name and the file's name, and an
 * optional cache hands over data already deflated. On reading, the entries are sorted by name,
 * which restores the written order, and unpacked in chunks against limits shared by the whole
 * package, into memory or temporary files. Archives and sources borrow the byte arrays they are
 * opened on, so those must outlive them.
 */
#include "MessagePackage.h"

#include "CodePages.h"
#include "InputLimits.h"
#include "M72.GLOB.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.FitxerTemporal.h"
#include "ZipArchiveCloser.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <functional>
#include <limits>
#include <memory>
#include <unordered_map>

namespace {

// Deleter for an entry being read: it is closed on every way out, a throw in mid-read included.
struct ZipFitxerTancat {
    void operator()(zip_file_t* parFitxer) const { zip_fclose(parFitxer); }
};
// Drops one reference; libzip counts them, and EscriuArxiu relies on holding more than one.
struct FontAlliberada {
    void operator()(zip_source_t* parFont) const { zip_source_free(parFont); }
};

const QString cEntradaMissatge = QStringLiteral("MSG.RTF");
const QString cEntradaDestinatari = QStringLiteral("DESTINATARIO.XML");
// The archive attribute of the system the packages come from.
constexpr zip_uint32_t cAtributArxiu = 0x20;

// The error text can belong to parError, so callers build the message before zip_error_fini.
QString ErrorZip(zip_error_t* parError)
{
    return QStringLiteral("El paquete del mensaje no es un archivo ZIP válido (%1).")
        .arg(QString::fromLocal8Bit(zip_error_strerror(parError)));
}

// The archive over the package's bytes, which must outlive it.
std::unique_ptr<zip_t, TancaZip> ObreLectura(const QByteArray& parPaquet)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 after the size tells libzip not to free the bytes: they stay the caller's.
    zip_source_t* font = zip_source_buffer_create(parPaquet.constData(), zip_uint64_t(parPaquet.size()), 0, &error);
    if (!font) {
        const QString missatge = ErrorZip(&error);
        zip_error_fini(&error);
        throw EM72Error(missatge);
    }
    // ZIP_CHECKCONS makes libzip compare the central directory with the entries' own headers and
    // refuse an archive where they disagree.
    zip_t* zip = zip_open_from_source(font, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip) {
        // A successful open hands the source to the archive; after a failed one it is still ours
        // to free.
        zip_source_free(font);
        const QString missatge = ErrorZip(&error);
        zip_error_fini(&error);
        throw EM72Error(missatge);
    }
    zip_error_fini(&error);
    return std::unique_ptr<zip_t, TancaZip>(zip);
}

// The package's entries read within the limits: in bounded chunks, never trusting the size an
// entry declares, stopping once the unpacked total or its ratio to the package passes its limit.
class LectorEntrades {
public:
    // The package size is raised to at least 1 because the ratio test divides by it.
    LectorEntrades(zip_t* parZip, qint64 parMidaPaquet, const QString& parNomMissatge)
        : fZip(parZip), fMidaPaquet(qMax<qint64>(parMidaPaquet, 1)), fNomMissatge(parNomMissatge), fLimits(LimitsEntrada())
    {
    }

    QByteArray Llegeix(zip_uint64_t parIndex)
    {
        QByteArray contingut;
        Llegeix(parIndex, [&contingut](const char* parDades, qint64 parMida) { contingut.append(parDades, parMida); });
        return contingut;
    }

    // Every chunk of the entry goes to parDesti, in order.
    void Llegeix(zip_uint64_t parIndex, const std::function<void(const char*, qint64)>& parDesti)
    {
        zip_stat_t estat;
        zip_stat_init(&estat);
        // An entry without a known size is refused, as the tests below measure the real bytes
        // against it.
        if (zip_stat_index(fZip, parIndex, 0, &estat) != 0 || !(estat.valid & ZIP_STAT_SIZE))
            throw EM72Error(Danyat());
        const QString entrada = QString::fromUtf8(estat.name ? estat.name : "");
        // Refuses by the declared size before unpacking anything: with a limit of 100 and 70
        // already read, an entry declaring 40 stops here. After a normal read fTotal is within the
        // limit, so the difference is not negative.
        if (estat.size > zip_uint64_t(fLimits.MaxBytesPaquet - fTotal))
            throw EM72Error(MassaGran());
        std::unique_ptr<zip_file_t, ZipFitxerTancat> fitxer(zip_fopen_index(fZip, parIndex, 0));
        if (!fitxer)
            throw EM72Error(Danyat() + u' ' + QString::fromLocal8Bit(zip_strerror(fZip)));
        constexpr qint64 cMidaTros = 64 * 1024;
        std::unique_ptr<char[]> tros(new char[cMidaTros]);
        qint64 llegits = 0;
        for (;;) {
            const zip_int64_t n = zip_fread(fitxer.get(), tros.get(), cMidaTros);
            if (n < 0)
                throw EM72Error(Danyat() + u' ' + QString::fromLocal8Bit(zip_file_strerror(fitxer.get())));
            if (n == 0)
                break;
            llegits += n;
            fTotal += n;
            // The tests come before the chunk is handed over, so parDesti gets no bytes past a
            // limit. Earlier chunks have been delivered by then, and a caller that stored them
            // must undo it.
            if (llegits > qint64(estat.size) || fTotal > fLimits.MaxBytesPaquet)
                throw EM72Error(MassaGran());
            // The ratio is left alone until the total passes the minimum. The division drops the
            // fraction: beyond that minimum, with a package of 1000 bytes and a limit of 100, a
            // total of 100999 passes and 101000 is refused.
            if (fTotal > cMinBytesRatioComprovada && fTotal / fMidaPaquet > fLimits.MaxRatioPaquet)
                throw EM72Error(TextProgramaODefecte(63481, QStringLiteral("El mensaje %1 se descomprime a más de %2 veces "
                                                                           "el tamaño de su paquete: no se lee."))
                                    .arg(fNomMissatge)
                                    .arg(fLimits.MaxRatioPaquet));
            parDesti(tros.get(), n);
        }
        // An entry longer than declared was stopped in the loop; one that is too short can only be
        // noticed at its end.
        if (llegits != qint64(estat.size))
            throw EM72Error(TextProgramaODefecte(63482, QStringLiteral("El paquete del mensaje %1 está dañado: el archivo %2 "
                                                                       "declara %3 bytes y contiene %4."))
                                .arg(fNomMissatge, entrada)
                                .arg(qint64(estat.size))
                                .arg(llegits));
    }

private:
    QString Danyat() const
    {
        return TextProgramaODefecte(63483, QStringLiteral("El paquete del mensaje %1 está dañado.")).arg(fNomMissatge);
    }
    QString MassaGran() const
    {
        return TextProgramaODefecte(63480, QStringLiteral("El mensaje %1 descomprimido pasa de %2 MB: no se lee."))
            .arg(fNomMissatge)
            .arg(fLimits.MaxBytesPaquet / (1024 * 1024));
    }

    zip_t* fZip;
    qint64 fMidaPaquet;
    QString fNomMissatge;
    tLimitsEntrada fLimits;
    // Counts the bytes of all entries read through this object, so one reader must serve the whole
    // package for the limits to hold.
    qint64 fTotal = 0;
};

struct Entrada {
    QString Nom;
    zip_uint64_t Index = 0;
};

// Lists the entries by name, each with its index in the archive, since reading goes by index. The
// six-digit number in attachment names makes ADJ000002 come before ADJ000010. An entry whose name
// libzip cannot give is left out.
QList<Entrada> EntradesOrdenades(zip_t* parZip)
{
    QList<Entrada> entrades;
    const zip_int64_t nombre = zip_get_num_entries(parZip, 0);
    for (zip_int64_t i = 0; i < nombre; ++i)
        if (const char* nom = zip_get_name(parZip, zip_uint64_t(i), ZIP_FL_ENC_GUESS))
            entrades.append({QString::fromUtf8(nom), zip_uint64_t(i)});
    // The stable sort keeps entries whose names differ only in case in their archive order.
    std::stable_sort(entrades.begin(), entrades.end(), [](const Entrada& a, const Entrada& b) {
        return a.Nom.compare(b.Nom, Qt::CaseInsensitive) < 0;
    });
    return entrades;
}

}  // namespace

// Drops the characters listed and doubles each "#", which leaves a single "#" free to separate
// fields: "a/b#1" becomes "ab##1".
QString NetejaNomPaquet(const QString& parNom)
{
    QString net;
    net.reserve(parNom.size());
    for (const QChar c : parNom) {
        if (QStringView(u"*+/:<>?\\|").contains(c))
            continue;
        net += c;
        if (c == u'#')
            net += u'#';
    }
    return net;
}

namespace {

// The cleaning removes "+", so a "+" in a field can only be a guard: one before a leading "#"
// and one after a trailing "#" keep every doubled "#" off the separators, and a lone "+" is an
// empty name. A name without "#" at its ends is written as the family's programs write it.
constexpr QChar cGuarda = u'+';

// Takes a name already cleaned: "##1" becomes "+##1", so its "#" pair does not run into the
// separator before it.
QString CampEntrada(const QString& parNomNet)
{
    if (parNomNet.isEmpty())
        return QString(cGuarda);
    QString camp = parNomNet;
    if (camp.startsWith(u'#'))
        camp.prepend(cGuarda);
    if (camp.endsWith(u'#'))
        camp.append(cGuarda);
    return camp;
}

// Undoes CampEntrada once the doubled "#" have been halved: "+#1" gives "#1". A "+" that is not
// beside a "#" at an end stays, as it is no guard.
QString NomDeCamp(QString parCamp)
{
    if (parCamp == cGuarda)
        return {};
    if (parCamp.size() >= 2 && parCamp[0] == cGuarda && parCamp[1] == u'#')
        parCamp.remove(0, 1);
    // Looks at what the previous step left: "+#+" has become "#+" there and ends as "#".
    if (parCamp.size() >= 2 && parCamp.endsWith(cGuarda) && parCamp[parCamp.size() - 2] == u'#')
        parCamp.chop(1);
    return parCamp;
}

}  // namespace

// Number 3, "Factura" and "a#1.pdf" give "ADJ000003#Factura#a##1.pdf". A file name with nothing
// left after cleaning gives an empty answer, which the caller must skip.
QString NomEntradaAdjunt(int parNumero, const QString& parNomAdjunt, const QString& parNomFitxer)
{
    const QString fitxer = NetejaNomPaquet(parNomFitxer);
    if (fitxer.isEmpty())
        return {};
    // Both names go in with one arg call, so a "%3" inside the attachment's name is not taken for
    // a placeholder.
    return QStringLiteral("ADJ%1#%2#%3")
        .arg(parNumero, 6, 10, QLatin1Char('0'))
        .arg(CampEntrada(NetejaNomPaquet(parNomAdjunt)), CampEntrada(fitxer));
}

// Reverses NomEntradaAdjunt: "ADJ000003#Factura#a##1.pdf" gives "Factura" and "a#1.pdf". The
// number is not returned; it matters only for the sorting.
std::optional<std::pair<QString, QString>> LlegeixNomEntradaAdjunt(const QString& parEntrada)
{
    if (!parEntrada.startsWith(QLatin1String("ADJ"), Qt::CaseInsensitive))
        return std::nullopt;
    // A run of "#" holds one "#" of a name per pair; an odd run ends with a separator. Fields
    // never start or end with a doubled "#" in what this program writes (guards); in what the
    // family's programs write, the left-hand reading is theirs.
    QStringList camps{QString()};
    for (qsizetype i = 0; i < parEntrada.size();) {
        if (parEntrada[i] != u'#') {
            camps.last() += parEntrada[i++];
            continue;
        }
        qsizetype n = 0;
        while (i + n < parEntrada.size() && parEntrada[i + n] == u'#')
            ++n;
        // For "a###b" the run of three adds one "#" to the first field and then opens the next:
        // "a#" and "b".
        camps.last() += QString(n / 2, u'#');
        if (n % 2)
            camps << QString();
        i += n;
    }
    // A missing field reads as empty, so a bare "ADJ000001" gives two empty names rather than no
    // answer.
    return std::pair{NomDeCamp(camps.value(1)), NomDeCamp(camps.value(2))};
}

namespace {

// An entry's bytes already deflated as libzip deflates them, handed to the archive to copy as
// they stand (its stat names the method, size and CRC, its attributes the flags libzip's own
// deflate gives the entry).
struct EntradaDeflada {
    QByteArray Deflat;
    zip_uint64_t Mida = 0;
    zip_uint32_t Crc = 0;
    time_t Hora = 0;
    zip_uint64_t Posicio = 0;
    zip_error_t Error;
};

// The callback libzip drives the source with: the command decides whether parDades is a byte
// buffer or a structure to fill in.
zip_int64_t FontEntradaDeflada(void* parEntrada, void* parDades, zip_uint64_t parMida, zip_source_cmd_t parOrdre)
{
    auto* entrada = static_cast<EntradaDeflada*>(parEntrada);
    switch (parOrdre) {
    case ZIP_SOURCE_OPEN:
        // Each open starts again from the first byte, so the source can be read more than once.
        entrada->Posicio = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // Once everything has been handed over n is 0, which libzip reads as the end of the data.
        const zip_uint64_t n = std::min(parMida, zip_uint64_t(entrada->Deflat.size()) - entrada->Posicio);
        std::memcpy(parDades, entrada->Deflat.constData() + entrada->Posicio, size_t(n));
        entrada->Posicio += n;
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* estat = static_cast<zip_stat_t*>(parDades);
        zip_stat_init(estat);
        estat->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC | ZIP_STAT_MTIME
                       | ZIP_STAT_ENCRYPTION_METHOD;
        // size and crc describe the bytes before deflating, comp_size those held here. The method
        // named matches the one EscriuArxiu sets on the entry, so libzip copies instead of
        // compressing again.
        estat->size = entrada->Mida;
        estat->comp_size = zip_uint64_t(entrada->Deflat.size());
        estat->comp_method = ZIP_CM_DEFLATE;
        estat->crc = entrada->Crc;
        estat->mtime = entrada->Hora;
        estat->encryption_method = ZIP_EM_NONE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_GET_FILE_ATTRIBUTES: {
        // As libzip's deflate at its best compression marks an entry.
        auto* atributs = static_cast<zip_file_attributes_t*>(parDades);
        atributs->valid |= ZIP_FILE_ATTRIBUTES_VERSION_NEEDED | ZIP_FILE_ATTRIBUTES_GENERAL_PURPOSE_BIT_FLAGS;
        atributs->version_needed = 20;
        // The mask lets only bits 1 and 2 of the flags count, the ones that tell the deflate
        // option; bit 1 alone stands for maximum compression.
        atributs->general_purpose_bit_mask = 0x0006;
        atributs->general_purpose_bit_flags = 1 << 1;
        return 0;
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&entrada->Error, parDades, parMida);
    case ZIP_SOURCE_FREE:
        // The last command a source receives: the entry handed over by Font ends here.
        zip_error_fini(&entrada->Error);
        delete entrada;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // The list ends at -1. It offers no seeking, so the data is read from start to end.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_GET_FILE_ATTRIBUTES, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              ZIP_SOURCE_SUPPORTS, -1);
    default:
        zip_error_set(&entrada->Error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

}  // namespace

// One deflate stream for the bodies of a mailing's packages, with libzip's settings (best
// compression, memory level 9, raw deflate): libzip sets up a context of its own for every
// entry, whose allocation and clearing cost more than a letter's compression.
class tM72DeflatCossosPaquet {
public:
    // If the set-up fails, Font gives no source and the bodies are compressed by libzip itself.
    tM72DeflatCossosPaquet() { fPreparat = deflateInit2(&fZ, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) == Z_OK; }
    ~tM72DeflatCossosPaquet()
    {
        if (fPreparat)
            deflateEnd(&fZ);
    }
    // zlib's inner state points back at its z_stream, so a copied object would not work.
    tM72DeflatCossosPaquet(const tM72DeflatCossosPaquet&) = delete;
    tM72DeflatCossosPaquet& operator=(const tM72DeflatCossosPaquet&) = delete;

    // A source of parDades deflated for parDesti; none when the stream cannot take them.
    zip_source_t* Font(zip_t* parDesti, const QByteArray& parDades)
    {
        // A text past what one call of the stream takes is left to libzip.
        if (!fPreparat || parDades.size() > qsizetype(std::numeric_limits<uInt>::max() / 2) || deflateReset(&fZ) != Z_OK)
            return nullptr;
        auto entrada = std::make_unique<EntradaDeflada>();
        entrada->Mida = zip_uint64_t(parDades.size());
        // The checksum is taken over the plain bytes, as a ZIP entry records it, not over the
        // deflated ones.
        entrada->Crc = zip_uint32_t(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(parDades.constData()),
                                          uInt(parDades.size())));
        entrada->Hora = time(nullptr);
        // deflateBound gives the room that one finishing call can need at most, so no loop for
        // further output is required; it asks for a stream already set up.
        entrada->Deflat.resize(qsizetype(deflateBound(&fZ, uLong(parDades.size()))));
        fZ.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(parDades.constData()));
        fZ.avail_in = uInt(parDades.size());
        fZ.next_out = reinterpret_cast<Bytef*>(entrada->Deflat.data());
        fZ.avail_out = uInt(entrada->Deflat.size());
        if (deflate(&fZ, Z_FINISH) != Z_STREAM_END)
            return nullptr;
        // The room was a worst case; only the bytes produced go into the archive.
        entrada->Deflat.truncate(qsizetype(fZ.total_out));
        zip_error_init(&entrada->Error);
        zip_source_t* font = zip_source_function(parDesti, &FontEntradaDeflada, entrada.get());
        // From here the source owns the entry and frees it through ZIP_SOURCE_FREE; without a
        // source the unique_ptr still does.
        if (font)
            entrada.release();
        return font;
    }

private:
    z_stream fZ{};
    bool fPreparat = false;
};

namespace {

// The archive of the entries (name, bytes), deflated; parComprimida answers, for an entry's
// bytes, a source of them deflated already for the archive (a copied entry is dated now), or
// none to deflate them here.
QByteArray EscriuArxiu(const QList<std::pair<QString, QByteArray>>& parEntrades,
                       const std::function<zip_source_t*(zip_t*, const QByteArray&)>& parComprimida)
{
    zip_error_t error;
    zip_error_init(&error);
    // An empty buffer source that grows in memory as the archive is written to it.
    std::unique_ptr<zip_source_t, FontAlliberada> desti(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!desti)
        throw EM72Error(ErrorZip(&error));
    // The archive frees its source when closed; the package is read from it after.
    zip_source_keep(desti.get());
    std::unique_ptr<zip_t, TancaZip> zip(zip_open_from_source(desti.get(), ZIP_TRUNCATE, &error));
    if (!zip) {
        // The failed open kept no reference: this drops the one added by zip_source_keep, and the
        // unique_ptr drops its own.
        zip_source_free(desti.get());
        throw EM72Error(ErrorZip(&error));
    }
    zip_error_fini(&error);

    const time_t ara = time(nullptr);
    for (const auto& [nom, dades] : parEntrades) {
        zip_source_t* comprimida = parComprimida ? parComprimida(zip.get(), dades) : nullptr;
        // The entries' bytes stay alive until the archive is written.
        zip_source_t* font =
            comprimida ? comprimida : zip_source_buffer(zip.get(), dades.constData(), zip_uint64_t(dades.size()), 0);
        // Once added, the source belongs to the archive; with an index below 0 it is still ours
        // and is freed below.
        const zip_int64_t index = font ? zip_file_add(zip.get(), nom.toUtf8().constData(), font, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (font)
                zip_source_free(font);
            throw EM72Error(QStringLiteral("No se puede preparar el paquete del mensaje: %1")
                                .arg(QString::fromLocal8Bit(zip_strerror(zip.get()))));
        }
        zip_set_file_compression(zip.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
        zip_file_set_external_attributes(zip.get(), zip_uint64_t(index), 0, ZIP_OPSYS_DOS, cAtributArxiu);
        // A copied entry is dated as one compressed now.
        if (comprimida)
            zip_file_set_mtime(zip.get(), zip_uint64_t(index), ara, 0);
    }
    // The sources are read and the package is written here, not when entries are added, so read
    // errors of an entry also surface at this point.
    if (zip_close(zip.get()) != 0)
        throw EM72Error(QStringLiteral("No se puede preparar el paquete del mensaje: %1")
                            .arg(QString::fromLocal8Bit(zip_strerror(zip.get()))));
    // A successful close has already freed the archive, so the deleter must not touch it again;
    // after a failed one it is left to the deleter.
    zip.release();

    QByteArray paquet;
    zip_source_t* font = desti.get();
    if (zip_source_open(font) != 0)
        throw EM72Error(QStringLiteral("No se puede preparar el paquete del mensaje."));
    zip_source_seek(font, 0, SEEK_END);
    const zip_int64_t mida = zip_source_tell(font);
    zip_source_seek(font, 0, SEEK_SET);
    // A failed tell gives -1: the array stays empty, 0 bytes are read, and the comparison below
    // raises the error.
    paquet.resize(qsizetype(qMax<zip_int64_t>(mida, 0)));
    const zip_int64_t llegits = mida > 0 ? zip_source_read(font, paquet.data(), zip_uint64_t(mida)) : 0;
    zip_source_close(font);
    if (llegits != mida)
        throw EM72Error(QStringLiteral("No se puede preparar el paquete del mensaje."));
    return paquet;
}

}  // namespace

// Keeps the files of a mailing compressed, found by their content and not by name, so a file that
// goes with many messages is deflated once. The entries stay until the object is destroyed.
struct tM72AdjuntsComprimits::Dades {
    // A file's bytes and the one-entry archive of them compressed (its bytes, open over them).
    struct Comprimit {
        QByteArray Fitxer;
        QByteArray Arxiu;
        // Declared last so that it is destroyed first, before the bytes it reads from.
        std::unique_ptr<zip_t, TancaZip> Zip;
    };
    static constexpr qsizetype cMaxBytes = 64 * 1024 * 1024;
    // Keyed by the hash of the file's bytes. Different files can share a hash, hence the multimap
    // and the comparison of the bytes themselves on lookup.
    std::unordered_multimap<size_t, std::unique_ptr<Comprimit>> Desats;
    // Plain and compressed bytes held together, measured against cMaxBytes.
    qsizetype Bytes = 0;
    tM72DeflatCossosPaquet Cossos;

    zip_t* Arxiu(const QByteArray& parFitxer)
    {
        const size_t clau = qHash(parFitxer);
        for (auto [it, fi] = Desats.equal_range(clau); it != fi; ++it)
            if (it->second->Fitxer == parFitxer)
                return it->second->Zip.get();
        // Allows for an archive as large as the file. With nothing kept yet, a file of exactly 32
        // MB fits (2 x 32 = 64) and one byte more does not. None means the caller compresses it
        // for that message; what is already kept stays.
        if (Bytes + 2 * parFitxer.size() > cMaxBytes)
            return nullptr;
        auto comprimit = std::make_unique<Comprimit>();
        comprimit->Fitxer = parFitxer;
        // The entry's name does not matter: its data is copied by index 0 under the name of the
        // receiving package.
        comprimit->Arxiu = EscriuArxiu({{QStringLiteral("A"), parFitxer}}, {});
        comprimit->Zip = ObreLectura(comprimit->Arxiu);
        Bytes += comprimit->Fitxer.size() + comprimit->Arxiu.size();
        return Desats.emplace(clau, std::move(comprimit))->second->Zip.get();
    }
};

tM72AdjuntsComprimits::tM72AdjuntsComprimits() : fDades(std::make_unique<Dades>()) {}

// Defined here, where Dades is complete, because the unique_ptr needs the full type to destroy it.
tM72AdjuntsComprimits::~tM72AdjuntsComprimits() = default;

QByteArray EscriuPaquetMissatge(const QByteArray& parMsgRtf, const tM72ArrayOfAdjunts& parAdjunts,
                                tM72AdjuntsComprimits* parComprimits)
{
    QList<std::pair<QString, QByteArray>> entrades;
    // A null body leaves out the MSG.RTF entry; an empty one that is not null writes it with no
    // bytes.
    if (!parMsgRtf.isNull())
        entrades.append({cEntradaMissatge, parMsgRtf});
    const qsizetype primerFitxer = entrades.size();
    int numero = 0;
    for (const tM72Adjunt& adjunt : parAdjunts) {
        for (const tM72FitxerAdjunt& fitxer : adjunt.FitxersAdjunts) {
            // The number runs across all attachments and also rises for a file that is skipped: if
            // the second has no usable name, the entries are 1 and 3, still in order.
            const QString nom = NomEntradaAdjunt(++numero, adjunt.Nom, fitxer.NomOutlook);
            if (nom.isEmpty())
                continue;
            QFile f(fitxer.NomDisc);
            if (!f.open(QIODevice::ReadOnly))
                throw EM72Error(QStringLiteral("No se puede leer el archivo adjunto %1.").arg(fitxer.NomDisc));
            entrades.append({nom, f.readAll()});
        }
    }
    if (!parComprimits)
        return EscriuArxiu(entrades, {});
    // The body is every message's own; the files are the mailing's.
    const QByteArray* cos = primerFitxer > 0 ? &entrades.first().second : nullptr;
    return EscriuArxiu(entrades, [&](zip_t* parDesti, const QByteArray& parDades) -> zip_source_t* {
        // The body is told apart by address, not content. This works because EscriuArxiu walks
        // this same list by reference, so entrades must not change after cos is taken.
        if (&parDades == cos)
            return parComprimits->d().Cossos.Font(parDesti, parDades);
        zip_t* arxiu = parComprimits->d().Arxiu(parDades);
        // ZIP_FL_COMPRESSED passes the deflated bytes on as they are; -1 takes them to the end.
        // The cached archive has to stay open until EscriuArxiu has closed its own.
        return arxiu ? zip_source_zip(parDesti, arxiu, 0, ZIP_FL_COMPRESSED, 0, -1) : nullptr;
    });
}

QString NomMissatgeSpooler(qint64 parID, const QString& parAssumpte)
{
    return QStringLiteral("«%1» (n.º %2)").arg(parAssumpte).arg(parID);
}

// Entries that are neither the body nor an attachment are passed over. Without a body entry parMsg
// stays empty, and with a null parAdjunts the attachments are not unpacked. A damaged or oversized
// package raises EM72Error.
void DesempaquetaMissatge(const QByteArray& parPaquet, tM72LlistaAdjunts* parAdjunts, QByteArray& parMsg,
                          const QString& parNomMissatge, bool parEnMemoria)
{
    parMsg.clear();
    const std::unique_ptr<zip_t, TancaZip> zip = ObreLectura(parPaquet);
    const QList<Entrada> entrades = EntradesOrdenades(zip.get());
    LectorEntrades lector(zip.get(), parPaquet.size(), parNomMissatge);

    // Files made so far are removed when the package turns out damaged half way.
    QStringList creats;
    try {
        QList<std::pair<QString, tM72FitxersAdjunts>> grups;
        for (const Entrada& entrada : entrades) {
            if (entrada.Nom.compare(cEntradaMissatge, Qt::CaseInsensitive) == 0) {
                parMsg = lector.Llegeix(entrada.Index);
                continue;
            }
            const auto noms = LlegeixNomEntradaAdjunt(entrada.Nom);
            if (!noms)
                continue;
            // Only neighbours with the same attachment name share a group: files named A, A, B, A
            // in entry order make three groups.
            if (grups.isEmpty() || grups.last().first != noms->first)
                grups.append({noms->first, {}});
            if (!parAdjunts)
                continue;
            if (parEnMemoria) {
                tM72FitxerAdjunt fitxer;
                fitxer.NomOutlook = noms->second;
                fitxer.EnMemoria = true;
                fitxer.Contingut = lector.Llegeix(entrada.Index);
                grups.last().second.append(fitxer);
                continue;
            }
            const QString temporal = tM72FitxerTemporal::CreaFitxerTemporalManual();
            if (temporal.isEmpty())
                throw EM72Error(QStringLiteral("No se puede crear un archivo temporal."));
            // Noted before the file is opened, so a failure to open or write it also gets it
            // removed.
            creats << temporal;
            QFile f(temporal);
            const auto noEscrit = [&temporal] {
                return EM72Error(QStringLiteral("No se puede escribir el archivo temporal %1.").arg(temporal));
            };
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw noEscrit();
            lector.Llegeix(entrada.Index, [&](const char* parDades, qint64 parMida) {
                if (f.write(parDades, parMida) != parMida)
                    throw noEscrit();
            });
            grups.last().second.append({temporal, true, noms->second});
        }
        // The caller's list is touched only after every entry has been read, so a damaged package
        // adds no attachments to it.
        if (parAdjunts)
            for (const auto& [nom, fitxers] : grups)
                if (!fitxers.isEmpty())
                    parAdjunts->Add(nom, fitxers);
    } catch (...) {
        // Unwinding has already closed the file being written; Windows would not remove it while
        // open.
        for (const QString& fitxer : std::as_const(creats))
            QFile::remove(fitxer);
        throw;
    }
}

// Looks for marks in the text instead of parsing XML: the first opening mark of a name counts, and
// entities are not decoded.
TDadesDestinatari LlegeixDestinatari(const QByteArray& parXml)
{
    const QString text = DescodificaCodePage(parXml, CodePage::Windows1252);
    const auto valor = [&text](const char* parNom) {
        const QString nom = QString::fromLatin1(parNom);
        const QString obertura = u'<' + nom + u'>';
        const qsizetype inici = text.indexOf(obertura);
        if (inici < 0)
            return QString();
        const qsizetype desde = inici + obertura.size();
        // The closing mark is written with a backslash: "<PaisDst>ES<\PaisDst>" gives "ES". A
        // value without one reads as empty, like a missing mark.
        const qsizetype fi = text.indexOf(QStringLiteral("<\\") + nom + u'>', desde);
        return fi < 0 ? QString() : text.mid(desde, fi - desde);
    };
    TDadesDestinatari dades;
    dades.Empresa = valor("EmpresaDst");
    dades.Persona = valor("PersonaDst");
    dades.Domicili = valor("DomicilioDst");
    dades.Localitat = valor("LocalidadDst");
    dades.Pais = valor("PaisDst");
    dades.EMailFax = valor("EMailFaxDst");
    // Tolerant: the leading digits, 0 when there are none.
    const QString idioma = valor("IdiomaDst").trimmed();
    qsizetype n = 0;
    // A "-" counts only in first place: "12-3" stops at 12 and "-5b" gives -5. A lone "-" or a
    // number too large for an int ends as 0.
    while (n < idioma.size() && (idioma[n].isDigit() || (n == 0 && idioma[n] == u'-')))
        ++n;
    dades.Idioma = idioma.left(n).toInt();
    dades.MedioEnvio = valor("MedioEnvioDst");
    return dades;
}

// Unpacks only the recipient's entry, the first match in name order. A package without one gives
// no value and is no error, while a damaged package raises EM72Error.
std::optional<TDadesDestinatari> DestinatariPaquet(const QByteArray& parPaquet, const QString& parNomMissatge)
{
    const std::unique_ptr<zip_t, TancaZip> zip = ObreLectura(parPaquet);
    LectorEntrades lector(zip.get(), parPaquet.size(), parNomMissatge);
    for (const Entrada& entrada : EntradesOrdenades(zip.get()))
        if (entrada.Nom.compare(cEntradaDestinatari, Qt::CaseInsensitive) == 0)
            return LlegeixDestinatari(lector.Llegeix(entrada.Index));
    return std::nullopt;
}
