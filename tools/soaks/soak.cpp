/*
 * Holds what the runs share: sending commands to the game, gathering failures, and counting live
 * objects to find those left behind. CountLiveObjects labels a count with the screen in front and
 * stores each class at an index from a table that lives as long as the process. CheckGrowth and
 * CheckLeftBehind compare counts by screen and put what stands out into a Report, which Finish
 * turns into the printed line and the exit status. The indices follow the order in which classes
 * were first met, so counts by class can be compared only within one process.
 */
#include "soaks/soak.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "drive/arguments.h"
#include "engine/core/object.h"
#include "foundation/injection/container.h"
#include "foundation/pools/object_pool.h"
#include "states/game/game_state_machine.h"

namespace Soak {

void Report::Fail(const std::string& what) {
    // Only the first 20 are kept, so the number that Finish prints stops at 20 too.
    if (_failures.size() < 20) _failures.push_back(what);
}

int Report::Finish(const std::string& figure) const {
    std::string line = _run + ": " + figure;
    if (_failures.empty()) {
        std::cout << line << "; no failures" << std::endl;
        return 0;
    }
    // The replay command is rebuilt from the options the report was made with, and leaves out
    // those not set: seed 7 with Short gives "--seed 7 --short".
    std::cout << line << "; " << _failures.size() << (_failures.size() == 1 ? " failure" : " failures") << " with seed "
              << _options.Seed << ", replay: tools/soak " << _run << " --seed " << _options.Seed
              << (_options.Short ? " --short" : "") << (_options.Save.empty() ? "" : " --save " + _options.Save)
              << (_options.Length ? " --length " + std::to_string(*_options.Length) : "") << std::endl;
    for (const std::string& failure : _failures) std::cout << "  " << failure << std::endl;
    return 1;
}

Json Do(Drive::Driver& driver, const std::string& command) {
    Json answer = driver.Execute(command);
    // An answer without "ok" counts as a refusal too, since the missing value reads as null, which
    // is not true.
    if (answer["ok"] != true) throw Drive::CommandError(command + ": " + answer.value("error", std::string()));
    return answer;
}

Drive::DriverOptions LaunchOn(const Platform::Path& folder, unsigned seed, std::optional<std::int64_t> now) {
    Drive::DriverOptions options;
    options.DataFolder = folder;
    // The remainder stays below 1'000'000'007 and so fits an int without turning negative. Seeds
    // that far apart launch alike: 1'000'000'008 gives 1.
    options.Seed = static_cast<int>(seed % 1'000'000'007u);
    options.Now = now;
    return options;
}

namespace {

/// The class names of all counts, in the order in which they were first met.
std::vector<std::string>& ClassNames() {
    static std::vector<std::string> names;
    return names;
}

int ClassIndex(const std::string& name) {
    static std::map<std::string, int> indices;
    // The size is read before the name is added, so a new name's index is the place it takes in
    // ClassNames: after three names, the fourth gets 3. Both tables must grow together.
    const auto [place, isNew] = indices.try_emplace(name, static_cast<int>(ClassNames().size()));
    if (isNew) ClassNames().push_back(name);
    return place->second;
}

std::string ScreenInFront() {
    const Engine::Handle<Code::Container> container = Code::Container::Current();
    const Engine::Ref<Code::GameStateMachine> game = container ? container->Resolve<Code::GameStateMachine>() : nullptr;
    const Engine::Handle<Code::StateMachineBase> innermost = Code::StateMachineBase::Innermost();
    // A tab's sub-tabs are screens of their own: a full one is no growth over an empty one.
    std::string screen = game ? game->ActiveScreenName() : "";
    // The game's own machine can be the innermost one, and is then not named a second time.
    if (innermost && innermost.Get() != game.Get()) screen += "/" + innermost->ActiveScreenName();
    return screen;
}

/// The classes whose objects grew most from one count to another, as "Node +12, Label +3".
std::string MostGrown(const LiveCount& before, const LiveCount& after) {
    std::vector<std::pair<int, std::size_t>> growth;
    for (std::size_t index = 0; index < after.ByClass.size(); ++index) {
        // The earlier count's table is shorter when classes were first met after it, and a class
        // beyond its end counts as 0.
        const int was = index < before.ByClass.size() ? before.ByClass[index] : 0;
        if (after.ByClass[index] > was) growth.emplace_back(after.ByClass[index] - was, index);
    }
    // Pairs compare by growth first, so the largest comes first; among equals, the class met later
    // does.
    std::sort(growth.begin(), growth.end(), std::greater());
    std::string named;
    for (std::size_t shown = 0; shown < std::min<std::size_t>(growth.size(), 8); ++shown) {
        const std::string& name = ClassNames()[growth[shown].second];
        named += (named.empty() ? "" : ", ") + (name.empty() ? "lifetimes of no object" : name) + " +" +
                 std::to_string(growth[shown].first);
    }
    return named;
}

}  // namespace

LiveCount CountLiveObjects() {
    std::map<std::string, int> census = Engine::Lifetime::Census();
    // Objects waiting in a pool are still alive in the census, so they are taken off: 120 alive
    // with 40 waiting count as 80.
    for (const auto& [name, waiting] : Code::ObjectPool::WaitingCensus()) census[name] -= waiting;
    LiveCount count{ScreenInFront(), 0, {}};
    for (const auto& [name, objects] : census) {
        const auto index = static_cast<std::size_t>(ClassIndex(name));
        // Classes met in earlier counts but missing from this one keep the 0 that resize gives
        // them.
        if (count.ByClass.size() <= index) count.ByClass.resize(index + 1);
        count.ByClass[index] = objects;
        count.Objects += objects;
    }
    return count;
}

// The margin is a tenth plus 300, in whole numbers: against 2000 the limit is 2500, so 2500 passes
// and 2501 stands above. The 300 keeps small screens from failing over a few objects.
bool StandsClearlyAbove(const LiveCount& count, const LiveCount& against) {
    // The same screen can still hold a few hundred objects more at one time than at another.
    return count.Objects > against.Objects + against.Objects / 10 + 300;
}

void CheckLeftBehind(Report& report, const std::vector<LiveCount>& session, const std::vector<LiveCount>& fresh,
                     const std::string& what) {
    for (const LiveCount& count : session) {
        // Takes the first fresh count of the same screen; a screen that the fresh launch didn't
        // count is passed over, as there is nothing to hold it against.
        const auto same = std::find_if(fresh.begin(), fresh.end(),
                                       [&](const LiveCount& other) { return other.Screen == count.Screen; });
        if (same == fresh.end() || !StandsClearlyAbove(count, *same)) continue;
        report.Fail("live objects on " + count.Screen + " were " + std::to_string(count.Objects) + " " + what +
                    ", and " + std::to_string(same->Objects) +
                    " in a fresh launch; most grown: " + MostGrown(*same, count));
    }
}

void CheckGrowth(Report& report, const std::vector<LiveCount>& counts, const std::string& unit) {
    if (counts.size() < 4) return;
    // The first quarter is left out and the rest is split in two: of 20 counts, 0 to 4 are
    // warm-up, 5 to 11 the earlier half and 12 to 19 the later.
    const std::size_t warmUp = counts.size() / 4;
    const std::size_t half = warmUp + (counts.size() - warmUp) / 2;
    // For each screen, its highest count in the earlier and in the later half.
    std::map<std::string, std::pair<std::optional<std::size_t>, std::optional<std::size_t>>> peaks;
    for (std::size_t index = warmUp; index < counts.size(); ++index) {
        // Each count is entered twice, under its own screen and under "any screen", which serves
        // as the fallback below.
        for (const std::string& screen : {counts[index].Screen, std::string("any screen")}) {
            auto& [early, late] = peaks[screen];
            std::optional<std::size_t>& peak = index < half ? early : late;
            // The peak is kept as an index, so that the whole count is at hand for MostGrown.
            if (!peak || counts[index].Objects > counts[*peak].Objects) peak = index;
        }
    }
    // Held against itself, a screen tells growth from a move to a bigger screen; only when no screen came back in
    // the later half are all of them held against each other.
    const bool anyCameBack = std::any_of(peaks.begin(), peaks.end(), [](const auto& entry) {
        return entry.first != "any screen" && entry.second.first && entry.second.second;
    });
    for (const auto& [screen, peak] : peaks) {
        // Passes over "any screen" when some screen came back, and every other entry when none
        // did. A screen seen in one half only has nothing to be compared with.
        if ((screen == "any screen") == anyCameBack || !peak.first || !peak.second) continue;
        const LiveCount& early = counts[*peak.first];
        const LiveCount& late = counts[*peak.second];
        if (StandsClearlyAbove(late, early)) {
            report.Fail("live objects on " + (screen.empty() ? "no screen" : screen) + " grew from at most " +
                        std::to_string(early.Objects) + " to " + std::to_string(late.Objects) + " over the " + unit +
                        "; most grown: " + MostGrown(early, late));
        }
    }
}

void CheckErrors(Report& report, Drive::Driver& driver, const std::string& where) {
    for (const std::string& error : driver.TakeErrors()) report.Fail(where + ": logged " + error);
}

void Photograph(Drive::Driver& driver, const std::string& run) {
    // Execute rather than Do, so that a refused picture doesn't throw and keep the caller from
    // reporting the failure itself.
    driver.Execute("shot build/soak/" + run + "-failure.png");
}

}  // namespace Soak
