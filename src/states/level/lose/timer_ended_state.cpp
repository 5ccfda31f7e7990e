/*
 * Fills in the restore panel for a level whose time has run out: which template, price and amounts
 * to show, and what a paid restore gives. Price and ad offers depend on the restore counters in
 * the level's progress, which Restore raises before it grants the time. The reward then extends
 * the level timer, claims any timer cells and returns to play.
 */
#include "states/level/lose/timer_ended_state.h"

#include "content/configs/configs_provider.h"
#include "content/configs/tap_chain_data.h"
#include "content/configs/timer_mode_config.h"
#include "ecs/level_context.h"
#include "ecs/rules/level_state.h"
#include "playerdata/model/level_progress.h"
#include "sdks/analytics/level_events.h"
#include "states/level/gameplay_state.h"
#include "states/level/level_tap_chain_controller.h"
#include "views/level/lose/timer_mode_timeout_view.h"

namespace Code {

REGISTER_SERVICE(TimerEndedState);

Template<RestorePanelView> TimerEndedState::PanelTemplate() const {
    return Template<TimerModeTimeoutView>::Default();
}

Ref<ICurrency> TimerEndedState::Price() const {
    const TimerModeConfig& config = *_configs.TimerModeConfig;
    if (!config.PriceRestoreEnabled || config.RestorePrices.IsEmpty()) return nullptr;
    // Each paid restore moves one step along the list, and the last price then repeats. With three
    // prices, 0 used picks index 0, 2 used picks index 2, and 5 used picks min(5, 2) = 2.
    return config
        .RestorePrices[std::min(_level.LevelProgress()->PriceHeartRestoresUsed, config.RestorePrices.Count() - 1)];
}

bool TimerEndedState::OffersAd() const {
    // Without a price the ad is the only way back, so it is offered every time; beside a price it
    // goes once one ad restore has been counted.
    return !Price() || _level.LevelProgress()->AdsHeartsRestoreUsed == 0;
}

void TimerEndedState::ShowAmounts(const std::string& priceLabel) {
    const TimerModeConfig& config = *_configs.TimerModeConfig;
    const Handle<TimerModeTimeoutView> view = _panel.As<TimerModeTimeoutView>();
    view->SetPrice(priceLabel);
    // The cast drops any fraction, so 30.5 seconds would be shown as 30.
    view->SetAddTime(static_cast<int>(config.PriceTimeRestoreSeconds));
    // Without a chain, as on a replay of a finished level, a restore places no timer cells, so none are promised.
    view->SetTimers(_tapChain.IsRunning() ? config.TimerCellsForRestore : 0);
}

void TimerEndedState::Restore(RestoreHeartType paidWith, int) {
    LevelProgress& progress = *_level.LevelProgress();
    ++(paidWith == RestoreHeartType::Ad ? progress.AdsHeartsRestoreUsed : progress.PriceHeartRestoresUsed);
    GiveRewardAndGoToState(_configs.TimerModeConfig->PriceTimeRestoreSeconds);
}

void TimerEndedState::GiveRewardAndGoToState(float seconds) {
    EcsExtensions::AddTimeToLevelTimer(_level, seconds);
    TimerCellReward cells;
    cells.Amount = _configs.TimerModeConfig->TimerCellsForRestore;
    if (cells.Amount > 0) {
        _tapChain.ClaimTimerCellReward(cells);
        _tapChain.AnimateChain(false);
    }
    // Cleared before play is entered, so the gameplay state begins with the timer marked as not
    // started.
    _level.LevelProgress()->TimerStarted = false;
    _levelMachine.Enter<GameplayState>();
}

}  // namespace Code
