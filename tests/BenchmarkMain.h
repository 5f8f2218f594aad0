#pragma once

// The run of a benchmark binary: like Google Benchmark's own main(), but a benchmark whose
// own check failed (State::SkipWithError) fails the run. A case that cannot run here says
// so with a message starting with cBenchmarkSkipped, which skips it, unless the
// environment says CI, where it fails like the tests do.

#include <benchmark/benchmark.h>

#include <QtGlobal>

#include <string>
#include <vector>

inline constexpr const char* cBenchmarkSkipped = "skipped: ";

// The test command runs every benchmark once, briefly: taxora_add_benchmark's test sets
// TAXORA_BENCHMARK_BRIEF, and each benchmark then takes a small size and one round, which still
// runs its code and its checks; run by hand, it measures its full size in all its rounds. An
// environment variable, not a switch: benchmarks read it when they register, before main().
inline bool BenchmarkBrief()
{
    static const bool brief = qEnvironmentVariableIsSet("TAXORA_BENCHMARK_BRIEF");
    return brief;
}

// parFull run by hand, parBrief in the test command's brief run (a size, a count of turns).
template <typename T>
T FullOrBrief(T parFull, T parBrief)
{
    return BenchmarkBrief() ? parBrief : parFull;
}

// A benchmark's repetitions: parRounds run by hand, one in the brief run.
inline int BenchmarkRounds(int parRounds)
{
    return FullOrBrief(parRounds, 1);
}

class CheckingBenchmarkReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& parRuns) override
    {
        for (const Run& run : parRuns)
            if (run.error_occurred && !IsSkip(run.error_message))
                ++fFailures;
        ConsoleReporter::ReportRuns(parRuns);
    }

    int Failures() const { return fFailures; }

private:
    static bool IsSkip(const std::string& parMessage)
    {
        return parMessage.rfind(cBenchmarkSkipped, 0) == 0 && !qEnvironmentVariableIsSet("CI");
    }

    int fFailures = 0;
};

// Runs the benchmarks the arguments select; 0 when every check held, 1 otherwise.
inline int RunCheckedBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CheckingBenchmarkReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Failures() == 0 ? 0 : 1;
}
