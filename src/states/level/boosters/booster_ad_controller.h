#pragma once

#include "foundation/injection/service.h"

namespace Code {

enum class RewardedPlacementType;
class ConfigsProvider;
class RewardedAdsController;
class SceneObjectContainer;
class TimeProvider;

/// Tints the buttons of boosters that cost an ad by whether one is ready, and asks again each second until it is.
class BoosterAdController : public Service {
public:
    void InitBoostersAds();
    void CheckAdReady(RewardedPlacementType placement);
    void Unsubscribe();

private:
    void CheckAwaitedAds();

    RewardedAdsController& _ads = Inject();
    SceneObjectContainer& _scene = Inject();
    TimeProvider& _time = Inject();
    ConfigsProvider& _configs = Inject();

    HashSet<RewardedPlacementType> _awaited;
};

}  // namespace Code
