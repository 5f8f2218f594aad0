// The data grid's two long jobs on 100,000 old records, each beside a bare engine loop doing the
// same work in the same iteration:
// - ordering by a column without an index (the grid's temporary index on UPPER(field), then the
//   first page it shows) against reading the field with the engine's own calls and sorting the
//   upper-cased values in memory;
// - a "*ANA" scan of the column through the table class (what the column search reads) against
//   the engine's own record loop handing the same field to CoincideixPatro.

#include "OldDataFixture.h"

#include "M61DBGrid.Regles.h"
#include "M61TAULA.h"
#include "PatternMatch.h"

#include <QElapsedTimer>
#include <QFile>

#include "BenchmarkStatistics.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kRegistresGrid = 100000;
constexpr int kFilesPagina = 20;

void ComprovaGrid(bool parCondicio, const char* parQue)
{
    if (!parCondicio) {
        std::fprintf(stderr, "Check failed: %s\n", parQue);
        std::exit(1);
    }
}

// A dBase III table of C_CODIGO C(6), C_NOMBRE C(30) in a scrambled order of names; every
// seventh name holds "ANA".
void EscriuTaulaGrid(const QString& parLocal)
{
    QFile fitxer(parLocal);
    ComprovaGrid(fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate), "create the table");
    const int llargadaRegistre = 1 + 6 + 30;
    const int llargadaCapcalera = 32 + 2 * 32 + 1;
    QByteArray capcalera(32, '\0');
    capcalera[0] = 0x03;
    capcalera[1] = 124;
    capcalera[2] = 1;
    capcalera[3] = 1;
    for (int i = 0; i < 4; ++i)
        capcalera[4 + i] = char((kRegistresGrid >> (8 * i)) & 0xFF);
    capcalera[8] = char(llargadaCapcalera & 0xFF);
    capcalera[9] = char(llargadaCapcalera >> 8);
    capcalera[10] = char(llargadaRegistre);
    capcalera[29] = 0x03;
    for (const auto& [nom, llargada] : {std::pair{"C_CODIGO", 6}, std::pair{"C_NOMBRE", 30}}) {
        QByteArray descriptor(32, '\0');
        descriptor.replace(0, int(qstrlen(nom)), nom);
        descriptor[11] = 'C';
        descriptor[16] = char(llargada);
        capcalera += descriptor;
    }
    capcalera += '\x0D';
    fitxer.write(capcalera);
    static const char* const noms[] = {"JUAN", "ANA", "PERE", "MARTA", "LUIS", "SARA", "JORDI"};
    static const char* const cognoms[] = {"GARCIA", "PUIG", "SOLER", "VIDAL", "FONT", "ROCA", "SALA", "MOLINA"};
    QByteArray bloc;
    for (int i = 0; i < kRegistresGrid; ++i) {
        const int k = int((qint64(i) * 7919) % kRegistresGrid);
        bloc += ' ';
        bloc += QByteArray::number(i + 1).rightJustified(6, '0');
        bloc += QStringLiteral("%1 %2 %3").arg(QLatin1String(cognoms[k % 8]), QLatin1String(noms[i % 7])).arg(k, 6, 10, QChar('0'))
                    .leftJustified(30)
                    .toLatin1();
    }
    bloc += '\x1A';
    fitxer.write(bloc);
}

struct EntornGrid {
    OldDataFixture fixture;
    TM61Taula taula;
    EntornGrid()
    {
        EscriuTaulaGrid(fixture.Local(QStringLiteral("TXCLI01.DBF")));
        taula.SetSubdir(OldDataFixture::Carpeta());
        taula.SetTableName(QStringLiteral("TXCLI01.DBF"));
        taula.Obre();
    }
};

EntornGrid& entornGrid()
{
    static std::unique_ptr<EntornGrid> instancia = std::make_unique<EntornGrid>();
    return *instancia;
}

double SegonsGrid(const std::function<void()>& parFeina)
{
    QElapsedTimer rellotge;
    rellotge.start();
    parFeina();
    return double(rellotge.nsecsElapsed()) / 1e9;
}

// The engine's own loop over every record, handing each the field's bytes decoded.
template <typename F>
void RecorreCampNu(TM61Taula& parTaula, const char* parCamp, F&& parFeina)
{
    TW14PtrCBDLL& motor = parTaula.Binding();
    DATA4* dades = parTaula.DadesMotor();
    FIELD4* camp = motor.d4fieldJ(dades, short(motor.d4fieldNumber(dades, parCamp)));
    const int llargada = int(motor.f4len(camp));
    motor.d4tagSelectP(dades, nullptr);
    for (int r = motor.d4top(dades); r == 0 && !motor.d4eof(dades); r = motor.d4skip(dades, 1))
        parFeina(QString::fromLatin1(motor.f4ptr(camp), llargada).trimmed());
}

void BM_OrdreColumnaContraOrdenacioNua(benchmark::State& state)
{
    TM61Taula& taula = entornGrid().taula;
    double nu = 0, grid = 0;
    for (auto _ : state) {
        QStringList primersGrid, primersNus;
        const double araGrid = SegonsGrid([&] {
            OrdenaTaulaPerCamp(taula, QStringLiteral("C_NOMBRE"));
            taula.First();
            for (int i = 0; i < kFilesPagina && !taula.Eof(); ++i, taula.Next())
                primersGrid << taula.FieldByName(QStringLiteral("C_NOMBRE")).AsString();
        });
        EsborraIndexTemporal(taula);
        const double araNu = SegonsGrid([&] {
            std::vector<QString> valors;
            valors.reserve(kRegistresGrid);
            RecorreCampNu(taula, "C_NOMBRE", [&](const QString& parValor) { valors.push_back(parValor.toUpper()); });
            std::sort(valors.begin(), valors.end());
            for (int i = 0; i < kFilesPagina; ++i)
                primersNus << valors[size_t(i)];
        });
        ComprovaGrid(primersGrid.size() == kFilesPagina && primersGrid == primersNus, "the same first page");
        grid += araGrid;
        nu += araNu;
        state.SetIterationTime(araGrid);
    }
    state.counters["ordre_grid/nu"] = grid / nu;
    state.counters["nu_ms"] = 1000 * nu / double(state.iterations());
}

void BM_CercaAnaContraBucleNu(benchmark::State& state)
{
    TM61Taula& taula = entornGrid().taula;
    taula.SetIndexName(QString());
    const QString patro = QStringLiteral("*ANA");
    double nu = 0, grid = 0;
    for (auto _ : state) {
        int trobatsGrid = 0, trobatsNus = 0;
        const double araGrid = SegonsGrid([&] {
            for (taula.First(); !taula.Eof(); taula.Next())
                trobatsGrid += CoincideixPatro(patro, taula.FieldByName(QStringLiteral("C_NOMBRE")).AsString()) ? 1 : 0;
        });
        const double araNu = SegonsGrid([&] {
            RecorreCampNu(taula, "C_NOMBRE", [&](const QString& parValor) { trobatsNus += CoincideixPatro(patro, parValor) ? 1 : 0; });
        });
        ComprovaGrid(trobatsGrid == trobatsNus && trobatsGrid >= kRegistresGrid / 7, "the same matches");
        grid += araGrid;
        nu += araNu;
        state.SetIterationTime(araGrid);
    }
    state.counters["cerca_grid/nu"] = grid / nu;
    state.counters["nu_ms"] = 1000 * nu / double(state.iterations());
}

BENCHMARK(BM_OrdreColumnaContraOrdenacioNua)->Apply(RepeticionsTempsManual);
BENCHMARK(BM_CercaAnaContraBucleNu)->Apply(RepeticionsTempsManual);

}  // namespace

BENCHMARK_MAIN();
