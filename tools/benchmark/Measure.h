#pragma once

#include "BenchTable.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <vector>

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

// The seconds one call of work takes.
template <typename Work> double Timed(Work&& work)
{
    const BenchClock::time_point start = BenchClock::now();
    work();
    return SecondsSince(start);
}

// Times each run of work as a whole.
template <typename Work> Figure Measure(int runs, double workPerRun, Work&& work)
{
    return Collect(runs, workPerRun, [&work] { return Timed(work); });
}

// One side of a comparison: the work of one run and a call that makes a run and returns its
// seconds.
struct Side
{
    double work = 1;
    std::function<double()> run;
};

// How the sides take their turns in each round.
enum class Turns {
    InOrder,
    // An order of its own each round, drawn from a fixed seed: where a run's cost depends on the
    // run before it, that falls on all sides alike too.
    Shuffled,
};

// Every side warms up once, then the sides take turns, one run each, runs times: a change in
// the machine's load falls on all of them alike, and the ratios of their medians hold.
inline std::vector<Figure> Interleaved(
    int runs, const std::vector<Side>& sides, Turns turns = Turns::InOrder)
{
    std::vector<Figure> figures(sides.size());
    std::vector<size_t> order(sides.size());
    for (size_t i = 0; i < sides.size(); ++i) {
        figures[i].work = sides[i].work;
        order[i] = i;
        sides[i].run();
    }
    std::mt19937 random;
    for (int round = 0; round < runs; ++round) {
        if (turns == Turns::Shuffled)
            std::shuffle(order.begin(), order.end(), random);
        for (size_t i : order)
            figures[i].seconds.push_back(sides[i].run());
    }
    return figures;
}
