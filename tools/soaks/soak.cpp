#include "soaks/soak.h"

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

#include "drive/arguments.h"
#include "engine/core/object.h"
#include "foundation/pools/object_pool.h"

namespace Soak {

void Report::Fail(const std::string& what) {
    if (_failures.size() < 20) _failures.push_back(what);
}

int Report::Finish(const std::string& figure) const {
    std::string line = _run + ": " + figure;
    if (_failures.empty()) {
        std::cout << line << "; no failures" << std::endl;
        return 0;
    }
    std::cout << line << "; " << _failures.size() << (_failures.size() == 1 ? " failure" : " failures") << " with seed "
              << _options.Seed << ", replay: tools/soak " << _run << " --seed " << _options.Seed
              << (_options.Short ? " --short" : "")
              << (_options.Length ? " --length " + std::to_string(*_options.Length) : "") << std::endl;
    for (const std::string& failure : _failures) std::cout << "  " << failure << std::endl;
    return 1;
}

Json Do(Drive::Driver& driver, const std::string& command) {
    Json answer = driver.Execute(command);
    if (answer["ok"] != true) throw Drive::CommandError(command + ": " + answer.value("error", std::string()));
    return answer;
}

Drive::DriverOptions LaunchOn(const Platform::Path& folder, unsigned seed, std::optional<std::int64_t> now) {
    Drive::DriverOptions options;
    options.DataFolder = folder;
    options.Seed = static_cast<int>(seed % 1'000'000'007u);
    options.Now = now;
    return options;
}

int LiveObjects() {
    return Engine::Lifetime::Count() - Code::ObjectPool::WaitingObjects();
}

void CheckGrowth(Report& report, const std::vector<int>& counts, const std::string& unit) {
    if (counts.size() < 4) return;
    const std::size_t warmUp = counts.size() / 4;
    const std::size_t half = warmUp + (counts.size() - warmUp) / 2;
    const int early =
        *std::max_element(counts.begin() + static_cast<long>(warmUp), counts.begin() + static_cast<long>(half));
    const int late = *std::max_element(counts.begin() + static_cast<long>(half), counts.end());
    // A screen that happens to be in front can hold a few hundred objects more than another.
    if (late > early + early / 10 + 300) {
        report.Fail("live objects grew from at most " + std::to_string(early) + " to " + std::to_string(late) +
                    " over the " + unit);
    }
}

void CheckErrors(Report& report, Drive::Driver& driver, const std::string& where) {
    for (const std::string& error : driver.TakeErrors()) report.Fail(where + ": logged " + error);
}

void Photograph(Drive::Driver& driver, const std::string& run) {
    driver.Execute("shot build/soak/" + run + "-failure.png");
}

}  // namespace Soak
