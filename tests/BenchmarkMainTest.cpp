// A benchmark binary whose checks fail or skip, run by the test command: a failed check must
// fail the run, a case that cannot run here only skips it. Its sized case registers its full
// size and rounds by hand, and small ones in the test command's brief run.
#include "BenchmarkMain.h"

namespace {

void BM_FailedCheck(benchmark::State& parState)
{
    for (auto _ : parState)
        parState.SkipWithError("the table did not give back every row");
}
BENCHMARK(BM_FailedCheck);

void BM_CannotRunHere(benchmark::State& parState)
{
    parState.SkipWithError((std::string(cBenchmarkSkipped) + "no server named").c_str());
}
BENCHMARK(BM_CannotRunHere);

void BM_Passes(benchmark::State& parState)
{
    for (auto _ : parState)
        benchmark::DoNotOptimize(parState.iterations());
}
BENCHMARK(BM_Passes);

void BM_Sized(benchmark::State& parState)
{
    for (auto _ : parState)
        benchmark::DoNotOptimize(parState.range(0));
}
BENCHMARK(BM_Sized)->Arg(FullOrBrief(100000, 100))->Repetitions(BenchmarkRounds(5));

}  // namespace

int main(int argc, char** argv)
{
    return RunCheckedBenchmarks(argc, argv);
}
