/*
 * Turns the outcome of a "no hearts" offer, ad or payment into lives for the current level and
 * sends the player back to play. A restore first goes to the override if one is set, which then
 * does all the work; otherwise the event's energy or the level's hearts are raised, the use is
 * counted, and the result is saved, reported and followed by the change of state. Common keys
 * share the path of the hearts and differ only in the view that shows them. The amounts offered
 * and the amounts given come from the same getters, so the two agree.
 */
#include "playerdata/hearts/heart_restorer.h"

#include "content/configs/common_keys_config.h"
#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/configs/game_difficulty_config.h"
#include "content/configs/travel_energy_config.h"
#include "ecs/level_context.h"
#include "ecs/rules/level_state.h"
#include "events/travel/travel_event.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "states/level/gameplay_state.h"
#include "views/events/keys/common_keys_view_controller.h"
#include "views/events/travel/event_energy_view_controller.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/hearts_bar_view.h"

namespace Code {
namespace {

int AmountOf(HeartRestoreType restoreType, int total) {
    switch (restoreType) {
        case HeartRestoreType::AllHearts: return total;
        case HeartRestoreType::OneHeart: return std::min(1, total);
    }
    // Reached only by a value outside the enum, which restores nothing.
    return 0;
}

}  // namespace

REGISTER_SERVICE(HeartRestorer);

LevelHearts HeartRestorer::GetLevelHearts(const LevelData& levelData) const {
    // The infinite flag does not change Total, which stays the difficulty's number and is what
    // restores are computed from.
    return {DataUtils::GetLevelDifficulty(levelData, _configs).Hearts,
            _configs.GameConfig->InfiniteHeartLevels.Contains(levelData.id)};
}

int HeartRestorer::GetLevelTotalHearts(const std::string& levelID) const {
    return DataUtils::GetLevelDifficulty(levelID, _configs).Hearts;
}

int HeartRestorer::GetRestoreAmount(HeartRestoreType restoreType) const {
    return AmountOf(restoreType, GetLevelHearts(*_level.LevelData()).Total);
}

int HeartRestorer::GetEnergyRestoreAmount(HeartRestoreType restoreType) const {
    return AmountOf(restoreType, _level.EnergyConfig()->MaxEnergy);
}

void HeartRestorer::RestoreHeartsAndReturnToGameplay(HeartRestoreType restoreType, RestoreHeartType restoreHeartType,
                                                     int price) {
    // A copy, since the override may clear itself.
    if (const RestoreOverride restore = _restoreOverride) return restore(restoreType, restoreHeartType, price);

    // Lives and counters are both changed before the save, so one save holds them together.
    const int amount =
        EcsExtensions::IsEventEnergy(_level) ? RestoreEventEnergy(restoreType) : RestoreHearts(restoreType);
    CountRestore(restoreHeartType);
    _playerData.Save(true);
    _analytics.SendHeartsRestore(restoreHeartType, amount, price);
    _machine.Enter<GameplayState>();
}

void HeartRestorer::NoHeartsOfferRestoreAndReturnToGameplay() {
    RestoreHeartsAndReturnToGameplay(OfferRestoreType(), RestoreHeartType::Offer, 1);
}

int HeartRestorer::OfferRestoreAmount() const {
    const HeartRestoreType restoreType = OfferRestoreType();
    // An override is asked about before the event, in the same order as in OfferRestoreType;
    // otherwise an energy setting could be applied to a total of hearts.
    const bool isEnergy = !_restoreOverride && EcsExtensions::IsEventEnergy(_level);
    return isEnergy ? GetEnergyRestoreAmount(restoreType) : GetRestoreAmount(restoreType);
}

HeartRestoreType HeartRestorer::OfferRestoreType() const {
    const GameDifficultyConfig& difficulty = *_configs.GameDifficultyConfig;
    if (_restoreOverride) return difficulty.NoHeartsOfferHeartRestore;
    if (EcsExtensions::IsEventEnergy(_level)) return difficulty.NoHeartsOfferEnergyRestore;
    if (EcsExtensions::IsCommonKeysEvent(_level)) return _configs.CommonKeysConfig->NoHeartsOfferHeartRestore;
    return difficulty.NoHeartsOfferHeartRestore;
}

int HeartRestorer::RestoreEventEnergy(HeartRestoreType restoreType) {
    const int amount = GetEnergyRestoreAmount(restoreType);
    const Ref<TravelEvent> travel = _level.TravelEvent();
    travel->RestoreEnergy(amount, "no_hearts");
    // The energy is read back from the event, so the level state and the view show what it now
    // holds rather than a sum made here.
    const auto [energy, maxEnergy] = travel->GetEnergy();
    _level.ReplaceHeartsRemaining(energy);
    _eventEnergyView.Dispose();
    _eventEnergyView.SetEnergy(energy, maxEnergy, travel);
    return amount;
}

int HeartRestorer::RestoreHearts(HeartRestoreType restoreType) {
    const int amount = GetRestoreAmount(restoreType);
    // The amount is added to what is left: from 0 with a total of 3, AllHearts gives 3 and
    // OneHeart gives 1.
    const int hearts = _level.LevelProgress()->HeartsRemaining += amount;
    _level.ReplaceHeartsRemaining(hearts);

    const int total = GetLevelHearts(*_level.LevelData()).Total;
    if (EcsExtensions::IsCommonKeysEvent(_level)) {
        _keysView.Dispose();
        _keysView.SetKeys(hearts, total);
    } else if (const auto bars = _scene.TryGetObject<GameplayBarsView>()) {
        bars->HeartsBarView->GiveBack(hearts, total, amount);
    }
    return amount;
}

void HeartRestorer::CountRestore(RestoreHeartType restoreHeartType) {
    LevelProgress& progress = *_level.LevelProgress();
    switch (restoreHeartType) {
        case RestoreHeartType::Price: ++progress.PriceHeartRestoresUsed; break;
        case RestoreHeartType::Ad: ++progress.AdsHeartsRestoreUsed; break;
        case RestoreHeartType::Offer: ++progress.OfferHeartRestoreUsed; break;
        default: throw std::out_of_range("restoreHeartType");
    }
    // Reached only after one of the three counters above went up, since an unknown type throws
    // first.
    ++progress.HeartsRestoreUsed;
}

}  // namespace Code
