/*
 * Builds the analytics snapshot of the running level by copying values out of the shared level
 * context, the player model, the configs and the camera. GetGeneralLevelData first checks that the
 * context is complete and then passes one fresh struct through three fill steps, each of which
 * writes its own group of fields. TotalReward is the exception: the board step and the progress
 * step both add to it. Calendar data is gathered separately and does not go through that check.
 */
#include "sdks/analytics/level_snapshots.h"

#include "content/configs/configs_provider.h"
#include "content/configs/game_difficulty_config.h"
#include "content/configs/premium_levels_config.h"
#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "levels/level_progress_payload.h"
#include "levels/level_timer_controller.h"
#include "levels/level_type_names.h"
#include "levels/level_utils_provider.h"
#include "levels/premium_levels_helper.h"
#include "meta/calendar/calendar_levels_provider.h"
#include "playerdata/goods/currency.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "views/level/board/meta_camera_view.h"

namespace Code {

REGISTER_SERVICE(LevelSnapshots);

std::optional<GeneralLevelData> LevelSnapshots::GetGeneralLevelData() const {
    // The fill steps dereference the level data and the progress without checking them, so this
    // test has to come first.
    if (!IsLevelSetUp()) return std::nullopt;
    GeneralLevelData snapshot;
    FillIdentity(snapshot);
    FillBoard(snapshot);
    FillProgress(snapshot);
    return snapshot;
}

bool LevelSnapshots::IsLevelSetUp() const {
    // The presence check precedes the read, so an absent component is not touched, and one that is
    // present but null counts as missing too.
    const bool hasData = _level.hasLevelData() && _level.LevelData();
    const bool hasProgress = _level.hasLevelProgress() && _level.LevelProgress();
    const bool hasStart = _level.hasLevelStartType() && _level.hasLevelStartSource();
    if (hasData && hasProgress && hasStart && _level.hasLevelId() && _level.hasGameplayType() && _level.hasLevelType())
        return true;

    // A missing id, type or start also ends here, in which case the message shows both flags as
    // true.
    Log::Exception(Error(Format("Cannot get levelFinishData  ld valid: {0}, prg valid: {1} ", hasData, hasProgress)));
    return false;
}

void LevelSnapshots::FillIdentity(GeneralLevelData& snapshot) const {
    const std::string& id = _level.LevelData()->id;
    LevelProgressPayload payload;
    // The level number lookups below take a payload rather than the context, so the context is
    // converted once for both.
    DataUtils::FillLevelPayloadFromLevelContext(payload, _level);

    snapshot.LevelName = snapshot.LevelID = id;
    snapshot.LevelType = GetLevelTypeName(_level.LevelType(), id, _level.isNewGroupLevel());
    snapshot.StartType = _level.LevelStartType();
    snapshot.StartSource = _level.LevelStartSource();
    // This is the helper's answer alone; GetLevelTypeName also wants a main level and the config
    // switch before it says "premium".
    snapshot.IsPremium = _premiumLevels.IsPremiumLevel(id);
    snapshot.GameplayType = _level.GameplayType();
    // The story index counts from 0 and the stage from 1, so index 2 is reported as stage 3; a
    // level outside a story is stage 1.
    snapshot.LevelStage = _level.hasStory() ? _level.story().Index + 1 : 1;
    snapshot.PictureCount = _playerData.Model().PictureCompleteCount.GetOr(id);
    snapshot.LevelNumber = _levelUtils.GetLevelNumber(payload);
    // Takes the plain number as input, so LevelNumber must be filled on the line before.
    snapshot.LevelNumberTyped = _levelUtils.GetTypedLevelNumber(payload, snapshot.LevelNumber);
}

void LevelSnapshots::FillBoard(GeneralLevelData& snapshot) const {
    LevelData& data = *_level.LevelData();
    const LevelDifficultyData difficulty = DataUtils::GetLevelDifficulty(data, _configs);

    snapshot.Tags = Join(data.Tags, "/");
    snapshot.Difficulty = difficulty.AnalyticsName;
    snapshot.HasDifficultyLabel = difficulty.Visible;
    // Adds rather than assigns, because FillProgress adds the gold of the run to the same field. A
    // win reward of 20 with 5 collected and 3 instant gold makes 28.
    if (difficulty.WinLevelReward) snapshot.TotalReward += difficulty.WinLevelReward->Amount();
    snapshot.NumCells = data.CellIndices.Count();
    snapshot.Colors = data.GetUniqueColors();
    snapshot.RowsWithSpace = data.RowsWithSpace;
    snapshot.ColumnsWithSpace = data.ColumnsWithSpace;
    snapshot.HasSpace = data.RowsWithSpace > 0 || data.ColumnsWithSpace > 0;
    // Zoom keeps its default of 0 when there is no camera view.
    if (_input.hasCameraView() && _input.CameraView()) snapshot.Zoom = _input.CameraView()->CameraSize();
}

void LevelSnapshots::FillProgress(GeneralLevelData& snapshot) const {
    const LevelProgress& progress = *_level.LevelProgress();
    snapshot.StartSourceInitial = progress.StartSourceInitial;
    snapshot.BoosterHintUse = progress.HintBoostersUsed;
    snapshot.BoosterBombUse = progress.BombBoostersUsed;
    snapshot.BoosterMagnetUse = progress.MagnetBoostersUsed;
    snapshot.BoosterGlobalHintUse = progress.GlobalHintBoostersUsed;
    snapshot.CurrentChain = progress.CurrentChainTapAmount;
    snapshot.MaxChain = progress.MaxChainTapAmount;
    snapshot.ChainIndex = progress.ChainIndex;
    snapshot.NumberWrongMoves = progress.Fails;
    snapshot.HeartsRemaining = progress.HeartsRemaining;
    snapshot.HeartsRestoreUsed = progress.HeartsRestoreUsed;
    // Relies on the struct starting at 0 and being filled once; a second pass over the same
    // snapshot would count the gold twice.
    snapshot.TotalReward += progress.CollectedGold + progress.InstantGold;
    snapshot.TimePassed = _timer.Seconds();
    snapshot.ArrowsUnlocked = progress.OpenedCells.Count();
}

CalendarLevelData LevelSnapshots::GetCalendarLevelData() const {
    // Without a calendar date in the context, a default DateTime picks the month and is also what
    // gets reported.
    const DateTime date = _level.hasLevelCalendarDateTime() ? _level.LevelCalendarDateTime() : DateTime();
    const List<std::string> levels = _calendar.GetMonthLevels(date);
    const int completed = levels.CountIf([this](const std::string& id) { return _calendar.IsLevelCompleted(id); });
    // Integer division rounds down, so 10 completed of 31 gives 1000 / 31 = 32. The empty check
    // keeps a month without levels from dividing by zero.
    return {_level.isIsTodayCalendar(), date.Year(), date.Month(), date.Day(),
            levels.IsEmpty() ? 0 : completed * 100 / levels.Count()};
}

std::string LevelSnapshots::GetLevelTypeName(LevelType levelType, const std::string& levelId,
                                             bool isNewGroupLevel) const {
    // The config switch is read before the helper is asked, and levels of other types keep their
    // own name even if their id is premium.
    const bool isPremium =
        levelType == LevelType::Main && _configs.PremiumLevelsConfig->Enabled && _premiumLevels.IsPremiumLevel(levelId);
    // The suffix goes on whichever name was chosen, so a premium level of a new group becomes
    // "premium_new".
    return (isPremium ? "premium" : LevelTypeNames::Names.At(levelType)) + (isNewGroupLevel ? "_new" : "");
}

}  // namespace Code
