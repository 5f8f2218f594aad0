#include "M72.Defs.Funcions.Llistes.h"
#include "ReportRender.h"
#include "SpreadsheetReader.h"
#include "TempInstallRoot.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/resource.h>

namespace {

QString missatgeDe(const QString& parRuta)
{
    try {
        LlegeixPrimeraFulla(parRuta);
    } catch (const EM72Error& e) {
        return e.Missatge();
    }
    return QStringLiteral("(read)");
}

// A first sheet of two rows written by the report engine's .xls writer.
QByteArray llibreXls()
{
    auto llibre = CreaLlibreXLS97(QStringLiteral("Hoja1"));
    llibre->EscriuTexte(0, 0, QStringLiteral("01"));
    llibre->EscriuTexte(0, 1, QStringLiteral("ARABA"));
    llibre->EscriuTexte(1, 0, QStringLiteral("02"));
    llibre->EscriuTexte(1, 1, QStringLiteral("ALBACETE"));
    QByteArray dades;
    QBuffer sortida(&dades);
    sortida.open(QIODevice::WriteOnly);
    llibre->Desa(sortida);
    return dades;
}

void escriu(const QString& parRuta, const QByteArray& parDades)
{
    QFile fitxer(parRuta);
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.write(parDades);
}

void posa16(QByteArray& parDades, qsizetype parPosicio, quint16 parValor)
{
    parDades[parPosicio] = char(parValor & 0xFF);
    parDades[parPosicio + 1] = char(parValor >> 8);
}

// Found by the .xls fuzz target: a header that counts 4278190335 sectors of the sector table's
// extension, which freexl 1.0.6 copies past a heap buffer. Refused before freexl opens it; a
// book written by the report engine still reads.
TEST(XlsHostils, ASectorTableThatCountsMoreThanTheFileHoldsIsRefused)
{
    const QString font = QStringLiteral(TAXORA_FUZZ_CORPUS "/xls/freexl-difat-overflow.xls");
    ASSERT_TRUE(QFile::exists(font));
    EXPECT_EQ(missatgeDe(font), QStringLiteral("No se puede leer la hoja de cálculo %1: la tabla de sectores del documento "
                                               "está dañada (1 sectores de tabla, 4278190335 de extensión, el fichero "
                                               "tiene 10)")
                                    .arg(font));
    QTemporaryDir carpeta;
    const QString bo = carpeta.filePath(QStringLiteral("bo.xls"));
    escriu(bo, llibreXls());
    const tM72FullaLlegida fulla = LlegeixPrimeraFulla(bo);
    EXPECT_EQ(fulla.Cella(1, 1), QStringLiteral("ALBACETE"));
}

// The three files make freexl 1.0.6 read about 28 KB past a buffer on its stack while opening:
// the first sector of their directory holds entries whose name length (28416, 65535, 32125 bytes)
// exceeds the 64-byte name field. They are refused by the reader's own check, whose message
// names the entry, before freexl is handed the file (freexl's refusal would carry its code).
TEST(XlsHostils, TheCrashingFilesAreRefusedBeforeTheLibraryOpensThem)
{
    const struct {
        const char* fitxer;
        const char* motiu;
    } casos[] = {
        {"freexl-stack-read-1.xls", "la entrada 0 declara un nombre de 28416 bytes, como mucho son 64"},
        {"freexl-stack-read-2.xls", "la entrada 2 declara un nombre de 65535 bytes, como mucho son 64"},
        {"freexl-stack-read-3.xls", "la entrada 2 declara un nombre de 32125 bytes, como mucho son 64"},
    };
    TempInstallRoot arrel;
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.fitxer);
        const QString font = QStringLiteral(TAXORA_CORE_TEST_DATA_DIR "/hostile-xls/") + QLatin1String(cas.fitxer);
        ASSERT_TRUE(QFile::exists(font));
        QElapsedTimer temps;
        temps.start();
        EXPECT_EQ(missatgeDe(font), QStringLiteral("No se puede leer la hoja de cálculo %1: el directorio del "
                                                   "documento está dañado (%2)")
                                        .arg(font, QLatin1String(cas.motiu)));
        EXPECT_LT(temps.elapsed(), 1000);
        // A list over such a file of the installation folder is empty, as for any unreadable list.
        ASSERT_TRUE(QFile::copy(font, arrel.file(QStringLiteral("M72PROV.xls"))));
        EXPECT_TRUE(LlegeixLlistaXLS(QStringLiteral("M72PROV.xls")).isEmpty());
        QFile::remove(arrel.file(QStringLiteral("M72PROV.xls")));
    }
}

// The largest resident size this process and the children it waited for reached, in MB.
long picMemoriaMb()
{
    long pic = 0;
    QFile estat(QStringLiteral("/proc/self/status"));
    if (estat.open(QIODevice::ReadOnly))
        for (const QByteArray& linia : estat.readAll().split('\n'))
            if (linia.startsWith("VmHWM:"))
                pic = linia.mid(6).trimmed().split(' ').value(0).toLong() / 1024;
    rusage fills{};
    getrusage(RUSAGE_CHILDREN, &fills);
    return std::max(pic, fills.ru_maxrss / 1024);
}

// Two mutations of a written workbook pass the document check: one makes freexl read past a heap
// buffer (what it then finds depends on where the heap ends: a crash or a refusal), the other
// makes it allocate without bound. Their reading runs apart under limits, so each is refused with
// a message naming it, quickly, the process stays up and its peak memory and that of the reading
// stay small; a sound book is read the same way afterwards.
TEST(XlsHostils, FilesThatTakeTheLibraryDownAreRefusedAndTheProgramStaysUp)
{
    // The unbounded one is refused by the document check when its sector table is out of bounds,
    // else by the reading's memory limit: either reason is the refusal.
    const struct {
        const char* fitxer;
        const char* motiu;
        const char* altreMotiu;
    } casos[] = {
        {"freexl-heap-overread.xls", "", ""},
        {"freexl-unbounded-allocation.xls", "su lectura necesita más de 64 MB de memoria; el fichero está dañado",
         "la tabla de sectores del documento está dañada"},
    };
    TempInstallRoot arrel;
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.fitxer);
        const QString font = QStringLiteral(TAXORA_CORE_TEST_DATA_DIR "/hostile-xls/") + QLatin1String(cas.fitxer);
        ASSERT_TRUE(QFile::exists(font));
        QElapsedTimer temps;
        temps.start();
        const QString missatge = missatgeDe(font);
        EXPECT_TRUE(missatge.startsWith(QStringLiteral("No se puede leer la hoja de cálculo %1: ").arg(font)))
            << missatge.toStdString();
        EXPECT_TRUE(missatge.endsWith(QString::fromUtf8(cas.motiu))
                    || (*cas.altreMotiu && missatge.contains(QString::fromUtf8(cas.altreMotiu))))
            << missatge.toStdString();
        EXPECT_GT(missatge.size(), QStringLiteral("No se puede leer la hoja de cálculo %1: ").arg(font).size() + 5);
        EXPECT_LT(temps.elapsed(), 10000);
        ASSERT_TRUE(QFile::copy(font, arrel.file(QStringLiteral("M72PROV.xls"))));
        EXPECT_TRUE(LlegeixLlistaXLS(QStringLiteral("M72PROV.xls")).isEmpty());
        QFile::remove(arrel.file(QStringLiteral("M72PROV.xls")));
    }
    EXPECT_LT(picMemoriaMb(), 200);
    const QString ruta = arrel.file(QStringLiteral("llibre.xls"));
    escriu(ruta, llibreXls());
    const tM72FullaLlegida fulla = LlegeixPrimeraFulla(ruta);
    EXPECT_EQ(fulla.Files(), 2);
    EXPECT_EQ(fulla.Columnes(), 2);
    EXPECT_EQ(fulla.Cella(0, 1), QStringLiteral("ARABA"));
    EXPECT_EQ(fulla.Cella(1, 0), QStringLiteral("02"));
}

// The check refuses what freexl would misread and nothing that Excel 97-2003 writes.
TEST(XlsHostils, DamagedHeadersAndDimensionsOfAWrittenBookAreRefusedWithTheirReason)
{
    const QByteArray bo = llibreXls();
    ASSERT_GT(bo.size(), 1024);
    TempInstallRoot arrel;
    const QString ruta = arrel.file(QStringLiteral("llibre.xls"));
    escriu(ruta, bo);
    const tM72FullaLlegida fulla = LlegeixPrimeraFulla(ruta);
    EXPECT_EQ(fulla.Files(), 2);
    EXPECT_EQ(fulla.Cella(1, 1), QStringLiteral("ALBACETE"));

    const qsizetype directori = (qsizetype(quint8(bo[0x30])) + 1) * 512;
    const qsizetype dimensio = bo.indexOf(QByteArray("\x00\x02\x0E\x00", 4));
    ASSERT_GT(dimensio, 512);
    const struct {
        const char* nom;
        std::function<void(QByteArray&)> danya;
        const char* motiu;
    } casos[] = {
        {"signature", [](QByteArray& d) { d[0] = 'X'; }, "no es un libro de Excel 97-2003"},
        {"truncated header", [](QByteArray& d) { d.truncate(300); }, "no es un libro de Excel 97-2003"},
        {"sector shift", [](QByteArray& d) { posa16(d, 0x1E, 16); },
         "la cabecera del documento está dañada (versión 3, sectores de 2^16 bytes, minisectores de 2^6 bytes)"},
        {"byte order", [](QByteArray& d) { posa16(d, 0x1C, 0xFEFF); }, "la cabecera del documento está dañada"},
        {"directory beyond the file", [](QByteArray& d) { posa16(d, 0x30, 0x4000); },
         "el directorio del documento está fuera del fichero"},
        {"odd name length", [directori](QByteArray& d) { posa16(d, directori + 128 + 64, 17); },
         "la entrada 1 declara un nombre de 17 bytes"},
        {"rows beyond the format", [dimensio](QByteArray& d) {
             posa16(d, dimensio + 8, 0x1171);
             posa16(d, dimensio + 10, 0x0001);
         },
         "la hoja usa la fila 70001 y la columna 2, fuera de las 65536 filas y 256 columnas que admite el formato"},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.nom);
        QByteArray danyat = bo;
        cas.danya(danyat);
        escriu(ruta, danyat);
        EXPECT_TRUE(missatgeDe(ruta).contains(QString::fromUtf8(cas.motiu))) << missatgeDe(ruta).toStdString();
    }
}

}  // namespace
