// Crafted message packages: sizes an entry claims and does not hold, archives of zeros that
// inflate a thousandfold, the limits read from the installation's settings, and the names the
// entries carry when they hold "#" anywhere or nothing.

#include "MessagePackage.h"
#include "TempInstallRoot.h"

#include "M72.Defs.Errors.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>

namespace paquetLimitat {

// Builds ZIP packages byte by byte, so that an entry can declare a size its data does not have,
// and feeds them to the unpacking code. Deflacta makes an entry, Zip lays the entries out, and
// Desempaqueta unpacks the result while recording the refusal, the peak memory and leftover
// temporary files. The limit cases judge that record; the name cases check that attachment and
// file names survive the trip through an entry name. The memory figures come from Linux's /proc
// and belong to the whole process, so the peak is reset just before each unpacking.
const QString cNom = QStringLiteral("«Liquidación 303» (n.º 4711)");

// Low byte first, the order ZIP uses for its numbers whatever the machine: 0x0800 is written as 00
// 08.
void Afegeix16(QByteArray& parDesti, quint16 parValor)
{
    parDesti.append(char(parValor & 0xff)).append(char(parValor >> 8));
}
void Afegeix32(QByteArray& parDesti, quint32 parValor)
{
    Afegeix16(parDesti, quint16(parValor & 0xffff));
    Afegeix16(parDesti, quint16(parValor >> 16));
}

// One deflated entry, its data made by parDades chunk by chunk (an empty chunk ends it), with
// the uncompressed size it declares given apart (negative: the true one).
struct EntradaZip {
    QByteArray Nom;
    QByteArray Comprimit;
    quint32 Crc = 0;
    // Goes into the headers as it stands and may differ from the real size. The field has 32 bits,
    // so a declared size has to fit in them.
    quint32 Mida = 0;
};

// Data is asked for chunk by chunk, so hundreds of megabytes can be compressed without being held
// at once. A declared size changes nothing but the Mida field: the CRC and the compressed bytes
// remain those of the real data.
EntradaZip Deflacta(const QByteArray& parNom, const std::function<QByteArray()>& parDades, qint64 parMidaDeclarada = -1)
{
    EntradaZip entrada{parNom, {}, quint32(crc32(0, nullptr, 0)), 0};
    z_stream z{};
    // The negative window size asks zlib for a bare deflate stream, without its own header and
    // checksum, which is what a ZIP entry contains.
    deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    char sortida[64 * 1024];
    qint64 total = 0;
    for (bool fi = false; !fi;) {
        QByteArray tros = parDades();
        fi = tros.isEmpty();
        // Also runs for the empty last chunk. That leaves the CRC as it was, because constData()
        // is not null even for an empty array; with a null pointer crc32 would return its starting
        // value.
        entrada.Crc = quint32(crc32(entrada.Crc, reinterpret_cast<const Bytef*>(tros.constData()), uInt(tros.size())));
        total += tros.size();
        z.next_in = reinterpret_cast<Bytef*>(tros.data());
        z.avail_in = uInt(tros.size());
        // A completely filled output buffer means that deflate may have more to deliver, so it is
        // called again until some room is left. Stopping earlier would lose compressed data.
        do {
            z.next_out = reinterpret_cast<Bytef*>(sortida);
            z.avail_out = sizeof sortida;
            deflate(&z, fi ? Z_FINISH : Z_NO_FLUSH);
            entrada.Comprimit.append(sortida, qsizetype(sizeof sortida - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    entrada.Mida = quint32(parMidaDeclarada < 0 ? total : parMidaDeclarada);
    return entrada;
}

EntradaZip Deflacta(const QByteArray& parNom, const QByteArray& parContingut, qint64 parMidaDeclarada = -1)
{
    bool donat = false;
    // Hands over the content on the first call and an empty array on the second, which ends the
    // entry. std::exchange returns the old flag while setting it. Empty content ends the entry at
    // once.
    return Deflacta(parNom, [&] { return std::exchange(donat, true) ? QByteArray() : parContingut; }, parMidaDeclarada);
}

// The archive as any ZIP writer lays it out: local headers and data, central directory, end.
QByteArray Zip(const QList<EntradaZip>& parEntrades)
{
    QByteArray zip;
    QByteArray central;
    for (const EntradaZip& e : parEntrades) {
        // Taken before the local header is appended, because the central directory has to point to
        // where that header starts.
        const quint32 desplacament = quint32(zip.size());
        // Writes both kinds of header, as they share their middle fields; the central one has an
        // extra field in front and five more before the name. The order of the calls is the format
        // itself, so none can be moved. The compressed size is the true one, while e.Mida is
        // whatever the entry claims.
        const auto capcalera = [&](QByteArray& parDesti, bool parCentral) {
            Afegeix32(parDesti, parCentral ? 0x02014b50 : 0x04034b50);
            if (parCentral)
                Afegeix16(parDesti, 20);
            Afegeix16(parDesti, 20);
            Afegeix16(parDesti, 0x0800);
            Afegeix16(parDesti, 8);
            Afegeix32(parDesti, 0x00210000);
            Afegeix32(parDesti, e.Crc);
            Afegeix32(parDesti, quint32(e.Comprimit.size()));
            Afegeix32(parDesti, e.Mida);
            Afegeix16(parDesti, quint16(e.Nom.size()));
            Afegeix16(parDesti, 0);
            if (parCentral) {
                Afegeix16(parDesti, 0);
                Afegeix16(parDesti, 0);
                Afegeix16(parDesti, 0);
                Afegeix32(parDesti, 0x20);
                Afegeix32(parDesti, desplacament);
            }
            parDesti.append(e.Nom);
        };
        capcalera(zip, false);
        zip.append(e.Comprimit);
        capcalera(central, true);
    }
    // The closing record needs the place where the central directory starts, so the size is noted
    // before the directory is appended.
    const quint32 inici = quint32(zip.size());
    zip.append(central);
    Afegeix32(zip, 0x06054b50);
    Afegeix32(zip, 0);
    Afegeix16(zip, quint16(parEntrades.size()));
    Afegeix16(zip, quint16(parEntrades.size()));
    Afegeix32(zip, quint32(central.size()));
    Afegeix32(zip, inici);
    Afegeix16(zip, 0);
    return zip;
}

// The process's peak resident size since the last reset, in bytes.
qint64 PicResident()
{
    QFile estat(QStringLiteral("/proc/self/status"));
    if (!estat.open(QIODevice::ReadOnly))
        return -1;
    // The line looks like "VmHWM:   2048 kB": the six characters of the label are dropped, the
    // first word is the number, and 2048 becomes 2097152 bytes. Without such a line, or without
    // the file, the result is -1.
    for (const QByteArray& linia : estat.readAll().split('\n'))
        if (linia.startsWith("VmHWM:"))
            return linia.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}
// Writing 5 to clear_refs makes the kernel restart the peak from the current resident size. If the
// file cannot be opened nothing happens, and a later reading still includes earlier peaks.
void ReiniciaPicResident()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// Looks at the system's temporary folder, which other processes share, so callers compare a
// listing from before with one from after.
QStringList TemporalsDelPaquet()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("Q9T*.tmp")}, QDir::Files);
}

// The unpacking's refusal, with the temporary files it made gone and the peak resident size
// of the unpacking alone.
struct Rebuig {
    // Empty when the package was accepted.
    QString Missatge;
    qint64 Pic = -1;
    bool DeixaFitxers = false;
};
// The listing and the reset come before the unpacking, so neither older files nor the memory spent
// on building the package count against it. Only EM72Error is taken as a refusal; another
// exception would leave the function and fail the test.
Rebuig Desempaqueta(const QByteArray& parPaquet)
{
    const QStringList abans = TemporalsDelPaquet();
    Rebuig rebuig;
    tM72LlistaAdjunts llista;
    QByteArray msg;
    ReiniciaPicResident();
    try {
        DesempaquetaMissatge(parPaquet, &llista, msg, cNom);
    } catch (const EM72Error& error) {
        rebuig.Missatge = error.Missatge();
    }
    rebuig.Pic = PicResident();
    // Compared before the list is cleared, so a refusal has to have removed its files by itself.
    rebuig.DeixaFitxers = TemporalsDelPaquet() != abans;
    llista.Clear();
    return rebuig;
}

constexpr qint64 cMB = 1024 * 1024;

}  // namespace paquetLimitat
using namespace paquetLimitat;

TEST(PaquetMissatgeLimitat, UnaMidaDeclaradaQueNoHiEsEsRebutjadaSenseReservarla)
{
    struct Cas {
        const char* Entrada;
        qint64 Declarada;
        const char* Motiu;
    };
    // The first two claim 4294967294 bytes for eight real ones and must fail on the limit. The
    // third claims 1000, well within it, so the mismatch shows only against the data, and the
    // package is reported as damaged.
    for (const Cas& cas : {Cas{"MSG.RTF", 0xfffffffeLL, "pasa de 64 MB"},
                           Cas{"ADJ000001#Factura#factura.pdf", 0xfffffffeLL, "pasa de 64 MB"},
                           Cas{"ADJ000001#Factura#factura.pdf", 1000, "dañado"}}) {
        QList<EntradaZip> entrades{Deflacta(cas.Entrada, "%PDF-1.4", cas.Declarada)};
        // The attachment cases get a sound message entry in front, so the attachment is the one
        // entry that can cause the refusal.
        if (QByteArray(cas.Entrada) != "MSG.RTF")
            entrades.prepend(Deflacta("MSG.RTF", "{\\rtf1 Hola}"));
        const QByteArray paquet = Zip(entrades);
        ASSERT_LT(paquet.size(), 300) << cas.Entrada;
        RecordProperty("package_bytes", int(paquet.size()));
        const Rebuig rebuig = Desempaqueta(paquet);
        EXPECT_TRUE(rebuig.Missatge.contains(cNom)) << rebuig.Missatge.toStdString();
        EXPECT_TRUE(rebuig.Missatge.contains(QString::fromUtf8(cas.Motiu))) << rebuig.Missatge.toStdString();
        EXPECT_FALSE(rebuig.DeixaFitxers);
        // A failed measurement gives -1, which would pass the upper bound below; this check rules
        // that out.
        EXPECT_GT(rebuig.Pic, 0);
        EXPECT_LT(rebuig.Pic, 100 * cMB) << cas.Entrada;
        RecordProperty("peak_resident_kb", int(rebuig.Pic / 1024));
    }
}

TEST(PaquetMissatgeLimitat, UnPaquetDeZerosSAturaSenseOmplirLaMemoria)
{
    // Zeros deflate a thousandfold: 300 MB to some 300 KB.
    struct Cas {
        qint64 MB;
        const char* Motiu;
    };
    const QByteArray zeros(cMB, '\0');
    // 300 MB goes over the total. 60 MB stays under 64, so it is the ratio between unpacked and
    // packed size that must stop it: at under 1100 bytes per megabyte it is above 950, far past
    // 200.
    for (const Cas& cas : {Cas{300, "pasa de 64 MB"}, Cas{60, "200 veces"}}) {
        qint64 donats = 0;
        const QByteArray paquet = Zip({Deflacta("ADJ000001#Anexo#ceros.bin", [&]() -> QByteArray {
            // The counter grows before it is compared, so for 60 the calls 1 to 60 return a
            // megabyte each and call 61 returns the empty chunk that ends the entry.
            return (donats += cMB) <= cas.MB * cMB ? zeros : QByteArray();
        })});
        EXPECT_LT(paquet.size(), cas.MB * 1100);
        const Rebuig rebuig = Desempaqueta(paquet);
        EXPECT_TRUE(rebuig.Missatge.contains(cNom)) << rebuig.Missatge.toStdString();
        EXPECT_TRUE(rebuig.Missatge.contains(QString::fromUtf8(cas.Motiu))) << rebuig.Missatge.toStdString();
        EXPECT_FALSE(rebuig.DeixaFitxers);
        EXPECT_LT(rebuig.Pic, 100 * cMB) << cas.MB;
        RecordProperty("package_bytes_" + std::to_string(cas.MB), int(paquet.size()));
        RecordProperty("peak_resident_kb_" + std::to_string(cas.MB), int(rebuig.Pic / 1024));
    }
}

TEST(PaquetMissatgeLimitat, ElsLimitsSonLaConfiguracioDeLaInstallacio)
{
    // Incompressible data: only the total can stop it. (Each rewrite of the file changes its
    // size, so that the settings' cache sees it changed within the same second.)
    QByteArray dades(3 * cMB, Qt::Uninitialized);
    // A fixed seed gives the same bytes on each run. They are filled as 32-bit words: 3 MB is
    // 786432 of them, with no remainder.
    QRandomGenerator generador(148);
    generador.fillRange(reinterpret_cast<quint32*>(dades.data()), dades.size() / 4);
    const QByteArray paquet = Zip({Deflacta("ADJ000001#Anexo#datos.bin", dades)});

    TempInstallRoot arrel;
    // With no LIMITES.INI in the temporary root, the 3 MB package is accepted, which shows that
    // the later refusal comes from the setting.
    EXPECT_TRUE(Desempaqueta(paquet).Missatge.isEmpty());
    {
        // The inner block closes the file, and so flushes it, before the unpacking reads the
        // settings.
        QFile ini(arrel.file(QStringLiteral("LIMITES.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[limites]\r\nPaqueteMaxMB=2\r\n");
    }
    const Rebuig rebuig = Desempaqueta(paquet);
    EXPECT_TRUE(rebuig.Missatge.contains(QStringLiteral("pasa de 2 MB"))) << rebuig.Missatge.toStdString();
    EXPECT_FALSE(rebuig.DeixaFitxers);

    // Within the limits the file comes back whole.
    tM72LlistaAdjunts llista;
    QByteArray msg;
    {
        QFile ini(arrel.file(QStringLiteral("LIMITES.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[limites]\r\nPaqueteMaxMB=40\r\n");
    }
    // Called directly, because Desempaqueta clears its list and the unpacked file is needed here.
    DesempaquetaMissatge(paquet, &llista, msg, cNom);
    ASSERT_EQ(llista.Count(), 1);
    QFile f(llista.GetAdjunt(0).FitxersAdjunts.value(0).NomDisc);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), dades);
}

TEST(PaquetMissatgeNoms, UnCoixinetEnQualsevolLlocIElsNomsBuitsTornenIguals)
{
    QTemporaryDir carpeta;
    // One file on disk serves all 56 combinations; its own name "f" must not turn up in the
    // results, which have to carry the names given in the package.
    const QString disc = carpeta.filePath(QStringLiteral("f"));
    {
        QFile f(disc);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const QStringList nomsAdjunt{"", "#", "##", "#Factura", "Factura#", "Fac#tura", "#Fac##tura#", "###"};
    const QStringList nomsFitxer{"#", "##", "#3.pdf", "3.pdf#", "a#b.pdf", "#a##b#.pdf#", "a.pdf"};
    for (const QString& adjunt : nomsAdjunt) {
        for (const QString& fitxer : nomsFitxer) {
            const QString entrada = NomEntradaAdjunt(1, adjunt, fitxer);
            const auto llegit = LlegeixNomEntradaAdjunt(entrada);
            // Stops the test when the name is not recognised, since the lines below dereference
            // the optional.
            ASSERT_TRUE(llegit) << entrada.toStdString();
            EXPECT_EQ(llegit->first, adjunt) << entrada.toStdString();
            EXPECT_EQ(llegit->second, fitxer) << entrada.toStdString();

            // And through a whole package, as one attachment with its one file.
            tM72ArrayOfAdjunts adjunts;
            // disc is where the content is read from and fitxer is the name it travels under,
            // which has to come back as NomOutlook.
            adjunts << tM72Adjunt{adjunt, true, {{disc, false, fitxer}}, false};
            tM72LlistaAdjunts llista;
            QByteArray msg;
            DesempaquetaMissatge(EscriuPaquetMissatge({}, adjunts), &llista, msg);
            ASSERT_EQ(llista.Count(), 1) << entrada.toStdString();
            EXPECT_EQ(llista.GetAdjunt(0).Nom, adjunt);
            ASSERT_EQ(llista.GetAdjunt(0).FitxersAdjunts.size(), 1);
            EXPECT_EQ(llista.GetAdjunt(0).FitxersAdjunts[0].NomOutlook, fitxer);
        }
    }
}

TEST(PaquetMissatgeNoms, LesEntradesDelsProgramesDeLaFamiliaEsLlegeixenComSempre)
{
    // Written with every "#" doubled and nothing else: a run of three ends with the separator.
    struct Cas {
        const char* Entrada;
        const char* Adjunt;
        const char* Fitxer;
    };
    // Pairs of "#" are taken from the left, and a single one left over separates the names. In
    // "Factura###3.pdf" the first two give "#" and the third separates, hence "Factura#" and
    // "3.pdf"; in "c####d.pdf" two pairs give "c##d.pdf". The "adj" in small letters is accepted
    // as well.
    for (const Cas& cas : {Cas{"ADJ000001#Factura ##3#ab.pdf", "Factura #3", "ab.pdf"},
                           Cas{"ADJ000002#Factura###3.pdf", "Factura#", "3.pdf"},
                           Cas{"ADJ000003#informe.pdf#informe.pdf", "informe.pdf", "informe.pdf"},
                           Cas{"ADJ000004#a##b#c####d.pdf", "a#b", "c##d.pdf"},
                           Cas{"adj000005#Anexo#x.pdf##", "Anexo", "x.pdf#"}}) {
        const auto llegit = LlegeixNomEntradaAdjunt(QString::fromUtf8(cas.Entrada));
        ASSERT_TRUE(llegit) << cas.Entrada;
        EXPECT_EQ(llegit->first, QString::fromUtf8(cas.Adjunt)) << cas.Entrada;
        EXPECT_EQ(llegit->second, QString::fromUtf8(cas.Fitxer)) << cas.Entrada;
    }
    // What this program writes for a name without "#" at its ends is what they write.
    EXPECT_EQ(NomEntradaAdjunt(7, QStringLiteral("Fac#tura"), QStringLiteral("a#b.pdf")),
              QStringLiteral("ADJ000007#Fac##tura#a##b.pdf"));
}
