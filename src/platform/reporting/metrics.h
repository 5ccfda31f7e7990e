#pragma once

#include <string>
#include <string_view>

/// The analytics service that takes whole events, of any size, and uploads them in batches.
namespace Platform::Metrics {

struct Configuration {
    std::string ApiKey;
    bool CrashReporting = false;
    int SessionTimeoutSeconds = 0;
    bool LocationTracking = false;
    bool Logs = false;
    bool FirstActivationAsUpdate = false;
    bool DataSendingEnabled = false;
    std::string UserProfileId;
};

void Activate(const Configuration& configuration);
/// `parameters` is the text of one JSON object.
void ReportEvent(std::string_view name, std::string_view parameters);
void SendEventsBuffer();

}  // namespace Platform::Metrics
