/*
 * Decides how many of the config's new levels the player has been given and which are active now.
 * A refresh first settles the daily amount, then reveals more if needed, and last rebuilds the
 * active list from the saved history. LevelsRevealed counts from the front of the config's list,
 * while RevealData records the same levels as blocks, oldest first.
 */
#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/configs/premium_levels_config.h"
#include "foundation/time/time_provider.h"
#include "levels/level_utils_provider.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

namespace Code {

namespace {

// PremiumLevelsHelper marks nothing for a step of 0 or less, so blocks recorded with this value
// hold no premium levels.
constexpr int NoPremiumLevels = -1;

/// Blocks of one shape share a record.
void RecordBlock(List<NewLevelRevealData>& records, int size, int premiumStep) {
    // Only the last record is compared, which keeps the records in order of time. Three blocks of
    // 10 with step 5 become one record used 3 times.
    if (!records.IsEmpty() && records.Last().RevealAmount == size && records.Last().PremiumStep == premiumStep) {
        ++records.Last().TimesUsed;
    } else {
        records.Add({size, premiumStep, 1});
    }
}

}  // namespace

void LevelUtilsProvider::RefreshNewLevels() {
    NewLevelHistory& history = Model().NewLevelHistory;
    const int now = _timeProvider.GetTimeStamp();
    if (history.CheckTimestamp == 0) {
        history.LevelsRevealed = history.PrevLevelsRevealed = 0;
        // Stamping the present time makes the day check below see the same day, so starting a
        // history is not itself a new day.
        history.CheckTimestamp = now;
        _playerData.Save();
    }
    // Must come before the reveal, which takes its daily amount from the flag set here.
    CheckAdaptiveNewLevelsAmount(history);

    // Calendar dates are compared, not hours passed, so an absence of several days still counts as
    // one new day.
    const bool isNewDay = DateTime::FromUnix(history.CheckTimestamp).Date() != DateTime::FromUnix(now).Date();
    if (isNewDay) {
        history.CheckTimestamp = now;
        ++history.TimesUpdated;
    }
    const bool hasExtras = history.CustomAddDays != 0 || history.CustomAdditionalRevealAmount != 0;
    if (isNewDay || hasExtras || history.LevelsRevealed != CountNewLevelsRevealed(history)) {
        RevealNewLevels(history);
        _playerData.Save();
    }
    RebuildActiveNewLevels(history);
}

void LevelUtilsProvider::RevealNewLevels(NewLevelHistory& history) {
    const int perDay = NewLevelsPerDay(history);
    // Returning here leaves the extras unspent for a later refresh.
    if (perDay < 1) return;

    // Today's share, and what rewards have added, rounded up to whole days.
    const int64_t extraDays =
        history.CustomAddDays + (int64_t{history.CustomAdditionalRevealAmount} + perDay - 1) / perDay;
    // With 10 a day, 1 added day and 25 added levels, the levels round up to 3 days, so the target
    // rises by 5 days, or 50. The 64-bit sum is clamped before it goes back into an int.
    const int64_t target = history.LevelsRevealed + (1 + extraDays) * perDay;
    history.CustomAdditionalRevealAmount = history.CustomAddDays = 0;
    // The old count marks where the latest reveal begins; RebuildActiveNewLevels reads it.
    history.PrevLevelsRevealed = history.LevelsRevealed;
    history.LevelsRevealed =
        static_cast<int>(std::clamp<int64_t>(target, 0, _configs.GameConfig->GetNewLevels().Count()));

    const PremiumLevelsConfig& premium = *_configs.PremiumLevelsConfig;
    const int premiumStep = premium.Enabled ? premium.PremiumNewLevelStep : NoPremiumLevels;
    // Only levels that have no record yet are split into blocks: 25 of them at 10 a day become 10,
    // 10 and 5.
    for (int left = history.LevelsRevealed - CountNewLevelsRevealed(history); left > 0; left -= perDay) {
        RecordBlock(history.RevealData, std::min(left, perDay), premiumStep);
    }
}

void LevelUtilsProvider::RebuildActiveNewLevels(const NewLevelHistory& history) {
    _activeNewLevels.Clear();
    const List<std::string>& levels = _configs.GameConfig->GetNewLevels();

    // The blocks lie downwards from the last level revealed.
    int top = history.LevelsRevealed;
    // With 25 revealed and records of 10 twice, then 5 once, the blocks come out as indices 20-24,
    // 10-19 and 0-9.
    for (int record = history.RevealData.Count() - 1; record >= 0; --record) {
        const NewLevelRevealData& blocks = history.RevealData[record];
        for (int block = 0; block < blocks.TimesUsed && blocks.RevealAmount > 0; ++block) {
            const int start = top - blocks.RevealAmount;
            // The records claim more levels than were revealed; this block and the older ones are
            // left out.
            if (start < 0) return;
            for (int index = start; index < std::min(top, levels.Count()); ++index) {
                // A level without its asset is skipped but keeps its place, so the blocks don't
                // shift.
                if (!_assets.HasKey(levels[index])) continue;
                _activeNewLevels.Add(
                    {levels[index], index >= history.PrevLevelsRevealed, index >= history.RevealsSeen});
            }
            top = start;
        }
    }
}

void LevelUtilsProvider::CheckAdaptiveNewLevelsAmount(NewLevelHistory& history) {
    GameConfig& config = *_configs.GameConfig;
    const auto isOpen = [this](const std::string& id) { return !Model().CompletedLevels.Contains(id); };

    List<std::string> revealed = config.GetNewLevels();
    revealed.Resize(std::clamp(history.LevelsRevealed, 0, revealed.Count()));
    const int available = revealed.CountIf(isOpen) + config.GetLevels().CountIf(isOpen);

    // The limit depends on the current state, so switching on and off can happen at different
    // counts. With 5 for the increase and 10 for the reduction, 4 open levels switch it on and it
    // stays on up to 9.
    const int enough = history.AdaptiveEnabled ? config.AdaptiveNewLevelNumReduce : config.AdaptiveNewLevelNumIncrease;
    const bool isRunningOut = available < enough;
    // The flag is stored before the event is raised, so listeners get the new daily amount, and
    // only when the state changes.
    if (std::exchange(history.AdaptiveEnabled, isRunningOut) != isRunningOut) {
        OnAdaptiveUpdated.Raise(isRunningOut, available, NewLevelsPerDay(history));
    }
}

int LevelUtilsProvider::NewLevelsPerDay(const NewLevelHistory& history) const {
    const GameConfig& config = *_configs.GameConfig;
    return history.AdaptiveEnabled ? config.AdaptiveNewLevelsAmount : config.NewLevelGroupSize;
}

bool LevelUtilsProvider::IsLevelNew(const std::string& levelId) const {
    return _activeNewLevels.Any([&](const GalleryLevelInfo& level) { return level.Id == levelId; });
}

int LevelUtilsProvider::CountNewLevelsRevealed(const NewLevelHistory& history) {
    int count = 0;
    for (const NewLevelRevealData& blocks : history.RevealData) count += blocks.RevealAmount * blocks.TimesUsed;
    return count;
}

}  // namespace Code
