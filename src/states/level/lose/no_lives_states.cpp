/*
 * Offers to restore what a lost level ran on, for a price or an ad, and handles the player giving
 * up instead. The shared base does the work, while each concrete panel supplies its view template
 * and its rules, read from the configs again on every call. The price, the ad offer and the amount
 * restored all follow from those rules. In a lava level giving up passes through a warning first,
 * whose flag, view and lifetime last until the panel exits.
 */
#include "states/level/lose/no_lives_states.h"

#include "content/assets/asset_provider.h"
#include "content/configs/common_keys_config.h"
#include "content/configs/configs_provider.h"
#include "content/configs/game_difficulty_config.h"
#include "content/data/lava_event_preset.h"
#include "ecs/level_context.h"
#include "engine/text/label.h"
#include "events/lava/lava_event_controller.h"
#include "events/lava/lava_event_progress.h"
#include "foundation/pools/object_pool.h"
#include "playerdata/hearts/heart_restorer.h"
#include "playerdata/model/level_progress.h"
#include "sdks/analytics/level_events.h"
#include "states/level/gameplay_state.h"
#include "views/events/lava/lava_continue_or_exit_view.h"
#include "views/level/lose/no_event_lives_views.h"
#include "views/level/lose/no_hearts_view.h"

namespace Code {

REGISTER_SERVICE(NoHeartsState);
REGISTER_SERVICE(NoEnergyState);
REGISTER_SERVICE(NoKeysState);

HeartRestoreData NoLivesState::PriceStep() const {
    const Rules rules = CurrentRules();
    // With no price to ask, the ad remains on offer. The empty check also keeps the index below
    // from becoming -1.
    if (!rules.IsPriceEnabled || rules.Prices.IsEmpty()) return {.Price = nullptr, .CanWatchAd = true};
    // The last step repeats once the list runs out: with three prices, 0, 1 and 2 restores used
    // pick entries 0, 1 and 2, and 5 used still picks entry 2.
    return rules.Prices[std::min(_level.LevelProgress()->HeartsRestoreUsed, rules.Prices.Count() - 1)];
}

void NoLivesState::ShowAmounts(const std::string& priceLabel) {
    const Rules rules = CurrentRules();
    const Handle<NoEventLivesView> view = _panel.As<NoEventLivesView>();
    view->SetPriceRestoreAmount(rules.ForPrice, priceLabel);
    view->SetAdRestoreAmount(rules.ForAd);
}

void NoLivesState::Restore(RestoreHeartType paidWith, int price) {
    const Rules rules = CurrentRules();
    _restorer.RestoreHeartsAndReturnToGameplay(paidWith == RestoreHeartType::Ad ? rules.ForAd : rules.ForPrice,
                                               paidWith, price);
}

void NoLivesState::GiveUp() {
    if (!_lava.IsLevelActive()) {
        RestorePanelState::GiveUp();
    } else if (!std::exchange(_isLavaShowed, true)) {
        // The warning asks again, and a tap that goes on through it gives up the whole run.
        _panel->HoldWayOut();
        ShowLavaMessage();
    } else {
        _lava.SetFail();
        _levelMachine.Enter<GameplayState>(GameplayStatePayload{.ForceExit = true});
    }
}

Promise<> NoLivesState::ShowLavaMessage() {
    _lavaMessage.Renew();
    // Tied to the lifetime that Exit ends, so a template that loads late is not spawned into a
    // panel already left.
    const auto message = co_await _assets.LoadTemplate<LavaContinueOrExitView>().While(_lavaMessage);
    _lavaView = ObjectPool::CreatePoolAndSpawn(message, _panel->SpawnParentRect, Vector2(0, 0));
    _lavaView->SetProgressText(_lava.EventProgress()->LevelsCompleted, _lava.Preset()->LevelsToComplete());
    _panel->ShowMessage(LavaContinueOrExitView::TitleTerm, LavaContinueOrExitView::GiveUpTerm);
}

void NoLivesState::Exit() {
    _lavaMessage.End();
    RestorePanelState::Exit();
    // The state object serves later losses too, so the next lava loss must warn again.
    _isLavaShowed = false;
    ObjectPool::Recycle(std::exchange(_lavaView, nullptr));
}

Template<RestorePanelView> NoHeartsState::PanelTemplate() const {
    return Template<NoHeartsView>::Default();
}

NoLivesState::Rules NoHeartsState::CurrentRules() const {
    const GameDifficultyConfig& config = *_configs.GameDifficultyConfig;
    // A running lava event can switch the price on by its own setting even where the general one
    // is off.
    const bool isPriceEnabled =
        config.PriceHeartRestoreEnabled || (_lava.IsActive() && config.LavaPriceHeartRestoreEnabled);
    return {config.RestartPriceData, isPriceEnabled, config.PriceRestoreType, config.HeartsAdRestore};
}

// This panel's view is not a `NoEventLivesView`, so the base version cannot serve it. It takes
// amounts worked out by the restorer, not the restore types.
void NoHeartsState::ShowAmounts(const std::string& priceLabel) {
    const Rules rules = CurrentRules();
    const Handle<NoHeartsView> view = _panel.As<NoHeartsView>();
    view->SetPriceRestoreAmount(_restorer.GetRestoreAmount(rules.ForPrice), priceLabel);
    view->SetAdRestoreAmount(_restorer.GetRestoreAmount(rules.ForAd));
}

Template<RestorePanelView> NoEnergyState::PanelTemplate() const {
    return Template<NoEnergyView>::Default();
}

NoLivesState::Rules NoEnergyState::CurrentRules() const {
    const GameDifficultyConfig& config = *_configs.GameDifficultyConfig;
    return {config.EnergyRestartPriceData, config.PriceEnergyRestoreEnabled, config.EnergyPriceRestoreType,
            config.EnergyAdRestoreType};
}

Template<RestorePanelView> NoKeysState::PanelTemplate() const {
    return Template<NoKeysView>::Default();
}

NoLivesState::Rules NoKeysState::CurrentRules() const {
    const CommonKeysConfig& config = *_configs.CommonKeysConfig;
    // The order must match the fields of `Rules`: prices, switch, restore for the price, restore
    // for the ad.
    return {config.RestartPriceData, config.PriceHeartRestoreEnabled, config.PriceRestoreType, config.HeartsAdRestore};
}

}  // namespace Code
