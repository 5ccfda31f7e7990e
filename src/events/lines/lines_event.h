#pragma once

#include "events/lines/lines_event_data.h"
#include "events/lines/lines_event_progress.h"
#include "events/timed_event.h"

namespace Code {

class GameStateMachine;
struct ILinesEventScreens;
struct LinesLevelAnalyticsData;

/// Stages of Lines levels, played strictly in order. The last level of a stage makes its rewards due, and the last
/// of the last stage finishes the event.
class LinesEvent : public EventKind<LinesEventData, LinesEventProgress, &PlayerModel::LinesEventsProgress> {
public:
    /// The gift of every stage, on the map and on the reward screen that pays it.
    static constexpr GiftSize StageGift = GiftSize::Big;

    List<std::string> LevelIds() const override;
    int CompletedLevelCount() const override;
    bool IsAllLevelsCompleted() const;
    /// Empty when every level is done.
    std::string GetCurrentLevelId() const;
    /// From 1; 0 without progress.
    int GetCurrentLevelNumber() const;
    /// The number of a level in the whole event, from 1; 0 for none of its levels.
    int GetLevelNumber(const std::string& levelId) const;
    List<int> StageSizes() const;
    /// Where the next level stands, clamped into its stage; nothing when there is none.
    std::optional<std::pair<int, int>> CurrentPosition() const;

    void StartCurrentLevel();
    void ReplayLevel(const std::string& levelId, int levelNumber);
    /// Ignores any level but the current one, so a replay changes nothing.
    void CompleteLevel(const std::string& levelId);
    bool HasUnclaimedRewards() const override;
    /// Grants the rewards of the closed stages not yet claimed, and gives them; once every level is done, the trail is
    /// recorded as completed in the same save.
    List<Ref<ICurrency>> ClaimStageRewards();
    void FillAnalyticsData(LinesLevelAnalyticsData& data) const;
    /// What the event's window and stage gifts report, as its levels do.
    CommonEventAnalyticsData GetCommonAnalyticsData() const override;

private:
    void OpenWindow(const std::string& enterType) override;
    List<Ref<ICurrency>> ClaimDueRewards() override;
    List<Ref<ICurrency>> DueRewards() const override;
    void EnterLevel(const std::string& levelId, int levelNumber, Ref<LinesLevelProgress> progress, bool isReplay);

    GameStateMachine& _game = Inject();
    ILinesEventScreens& _screens = Inject();
};

}  // namespace Code
