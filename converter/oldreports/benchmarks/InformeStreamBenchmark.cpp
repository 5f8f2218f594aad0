// Reading and writing back an old report of 88 pages and 10,000 labels, beside a bare walk of
// the same bytes: every kind byte, length and string visited, nothing built.

#include "Informe.h"
#include "support/OldStreamWriter.h"

#include "BenchmarkStatistics.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray InformeGran()
{
    OldStreamWriter w;
    w.Objecte("TInforme", "Informe");
    w.Enter("Left", 0).Enter("Top", 0).Enter("Width", 2167).Enter("Height", 1000);
    w.Enter("TWidth", 32505).Enter("THeight", -14173).Ident("OnNext", "Salt");
    w.Font("Font", "Arial", -13).Font("Font2", "Roman 10 cpi", -13);
    w.FiPropietats();
    int item = 0;
    for (int tag = 0; tag < 88; ++tag) {
        w.Objecte("TPlanaDisseny", "P");
        if (tag)
            w.Enter("Tag", tag);
        w.Pixels(0, 0, 11000, -14400).Twips(0, 0, 11000, -14400);
        w.Extended("GCSizeX", 0.5).Extended("GCSizeY", 0.5);
        w.FiPropietats();
        const int n = tag < 56 ? 114 : 113;  // 10,000 in all
        for (int i = 0; i < n; ++i, ++item) {
            const qint32 ttop = -120 * i;
            w.Objecte("TETiqueta", "E");
            w.Enter("Left", 0).Enter("Top", OldStreamWriter::PixelY(ttop)).Enter("Width", 133).Enter("Height", 19);
            w.Ident("Cursor", "crHandPoint").Twips(0, ttop, 2000, -283);
            w.Font("Font2", "Roman 10cpi", -13);
            w.Llista("Cadenes", {QStringLiteral("Texto %1").arg(item), QStringLiteral("Text %1").arg(item)});
            w.Font("Font", "Arial", -12);
            w.FiPropietats().FiFills();
        }
        w.FiFills();
    }
    w.FiFills();
    return w.Bytes();
}

// The bare walk: the stream's grammar with nothing kept.
struct PasNu {
    const QByteArray& d;
    qsizetype p = 4;
    qint64 Objectes = 0;
    quint8 B() { return quint8(d[p++]); }
    void Curta() { p += B() + 0; }
    qint32 I32()
    {
        qint32 v;
        std::memcpy(&v, d.constData() + p, 4);
        p += 4;
        return v;
    }
    void Valor()
    {
        switch (B()) {
        case 1: while (d[p] != 0) Valor(); ++p; break;
        case 2: p += 1; break;
        case 3: p += 2; break;
        case 4: case 15: p += 4; break;
        case 5: p += 10; break;
        case 6: case 7: Curta(); break;
        case 10: case 12: case 20: p += I32(); break;
        case 11: while (d[p] != 0) Curta(); ++p; break;
        case 16: case 17: case 19: case 21: p += 8; break;
        default: break;
        }
    }
    void Objecte()
    {
        ++Objectes;
        Curta();
        Curta();
        while (d[p] != 0) {
            Curta();
            Valor();
        }
        ++p;
        while (d[p] != 0)
            Objecte();
        ++p;
    }
};

void BM_LecturaIEscripturaInforme(benchmark::State& parEstat)
{
    const QByteArray dades = InformeGran();
    for (auto _ : parEstat) {
        TInforme informe;
        informe.LlegeixDeStreamTolerant(dades);
        const QByteArray escrit = informe.GuardaEnStream();
        if (escrit != dades)
            parEstat.SkipWithError("the report did not write back byte for byte");
        benchmark::DoNotOptimize(escrit.size());
    }
    parEstat.SetBytesProcessed(qint64(parEstat.iterations()) * dades.size());
}

void BM_PasNuPelsBytes(benchmark::State& parEstat)
{
    const QByteArray dades = InformeGran();
    for (auto _ : parEstat) {
        PasNu pas{dades};
        pas.Objecte();
        if (pas.Objectes != 1 + 88 + 10000)
            parEstat.SkipWithError("the bare walk lost its way");
        benchmark::DoNotOptimize(pas.p);
    }
    parEstat.SetBytesProcessed(qint64(parEstat.iterations()) * dades.size());
}

}  // namespace

BENCHMARK(BM_LecturaIEscripturaInforme)->Unit(benchmark::kMillisecond)->Repetitions(BenchmarkRounds(5))
    ->ComputeStatistics("min", Minim)->ComputeStatistics("max", Maxim);
BENCHMARK(BM_PasNuPelsBytes)->Unit(benchmark::kMillisecond)->Repetitions(BenchmarkRounds(5))
    ->ComputeStatistics("min", Minim)->ComputeStatistics("max", Maxim);
BENCHMARK_MAIN();
