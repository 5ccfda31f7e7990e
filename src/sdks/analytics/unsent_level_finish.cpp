/*
 * Saves a finished-looking report of the running level on each write of the player's save, and
 * sends it at the next start if it is still there. Start sends and clears the leftovers,
 * OnPlayerModelWrite refreshes or clears the entry, and OnQuitting does so one last time before it
 * stops listening.
 */
#include "sdks/analytics/unsent_level_finish.h"

#include "ecs/level_context.h"
#include "engine/core/serialize.h"
#include "engine/scene/loop.h"
#include "levels/level_type.h"
#include "platform/preferences.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/analytics_sink.h"
#include "sdks/analytics/level_events.h"
#include "sdks/analytics/level_reports.h"

namespace Code {

namespace Preferences = Platform::Preferences;

REGISTER_SERVICE(UnsentLevelFinish);

namespace {

constexpr std::string_view NeedSendKey = "NeedSendLevelFinishStart";
constexpr std::string_view FinishKey = "LevelFinishDataV2";
constexpr std::string_view CalendarFinishKey = "LevelFinishDataCalendar";

struct LevelFinishData {
    // The event name is stored beside its parameters, so Resend sends what was saved without
    // rebuilding anything from the level.
    std::string EventKey = "level_finish";
    AnalyticsParameters Data;
    RECORD(EventKey, Data);
};

// Flushed as a level begins and ends, for the run that does not get to quit; doing so at every move would stutter.
void Store(const std::string& finish, const std::string& calendarFinish) {
    const int needSend = finish.empty() ? 0 : 1;
    // Compared before the flag is overwritten. Going from 0 to 1 or back forces a save, while 1 to
    // 1 during a level just updates the values.
    const bool changes = needSend != Preferences::GetInt(NeedSendKey);
    Preferences::SetInt(NeedSendKey, needSend);
    Preferences::SetString(FinishKey, finish);
    Preferences::SetString(CalendarFinishKey, calendarFinish);
    if (changes) Preferences::Save();
}

void Resend(std::string_view key) {
    const std::string stored = Preferences::GetString(key);
    if (stored.empty()) return;
    // Each entry is parsed and sent in a guarded call of its own.
    Guarded([&] {
        const auto finish = FromJson<LevelFinishData>(stored);
        AnalyticsSink::Send(finish.EventKey, finish.Data);
    });
}

}  // namespace

void UnsentLevelFinish::Start() {
    _playerData.OnBeforeWrite.Connect(this, &UnsentLevelFinish::OnPlayerModelWrite);
    Loop::OnQuitting().Connect(this, &UnsentLevelFinish::OnQuitting);
    if (Preferences::GetInt(NeedSendKey) == 1) {
        Resend(FinishKey);
        Resend(CalendarFinishKey);
    }
    // Clears the entries once they have been read, so that the next start does not send them
    // again.
    Store("", "");
}

void UnsentLevelFinish::OnPlayerModelWrite() {
    // While analytics is muted, the stored entry is left as it was, neither refreshed nor cleared.
    if (AnalyticsSink::IsMuted()) return;
    const auto data = IsLevelUnfinished() ? _reports.GetLevelFinish(LevelEndType::GameClosed) : std::nullopt;
    // A level that is over, already reported or not fully set up removes the stored report.
    if (!data) return Store("", "");

    const std::string finish = ToJson(LevelFinishData{.Data = *data});
    Store(finish, _level.LevelType() == LevelType::Calendar ? finish : "");
}

void UnsentLevelFinish::OnQuitting() {
    // The level is taken as it stands; winding down leaves it, and the last save must not report it left.
    OnPlayerModelWrite();
    _playerData.OnBeforeWrite.Disconnect(this, &UnsentLevelFinish::OnPlayerModelWrite);
}

bool UnsentLevelFinish::IsLevelUnfinished() const {
    // The last condition keeps a level whose finish has gone out from being stored and reported a
    // second time.
    return LevelEvents::CanGatherLevelFinish() && LevelEvents::LevelInitialized() && _level.hasLevelId() &&
           _level.hasLevelData() && !_level.isLevelFinishSent();
}

}  // namespace Code
