#pragma once

#include "BenchTable.h"

#include <chrono>

// How much a run of the benchmark measures: the full form, or the quick one that only shows
// that every row still builds and runs.
struct BenchSettings
{
    bool quick = false;
    int runs = 7;
    // Bytes of the bulk rows (ciphers, hash, Base64, CRC).
    unsigned long bulkBytes = 16ul << 20;
};

using BenchClock = std::chrono::steady_clock;

inline double SecondsSince(BenchClock::time_point start)
{
    return std::chrono::duration<double>(BenchClock::now() - start).count();
}

// Calls run once to warm up, then runs times; each call returns the seconds it measured.
template <typename Run> Figure Collect(int runs, double workPerRun, Run&& run)
{
    Figure figure;
    figure.work = workPerRun;
    run();
    for (int i = 0; i < runs; ++i)
        figure.seconds.push_back(run());
    return figure;
}

// Times each run of work as a whole.
template <typename Work> Figure Measure(int runs, double workPerRun, Work&& work)
{
    return Collect(runs, workPerRun, [&work] {
        const BenchClock::time_point start = BenchClock::now();
        work();
        return SecondsSince(start);
    });
}
