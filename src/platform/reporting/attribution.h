#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/promise.h"

/// Tells where the installation came from, and takes the events that campaigns are judged by.
/// Parameters are passed as the text of one JSON object.
namespace Platform::Attribution {

struct Configuration {
    std::string DeveloperKey;
    std::string CustomerUserId;
    std::string AdditionalData;
};

struct AdRevenue {
    std::string MonetizationNetwork;
    std::string MediationNetwork;
    std::string Currency;
    double Amount = 0;
};

void Start(const Configuration& configuration);
bool IsStopped();
/// Resolves with a JSON object. The stand-in reads `services/conversion.json`, and calls the install organic
/// without one.
Engine::Promise<std::string> GetConversionData();

void SendEvent(std::string_view name, std::string_view parameters);
void LogAdRevenue(const AdRevenue& revenue, std::string_view parameters);
/// Registers the push token by which an uninstall is noticed.
void SetUninstallToken(std::string_view token);

/// The push service has given this device a token.
Engine::Event<std::string>& OnPushToken();

}  // namespace Platform::Attribution
