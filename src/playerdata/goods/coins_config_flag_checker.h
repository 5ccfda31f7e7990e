#pragma once

#include "foundation/injection/service.h"

namespace Code {

class ConfigsProvider;
class IAnalyticsReadiness;
class PlayerDataController;
class ScriptableEventsFactory;
class TimeProvider;

/// Tells the analytics, once in a player's life, that the configured conditions on the coin economy have been met.
class CoinsConfigFlagChecker : public Service {
public:
    void Init();

private:
    void Check();

    PlayerDataController& _playerData = Inject();
    ConfigsProvider& _configs = Inject();
    TimeProvider& _timeProvider = Inject();
    ScriptableEventsFactory& _conditions = Inject();
    IAnalyticsReadiness& _productAnalytics = Inject();
};

}  // namespace Code
