/*
 * Turns an ad format or interstitial tier into a unit identifier by looking up a build setting, so
 * "rewarded" is read from "ad_unit_rewarded".
 */
#include "sdks/ads/ad_units.h"

#include "platform/build_settings.h"
#include "sdks/analytics/analytics_names.h"

namespace Code::AdUnits {
namespace {

std::string Unit(std::string_view name) {
    return Platform::BuildSettings::Get("ad_unit_" + std::string(name), name);
}

}  // namespace

std::string Interstitial() {
    return Unit("interstitial");
}

std::string Interstitial(AdTierToLoad tier) {
    // Keep the names in the order in which AdTierToLoad declares its tiers.
    return Unit(NameIn(tier, {"interstitial_high", "interstitial_med", "interstitial_main"}));
}

std::string Rewarded() {
    return Unit("rewarded");
}

std::string Banner() {
    return Unit("banner");
}

}  // namespace Code::AdUnits
