#pragma once

#include <optional>
#include <string>

#include "engine/core/enum.h"
#include "platform/ads/ad_mediation.h"

/// The inside of the ad stand-in: what it is showing, for the placeholders to draw, and the switch for how ads end.
namespace Platform::LocalAds {

constexpr float AdSeconds = 3;
constexpr float BannerPixels = 180;

NAMED_ENUM(Ending, Reward, Skip, Fail);

struct FullscreenAd {
    AdMediation::AdFormat Format{};
    std::string Placement;
    float EndsAt = 0;  ///< Unscaled time.
};

void SetEnding(Ending ending);

const std::optional<FullscreenAd>& Fullscreen();
bool IsBannerVisible();
Engine::Color BannerBackground();
/// Raised when any of the three above changes.
Engine::Event<>& OnChanged();

/// The player taps the ad, or closes it before its end.
void Click();
void Skip();

}  // namespace Platform::LocalAds
