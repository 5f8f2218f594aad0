// A company of 50 MB backed up into an old archive (its files found, the description written,
// the data compressed at the default level through the archive's work file into its volume and
// end marker on a folder) and read back (the volume joined into a work file, inflated and cut
// into its files by the description's sizes), each beside bare zlib deflating the same files
// concatenated into one file and inflating it back into the same files, each pair measured in the
// same iteration.

#include "OldDataFixture.h"

#include "BackupArchive.h"
#include "BackupArchiveReader.h"
#include "BackupState.h"
#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"

#include "BenchmarkMain.h"
#include "BenchmarkStatistics.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// Generates one company on disk and times two pairs of work on it: deflating it bare and through
// the archive code, then inflating both results back. A shared environment, built on first use,
// holds the source files and a work folder, and its file list fixes the order in which the bare
// stream is written and later cut. The archive side runs on a state object that the benchmark owns
// and the global DUPDades points to; copiaArxiuBench must fill it before recuperaArxiuBench can
// read the archive back. A failed check ends the process instead of reporting a time for wrong
// work.
const qint64 kMidaEmpresaBench = FullOrBrief(50LL * 1024 * 1024, 2LL * 1024 * 1024);
constexpr qint64 kBlocBench = 61440;

// Table-like content: records of text and figures that compress as company data do.
QByteArray dadesTaulaBench(qint64 parMida, quint32 parLlavor)
{
    // A fixed seed gives the same bytes on each run, so the compressed sizes and times of
    // different runs stay comparable.
    QRandomGenerator generador(parLlavor);
    QByteArray dades;
    dades.reserve(parMida);
    while (dades.size() < parMida) {
        dades += QStringLiteral(" %1CLIENTE %2 S.L.           CALLE MAYOR %3      %4%5")
                     .arg(generador.bounded(100000), 6, 10, QChar('0'))
                     .arg(generador.bounded(1000))
                     .arg(generador.bounded(200), 3)
                     .arg(generador.bounded(100000000), 12)
                     .arg(generador.bounded(2) ? QStringLiteral("S") : QStringLiteral("N"))
                     .toLatin1();
    }
    // Records are appended whole, so the last one can run past parMida; the cut leaves exactly the
    // size asked for, on which the later check against kMidaEmpresaBench relies.
    dades.truncate(parMida);
    return dades;
}

// Source data and work folder shared by both benchmarks. After the constructor the source files
// are only read here, while the files in treball are overwritten by each pass.
struct EntornCopiaBench {
    OldDataFixture fixture;
    QTemporaryDir treball;
    QStringList fitxers;
    EntornCopiaBench()
    {
        // The settings table is the one file made through the table engine; the others are filler
        // bytes with no table structure, which is enough because they are only compressed and
        // restored.
        TM61Taula ini;
        ini.SetSubdir(OldDataFixture::Carpeta());
        ini.SetTableName(QStringLiteral("TXINI01.DBF"));
        ini.CreaTaula({{QStringLiteral("I_EMPRESA"), 1, 40, 0}, {QStringLiteral("I_EJERCIC"), 1, 4, 0}});
        ini.Append();
        ini.FieldByName(QStringLiteral("I_EMPRESA")).SetAsString(QStringLiteral("ASESORES VELTRONA, S.L."));
        ini.Post();
        ini.Close();
        const QStringList taules {QStringLiteral("TXEMP01"), QStringLiteral("TXFAC01"), QStringLiteral("TXAPU01"), QStringLiteral("TXPER01")};
        for (int i = 0; i < taules.size(); ++i) {
            for (const QString& extensio : {QStringLiteral(".DBF"), QStringLiteral(".FPT")}) {
                QFile fitxer(fixture.Local(taules.at(i) + extensio));
                fitxer.open(QIODevice::WriteOnly);
                // Eight files of an eighth each: 6,553,600 bytes apiece in the full run, 262,144
                // in the brief one. The settings table comes on top, so the whole always exceeds
                // kMidaEmpresaBench. The seeds run from 0 to 7, one per file, so that no file
                // repeats another.
                fitxer.write(dadesTaulaBench(kMidaEmpresaBench / 8, quint32(i * 2 + (extensio == QLatin1String(".FPT")))));
            }
        }
        // In the archive's order: the settings table, then the others by name.
        fitxers = QDir(fixture.Local(QString())).entryList({QStringLiteral("TX*01.*")}, QDir::Files, QDir::Name);
        // Sorting by name puts TXINI01.DBF after the TXAPU, TXEMP and TXFAC files, so it is taken
        // out and put back in front. With the same bytes in the same order on both sides, the two
        // compressed sizes can be held to a narrow tolerance.
        fitxers.removeAll(QStringLiteral("TXINI01.DBF"));
        fitxers.prepend(QStringLiteral("TXINI01.DBF"));
        QDir().mkpath(fixture.Local(QStringLiteral("COPIAS")));
    }
};

// Each benchmark calls this before its loop, so the generation of the files stays out of the
// measured time.
EntornCopiaBench& entornCopiaBench()
{
    static std::unique_ptr<EntornCopiaBench> instancia = std::make_unique<EntornCopiaBench>();
    return *instancia;
}

// Wall-clock seconds of one call. Files that are local to the work are closed before it returns,
// so their last writes to the system count as well.
double segonsCopiaBench(const std::function<void()>& parFeina)
{
    QElapsedTimer rellotge;
    rellotge.start();
    parFeina();
    return rellotge.nsecsElapsed() / 1e9;
}

// Does not return, and callers rely on that to go on without a check of their own. std::exit still
// destroys the static environment, which removes its temporary work folder.
void aturaCopiaBench(const char* parMotiu)
{
    std::fprintf(stderr, "Comprovació fallida: %s\n", parMotiu);
    std::exit(1);
}

// Bare zlib: every file deflated one after the other into one stream in one file.
qint64 deflateNuBench(const QStringList& parFitxers, const QString& parSortida)
{
    EntornCopiaBench& entorn = entornCopiaBench();
    z_stream zlib {};
    deflateInit(&zlib, Z_DEFAULT_COMPRESSION);
    QFile sortida(parSortida);
    sortida.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray entrada(kBlocBench, '\0'), bloc(kBlocBench, '\0');
    // Drains zlib after each input block. A full output buffer (avail_out at 0) may mean more is
    // pending, so deflate is called again; with Z_FINISH the loop also goes on until Z_STREAM_END.
    // If 61,000 of the 61,440 bytes are left free, 440 are written.
    auto buida = [&](int parFlush) {
        int resultat = Z_OK;
        do {
            zlib.next_out = reinterpret_cast<Bytef*>(bloc.data());
            zlib.avail_out = uInt(bloc.size());
            resultat = deflate(&zlib, parFlush);
            sortida.write(bloc.constData(), bloc.size() - zlib.avail_out);
        } while (zlib.avail_out == 0 || (parFlush == Z_FINISH && resultat != Z_STREAM_END));
    };
    for (const QString& nom : parFitxers) {
        QFile fitxer(entorn.fixture.Local(nom));
        fitxer.open(QIODevice::ReadOnly);
        for (qint64 llegits; (llegits = fitxer.read(entrada.data(), kBlocBench)) > 0;) {
            zlib.next_in = reinterpret_cast<Bytef*>(entrada.data());
            zlib.avail_in = uInt(llegits);
            buida(Z_NO_FLUSH);
        }
    }
    zlib.avail_in = 0;
    // Only this call writes out what zlib still holds and the end of the stream; it comes once,
    // after the last file, because the files share one stream.
    buida(Z_FINISH);
    deflateEnd(&zlib);
    return sortida.size();
}

// Bare zlib back: the stream inflated and cut into the files by their sizes.
qint64 inflateNuBench(const QString& parEntrada, const QList<qint64>& parMides, const QString& parCarpeta)
{
    z_stream zlib {};
    inflateInit(&zlib);
    QFile entrada(parEntrada);
    entrada.open(QIODevice::ReadOnly);
    QByteArray comprimit(kBlocBench, '\0'), bloc(kBlocBench, '\0');
    qint64 total = 0;
    for (int i = 0; i < parMides.size(); ++i) {
        QFile sortida(parCarpeta + QStringLiteral("/F%1").arg(i));
        sortida.open(QIODevice::WriteOnly | QIODevice::Truncate);
        qint64 falta = parMides.at(i);
        while (falta > 0) {
            // Input left over from the previous file is used up before more is read, since one
            // compressed block can hold the end of one file and the start of the next.
            if (zlib.avail_in == 0) {
                const qint64 llegits = entrada.read(comprimit.data(), kBlocBench);
                if (llegits <= 0)
                    aturaCopiaBench("inflate nu sense dades");
                zlib.next_in = reinterpret_cast<Bytef*>(comprimit.data());
                zlib.avail_in = uInt(llegits);
            }
            zlib.next_out = reinterpret_cast<Bytef*>(bloc.data());
            // The output is capped at what the current file still lacks, so no byte of the next
            // file lands in it. A file of 262,144 bytes takes at least five rounds: four of 61,440
            // and one of 16,384.
            zlib.avail_out = uInt(std::min(falta, kBlocBench));
            const uInt demanats = zlib.avail_out;
            if (inflate(&zlib, Z_NO_FLUSH) < 0)
                aturaCopiaBench("inflate nu");
            sortida.write(bloc.constData(), demanats - zlib.avail_out);
            falta -= demanats - zlib.avail_out;
            total += demanats - zlib.avail_out;
        }
    }
    inflateEnd(&zlib);
    return total;
}

// The archive writer: what the copy window does for one data entry to a folder.
qint64 copiaArxiuBench(std::unique_ptr<TM61DUPDades>& parNou)
{
    EntornCopiaBench& entorn = entornCopiaBench();
    parNou = std::make_unique<TM61DUPDades>();
    TM61DUPDades& parEstat = *parNou;
    // PreparaFitxersEntrada and the other helpers called without a state argument work on this
    // global, so it has to point to the new state before the first of them runs. The caller keeps
    // ownership and clears the pointer when it has finished.
    DUPDades = &parEstat;
    parEstat.Mode = kModeCopia;
    parEstat.CarpetaDesti = OldDataFixture::Carpeta() + QStringLiteral("COPIAS\\");
    parEstat.NomArxiu = QStringLiteral("TX4F1");
    parEstat.Entrades = {QStringLiteral("TXINI01")};
    parEstat.NomArxiu = DonaNomArxiu(parEstat.Entrades.first());
    parEstat.NumeroDisc = 1;
    parEstat.NumeroVolum = 1;
    PreparaFitxersEntrada(0);
    bool creat = false;
    if (!GravaDescripcio(parEstat.CarpetaDesti + parEstat.NomArxiu + QStringLiteral(".DIR"),
                         ConstrueixDescripcio(QDateTime::currentDateTime()), creat))
        aturaCopiaBench("descripció");
    TM61Stream stream(entorn.treball.filePath(QStringLiteral("copia.tmp")), QIODevice::ReadWrite | QIODevice::Truncate);
    // Goes into the stream before the compressor exists, so it stands ahead of the compressed
    // data.
    GravaCapcaleraClau(stream);
    {
        tM61CompressorArxiu compressor(stream, parEstat.NivellCompressio);
        for (const QString& nom : parEstat.Fitxers) {
            QFile fitxer(CamiLocalExistent(parEstat.CarpetaOrigen + nom));
            fitxer.open(QIODevice::ReadOnly);
            for (qint64 llegits; (llegits = fitxer.read(parEstat.Memoria.data(), kMidaBlocCopia)) > 0;)
                compressor.Write(parEstat.Memoria.constData(), llegits);
        }
        // The compressor must be finished before the work file is passed on to the volumes, or the
        // end of the compressed stream would be lacking there.
        compressor.Tanca();
    }
    if (!stream.BolcaAVolums(true))
        aturaCopiaBench("volums");
    stream.Tanca();
    QFile::remove(entorn.treball.filePath(QStringLiteral("copia.tmp")));
    return QFileInfo(CamiLocal(parEstat.CarpetaDesti + parEstat.NomArxiu + QStringLiteral(".001"))).size();
}

// The archive reader: the volume joined, inflated and cut into the described files.
qint64 recuperaArxiuBench(TM61DUPDades& parEstat, const QString& parCarpeta)
{
    // Takes the state left by copiaArxiuBench and turns it round: the folder the archive was
    // written to becomes the source. Repeated calls set the same values, so one archive serves all
    // the iterations.
    parEstat.Mode = kModeRecuperaCopia;
    parEstat.CarpetaOrigen = parEstat.CarpetaDesti;
    QString joined;
    if (!UneixVolums(joined))
        aturaCopiaBench("unió de volums");
    QFile descripcio(CamiLocal(parEstat.CarpetaOrigen + parEstat.NomArxiu + QStringLiteral(".DIR")));
    descripcio.open(QIODevice::ReadOnly);
    QList<tM61FitxerArxiu> fitxers;
    int error = 0;
    if (!LlegeixFitxersDescripcio(descripcio.readAll(), fitxers, error))
        aturaCopiaBench("llista de fitxers");
    QFile dades(joined);
    dades.open(QIODevice::ReadOnly);
    tM61DescompressorArxiu descompressor(dades);
    qint64 total = 0;
    for (const tM61FitxerArxiu& fitxer : fitxers) {
        QFile sortida(parCarpeta + QLatin1Char('/') + fitxer.Nom);
        sortida.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (qint64 falta = fitxer.Mida; falta > 0;) {
            // A read may give less than asked, so the loop counts what arrived. The request never
            // exceeds what the file lacks, which leaves the decompressor at the first byte of the
            // next file.
            const qint64 llegits = descompressor.Read(parEstat.Memoria.data(), std::min<qint64>(falta, kMidaBlocCopia));
            if (llegits <= 0)
                aturaCopiaBench("dades curtes");
            sortida.write(parEstat.Memoria.constData(), llegits);
            falta -= llegits;
            total += llegits;
        }
    }
    // Closed before the removal, because Windows does not delete a file that is still held open
    // this way.
    dades.close();
    QFile::remove(joined);
    return total;
}

void BM_CopiaArxiuContraDeflateNu(benchmark::State& state)
{
    EntornCopiaBench& entorn = entornCopiaBench();
    std::unique_ptr<TM61DUPDades> estat;
    double nu = 0, arxiu = 0;
    qint64 midaNua = 0, midaArxiu = 0;
    for (auto _ : state) {
        nu += segonsCopiaBench([&] { midaNua = deflateNuBench(entorn.fitxers, entorn.treball.filePath(QStringLiteral("nu.z"))); });
        const double ara = segonsCopiaBench([&] { midaArxiu = copiaArxiuBench(estat); });
        // The archive may differ from the bare stream by 64 bytes at most, room for what it adds
        // around the data: against 10,000,000 bare bytes, 10,000,064 passes and 10,000,065 stops
        // the run. Only volume .001 is measured, so data spilling into a second volume would fail
        // here too.
        if (midaNua <= 0 || qAbs(midaArxiu - midaNua) > 64 || estat->TotalBytes < kMidaEmpresaBench)
        {
            std::fprintf(stderr, "arxiu %lld, nu %lld, total %lld\n", qlonglong(midaArxiu), qlonglong(midaNua), qlonglong(estat->TotalBytes));
            aturaCopiaBench("mides");
        }
        arxiu += ara;
        // Only the archive's time is reported as the iteration time; the bare time appears through
        // the counters.
        state.SetIterationTime(ara);
    }
    // estat is destroyed on return, so the global must not keep pointing to it.
    DUPDades = nullptr;
    // A ratio of summed times: 6.6 s for the archive against 6 s bare gives 1.1, and over 3
    // iterations the bare mean is 2000 ms.
    state.counters["arxiu/deflate_nu"] = arxiu / nu;
    state.counters["deflate_nu_ms"] = 1000 * nu / double(state.iterations());
    state.counters["MB_comprimits"] = double(midaArxiu) / 1048576;
}

void BM_RecuperacioArxiuContraInflateNu(benchmark::State& state)
{
    EntornCopiaBench& entorn = entornCopiaBench();
    std::unique_ptr<TM61DUPDades> estat;
    // The archive and the bare stream are made once, outside the timing. This call also leaves
    // DUPDades pointing to estat, as the recovery needs throughout the loop.
    copiaArxiuBench(estat);
    const qint64 midaNua = deflateNuBench(entorn.fitxers, entorn.treball.filePath(QStringLiteral("nu.z")));
    QList<qint64> mides;
    // Sizes follow the order in which deflateNuBench joined the files; any other order would cut
    // the stream in the wrong places.
    for (const QString& nom : entorn.fitxers)
        mides << QFileInfo(entorn.fixture.Local(nom)).size();
    const QString sortidaNua = entorn.treball.filePath(QStringLiteral("nu"));
    const QString sortidaArxiu = entorn.treball.filePath(QStringLiteral("arxiu"));
    QDir().mkpath(sortidaNua);
    QDir().mkpath(sortidaArxiu);
    double nu = 0, arxiu = 0;
    for (auto _ : state) {
        qint64 llegitsNus = 0, llegits = 0;
        nu += segonsCopiaBench([&] { llegitsNus = inflateNuBench(entorn.treball.filePath(QStringLiteral("nu.z")), mides, sortidaNua); });
        const double ara = segonsCopiaBench([&] { llegits = recuperaArxiuBench(*estat, sortidaArxiu); });
        // Both sides must give back the same number of bytes, so a file missing from the archive's
        // description is caught here.
        if (midaNua <= 0 || llegitsNus != llegits || llegits < kMidaEmpresaBench)
            aturaCopiaBench("mides recuperades");
        arxiu += ara;
        state.SetIterationTime(ara);
    }
    DUPDades = nullptr;
    state.counters["arxiu/inflate_nu"] = arxiu / nu;
    state.counters["inflate_nu_ms"] = 1000 * nu / double(state.iterations());
}

BENCHMARK(BM_CopiaArxiuContraDeflateNu)->Apply(RepeticionsTempsManual);
BENCHMARK(BM_RecuperacioArxiuContraInflateNu)->Apply(RepeticionsTempsManual);

}  // namespace

BENCHMARK_MAIN();
