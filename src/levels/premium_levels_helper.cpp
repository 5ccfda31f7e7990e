/*
 * Keeps the set of premium levels by rebuilding it from the config and the player's reveal
 * history. Gallery levels are marked first, then the revealed blocks, and exclusions are taken out
 * last. Event levels live in a set of their own, which a rebuild leaves alone.
 */
#include "levels/premium_levels_helper.h"

#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/configs/premium_levels_config.h"
#include "content/remote/remote_config_wrapper.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

namespace Code {

REGISTER_SERVICE(PremiumLevelsHelper);

PremiumLevelsHelper::PremiumLevelsHelper() {
    // Connected from the start, but RefreshMutate ignores the signal until Init has run.
    RemoteConfigWrapper::OnMutated().Connect(this, &PremiumLevelsHelper::RefreshMutate);
}

void PremiumLevelsHelper::Init() {
    _canMutate = true;
    Refresh();
}

void PremiumLevelsHelper::RefreshMutate() {
    if (_canMutate) Refresh();
}

void PremiumLevelsHelper::Refresh() {
    const Ref<PremiumLevelsConfig> config = _configs.PremiumLevelsConfig;
    if (!config) return;
    // Clearing comes before the Enabled check, so switching the feature off empties the set. A
    // missing config keeps the earlier set.
    _currentLevels.Clear();
    if (!config->Enabled) return;

    const List<std::string>& levels = _configs.GameConfig->GetLevels();
    MarkEvery(std::abs(config->PremiumStep), levels, 0, levels.Count());
    MarkNewLevels();
    // Has to follow both markings, or an excluded level would be added back.
    for (const std::string& excluded : config->LevelIdExclusions) _currentLevels.Remove(excluded);
}

bool PremiumLevelsHelper::IsPremiumLevel(const std::string& levelId) const {
    return _currentLevels.Contains(levelId) || _currentEventLevels.Contains(levelId);
}

/// Goes back from the latest reveal. Each keeps the rhythm that was in force on its day.
void PremiumLevelsHelper::MarkNewLevels() {
    const NewLevelHistory& history = _playerData.Model().NewLevelHistory;
    const List<std::string>& levels = _configs.GameConfig->GetNewLevels();
    int64_t end = history.LevelsRevealed;
    for (int i = history.RevealData.Count() - 1; i >= 0; --i) {
        const NewLevelRevealData& reveal = history.RevealData[i];
        for (int day = 0; day < reveal.TimesUsed && end > 0; ++day) {
            // Can fall below 0 when the records exceed the count; MarkEvery skips indices outside
            // the list.
            end -= reveal.RevealAmount;
            MarkEvery(reveal.PremiumStep, levels, end, reveal.RevealAmount);
        }
    }
}

void PremiumLevelsHelper::MarkEvery(int step, const List<std::string>& levels, int64_t first, int count) {
    if (step <= 0) return;
    // Counting starts afresh in each block: step 3 over 10 levels from index 10 marks 12, 15 and
    // 18.
    for (int64_t index = first + step - 1; index < first + count; index += step) {
        if (levels.HasIndex(index)) _currentLevels.Add(levels[index]);
    }
}

}  // namespace Code
