/*
 * Checks every second whether the configured coin conditions hold, and reports when they do.
 * `Init` starts the checks unless the player's record already has the flag; the check that
 * succeeds sets the flag, sends the report, saves and stops the checks.
 */
#include "playerdata/goods/coins_config_flag_checker.h"

#include "content/configs/configs_provider.h"
#include "content/configs/set_coins_flag_config.h"
#include "foundation/time/time_provider.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/scriptable_events_extensions.h"
#include "sdks/analytics/economy_events.h"
#include "sdks/services/analytics_readiness.h"

namespace Code {

REGISTER_SERVICE(CoinsConfigFlagChecker);

void CoinsConfigFlagChecker::Init() {
    if (_playerData.Model().CoinsConfigFlagSet) return;
    _timeProvider.OnEverySecond.Connect(this, &CoinsConfigFlagChecker::Check);
}

void CoinsConfigFlagChecker::Check() {
    const SetCoinsFlagConfig& config = *_configs.SetCoinsFlagConfig;
    // Waiting for the analytics matters because a saved flag keeps later sessions from checking
    // again: a report sent too early could not be repeated.
    if (!config.Enabled || !_productAnalytics.IsAnalyticsReady()) return;
    if (!ScriptableEventsExtensions::CheckConditions(config.Conditions, _conditions)) return;

    _playerData.Model().CoinsConfigFlagSet = true;
    EconomyEvents::SetLifeForMoneyBalance();
    _playerData.Save();
    _timeProvider.OnEverySecond.Disconnect(this);
}

}  // namespace Code
