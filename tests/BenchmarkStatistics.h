#pragma once

// The extra statistics of repeated benchmarks: besides Google Benchmark's mean, median and
// spread, the fastest and the slowest run (->ComputeStatistics("min", Minim) and "max").

#include "BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

inline double Minim(const std::vector<double>& parValors)
{
    return *std::min_element(parValors.begin(), parValors.end());
}

inline double Maxim(const std::vector<double>& parValors)
{
    return *std::max_element(parValors.begin(), parValors.end());
}

// Five runs timed by the benchmark itself (SetIterationTime), in milliseconds, of which only the
// median, spread, fastest and slowest are printed; one in the test command's brief run.
inline void RepeticionsTempsManual(benchmark::internal::Benchmark* parBenchmark)
{
    parBenchmark->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(BenchmarkRounds(5))
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", Minim)
        ->ComputeStatistics("max", Maxim);
}
