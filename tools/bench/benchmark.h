#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/record.h"

/// Files a `void(Bench::Report&)` under a name: `REGISTER_BENCHMARK("moving-sprites", MovingSprites);`
#define REGISTER_BENCHMARK(name, ...) RUN_AT_STARTUP(::Bench::Benchmarks().emplace(name, __VA_ARGS__))

namespace Bench {

struct Figure {
    std::string Name;
    double Value = 0;
    std::string Unit;
    /// The most that is allowed.
    std::optional<double> Limit;
    /// The least that is allowed.
    std::optional<double> Floor;
    /// The summary figure that this one counts towards, which is the worst of those filed under it.
    std::string Key;
    /// Of a figure measured in rounds: the lowest and the highest round, which tell how far a busy machine swayed it.
    std::optional<double> Lowest;
    std::optional<double> Highest;
    /// A rate that a load elsewhere on the machine only ever lowers, as frames a second: its rounds give their highest,
    /// the round that the load left alone, rather than their median.
    bool TakesHighestRound = false;

    bool Holds() const { return (!Limit || Value <= *Limit) && (!Floor || Value >= *Floor); }
};

using Report = std::vector<Figure>;

std::map<std::string, void (*)(Report&)>& Benchmarks();

double Milliseconds(const std::function<void()>& work);
double Median(std::vector<double> samples);
/// A replay of a frame's draw list, timed: the median of three, as one replay alone sways by several per cent against
/// the frame that it is weighed with.
double ReplayMilliseconds(const std::function<void()>& replay);
/// Runs `round` that many times, each on a report of its own that lists the same figures, and files each figure once:
/// the median of its rounds (or the highest, as the figure says), with the lowest and the highest. A load that comes
/// and goes on the machine slows a round now and then, and the median leaves that round out.
void InRounds(Report& report, int rounds, const std::function<void(Report&)>& round);
/// How often this thread has called `new` so far.
long AllocationCount();

}  // namespace Bench
