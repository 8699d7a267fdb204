#pragma once
// Timing of the clicks of the playback benchmarks: a click's time in milliseconds, and the median,
// 95th percentile and slowest of a series.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace lumoro::bench {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Summary
{
    double median = 0;
    double p95 = 0;
    double max = 0;
};

inline Summary Summarise(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const auto at = [&](double q) {
        return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
    };
    return { at(0.5), at(0.95), values.back() };
}

} // namespace lumoro::bench
