#include <deque>
#include <iostream>

#include "engine/core/log.h"
#include "platform/data_folder.h"
#include "soaks/soak.h"

namespace Soak {
namespace {

/// Inputs between two looks at the errors and the live objects.
constexpr long Batch = 500;

/// Half of the inputs go to a new install, and half to a player far into the game.
void Monkey(Report& report, const RunOptions& options, const std::string& save, long inputs, long& done) {
    const Platform::TemporaryFolder folder;
    if (save == "late") {
        Drive::Driver preparing(LaunchOn(folder.Root(), options.Seed, StartTime));
        Do(preparing, "prepare 150");
    }
    Drive::Driver driver(LaunchOn(folder.Root(), options.Seed + 1, StartTime + 3600));
    // The monkey's last moves, to be read back when it has found something.
    std::deque<std::string> moves;
    const Engine::Log::Listener listening([&moves](Engine::LogLevel, std::string_view line) {
        if (!line.starts_with("[Monkey]")) return;
        moves.emplace_back(line);
        if (moves.size() > 60) moves.pop_front();
    });
    std::vector<int> liveObjects;
    for (long left = inputs; left > 0 && !report.Failed();) {
        const long batch = std::min(left, Batch);
        const std::string where =
            save + " save, inputs " + std::to_string(done + 1) + " to " + std::to_string(done + batch);
        try {
            Do(driver, "monkey " + std::to_string(batch));
            done += batch;
            left -= batch;
            CheckErrors(report, driver, where);
            // Back in the menu, so that one count is like the next.
            Do(driver, "advance 0");
            liveObjects.push_back(LiveObjects());
        } catch (const std::exception& error) {
            Photograph(driver, "monkey");
            std::cerr << "The monkey's last moves before " << where << ":" << std::endl;
            for (const std::string& move : moves) std::cerr << "  " << move << std::endl;
            report.Fail(where + ": " + error.what());
        }
    }
    CheckGrowth(report, liveObjects, "inputs from the " + save + " save");
}

}  // namespace

int RunMonkey(const RunOptions& options) {
    Report report("monkey", options);
    const long inputs = options.LengthOr(1'000'000, 200);
    long done = 0;
    Monkey(report, options, "early", inputs / 2, done);
    if (!report.Failed()) Monkey(report, options, "late", inputs - inputs / 2, done);
#if __has_feature(address_sanitizer)
    const std::string build = " under the sanitizers";
#else
    const std::string build = " without the sanitizers";
#endif
    return report.Finish(std::to_string(done) + " inputs" + build);
}

}  // namespace Soak
