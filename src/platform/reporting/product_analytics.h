#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/promise.h"

/// The analytics service that keeps user properties and obeys the player's consent signals.
/// Parameters are passed as the text of one JSON object.
namespace Platform::ProductAnalytics {

NAMED_ENUM(DependencyStatus, Available, UnavailableOther);

struct ConsentSignals {
    bool AnalyticsStorage = true;
    bool AdStorage = true;
    bool AdUserData = true;
    bool AdPersonalization = true;

    bool operator==(const ConsentSignals&) const = default;
};

/// Thrown by the calls that need `Start` to have been called.
struct NotStarted : std::logic_error {
    NotStarted() : std::logic_error("The product analytics has not been started") {}
};

void Start();
Engine::Promise<DependencyStatus> CheckDependencies();

void SetCollectionEnabled(bool enabled);
void SetConsent(ConsentSignals signals);
ConsentSignals Consent();

/// Added to every event; an empty text clears them.
void SetDefaultParameters(std::string_view parameters);
void SetUserId(std::string_view userId);
void SetUserProperty(std::string_view name, std::string_view value);
void LogEvent(std::string_view name, std::string_view parameters);

}  // namespace Platform::ProductAnalytics
