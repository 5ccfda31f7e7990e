#include "engine/core/static.h"
#include "platform/reporting/journal.h"
#include "platform/reporting/metrics.h"

namespace Platform::Metrics {
namespace {

constexpr Journal Events("metrics");

Engine::Static<bool> sending;

}  // namespace

void Activate(const Configuration& configuration) {
    *sending = configuration.DataSendingEnabled;
    if (!*sending) return;
    Events.Write(JournalLine("session")
                     .Text("user", configuration.UserProfileId)
                     .Flag("update", configuration.FirstActivationAsUpdate));
}

void ReportEvent(std::string_view name, std::string_view parameters) {
    if (*sending) Events.WriteEvent(name, parameters);
}

// Every event is on disk already, so this only marks where a batch would end.
void SendEventsBuffer() {
    if (*sending) Events.Write(JournalLine("upload"));
}

}  // namespace Platform::Metrics
