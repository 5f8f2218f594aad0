// TractaIRPF over worker rows held in memory, against only reading the same fields into money.

#include "BenchmarkMain.h"
#include "PY.CalculIRPF.h"

#include <QCoreApplication>
#include <QDate>

#include <vector>

namespace {

// Treballadors fills three of these nine fields: T_REF_DEVN, T_REF_PREV and T_RSS_DEVN. The other
// six time the lookup of a name the row does not hold.
const char* const cCampsTreballador[] = {"T_REF_DEVN", "T_REF_PREV", "T_REV_PREV", "T_RET_IRPF", "T_RSS_DEVN",
                                         "T_RSS_PREV", "T_RED_RIRR", "T_PEN_COMP", "T_ANU_HIJO"};

tFilaPYMemoria Parametres()
{
    tFilaPYMemoria r;
    const std::pair<const char*, int> valors[] = {
        {"R_RT_RH1", 11250}, {"R_RT_R1", 3700},   {"R_RT_RH2", 13115}, {"R_RT_RH3", 14450}, {"R_RT_RH4", 16825},
        {"R_RT_R5", 2000},   {"R_RMP_R1", 5550},  {"R_RMP_R2", 1150},  {"R_RMP_R3", 1400},  {"R_RMP_R4", 3500},
        {"R_RMP_R6", 7750},  {"R_RMF_R1", 1150},  {"R_RMF_R2", 1400},  {"R_RMF_R3", 2400},  {"R_RMF_R4", 2700},
        {"R_RMF_R5", 4000},  {"R_RMF_R6", 4500},  {"R_RMF_R7", 2800},  {"R_RMF_R8", 600},   {"R_RMF_R9", 3000},
        {"R_RMF_R10", 6000}, {"R_RMF_R11", 9000}, {"R_ER_SH3", 12000}, {"R_ER_1H3", 12607}, {"R_ER_2H3", 13275},
        {"R_ER_SH2", 13335}, {"R_ER_1H2", 14050}, {"R_ER_2H2", 14805}, {"R_ER_1H1", 14266}, {"R_ER_2H1", 15803},
        {"R_CR_TPC1", 19},   {"R_CR_BH2", 12450}, {"R_CR_TPC2", 24},   {"R_CR_BH3", 20200}, {"R_CR_TPC3", 30},
        {"R_CR_BH4", 35200}, {"R_CR_TPC4", 37},   {"R_CR_BH5", 60000}, {"R_CR_TPC5", 45}};
    for (const auto& [camp, valor] : valors)
        r.Valors.insert(QString::fromLatin1(camp), Money(valor).toVariant());
    // Set apart from the table above because its int values would lose the cents. They must agree
    // with the scale there: 12450 at 19 % is 2365.50, and adding 24 % of the 7750 up to 20200
    // gives 4225.50.
    r.Valors.insert(QStringLiteral("R_CR_C2"), Money::fromString(u"2365.50").toVariant());
    r.Valors.insert(QStringLiteral("R_CR_C3"), Money::fromString(u"4225.50").toVariant());
    r.Valors.insert(QStringLiteral("R_CR_C4"), Money::fromString(u"8725.50").toVariant());
    r.Valors.insert(QStringLiteral("R_CR_C5"), Money::fromString(u"17901.50").toVariant());
    return r;
}

const std::vector<tFilaPYMemoria>& Treballadors()
{
    // Built once, on the first call, and shared by both benchmarks through a const reference, so
    // they measure the same rows.
    static const std::vector<tFilaPYMemoria> treballadors = [] {
        std::vector<tFilaPYMemoria> files(10000);
        for (int i = 0; i < int(files.size()); ++i) {
            auto& v = files[std::size_t(i)].Valors;
            // The fields cycle with different periods, so the workers mix many cases: this amount
            // runs from 9000 to 48900 and starts again at row 400, birth years run from 1950 to
            // 1999. The whole combination repeats after 3600 rows.
            v.insert(QStringLiteral("T_REF_DEVN"), Money(9000 + (i % 400) * 100).toVariant());
            v.insert(QStringLiteral("T_REF_PREV"), Money(6000).toVariant());
            v.insert(QStringLiteral("T_RSS_DEVN"), Money(900).toVariant());
            v.insert(QStringLiteral("T_F_NACI"), QDate(1950 + i % 50, 3, 1));
            v.insert(QStringLiteral("T_SITU_PER"), 1 + i % 3);
            v.insert(QStringLiteral("T_ANYHIJ01"), QString::number(2000 + i % 18));
            v.insert(QStringLiteral("T_DIVHIJ01"), 1 + i % 2);
            v.insert(QStringLiteral("T_ANYHIJ02"), QString::number(1935 + i % 10));
            v.insert(QStringLiteral("T_DIVHIJ02"), 2);
        }
        return files;
    }();
    return treballadors;
}

void BM_TractaIRPF(benchmark::State& parState)
{
    const tFilaPYMemoria irp = Parametres();
    Money suma;
    for (auto _ : parState) {
        for (const tFilaPYMemoria& t : Treballadors()) {
            // Declared inside the loop so that no worker starts with the results of the one
            // before.
            Money ra18, minFam, minPer, rpdfn, quota, base;
            suma += tPYCalculIRPF::TractaIRPF(2018, t, ra18, minFam, minPer, rpdfn, quota, false, base, irp);
        }
    }
    // A zero sum means the rows led to no percentage at all, so the run is reported as an error
    // instead of a time.
    if (suma.isZero())
        parState.SkipWithError("no worker got a percentage");
    parState.SetItemsProcessed(parState.iterations() * qint64(Treballadors().size()));
}

// The floor: the worker's fields read into money, nothing computed.
void BM_NomesLecturaCamps(benchmark::State& parState)
{
    Money suma;
    for (auto _ : parState) {
        for (const tFilaPYMemoria& t : Treballadors())
            for (const char* camp : cCampsTreballador)
                suma += Money::fromVariant(t.Valor(QLatin1String(camp)));
    }
    // Nothing else uses the sum; without this the compiler could drop the reads being timed.
    benchmark::DoNotOptimize(suma);
    parState.SetItemsProcessed(parState.iterations() * qint64(Treballadors().size()));
}

BENCHMARK(BM_TractaIRPF)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NomesLecturaCamps)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Created before the arguments are handed on, since Qt may remove the options it recognises
    // from argc and argv.
    QCoreApplication app(argc, argv);
    return RunCheckedBenchmarks(argc, argv);
}
