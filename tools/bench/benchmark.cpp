/*
 * Keeps the table of benchmarks, times work on a steady clock and merges repeated rounds into one
 * report.
 */
#include "bench/benchmark.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Bench {

std::map<std::string, void (*)(Report&)>& Benchmarks() {
    // Built on the first call, so that files registering at startup find it ready in whatever
    // order they run.
    static std::map<std::string, void (*)(Report&)> benchmarks;
    return benchmarks;
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    // Takes the upper middle of an even count, index 60 of 120, and throws on an empty list.
    return samples.at(samples.size() / 2);
}

double ReplayMilliseconds(const std::function<void()>& replay) {
    return Median({Milliseconds(replay), Milliseconds(replay), Milliseconds(replay)});
}

void InRounds(Report& report, int rounds, const std::function<void(Report&)>& round) {
    std::vector<Report> measured(rounds);
    for (Report& each : measured) {
        round(each);
        const auto isSame = [](const Figure& one, const Figure& other) { return one.Name == other.Name; };
        // Names must match in order, since the merge below pairs the rounds' figures by index
        // alone.
        if (!std::ranges::equal(each, measured.front(), isSame))
            throw std::logic_error("the rounds of a benchmark listed different figures");
    }
    for (std::size_t index = 0; index < measured.front().size(); ++index) {
        std::vector<double> values;
        for (const Report& each : measured) values.push_back(each[index].Value);
        Figure figure = measured.front()[index];
        figure.Value = figure.TakesHighestRound ? std::ranges::max(values) : Median(values);
        // Rounds that agree exactly, as a count of draw calls may, leave the spread unset.
        if (std::ranges::min(values) != std::ranges::max(values)) {
            figure.Lowest = std::ranges::min(values);
            figure.Highest = std::ranges::max(values);
        }
        report.push_back(figure);
    }
}

}  // namespace Bench
