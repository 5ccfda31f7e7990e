/*
 * Passes events to the registered services, or queues them while the services are starting. The
 * list of services, the queue and the initialized flag are static state shared by all callers.
 * `SetServices` fills the list, `MarkInitialized` opens the way, and the next `Send` delivers the
 * queue before its own event.
 */
#include "sdks/analytics/analytics_sink.h"

#include "playerdata/saves/player_model_serializer.h"
#include "sdks/analytics/analytic_service.h"
#include "sdks/services/crash_reporting.h"

namespace Code {
namespace {

Static<bool> initialized;
Static<List<IAnalyticService*>> services;
Static<List<EventQueueElement>> notSentEvents;
Static<Event<std::string, AnalyticsParameters>> sent;

void ReplaceNulls(AnalyticsParameters& data) {
    for (const auto& [key, value] : data) {
        if (!value.IsNull()) continue;
        CrashReporting::LogAndReport("Null value for parameter: " + key);
        // The key is already present, so `Set` replaces the value in place and the vector being
        // iterated does not grow.
        data.Set(key, "");
    }
}

void FanOut(std::string_view eventName, const AnalyticsParameters& data) {
    for (IAnalyticService* service : *services) service->Send(eventName, data);
}

}  // namespace

void AnalyticsSink::Send(std::string_view eventName, AnalyticsParameters data) {
    if (IsMuted()) return;
    ReplaceNulls(data);
    // Listeners get the event before it is queued or delivered, so they hear of it even while the
    // services are starting.
    sent->Raise(std::string(eventName), data);
    if (!*initialized) {
        notSentEvents->Add({std::string(eventName), std::move(data)});
        return;
    }
    // The queue is emptied before delivery, so a service that sends an event from its own `Send`
    // does not deliver the held ones twice.
    for (const auto& [name, parameters] : std::exchange(*notSentEvents, {})) FanOut(name, parameters);
    FanOut(eventName, data);
}

void AnalyticsSink::SetProperty(std::string_view propertyName, const AnalyticsValue& value) {
    if (!*initialized || IsMuted()) return;
    for (IAnalyticService* service : *services) service->SetProperty(propertyName, value);
}

void AnalyticsSink::RegisterApplovinAnalytics(IAnalyticService& applovinInitializer) {
    if (!services->Contains(&applovinInitializer)) services->Add(&applovinInitializer);
}

bool AnalyticsSink::Initialzed() {
    return *initialized;
}

bool AnalyticsSink::IsMuted() {
    return PlayerModelSerializer::LastSaveIsDebug();
}

Event<std::string, AnalyticsParameters>& AnalyticsSink::OnSent() {
    return *sent;
}

// Replaces the whole list, so `RegisterApplovinAnalytics` has to come after this call to last.
void AnalyticsSink::SetServices(List<IAnalyticService*> destinations) {
    *services = std::move(destinations);
}

void AnalyticsSink::IdentifyUser() {
    for (IAnalyticService* service : *services) service->UpdateUserProperties();
}

void AnalyticsSink::MarkInitialized() {
    *initialized = true;
}

}  // namespace Code
