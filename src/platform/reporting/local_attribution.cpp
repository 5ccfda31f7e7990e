/*
 * Records attribution calls as lines in a local journal. Start raises the shared running flag and
 * writes the session line, and LogAdRevenue checks that flag before writing, while SendEvent and
 * SetUninstallToken write regardless of it. Conversion data takes another path, being read from a
 * file after a simulated round trip.
 */
#include "engine/core/static.h"
#include "platform/reporting/attribution.h"
#include "platform/reporting/journal.h"
#include "platform/stand_in.h"

namespace Platform::Attribution {
namespace {

constexpr Journal Events("attribution");

Engine::Static<bool> running;
Engine::Static<Engine::Event<std::string>> pushToken;

}  // namespace

void Start(const Configuration& configuration) {
    *running = true;
    Events.Write(
        JournalLine("session").Text("user", configuration.CustomerUserId).Json("data", configuration.AdditionalData));
}

bool IsStopped() {
    return !*running;
}

Engine::Promise<std::string> GetConversionData() {
    // Throws while StandIn is failing, so the file is read after a successful trip; if the read
    // yields nothing, the organic status is the answer.
    co_await StandIn::RoundTrip();
    co_return Files::Read(StandIn::File("conversion.json")).value_or(R"({"af_status":"Organic"})");
}

void SendEvent(std::string_view name, std::string_view parameters) {
    Events.WriteEvent(name, parameters);
}

void LogAdRevenue(const AdRevenue& revenue, std::string_view parameters) {
    // Revenue logged while stopped is dropped, not queued for a later Start.
    if (IsStopped()) return;
    Events.Write(JournalLine("ad_revenue")
                     .Text("network", revenue.MonetizationNetwork)
                     .Text("mediation", revenue.MediationNetwork)
                     .Text("currency", revenue.Currency)
                     .Number("amount", revenue.Amount)
                     .Json("params", parameters));
}

// The token is a secret, so only its size is recorded.
void SetUninstallToken(std::string_view token) {
    Events.Write(JournalLine("uninstall_token").Number("bytes", static_cast<double>(token.size())));
}

Engine::Event<std::string>& OnPushToken() {
    return *pushToken;
}

}  // namespace Platform::Attribution
