/*
 * Writes app events to a local journal and keeps two flags, one for initialization and one for
 * advertiser tracking. ActivateApp copies the tracking flag into its session line, so the flag has
 * to be set before that call to show there.
 */
#include "engine/core/static.h"
#include "platform/reporting/journal.h"
#include "platform/reporting/social_analytics.h"
#include "platform/stand_in.h"

namespace Platform::SocialAnalytics {
namespace {

constexpr Journal Events("social_analytics");

Engine::Static<bool> initialized;
Engine::Static<bool> advertiserTracking;

}  // namespace

Engine::Promise<> Initialize() {
    co_await StandIn::Latency();
    *initialized = !StandIn::IsFailing();
}

bool IsInitialized() {
    return *initialized;
}

void SetAdvertiserTrackingEnabled(bool enabled) {
    *advertiserTracking = enabled;
}

void ActivateApp() {
    Events.Write(JournalLine("session").Flag("advertiser_tracking", *advertiserTracking));
}

void LogAppEvent(std::string_view name, std::optional<float> valueToSum, std::string_view parameters) {
    JournalLine line("event");
    line.Text("name", name).Json("params", parameters);
    // No value leaves the field out, while a value of 0 is written.
    if (valueToSum) line.Number("value", *valueToSum);
    Events.Write(line);
}

}  // namespace Platform::SocialAnalytics
