/*
 * Maps ad placements to boosters and passes each one's ad readiness to its button. A placement
 * with no ad ready goes into a waiting set, which the one-second tick empties and checks again.
 * Unsubscribe drops both the set and the tick.
 */
#include "states/level/boosters/booster_ad_controller.h"

#include "content/configs/ad_placements.h"
#include "content/configs/boosters_config.h"
#include "content/configs/configs_provider.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/time/time_provider.h"
#include "playerdata/goods/goods.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "views/level/boosters/boosters_view.h"

namespace Code {
namespace {

const Dictionary<RewardedPlacementType, BoosterType> BoosterOf{
    {RewardedPlacementType::HintField, BoosterType::Hint},
    {RewardedPlacementType::HammerField, BoosterType::Hammer},
    {RewardedPlacementType::MagnetField, BoosterType::Magnet},
    {RewardedPlacementType::BombField, BoosterType::Bomb},
    {RewardedPlacementType::GlobalHintField, BoosterType::GlobalHint},
    {RewardedPlacementType::LifeDefenseField, BoosterType::LifeDefense},
};

}  // namespace

REGISTER_SERVICE(BoosterAdController);

void BoosterAdController::InitBoostersAds() {
    for (const RewardedPlacementType placement : BoosterOf.Keys()) CheckAdReady(placement);
}

void BoosterAdController::CheckAdReady(RewardedPlacementType placement) {
    const BoosterType* type = BoosterOf.Find(placement);
    // A placement that maps to no booster, or whose booster has no ad price, is neither tinted nor
    // awaited.
    if (!type || !_configs.BoostersConfig->DataOf(*type).Price.As<AdPrice>()) return;

    const bool isReady = _ads.AdReady(placement);
    const auto bar = _scene.TryGetObject<BoostersView>();
    if (const auto button = bar ? bar->TryGetBoosterView(*type) : nullptr) button->ToggleAdColor(isReady);
    // This runs even without a bar or button, so a button that appears later is tinted by a later
    // tick.
    if (!isReady && _awaited.Add(placement)) _time.OnEverySecond.Connect(this, &BoosterAdController::CheckAwaitedAds);
}

void BoosterAdController::CheckAwaitedAds() {
    // The set is swapped out first because CheckAdReady adds placements that are still not ready
    // back into it during the loop.
    for (const RewardedPlacementType placement : std::exchange(_awaited, {})) CheckAdReady(placement);
}

void BoosterAdController::Unsubscribe() {
    _awaited.Clear();
    _time.OnEverySecond.Disconnect(this);
}

}  // namespace Code
