#include "bench/benchmark.h"

#include <algorithm>
#include <chrono>

namespace Bench {

std::map<std::string, void (*)(Report&)>& Benchmarks() {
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
    return samples.at(samples.size() / 2);
}

}  // namespace Bench
