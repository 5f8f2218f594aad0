// Reading a field of 1,000,000 old records and seeking 100,000 keys through the table class,
// beside a bare reader of the same field from the file's bytes and a plain binary search over
// the same keys (the limits no reader can pass), each pair measured in the same iteration.

#include "OldDataFixture.h"

#include "M61TAULA.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include "BenchmarkStatistics.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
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

// The CODIGO field of every record read straight from the file's bytes, kept as the table
// class gives it (a byte array per record): the least any reader of that field can do.
qint64 LlegeixCampsNus(const QString& parLocal)
{
    QFile fitxer(parLocal);
    Comprova(fitxer.open(QIODevice::ReadOnly), "obrir el fitxer");
    const QByteArray capcalera = fitxer.read(32);
    const int llargadaCapcalera = quint8(capcalera[8]) | (quint8(capcalera[9]) << 8);
    const int llargadaRegistre = quint8(capcalera[10]) | (quint8(capcalera[11]) << 8);
    Comprova(fitxer.seek(llargadaCapcalera), "saltar la capçalera");
    const int registresPerBloc = 65536 / llargadaRegistre;
    qint64 registres = 0;
    for (QByteArray bloc = fitxer.read(qint64(registresPerBloc) * llargadaRegistre); bloc.size() >= llargadaRegistre;
         bloc = fitxer.read(qint64(registresPerBloc) * llargadaRegistre)) {
        for (qsizetype posicio = 0; posicio + llargadaRegistre <= bloc.size(); posicio += llargadaRegistre) {
            if (bloc.at(posicio) == '*')
                continue;
            const QByteArray codi = bloc.mid(posicio + 1, 8);
            benchmark::DoNotOptimize(codi.constData());
            ++registres;
        }
    }
    return registres;
}

qint64 LlegeixCampsPerTaula(TM61Taula& parTaula)
{
    qint64 registres = 0;
    for (parTaula.First(); !parTaula.Eof(); parTaula.Next()) {
        benchmark::DoNotOptimize(parTaula.FieldByName(QStringLiteral("CODIGO")).AsBytes());
        ++registres;
    }
    return registres;
}

double Segons(const std::function<void()>& parFeina)
{
    QElapsedTimer rellotge;
    rellotge.start();
    parFeina();
    return rellotge.nsecsElapsed() / 1e9;
}

// Each iteration measures both sides one after the other; the ratio is the table's time over
// the bare reader's.
void BM_LecturaContraLectorNu(benchmark::State& state)
{
    TM61Taula& taula = entorn().taula;
    taula.SetIndexName(QString());
    const QString local = entorn().fixture.Local(QStringLiteral("BENCH.DBF"));
    double nu = 0;
    double perTaula = 0;
    for (auto _ : state) {
        qint64 registresNus = 0;
        qint64 registresTaula = 0;
        const double araNu = Segons([&] { registresNus = LlegeixCampsNus(local); });
        const double araTaula = Segons([&] { registresTaula = LlegeixCampsPerTaula(taula); });
        Comprova(registresNus == kRegistres && registresTaula == kRegistres, "llegir tots els registres");
        nu += araNu;
        perTaula += araTaula;
        state.SetIterationTime(araTaula);
    }
    state.counters["lectura_taula/nua"] = perTaula / nu;
    state.counters["nua_ms"] = 1000 * nu / double(state.iterations());
}

void AsseguraTag(TM61Taula& parTaula)
{
    if (parTaula.IndexDefs().isEmpty()) {
        parTaula.AfegeixTag(QStringLiteral("TAG1"), QStringLiteral("CODIGO"), QString(), false, false);
        parTaula.CreaIndex(QStringLiteral("BENCH.CDX"));
    }
    parTaula.SetIndexName(QStringLiteral("TAG1"));
}

// The 100,000 keys the seeks ask for, as the caller has them.
QStringList ClausCercades()
{
    QStringList claus;
    claus.reserve(kCerques);
    for (int i = 0; i < kCerques; ++i)
        claus.append(CodiDe(int((qint64(i) * 104729) % kRegistres)));
    return claus;
}

// A key of the tag as the bare search holds it: the code's eight bytes in place, beside its
// record number, in one flat sorted array.
constexpr int kAmpladaClau = 8;
struct EntradaPlana {
    std::array<char, kAmpladaClau> Clau;
    int Registre;
};

// Seeks on the tag against a plain binary search for the same keys over the sorted codes held
// in memory as one flat array of fixed-width keys (what a seek costs beyond finding the key).
// Both sides are given the keys as the caller has them (text).
void BM_CerquesContraCercaBinaria(benchmark::State& state)
{
    TM61Taula& taula = entorn().taula;
    AsseguraTag(taula);
    std::vector<EntradaPlana> ordenades(kRegistres);
    for (int i = 0; i < kRegistres; ++i) {
        const QByteArray codi = CodiDe(int((qint64(i) * 7919) % kRegistres)).toLatin1();
        std::copy_n(codi.constData(), kAmpladaClau, ordenades[size_t(i)].Clau.begin());
        ordenades[size_t(i)].Registre = i + 1;
    }
    std::sort(ordenades.begin(), ordenades.end(),
              [](const EntradaPlana& parA, const EntradaPlana& parB) { return parA.Clau < parB.Clau; });
    const QStringList claus = ClausCercades();
    double binaria = 0;
    double perTaula = 0;
    for (auto _ : state) {
        const double araBinaria = Segons([&] {
            for (const QString& clau : claus) {
                std::array<char, kAmpladaClau> bytes{};
                for (int i = 0; i < kAmpladaClau && i < clau.size(); ++i)
                    bytes[size_t(i)] = char(clau[i].unicode());
                const auto it = std::lower_bound(ordenades.begin(), ordenades.end(), bytes,
                                                 [](const EntradaPlana& parEntrada, const std::array<char, kAmpladaClau>& parClau) {
                                                     return parEntrada.Clau < parClau;
                                                 });
                Comprova(it != ordenades.end() && it->Clau == bytes, "trobar la clau");
                benchmark::DoNotOptimize(it->Registre);
            }
        });
        const double araTaula = Segons([&] {
            for (const QString& clau : claus)
                Comprova(BuscaClau(taula, clau), "trobar la clau");
        });
        binaria += araBinaria;
        perTaula += araTaula;
        state.SetIterationTime(araTaula);
    }
    const bool trobat = BuscaClau(taula, CodiDe(123456));
    Comprova(trobat && taula.FieldByName(QStringLiteral("NOMBRE")).AsString() == QStringLiteral("Nombre 123456"),
             "el registre trobat és el de la clau");
    state.counters["cerca_taula/binaria"] = perTaula / binaria;
    state.counters["binaria_ms"] = 1000 * binaria / double(state.iterations());
}

// The median ratio is the one to judge by (the goals: 2 for the read, 3 for the seeks).
BENCHMARK(BM_LecturaContraLectorNu)->Apply(RepeticionsTempsManual);
BENCHMARK(BM_CerquesContraCercaBinaria)->Apply(RepeticionsTempsManual);

}  // namespace

BENCHMARK_MAIN();
