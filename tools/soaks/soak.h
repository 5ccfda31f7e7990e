#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "drive/driver.h"

/// The long runs of `tools/soak`. Each stops by itself and prints one line: its name, its figure, and for every
/// failure the seed and the command that replays it.
namespace Soak {

using Drive::Json;

/// A Monday, at noon.
inline constexpr std::int64_t StartTime = 1'767'614'400;
inline constexpr std::int64_t Day = 86'400;

struct RunOptions {
    /// The run of the continuous integration: the same checks, over a fraction of the length.
    bool Short = false;
    unsigned Seed = 1;
    /// Replaces the run's own length: days, inputs, kills or seconds.
    std::optional<long> Length;
    /// For fuzzing: the target, or all of them.
    std::string Target;
    /// For fuzzing: one case to run again.
    std::string Replay;
    /// For the monkey: "early" or "late" for the inputs from one save only; both halves by default.
    std::string Save;
    /// For the monkey: processes that share the inputs, each with a seed of its own.
    int Jobs = 1;
    /// Where the fuzzers keep their cases and what they found.
    std::string Work = "build/soak";

    long LengthOr(long full, long brief) const { return Length.value_or(Short ? brief : full); }
};

/// What a run found. It prints the run's line and gives the exit status.
class Report {
public:
    Report(std::string run, const RunOptions& options) : _run(std::move(run)), _options(options) {}

    void Fail(const std::string& what);
    bool Failed() const { return !_failures.empty(); }
    int Finish(const std::string& figure) const;

private:
    std::string _run;
    RunOptions _options;
    std::vector<std::string> _failures;
};

/// Runs a driver command; a refusal throws, with the command in the message.
Json Do(Drive::Driver& driver, const std::string& command);

Drive::DriverOptions LaunchOn(const Platform::Path& folder, unsigned seed, std::optional<std::int64_t> now);

/// A count of the engine's objects that are alive and in use: nodes, behaviours, tweens, records with callbacks, but
/// not the copies that wait in the pools.
struct LiveCount {
    /// The state in front and its innermost substate, since one screen holds thousands of objects more than another.
    std::string Screen;
    int Objects = 0;
    /// The same objects by class, each at its place in a table of class names that all counts share.
    std::vector<int> ByClass;
};

LiveCount CountLiveObjects();

/// Fails the report when the later counts of a screen stand clearly above its earlier ones, and names the classes
/// that grew most. Pools and caches grow to their high-water mark early, so the first counts are left out.
void CheckGrowth(Report& report, const std::vector<LiveCount>& counts, const std::string& unit);

/// Whether a count stands clearly above another of the same screen, beyond what one time differs from another.
bool StandsClearlyAbove(const LiveCount& count, const LiveCount& against);

/// Fails the report when a screen holds clearly more in a session than in a fresh launch on the same save: what the
/// session left behind, which shows at once rather than only late in a long run.
void CheckLeftBehind(Report& report, const std::vector<LiveCount>& session, const std::vector<LiveCount>& fresh,
                     const std::string& what);

/// Errors logged since the last call, each failing the report under `where`.
void CheckErrors(Report& report, Drive::Driver& driver, const std::string& where);

/// Writes the screen of a failure to `build/soak/RUN-failure.png`, beside the run's log.
void Photograph(Drive::Driver& driver, const std::string& run);

int RunDays(const RunOptions& options);
int RunMonkey(const RunOptions& options);
int RunKills(const RunOptions& options);
int RunWeather(const RunOptions& options);
int RunFuzz(const RunOptions& options, const std::string& self);

}  // namespace Soak
