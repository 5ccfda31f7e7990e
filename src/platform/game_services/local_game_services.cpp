/*
 * Plays an online game service with local JSON files: an account, a saved game, achievements and
 * event lines. Being signed in means that the account file exists, so SignIn has to come before
 * the other requests. Those await Reach, which waits out a delay and then wants both that file and
 * a connection not switched to failing, before they touch their own files. Events gather in memory
 * even while signed out, and go to disk when an upload is requested.
 */
#include "engine/core/log.h"
#include "engine/core/serialize.h"
#include "engine/core/static.h"
#include "engine/core/time.h"
#include "platform/device.h"
#include "platform/game_services/game_services.h"
#include "platform/stand_in.h"

namespace Platform::GameServices {
namespace {

using Engine::List;
using Engine::Promise;

constexpr std::string_view AccountFile = "account.json";
constexpr std::string_view SavedGameFile = "saved_game.json";
constexpr std::string_view AchievementsFile = "achievements.json";
constexpr std::string_view StatisticsFile = "statistics.jsonl";
// Bounds both the unsent text in memory and the statistics file, at 1,048,576 bytes. Sizes are
// compared before text is added, so either can end up above it.
constexpr std::uintmax_t MaxStatisticsBytes = 1 << 20;

Engine::Static<std::string> UnsentStatistics;

Path File(std::string_view name) {
    return StandIn::File(Path("game_services") / name);
}

/// A missing or damaged file reads as an empty record.
template <class T>
T ReadRecord(std::string_view name) {
    try {
        return Engine::FromJson<T>(Files::Read(File(name)).value_or("null"));
    } catch (const Engine::JsonError&) {
        return {};
    }
}

/// Whether a request of the signed-in player got through.
Promise<bool> Reach() {
    co_await StandIn::Latency();
    co_return IsSignedIn() && !StandIn::IsFailing();
}

Promise<bool> ChangeAchievement(std::string id, Engine::Action<Achievement&> change) {
    if (!co_await Reach()) co_return false;
    // Nothing is awaited between this read and the write below, so no other change on the same
    // thread can slip in and be overwritten.
    auto achievements = ReadRecord<List<Achievement>>(AchievementsFile);
    Achievement* known = achievements.Find([&](const Achievement& one) { return one.Id == id; });
    Achievement& achievement = known ? *known : achievements.Add({.Id = id});
    change(achievement);
    // With 8 of 10 steps done, adding 3 gives 11 and unlocks. A total of 0 never unlocks by steps,
    // and what is unlocked stays so.
    achievement.IsUnlocked |= achievement.TotalSteps > 0 && achievement.Steps >= achievement.TotalSteps;
    achievement.LastReported = static_cast<int64_t>(Engine::Clock::UtcSeconds());
    co_return Files::WriteAtomically(File(AchievementsFile), Engine::ToJson(achievements));
}

}  // namespace

bool IsSignedIn() {
    return Files::Exists(File(AccountFile));
}

Account CurrentAccount() {
    return ReadRecord<Account>(AccountFile);
}

Promise<bool> SignInSilently() {
    return Reach();
}

Promise<bool> SignIn() {
    co_await StandIn::Latency();
    if (StandIn::IsFailing()) co_return false;
    const Account account{"local-" + Device::UniqueIdentifier(), "Local player"};
    // An account that is already there is kept, and signing in again succeeds without a write.
    co_return IsSignedIn() || Files::WriteAtomically(File(AccountFile), Engine::ToJson(account));
}

Promise<std::optional<std::string>> ReadSavedGame() {
    if (!co_await Reach()) co_return std::nullopt;
    // An empty string means that there is no saved game yet; a request that did not get through
    // gives no value.
    co_return Files::Exists(File(SavedGameFile)) ? Files::Read(File(SavedGameFile)) : "";
}

Promise<bool> WriteSavedGame(std::string bytes) {
    co_return co_await Reach() && Files::WriteAtomically(File(SavedGameFile), bytes);
}

Promise<List<Achievement>> LoadAchievements() {
    if (!co_await Reach()) co_return {};
    co_return ReadRecord<List<Achievement>>(AchievementsFile);
}

Promise<bool> UnlockAchievement(std::string id) {
    return ChangeAchievement(std::move(id), [](Achievement& one) { one.IsUnlocked = true; });
}

Promise<bool> IncrementAchievement(std::string id, int steps) {
    return ChangeAchievement(std::move(id), [steps](Achievement& one) { one.Steps += steps; });
}

// With 7 steps stored, 5 leaves 7 and 9 makes it 9, so a repeated report does not count twice as
// it would with IncrementAchievement.
Promise<bool> SetStepsAtLeast(std::string id, int steps) {
    return ChangeAchievement(std::move(id), [steps](Achievement& one) { one.Steps = std::max(one.Steps, steps); });
}

Promise<std::string> ShowAchievements() {
    if (!co_await Reach()) co_return "NetworkError";
    for (const Achievement& one : ReadRecord<List<Achievement>>(AchievementsFile)) {
        Engine::Log::Info(Engine::Format("[GameServices] {0}: {1} steps", one.Id, one.Steps));
    }
    co_return "Valid";
}

void RecordEvent(std::string_view name, const Engine::Dictionary<std::string, StatisticValue>& properties) {
    if (name.empty()) throw std::invalid_argument("An event needs a name");
    Engine::JsonWriter writer;
    writer.BeginObject();
    writer.Key("event");
    writer.String(name);
    for (const auto& [key, value] : properties) {
        writer.Key(key);
        std::visit([&](const auto& held) { Engine::Write(writer, held); }, value);
    }
    writer.EndObject();
    // Once the buffer is full, further events are dropped until an upload empties it.
    if (UnsentStatistics->size() < MaxStatisticsBytes) *UnsentStatistics += writer.Take() + '\n';
}

Promise<> RequestEventsUpload() {
    if (!co_await Reach() || UnsentStatistics->empty()) co_return;
    if (Files::Size(File(StatisticsFile)) > MaxStatisticsBytes) Files::Remove(File(StatisticsFile));
    // The buffer is emptied only after the append has succeeded; otherwise the next upload tries
    // the same lines again.
    if (Files::Append(File(StatisticsFile), *UnsentStatistics)) UnsentStatistics->clear();
}

}  // namespace Platform::GameServices
