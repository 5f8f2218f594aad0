// Reading 1,000,000 old records and seeking 100,000 keys through the table class, beside a
// bare sequential read of the same file's bytes and a plain binary search over the same keys
// (the limits no reader can pass).

#include "OldDataFixture.h"

#include "M61TAULA.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kRegistres = 1000000;
constexpr int kCerques = 100000;

// A failed check ends the run with an error, so a wrong result never passes as a timing.
void Comprova(bool parCondicio, const char* parQue)
{
    if (!parCondicio) {
        std::fprintf(stderr, "Comprovació fallida: %s\n", parQue);
        std::exit(1);
    }
}

QString CodiDe(int parNumero)
{
    return QStringLiteral("%1").arg(parNumero, 8, 10, QChar('0'));
}

// A dBase III table of CODIGO C(8), NOMBRE C(30), IMPORTE N(12,2), written byte by byte.
void EscriuTaula(const QString& parLocal)
{
    QFile fitxer(parLocal);
    Comprova(fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate), "crear la tabla");
    const int llargadaRegistre = 1 + 8 + 30 + 12;
    const int llargadaCapcalera = 32 + 3 * 32 + 1;
    QByteArray capcalera(32, '\0');
    capcalera[0] = 0x03;
    capcalera[1] = 124;
    capcalera[2] = 1;
    capcalera[3] = 1;
    for (int i = 0; i < 4; ++i)
        capcalera[4 + i] = char((kRegistres >> (8 * i)) & 0xFF);
    capcalera[8] = char(llargadaCapcalera & 0xFF);
    capcalera[9] = char(llargadaCapcalera >> 8);
    capcalera[10] = char(llargadaRegistre);
    capcalera[29] = 0x03;
    const struct {
        const char* nom;
        char tipus;
        int llargada;
        int decimals;
    } camps[] = {{"CODIGO", 'C', 8, 0}, {"NOMBRE", 'C', 30, 0}, {"IMPORTE", 'N', 12, 2}};
    for (const auto& camp : camps) {
        QByteArray descriptor(32, '\0');
        descriptor.replace(0, int(qstrlen(camp.nom)), camp.nom);
        descriptor[11] = camp.tipus;
        descriptor[16] = char(camp.llargada);
        descriptor[17] = char(camp.decimals);
        capcalera += descriptor;
    }
    capcalera += '\x0D';
    fitxer.write(capcalera);
    QByteArray bloc;
    bloc.reserve(llargadaRegistre * 10000);
    // Codes in a scrambled order, so the tag's order is not the file's.
    for (int i = 0; i < kRegistres; ++i) {
        const int numero = int((qint64(i) * 7919) % kRegistres);
        bloc += ' ';
        bloc += CodiDe(numero).toLatin1();
        bloc += QStringLiteral("Nombre %1").arg(numero).leftJustified(30).toLatin1();
        bloc += QStringLiteral("%1.%2").arg(numero % 100000).arg(numero % 100, 2, 10, QChar('0')).rightJustified(12).toLatin1();
        if (bloc.size() >= llargadaRegistre * 10000) {
            fitxer.write(bloc);
            bloc.clear();
        }
    }
    bloc += '\x1A';
    fitxer.write(bloc);
}

struct Entorn {
    OldDataFixture fixture;
    TM61Taula taula;
    Entorn()
    {
        EscriuTaula(fixture.Local(QStringLiteral("BENCH.DBF")));
        taula.SetSubdir(OldDataFixture::Carpeta());
        taula.SetTableName(QStringLiteral("BENCH.DBF"));
        taula.Obre();
    }
};

Entorn& entorn()
{
    static std::unique_ptr<Entorn> instancia = std::make_unique<Entorn>();
    return *instancia;
}

void BM_LecturaSequencialNua(benchmark::State& state)
{
    const QString local = entorn().fixture.Local(QStringLiteral("BENCH.DBF"));
    for (auto _ : state) {
        QFile fitxer(local);
        Comprova(fitxer.open(QIODevice::ReadOnly), "obrir el fitxer");
        qint64 total = 0;
        char bloc[65536];
        for (qint64 n = fitxer.read(bloc, sizeof bloc); n > 0; n = fitxer.read(bloc, sizeof bloc)) {
            total += n;
            benchmark::DoNotOptimize(bloc[0]);
        }
        Comprova(total == fitxer.size(), "llegir tot el fitxer");
    }
    state.SetItemsProcessed(state.iterations() * kRegistres);
}
BENCHMARK(BM_LecturaSequencialNua)->Unit(benchmark::kMillisecond);

void BM_LecturaRegistres(benchmark::State& state)
{
    TM61Taula& taula = entorn().taula;
    taula.SetIndexName(QString());
    for (auto _ : state) {
        int registres = 0;
        for (taula.First(); !taula.Eof(); taula.Next()) {
            benchmark::DoNotOptimize(taula.FieldByName(QStringLiteral("CODIGO")).AsBytes());
            ++registres;
        }
        Comprova(registres == kRegistres, "llegir tots els registres");
    }
    state.SetItemsProcessed(state.iterations() * kRegistres);
}
BENCHMARK(BM_LecturaRegistres)->Unit(benchmark::kMillisecond);

void BM_Cerques(benchmark::State& state)
{
    TM61Taula& taula = entorn().taula;
    if (taula.IndexDefs().isEmpty()) {
        taula.AfegeixTag(QStringLiteral("TAG1"), QStringLiteral("CODIGO"), QString(), false, false);
        taula.CreaIndex(QStringLiteral("BENCH.CDX"));
    }
    taula.SetIndexName(QStringLiteral("TAG1"));
    for (auto _ : state) {
        for (int i = 0; i < kCerques; ++i) {
            const int numero = int((qint64(i) * 104729) % kRegistres);
            const bool trobat = BuscaClau(taula, CodiDe(numero));
            Comprova(trobat, "trobar la clau");
        }
    }
    const bool trobat = BuscaClau(taula, CodiDe(123456));
    Comprova(trobat && taula.FieldByName(QStringLiteral("NOMBRE")).AsString() == QStringLiteral("Nombre 123456"),
             "el registre trobat és el de la clau");
    state.SetItemsProcessed(state.iterations() * kCerques);
}
BENCHMARK(BM_Cerques)->Unit(benchmark::kMillisecond);

// The same 100,000 keys sought by a plain binary search over the sorted codes held in memory:
// what a tag's seek costs beyond finding the key.
void BM_CercaBinariaNua(benchmark::State& state)
{
    std::vector<std::pair<QByteArray, int>> claus;
    claus.reserve(kRegistres);
    for (int i = 0; i < kRegistres; ++i)
        claus.emplace_back(CodiDe(int((qint64(i) * 7919) % kRegistres)).toLatin1(), i + 1);
    std::sort(claus.begin(), claus.end());
    for (auto _ : state) {
        for (int i = 0; i < kCerques; ++i) {
            const QByteArray clau = CodiDe(int((qint64(i) * 104729) % kRegistres)).toLatin1();
            const auto it = std::lower_bound(claus.begin(), claus.end(), clau,
                                             [](const auto& parEntrada, const QByteArray& parClau) { return parEntrada.first < parClau; });
            Comprova(it != claus.end() && it->first == clau, "trobar la clau");
            benchmark::DoNotOptimize(it->second);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCerques);
}
BENCHMARK(BM_CercaBinariaNua)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
