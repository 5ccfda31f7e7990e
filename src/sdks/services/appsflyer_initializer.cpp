/*
 * Starts the attribution, hands it the uninstall token and forwards the events chosen for it. The
 * enabled flag and the waiting token are shared statics, because a token can be registered without
 * an instance and before the start. Events gather in the instance's queue and leave it, oldest
 * first, in the first Send that finds the attribution running. Separately,
 * InitializeConversionData passes the listener's answers on to AppsflyerConversionData.
 */
#include "sdks/services/appsflyer_initializer.h"

#include <charconv>

#include "foundation/injection/scene_object_container.h"
#include "foundation/threading/main_thread_queue.h"
#include "platform/build_settings.h"
#include "platform/reporting/attribution.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/analytic_event_names.h"
#include "sdks/services/appsflyer_conversion_data.h"
#include "sdks/services/appsflyer_listener.h"
#include "sdks/services/qa_identity.h"

namespace Code {

namespace Attribution = Platform::Attribution;

REGISTER_SERVICE(AppsflyerInitializer);

namespace {

constexpr std::string_view ThespotlightINTSource = "thespotlight_int";

Static<bool> enabled;
Static<std::string> waitingToken;

std::string HexToBytes(std::string_view hex) {
    std::string bytes;
    // Two digits make one byte: "0aff" gives the bytes 10 and 255. The bound i + 1 leaves out an
    // unpaired last digit.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        unsigned char byte = 0;
        std::from_chars(hex.data() + i, hex.data() + i + 2, byte, 16);
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

// Campaigns are judged by event names alone, so the parameters become part of the name.
void SendCompleteLevel(const AnalyticsParameters& data) {
    // One level can yield several events. With the matching media source, an "xl" parameter and a
    // "custom" of 20, it sends complete_level, complete_level_xl and complete_level_20. With
    // another source, just the last one goes out, and nothing if "custom" is absent.
    const auto send = [](const std::string& name) { Attribution::SendEvent(name, "{}"); };
    if (AppsflyerConversionData::MediaSource() == ThespotlightINTSource) {
        send("complete_level");
        if (data.Contains("xl")) send("complete_level_xl");
    }
    if (const AnalyticsValue* custom = data.Find("custom")) send("complete_level_" + custom->ToString());
}

void StoreNextFrame(Event<std::string>& event, const Owner& owner, void (*store)(const std::string&)) {
    // The text is captured by value because the store runs later, from the main thread's update,
    // when the raised argument may be gone.
    event.Connect(
        owner, [store](const std::string& text) { MainThreadQueue::ExecuteInUpdate([store, text] { store(text); }); });
}

}  // namespace

bool AppsflyerInitializer::Enabled() {
    return *enabled;
}

void AppsflyerInitializer::RegisterUninstall(const std::string& deviceToken) {
    if (*enabled) return Attribution::SetUninstallToken(HexToBytes(deviceToken));
    *waitingToken = deviceToken;
}

Promise<> AppsflyerInitializer::Initialize() {
    // Without the listener the attribution is not started and the flag is not set here, so tokens
    // and events keep waiting.
    if (!_sceneObjects.TryGetObject<AppsflyerListener>()) co_return Log::Error("AppsFlyer listener was not found");

    Attribution::OnPushToken().Connect(this, &AppsflyerInitializer::OnTokenReceived);
    Attribution::Start({.DeveloperKey = Platform::BuildSettings::Get("attribution_key"),
                        .CustomerUserId = PlayerDataController::GetPlayerID(),
                        .AdditionalData = QAIdentity::CreateParametersWithIdentity().ToJson()});
    *enabled = true;
    if (!waitingToken->empty()) RegisterUninstall(*waitingToken);
}

void AppsflyerInitializer::InitializeConversionData() {
    const auto listener = _sceneObjects.TryGetObject<AppsflyerListener>();
    if (!listener) return Log::Error("AppsFlyer listener was not found in analytics facade");

    StoreNextFrame(listener->OnStatusUpdate, this, AppsflyerConversionData::UpdateInstallType);
    StoreNextFrame(listener->OnMediaSourceUpdate, this, AppsflyerConversionData::UpdateMediaSource);
    StoreNextFrame(listener->OnCampaignUpdate, this, AppsflyerConversionData::UpdateCampaignName);
    StoreNextFrame(listener->OnAdUpdate, this, AppsflyerConversionData::UpdateAdName);
    // Comes after the connections, so that an answer finds its handlers in place.
    listener->RequestConversionData();
}

void AppsflyerInitializer::Send(std::string_view eventName, const AnalyticsParameters& data) {
    if (!AnalyticEventNames::AppsFlyerEvents.Contains(eventName)) return;
    // Queued before the check, so an event that comes too early or while the attribution is
    // stopped is kept, and order is preserved.
    _eventQueue.Add({std::string(eventName), data});
    if (!*enabled || Attribution::IsStopped()) return;

    // The exchange empties the queue before the loop, so an event added during sending would go
    // into a fresh list and not disturb the iteration.
    for (const auto& [name, parameters] : std::exchange(_eventQueue, {})) {
        if (name == "complete_level") {
            SendCompleteLevel(parameters);
        } else {
            Attribution::SendEvent(name, parameters.AsTexts().ToJson());
        }
    }
}

void AppsflyerInitializer::OnTokenReceived(const std::string& token) {
    Log::Info("[AFUninstall] Update uninstall token");
    Attribution::SetUninstallToken(token);
}

}  // namespace Code
