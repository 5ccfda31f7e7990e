#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/data_folder.h"
#include "soaks/soak.h"

namespace Soak {
namespace {

/// Inputs between two looks at the errors and the live objects.
constexpr long Batch = 500;

using Clock = std::chrono::steady_clock;

struct Figures {
    long Inputs = 0;
    /// The time spent in the inputs themselves, without the launches and the preparing of the late save.
    Clock::duration Busy{};
};

void PrintMoves(const std::deque<std::string>& moves, const std::string& where) {
    std::cerr << "The monkey's last moves in " << where << ":" << std::endl;
    for (const std::string& move : moves) std::cerr << "  " << move << std::endl;
}

/// The menu's tabs in turn, as a player looks through them, with the live objects counted on each.
std::vector<LiveCount> CountTabs(Drive::Driver& driver) {
    std::vector<LiveCount> counts;
    Do(driver, "advance 0");
    for (const char* tab :
         {"TabMainButton/Stories", "TabMainButton/MyWorks", "TabMainButton/Rewards", "TabMainButton/Gallery"}) {
        if (driver.Execute(std::string("press ") + tab)["ok"] != true) continue;
        Do(driver, "wait 2");
        counts.push_back(CountLiveObjects());
    }
    return counts;
}

/// The late save's first launch has the work of the wins that made the save to show: the gallery takes away the rows
/// they completed, and the session's popups come. A second launch on the same save has none of it, so whatever the
/// first leaves behind on the menu's tabs shows against the second at once, in a short run too.
void CheckFirstLaunch(Report& report, const Platform::Path& folder, unsigned seed) {
    std::vector<LiveCount> first;
    try {
        Drive::Driver driver(LaunchOn(folder, seed, StartTime + 3600));
        first = CountTabs(driver);
        CheckErrors(report, driver, "the late save's first launch");
    } catch (const std::exception& error) {
        report.Fail("the late save's first launch: " + std::string(error.what()));
        return;
    }
    try {
        Drive::Driver driver(LaunchOn(folder, seed, std::nullopt));
        CheckLeftBehind(report, first, CountTabs(driver), "after the late save's first launch");
        CheckErrors(report, driver, "the late save's second launch");
    } catch (const std::exception& error) {
        report.Fail("the late save's second launch: " + std::string(error.what()));
    }
}

/// Half of the inputs go to a new install, and half to a player far into the game.
void Monkey(Report& report, const RunOptions& options, const std::string& save, long inputs, Figures& figures) {
    const Platform::TemporaryFolder folder;
    if (save == "late") {
        {
            Drive::Driver preparing(LaunchOn(folder.Root(), options.Seed, StartTime));
            Do(preparing, "prepare 150");
        }
        CheckFirstLaunch(report, folder.Root(), options.Seed + 1);
    }
    // The late save carries on from its own time.
    Drive::Driver driver(LaunchOn(folder.Root(), options.Seed + 1,
                                  save == "late" ? std::nullopt : std::optional<std::int64_t>(StartTime + 3600)));
    // The monkey's last moves, to be read back when it has found something; for a logged error, those that led to it.
    std::deque<std::string> moves;
    std::optional<std::deque<std::string>> beforeError;
    std::mutex reading;
    const Engine::Log::Listener listening([&](Engine::LogLevel level, std::string_view line) {
        // The writer thread can log too.
        const std::scoped_lock lock(reading);
        if (level >= Engine::LogLevel::Error && !beforeError) {
            beforeError = moves;
            beforeError->emplace_back(line);
        }
        if (!line.starts_with("[Monkey]")) return;
        moves.emplace_back(line);
        if (moves.size() > 60) moves.pop_front();
    });
    std::vector<LiveCount> liveObjects;
    for (long left = inputs; left > 0 && !report.Failed();) {
        const long batch = std::min(left, Batch);
        const long& done = figures.Inputs;
        const std::string where =
            save + " save, inputs " + std::to_string(done + 1) + " to " + std::to_string(done + batch);
        try {
            const Clock::time_point start = Clock::now();
            Do(driver, "monkey " + std::to_string(batch));
            figures.Busy += Clock::now() - start;
            figures.Inputs += batch;
            left -= batch;
            CheckErrors(report, driver, where);
            if (report.Failed()) {
                const std::scoped_lock lock(reading);
                PrintMoves(beforeError.value_or(moves), where);
            }
            // Back in the menu, so that one count is like the next.
            Do(driver, "advance 0");
            liveObjects.push_back(CountLiveObjects());
            std::cerr << "monkey: " << done << " inputs, " << liveObjects.back().Objects << " live objects on "
                      << liveObjects.back().Screen << std::endl;
        } catch (const std::exception& error) {
            Photograph(driver, "monkey");
            PrintMoves(moves, where);
            report.Fail(where + ": " + error.what());
        }
    }
    CheckGrowth(report, liveObjects, "inputs from the " + save + " save");
}

#if __has_feature(address_sanitizer)
const std::string Build = " under the sanitizers";
#else
const std::string Build = " without the sanitizers";
#endif

std::string Rate(const Figures& figures) {
    const double milliseconds = std::chrono::duration<double, std::milli>(figures.Busy).count() /
                                static_cast<double>(std::max(figures.Inputs, 1L));
    return Engine::Format("{0:F1} ms an input", milliseconds);
}

int RunOne(const RunOptions& options, long inputs, Figures& figures) {
    Report report("monkey", options);
    const long early = options.Save == "late" ? 0 : options.Save == "early" ? inputs : inputs / 2;
    if (early > 0) Monkey(report, options, "early", early, figures);
    bool lateFailed = false;
    if (!report.Failed() && inputs > early) {
        Monkey(report, options, "late", inputs - early, figures);
        lateFailed = report.Failed();
    }
    const int status = report.Finish(std::to_string(figures.Inputs) + " inputs" + Build + ", " + Rate(figures));
    // The late save does not depend on the inputs before it, so it can be replayed alone, in half the time.
    if (lateFailed && options.Save.empty()) {
        std::cout << "  the late save alone: tools/soak monkey --seed " << options.Seed << " --save late --length "
                  << inputs - early << std::endl;
    }
    return status;
}

/// Shards are far apart in seed, so that a run with the next seed repeats none of them.
constexpr unsigned ShardSeeds = 1'000'003;

/// Each shard runs in a process of its own, with a seed of its own and its log beside the run's, and prints its own
/// line with the command that replays it alone. Its figures come back through a pipe.
int RunShards(const RunOptions& options, long inputs) {
    struct Shard {
        pid_t Process = 0;
        int Figures = -1;
    };
    std::vector<Shard> shards;
    const Clock::time_point start = Clock::now();
    for (int index = 0; index < options.Jobs; ++index) {
        RunOptions own = options;
        own.Jobs = 1;
        own.Seed = options.Seed + static_cast<unsigned>(index) * ShardSeeds;
        own.Length = inputs / options.Jobs + (index < inputs % options.Jobs ? 1 : 0);
        int ends[2];
        if (::pipe(ends) != 0) throw std::runtime_error("cannot make a pipe for a shard");
        std::cout.flush();
        std::cerr.flush();
        const pid_t process = ::fork();
        if (process < 0) throw std::runtime_error("cannot start a shard");
        if (process == 0) {
            ::close(ends[0]);
            const std::string log = options.Work + "/monkey-" + std::to_string(index + 1) + ".log";
            if (!std::freopen(log.c_str(), "w", stderr)) std::cerr << "plimsor-soak: cannot write " << log << std::endl;
            Figures figures;
            int status = 2;
            try {
                status = RunOne(own, *own.Length, figures);
            } catch (const std::exception& error) {
                std::cout << "monkey: shard " << index + 1 << " with seed " << own.Seed << ": " << error.what()
                          << std::endl;
            }
            const std::string written = std::to_string(figures.Inputs) + " " + std::to_string(figures.Busy.count());
            [[maybe_unused]] const ssize_t sent = ::write(ends[1], written.data(), written.size());
            ::close(ends[1]);
            std::cout.flush();
            // The leak checker runs at exit.
            std::exit(status);
        }
        ::close(ends[1]);
        shards.push_back({process, ends[0]});
    }
    Figures all;
    int failed = 0;
    for (const Shard& shard : shards) {
        std::string text;
        char buffer[64];
        for (ssize_t read = 0; (read = ::read(shard.Figures, buffer, sizeof buffer)) > 0;) text.append(buffer, read);
        ::close(shard.Figures);
        long inputs = 0;
        long long busy = 0;
        std::istringstream(text) >> inputs >> busy;
        all.Inputs += inputs;
        all.Busy += Clock::duration(busy);
        int status = 0;
        ::waitpid(shard.Process, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::cout << "monkey: " << all.Inputs << " inputs in " << options.Jobs << " shards" << Build << ", " << Rate(all)
              << " in each, " << Engine::Format("{0:F0}", static_cast<double>(all.Inputs) / std::max(seconds, 1.0))
              << " inputs a second in all; "
              << (failed == 0 ? "no failures" : std::to_string(failed) + " of the shards failed, as their lines say")
              << std::endl;
    return failed == 0 ? 0 : 1;
}

}  // namespace

int RunMonkey(const RunOptions& options) {
    const long inputs = options.LengthOr(1'000'000, 200);
    if (options.Jobs > 1) return RunShards(options, inputs);
    Figures figures;
    return RunOne(options, inputs, figures);
}

}  // namespace Soak
