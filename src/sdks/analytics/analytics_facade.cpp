/*
 * Passes start-up and identity work to the start-up service, and keeps the player's registration
 * date, active days and banner count up to date in the player data before the properties are
 * pushed.
 */
#include "sdks/analytics/analytics_facade.h"

#include "engine/core/date_time.h"
#include "foundation/time/time_provider.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/analytics_start_up.h"

namespace Code {

REGISTER_SERVICE(AnalyticsFacade, IBoosterEvents);

Promise<> AnalyticsFacade::Initialize() {
    return _startUp.Run();
}

void AnalyticsFacade::InitializeConversionData() {
    _startUp.InitializeConversionData();
}

void AnalyticsFacade::UpdateUserProperties() {
    if (!Initialzed()) return;
    if (_playerData.GetRegDateTimeStamp() == 0) _playerData.InitRegDate(_time.GetTimeStamp());
    // This measures elapsed time, not calendar dates: a call 23 hours after the stored stamp adds
    // no day, even past midnight.
    if (_time.GetTimeSpan(_playerData.GetPrevActiveDateTimestamp()) >= SecondsPerDay) {
        _playerData.SetActiveDateTimestamp(_time.GetTimeStamp());
        _playerData.IncrementActiveDays();
    }
    _startUp.IntroducePlayer();
}

void AnalyticsFacade::RefreshUserProperties() {
    _startUp.RefreshUserProperties();
}

void AnalyticsFacade::BannerWatchedUpdate() {
    _playerData.IncreaseBannerWatched();
    RefreshUserProperties();
}

}  // namespace Code
