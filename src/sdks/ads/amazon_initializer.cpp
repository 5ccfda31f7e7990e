/*
 * Requests a bid ahead of an ad's first load and hands the outcome to the mediation as an extra
 * parameter of that unit. The bid is awaited before the load, which goes ahead even when bidding
 * fails. Rewarded and interstitial loads made before Initialize skip the bid without using up
 * their first-load flag, so a later load still gets one.
 */
#include "sdks/ads/amazon_initializer.h"

#include "content/configs/ad_placements.h"
#include "platform/ads/ad_bidder.h"
#include "platform/ads/ad_mediation.h"
#include "platform/build_settings.h"
#include "sdks/ads/ad_units.h"

namespace Code {

using namespace Platform;

REGISTER_SERVICE(AmazonInitializer);

namespace {

constexpr Color BannerBackground{246 / 255.f, 246 / 255.f, 243 / 255.f, 1};

// Hands the bid, or the reason there is none, to the unit's next load.
Promise<> AttachBid(std::string adUnit, std::string format, Vector2Int size) {
    try {
        const std::string bid =
            co_await AdBidder::RequestBid(BuildSettings::Get("bidder_slot_" + format, format), size);
        AdMediation::SetExtraParameter(adUnit, "amazon_ad_response", bid);
    } catch (const std::exception& error) {
        AdMediation::SetExtraParameter(adUnit, "amazon_ad_error", error.what());
    }
}

}  // namespace

Promise<> AmazonInitializer::Initialize() {
    AdBidder::Initialize(BuildSettings::Get("bidder_key"));
    Initialized = true;
    co_return;
}

Promise<> AmazonInitializer::LoadBannerAd() {
    // The flag is set before anything is awaited, so a second call made while the bid is pending
    // returns as well.
    if (std::exchange(_bannerCalled, true)) co_return;
    const Vector2Int size = AdMediation::IsTablet() ? Vector2Int(728, 90) : Vector2Int(320, 50);
    if (Initialized) co_await AttachBid(AdUnits::Banner(), "banner", size);
    AdMediation::CreateBanner(AdUnits::Banner(), BannerPlacementNames::Game);
    AdMediation::SetBannerBackground(BannerBackground);
}

Promise<> AmazonInitializer::LoadRewardedAd() {
    if (Initialized && std::exchange(IsRewardedFirstLoad, false))
        co_await AttachBid(AdUnits::Rewarded(), "rewarded", {320, 480});
    AdMediation::Load(AdMediation::AdFormat::Rewarded, AdUnits::Rewarded());
}

Promise<> AmazonInitializer::LoadInterstitialAd(std::string adUnit) {
    // One flag serves all interstitial units: if three tiers are loaded in turn, only the first
    // gets a bid.
    if (Initialized && std::exchange(IsFirstInterLoad, false)) co_await AttachBid(adUnit, "interstitial", {});
    AdMediation::Load(AdMediation::AdFormat::Interstitial, adUnit);
}

}  // namespace Code
