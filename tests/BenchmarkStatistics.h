#pragma once

// The extra statistics of repeated benchmarks: besides Google Benchmark's mean, median and
// spread, the fastest and the slowest run (->ComputeStatistics("min", Minim) and "max").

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
