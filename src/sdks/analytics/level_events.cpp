/*
 * Sends level events built purely from their arguments, for ordinary and secret levels and for
 * levels of the lines event. The lines events start from one shared base list, to which finishing
 * and restoring hearts add their own keys. Two shared flags live here behind getters and setters,
 * but the senders do not consult them, so the code that drives a level has to set and check them
 * itself.
 */
#include "sdks/analytics/level_events.h"

#include "levels/level_type.h"
#include "sdks/analytics/analytics_names.h"
#include "sdks/analytics/analytics_sink.h"

namespace Code {
namespace {

constexpr auto Send = AnalyticsSink::Send;

// Both flags are shared by the whole program and change only through the setters below.
Static<bool> canGatherLevelFinish;
Static<bool> levelInitialized;

// Decides between the secret and the ordinary event name; the parameters are the same for both.
bool IsSecret(LevelType levelType) {
    return levelType == LevelType::Secret;
}

// Keeps start, finish and heart restore comparable, since all three begin with these keys. Arrows
// fill the keys that ordinary levels use for parts and cells: 12 of 40 arrows gives
// num_parts_cleared 12 and num_cells 40.
AnalyticsParameters GetLinesLevelBaseData(const LinesLevelAnalyticsData& data) {
    return {{"level_name", data.LevelName},
            {"level_number", data.LevelNumber},
            {"level_type", "lines_event"},
            {"level_diff", data.Difficulty},
            {"num_parts_cleared", data.ArrowsUnlocked},
            {"num_cells", data.ArrowsTotal},
            {"event_name", data.EventName},
            {"event_num", data.EventNum},
            {"timer", data.Timer},
            {"progress", data.Progress}};
}

}  // namespace

bool LevelEvents::CanGatherLevelFinish() {
    return *canGatherLevelFinish;
}

void LevelEvents::SetCanGatherLevelFinish(bool value) {
    *canGatherLevelFinish = value;
}

bool LevelEvents::LevelInitialized() {
    return *levelInitialized;
}

void LevelEvents::SetLevelInitialized(bool value) {
    *levelInitialized = value;
}

void LevelEvents::SendLevelStarted(int levelNumber, std::string_view levelId, std::string_view levelName,
                                   bool isRestart, LevelType levelType, bool storyNextStage, bool isInfiniteHearts) {
    // Moving on to a story's next stage continues the same level, so it reports no start of its
    // own.
    if (storyNextStage) return;
    Send(IsSecret(levelType) ? "Level_secret_started" : "Level_started",
         {{"level_number", levelNumber},
          {"level_id", levelId},
          {"level_name", levelName},
          {"is_restarted", isRestart},
          {"infinite_hearts_active", isInfiniteHearts}});
}

// Has no story check like the one in SendLevelStarted: every call sends an event, and the caller
// decides when a level counts as finished.
void LevelEvents::SendLevelFinished(int levelNumber, std::string_view levelId, std::string_view levelName,
                                    bool isRestart, LevelType levelType, int duration, bool isInfiniteHeartsActive) {
    Send(IsSecret(levelType) ? "Level_secret_completed" : "Level_completed",
         {{"level_number", levelNumber},
          {"level_id", levelId},
          {"level_name", levelName},
          {"is_restarted", isRestart},
          {"duration", duration},
          {"infinite_hearts_active", isInfiniteHeartsActive}});
}

// A false flag leaves its key out instead of sending false. With custom set, levelNum 7 and isXl
// false, the list holds only custom = 7; with both false the event goes out with no parameters.
void LevelEvents::SendLevelCustomComplete(bool isXl, bool custom, int levelNum) {
    AnalyticsParameters data;
    if (isXl) data.Set("xl", true);
    if (custom) data.Set("custom", levelNum);
    Send("complete_level", data);
}

void LevelEvents::SendLinesLevelStart(const LinesLevelAnalyticsData& data) {
    Send("level_start", GetLinesLevelBaseData(data));
}

void LevelEvents::SendLinesLevelFinish(const LinesLevelAnalyticsData& data, LevelEndType levelEndType) {
    AnalyticsParameters parameters = GetLinesLevelBaseData(data);
    parameters.Append({{"time", data.Time},
                       {"result", AnalyticsName(levelEndType)},
                       {"num_wrong_moves", data.Fails},
                       {"hearts_left", data.HeartsLeft},
                       {"buy_hearts", data.HeartsRestoreUsed},
                       {"total_reward", data.TotalReward}});
    Send("level_finish", parameters);
}

// The payload supplies the state of the level, while the arguments describe this one purchase.
// buy_hearts is sent as the caller filled it and is not raised here.
void LevelEvents::SendLinesHeartsRestore(const LinesLevelAnalyticsData& data, RestoreHeartType restoreType, int amount,
                                         int cost) {
    AnalyticsParameters parameters = GetLinesLevelBaseData(data);
    parameters.Append({{"time", data.Time}, {"hearts_left", data.HeartsLeft}, {"buy_hearts", data.HeartsRestoreUsed}});
    parameters.Append(GetRestoreTypeNames(restoreType, amount, cost));
    Send("hearts_restore", parameters);
}

// The names follow the order of RestoreHeartType, so Price is reported as "soft". An amount of 3
// for a cost of 900 gives "3:900"; for an ad both numbers are ignored and the value is "1:1".
AnalyticsParameters LevelEvents::GetRestoreTypeNames(RestoreHeartType restoreType, int amount, int cost) {
    return {{"restore_type", NameIn(restoreType, {"soft", "ad", "offer"})},
            {"value", restoreType == RestoreHeartType::Ad ? "1:1" : Format("{0}:{1}", amount, cost)}};
}

std::optional<std::string> AnalyticsExtensions::GetLevelNumberCustom(int levelNumber) {
    // Numbers up to 10 pass at once, later ones only when divisible by ten: 7 and 20 give
    // "level_7" and "level_20", 13 gives nothing. There is no lower bound, so 0 gives "level_0".
    if (levelNumber > 10 && levelNumber % 10 != 0) return std::nullopt;
    return Format("level_{0}", levelNumber);
}

}  // namespace Code
