/*
 * Reduces per-round milliseconds to five figures: timeRounds times each call of f(i) alone on the
 * steady clock, figuresOf sorts the samples and picks the figures, and printFigures prints them as
 * one aligned line.
 */
#pragma once
// The figures every in-process benchmark prints: milliseconds per round.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <vector>

namespace rm7b::bench {

using Clock = std::chrono::steady_clock;

struct Figures {
    double min, median, mean, p95, max;
};

inline Figures figuresOf(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    // Needs at least one sample, and picks by index after sorting: with 200 rounds the median is
    // ms[100] and the 95% figure is ms[190].
    return {ms.front(), ms[ms.size() / 2], mean, ms[ms.size() * 95 / 100], ms.back()};
}

inline double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Runs f(round) `rounds` times, each timed alone.
template <class F>
Figures timeRounds(int rounds, F&& f) {
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        auto t0 = Clock::now();
        f(i);
        ms.push_back(msSince(t0));
    }
    return figuresOf(std::move(ms));
}

inline void printFigures(const char* what, const Figures& f) {
    std::printf("%-48s min %7.3f ms  median %7.3f ms  mean %7.3f ms  95%% %7.3f ms  max %7.3f ms\n", what, f.min,
                f.median, f.mean, f.p95, f.max);
}

}  // namespace rm7b::bench
