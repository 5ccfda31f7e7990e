/*
 * Reports what happens around a level: its start and finish, the result window, a like, boosters,
 * combo rewards and restored hearts. Start, finish and result window are handed to
 * `_levelReports`, while the rest read the running level from `_snapshots` and send nothing when
 * it gives none. Booster, combo and heart events all pass through `MidLevelData`, so they share
 * one list of parameters in one order, and each adds its own at fixed places in it.
 */
#include "content/configs/booster_type.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "sdks/analytics/analytics_names.h"
#include "sdks/analytics/level_blocks.h"
#include "sdks/analytics/level_reports.h"
#include "sdks/analytics/level_snapshots.h"

namespace Code {

using namespace LevelBlocks;

namespace {

/// What an event in the middle of a level may add, by where it stands among the shared parameters.
struct Additions {
    // An addition that a caller leaves out is an empty set. Designated initializers must follow
    // the order of these members, so swapping two of them can stop the callers from compiling.
    AnalyticsParameters AfterBoosters;
    AnalyticsParameters AfterChain;
    AnalyticsParameters AfterStage;
    AnalyticsParameters Last;
};

AnalyticsParameters MidLevelData(const GeneralLevelData& level, const Additions& more) {
    const AnalyticsParameters progress{
        {"time", level.TimePassed}, {"num_parts_cleared", level.ArrowsUnlocked}, {"current_chain", level.CurrentChain}};
    // The order of this list is the order of the event. A combo reward, for example, has
    // `reward_stage_number` right after `current_chain`, and `reward_stage_size` right after
    // `level_stage`.
    return Joined({Name(level),
                   Start(level),
                   Difficulty(level),
                   Size(level),
                   Boosters(level),
                   more.AfterBoosters,
                   progress,
                   more.AfterChain,
                   Hearts(level),
                   {{"level_stage", level.LevelStage}},
                   more.AfterStage,
                   Spaces(level),
                   more.Last});
}

}  // namespace

void AnalyticsFacade::SendLevelStart(bool storyNextStage) {
    if (!storyNextStage) _levelReports.SendLevelStart();
}

void AnalyticsFacade::SendLevelFinish(LevelEndType levelEndType) {
    if (CanGatherLevelFinish()) _levelReports.SendLevelFinish(levelEndType);
}

void AnalyticsFacade::SendResultWindow(ResultWindowAction action, bool rewardClicked, const List<std::string>& levels,
                                       bool sendLike) {
    if (sendLike) LikeLevel();
    _levelReports.SendResultWindow(action, rewardClicked, levels);
}

void AnalyticsFacade::LikeLevel() {
    const auto level = _snapshots.GetGeneralLevelData();
    if (!level) return;
    // The like is read from the player's model as it stands now, so the model has to be changed
    // before this call. A level that is not among the liked ones sends 0.
    Send("like_level", {{"level_name", level->LevelName},
                        {"level_number", level->LevelNumber},
                        {"level_type", level->LevelType},
                        {"like", _playerData.Model().LikedLevels.Contains(level->LevelID) ? 1 : 0},
                        {"level_diff", level->Difficulty}});
}

void AnalyticsFacade::SendBoosterUse(BoosterType boosterType) {
    const auto level = _snapshots.GetGeneralLevelData();
    if (!level) return;
    // `start_num` is one more than the count: a `PictureCount` of 0 is sent as 1.
    Send("booster_use", MidLevelData(*level, {.AfterBoosters = {{"booster_name", AnalyticsName(boosterType)}},
                                              .Last = {{"start_num", level->PictureCount + 1}}}));
}

void AnalyticsFacade::SendBoosterBuy(BoosterType boosterType) {
    const auto level = _snapshots.GetGeneralLevelData();
    if (!level) return;
    // The name comes from the enumerator itself, not from the table behind `AnalyticsName`, so
    // renaming an enumerator changes what is sent.
    Send("booster_buy", MidLevelData(*level, {.AfterBoosters = {{"booster_name", ToLower(EnumName(boosterType))}}}));
}

void AnalyticsFacade::SendComboReward(int taps) {
    const auto level = _snapshots.GetGeneralLevelData();
    if (!level) return;
    Send("combo_reward", MidLevelData(*level, {.AfterChain = {{"reward_stage_number", level->ChainIndex}},
                                               .AfterStage = {{"reward_stage_size", taps}}}));
}

void AnalyticsFacade::SendHeartsRestore(RestoreHeartType restoreType, int amount, int cost) {
    const auto level = _snapshots.GetGeneralLevelData();
    if (!level) return;
    Send("hearts_restore", MidLevelData(*level, {.Last = GetRestoreTypeNames(restoreType, amount, cost)}));
}

}  // namespace Code
