/*
 * Runs a trail of levels split into stages: it finds the next level from the saved stage and
 * place, sends the player into it, and moves the place on once that level is won. Closing a stage
 * makes its rewards due. Claiming pays the closed stages from RewardsClaimed onward and, after the
 * last stage, records the trail as completed. All of this works from one saved progress record,
 * and without that record there is nothing to play or claim.
 */
#include "events/lines/lines_event.h"

#include <utility>

#include "engine/core/serialize.h"
#include "events/event_kinds.h"
#include "events/lines/lines_event_screens.h"
#include "levels/lines/lines_level_progress.h"
#include "playerdata/goods/currency.h"
#include "sdks/analytics/feature_events.h"
#include "sdks/analytics/level_events.h"
#include "states/game/game_state_machine.h"
#include "states/game/lines_level_payload.h"
#include "states/lines/lines_game_state.h"

namespace Code {

REGISTER_SUBTYPE(EventDataModel, LinesEventData);
REGISTER_EVENT_KIND(LinesEvent);

// Keeps the stages in order, one after another, because GetLevelNumber takes a level's position in
// this list as its number.
List<std::string> LinesEvent::LevelIds() const {
    List<std::string> ids;
    for (const LinesStage& stage : Data->Stages) ids.AddRange(stage.Levels);
    return ids;
}

int LinesEvent::CompletedLevelCount() const {
    return HasProgress() ? Progress()->CompletedLevels.Count() : 0;
}

List<int> LinesEvent::StageSizes() const {
    return Data->Stages.Select([](const LinesStage& stage) { return stage.Levels.Count(); });
}

// Missing progress counts as completed, so a false answer also tells the caller that Progress()
// can be read and that CurrentStage is below the stage count.
bool LinesEvent::IsAllLevelsCompleted() const {
    return !HasProgress() || Progress()->CurrentStage >= Data->Stages.Count();
}

// A cloud save or a changed stage can leave the saved place outside its stage.
std::optional<std::pair<int, int>> LinesEvent::CurrentPosition() const {
    if (IsAllLevelsCompleted()) return std::nullopt;
    const int stage = Progress()->CurrentStage;
    if (stage < 0) return std::nullopt;
    const int levels = Data->Stages[stage].Levels.Count();
    // Without this exit an empty stage would give the clamp below an upper bound of -1, under its
    // lower bound of 0, which std::clamp does not allow.
    if (levels == 0) return std::nullopt;
    // In a stage of 3 levels, a saved place of 5 becomes 2, the last level.
    return std::pair(stage, std::clamp(Progress()->CurrentStageLevel, 0, levels - 1));
}

std::string LinesEvent::GetCurrentLevelId() const {
    const auto position = CurrentPosition();
    return position ? Data->Stages[position->first].Levels[position->second] : std::string();
}

int LinesEvent::GetCurrentLevelNumber() const {
    return HasProgress() ? Progress()->CompletedLevels.Count() + 1 : 0;
}

// An id that is not found has index -1, so it comes out as 0; the first level has index 0 and
// comes out as 1.
int LinesEvent::GetLevelNumber(const std::string& levelId) const {
    return LevelIds().IndexOf(levelId) + 1;
}

void LinesEvent::StartCurrentLevel() {
    const std::string levelId = GetCurrentLevelId();
    if (levelId.empty()) return;
    // Looking up a new id inserts an empty entry, which is filled and saved before the level
    // starts. A level left unfinished finds its earlier record here and goes on with it.
    Ref<LinesLevelProgress>& record = Progress()->LevelProgress[levelId];
    if (!record) {
        record = New<LinesLevelProgress>();
        _playerData.Save();
    }
    EnterLevel(levelId, GetCurrentLevelNumber(), record, false);
}

void LinesEvent::ReplayLevel(const std::string& levelId, int levelNumber) {
    if (!HasProgress() || !Progress()->CompletedLevels.Contains(levelId)) return;
    // The fresh record is never put into LevelProgress, so a replay leaves the saved state of
    // unfinished levels alone.
    EnterLevel(levelId, levelNumber, New<LinesLevelProgress>(), true);
}

void LinesEvent::EnterLevel(const std::string& levelId, int levelNumber, Ref<LinesLevelProgress> progress,
                            bool isReplay) {
    _game.Enter<LinesGameState>(LinesLevelPayload{.LevelId = levelId,
                                                  .LevelNumber = levelNumber,
                                                  .IsReplay = isReplay,
                                                  .MaxHearts = Data->MaxHearts,
                                                  .MonochromeArrows = Data->ArrowsStyle == LinesArrowsStyle::Monochrome,
                                                  .Progress = std::move(progress),
                                                  .Event = RefTo(this),
                                                  .ExitPayload = New<MetaStatePayload>(MetaStatePayload{
                                                      .Type = MetaStateType::LinesEvent, .LinesEvent = RefTo(this)})});
}

void LinesEvent::CompleteLevel(const std::string& levelId) {
    // A match with the current id also proves that CurrentPosition() holds a value, which the
    // dereference below relies on.
    if (!HasProgress() || levelId.empty() || levelId != GetCurrentLevelId()) return;
    LinesEventProgress& progress = *Progress();
    progress.CompletedLevels.Add(levelId);
    progress.LevelProgress.Remove(levelId);
    // Counts on from the clamped place rather than the raw saved one, so an out-of-range save is
    // put right here.
    progress.CurrentStageLevel = CurrentPosition()->second + 1;
    progress.ShowLevelCompletion = true;
    // Winning the third of 3 levels makes the place 3, so the stage closes: CurrentStage goes up
    // by one, the place returns to 0, and the stage's completion is shown instead of the level's.
    if (progress.CurrentStageLevel >= Data->Stages[progress.CurrentStage].Levels.Count()) {
        ++progress.CurrentStage;
        progress.CurrentStageLevel = 0;
        progress.ShowLevelCompletion = false;
        progress.ShowStageCompletion = true;
    }
    _playerData.Save(true);
    RefreshCard();
}

bool LinesEvent::HasUnclaimedRewards() const {
    if (!HasProgress()) return false;
    // CurrentStage is also the number of closed stages. With 1 claimed and CurrentStage at 3,
    // stages 1 and 2 are looked at. The limit keeps a save that is ahead of a shortened stage list
    // inside it.
    const int closed = std::min(Progress()->CurrentStage, Data->Stages.Count());
    for (int stage = std::max(Progress()->RewardsClaimed, 0); stage < closed; ++stage) {
        if (!Data->Stages[stage].Rewards.IsEmpty()) return true;
    }
    return false;
}

// Collects what ClaimDueRewards would pay, over the same range of stages, without paying it or
// moving RewardsClaimed.
List<Ref<ICurrency>> LinesEvent::DueRewards() const {
    List<Ref<ICurrency>> rewards;
    if (!HasProgress()) return rewards;
    const int closed = std::min(Progress()->CurrentStage, Data->Stages.Count());
    for (int stage = std::max(Progress()->RewardsClaimed, 0); stage < closed; ++stage) {
        rewards.AddRange(Data->Stages[stage].Rewards);
    }
    return rewards;
}

List<Ref<ICurrency>> LinesEvent::ClaimDueRewards() {
    List<Ref<ICurrency>> rewards;
    if (!HasProgress()) return rewards;
    LinesEventProgress& progress = *Progress();
    const int closed = std::min(progress.CurrentStage, Data->Stages.Count());
    for (int stage = std::max(progress.RewardsClaimed, 0); stage < closed; ++stage) {
        const List<Ref<ICurrency>>& stageRewards = Data->Stages[stage].Rewards;
        if (stageRewards.IsEmpty()) continue;
        ClaimRewards(stageRewards, stage, "lines_event_");
        rewards.AddRange(stageRewards);
    }
    // Moves past stages without rewards too, and never goes back: if 5 were claimed and the list
    // now has 3 stages, the mark stays at 5, so stages added again are not paid twice.
    progress.RewardsClaimed = std::max(progress.RewardsClaimed, closed);
    return rewards;
}

List<Ref<ICurrency>> LinesEvent::ClaimStageRewards() {
    if (!HasProgress()) return {};
    // Read before claiming, since the claim moves RewardsClaimed and the answer would then be
    // false.
    const bool due = HasUnclaimedRewards();
    List<Ref<ICurrency>> rewards = due ? ClaimDueRewards() : List<Ref<ICurrency>>();
    // A stage's completion is shown once: the cleared mark is kept at once, with or without a gift, so that a game
    // killed before its next save does not play the stage's win again.
    const bool shown = std::exchange(Progress()->ShowStageCompletion, false);
    // The last stage's gift and the trail's completion go into one write, so that a game killed after it never finds
    // the trail paid and done but not recorded as completed.
    const bool completes = IsAllLevelsCompleted() && !IsMarkedCompleted();
    if (completes) RecordCompletion();
    if (due || shown || completes) _playerData.Save(true);
    return rewards;
}

void LinesEvent::FillAnalyticsData(LinesLevelAnalyticsData& data) const {
    const CommonEventAnalyticsData common = GetCommonAnalyticsData();
    // The common data comes from this class's own override, so levels report the same whole
    // percentage as the event's window.
    data.EventName = common.EventName;
    data.EventNum = common.EventNum;
    data.Timer = common.Timer;
    data.Progress = common.Progress;
}

// The share of levels won is counted in whole numbers, so that 53 of 100 reads 53 and not a float's 52.
CommonEventAnalyticsData LinesEvent::GetCommonAnalyticsData() const {
    CommonEventAnalyticsData common = TimedEvent::GetCommonAnalyticsData();
    common.Progress = GetTotalLevels() > 0 ? CompletedLevelCount() * 100 / GetTotalLevels() : 0;
    return common;
}

void LinesEvent::OpenWindow(const std::string& enterType) {
    // A window already open is not entered again, and is not reported again.
    if (_screens.OpenWindow(RefTo(this), Progress())) {
        FeatureEvents::SendCommonEventEnter(enterType, GetCommonAnalyticsData());
    }
}

}  // namespace Code
