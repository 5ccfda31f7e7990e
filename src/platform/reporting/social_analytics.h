#pragma once

#include <optional>
#include <string_view>

#include "engine/core/promise.h"

/// The analytics service of a social network.
namespace Platform::SocialAnalytics {

/// Always resolves; `IsInitialized` then tells how it went.
Engine::Promise<> Initialize();
bool IsInitialized();
void SetAdvertiserTrackingEnabled(bool enabled);
void ActivateApp();
/// `parameters` is the text of one JSON object.
void LogAppEvent(std::string_view name, std::optional<float> valueToSum, std::string_view parameters);

}  // namespace Platform::SocialAnalytics
