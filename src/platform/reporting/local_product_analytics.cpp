#include "engine/core/static.h"
#include "platform/reporting/journal.h"
#include "platform/reporting/product_analytics.h"
#include "platform/stand_in.h"

namespace Platform::ProductAnalytics {
namespace {

constexpr Journal Events("product_analytics");

// A refusal has to outlast the run in which it was given.
Path RefusalFile() {
    return StandIn::File("product_analytics_refused");
}

struct State {
    bool Started = false;
    bool Collecting = false;
    ConsentSignals Consent;
    std::string DefaultParameters;
};

Engine::Static<State> state;

void RequireStarted() {
    if (!state->Started) throw NotStarted();
}

void Record(const JournalLine& line) {
    if (state->Collecting && state->Consent.AnalyticsStorage) Events.Write(line);
}

}  // namespace

void Start() {
    state->Started = true;
    // The service keeps the player's refusal of analytics storage from the run before, until it is given the signals
    // again; the other three signals are not kept, as nothing reads them before then.
    if (Files::Exists(RefusalFile())) state->Consent.AnalyticsStorage = false;
}

Engine::Promise<DependencyStatus> CheckDependencies() {
    co_await StandIn::Latency();
    co_return StandIn::IsFailing() ? DependencyStatus::UnavailableOther : DependencyStatus::Available;
}

void SetCollectionEnabled(bool enabled) {
    RequireStarted();
    state->Collecting = enabled;
}

void SetConsent(ConsentSignals signals) {
    RequireStarted();
    state->Consent = signals;
    if (signals.AnalyticsStorage) {
        Files::Remove(RefusalFile());
    } else {
        Files::Append(RefusalFile(), "");
    }
}

ConsentSignals Consent() {
    return state->Consent;
}

void SetDefaultParameters(std::string_view parameters) {
    state->DefaultParameters = parameters;
}

void SetUserId(std::string_view userId) {
    Record(JournalLine("user").Text("id", userId));
}

void SetUserProperty(std::string_view name, std::string_view value) {
    Record(JournalLine("property").Text("name", name).Text("value", value));
}

void LogEvent(std::string_view name, std::string_view parameters) {
    JournalLine line("event");
    line.Text("name", name).Json("params", parameters);
    if (!state->DefaultParameters.empty()) line.Json("defaults", state->DefaultParameters);
    Record(line);
}

}  // namespace Platform::ProductAnalytics
