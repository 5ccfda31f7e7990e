/*
 * Requests the conversion data and splits the JSON answer into separate events for its
 * subscribers. A failed request goes to the log and the crash reporter and raises none of them.
 */
#include "sdks/services/appsflyer_listener.h"

#include "engine/core/json.h"
#include "foundation/scenes/scene_view.h"
#include "platform/reporting/attribution.h"
#include "sdks/services/crash_reporting.h"
#include "ui/kit/layers.h"

namespace Code {

REGISTER_SCENE_VIEW(AppsflyerListener, SceneRoot::Splash, Layers::Splash);

namespace {

std::optional<std::string> MemberText(const JsonReader& data, std::string_view name) {
    const JsonReader member = data.Member(name);
    if (member.IsNull()) return std::nullopt;
    // A string member is returned by its value; another kind, such as a number, is returned as its
    // text.
    return member.IsString() ? member.String() : member.Text();
}

}  // namespace

void AppsflyerListener::RequestConversionData() {
    Platform::Attribution::GetConversionData()
        .Then(this, &AppsflyerListener::onConversionDataSuccess)
        .Catch(this, [this](const Error& error) { onConversionDataFail(error); });
}

void AppsflyerListener::onConversionDataSuccess(const std::string& text) {
    const JsonDocument document(text);
    const JsonReader data = document.Root();
    if (!data.IsObject()) return Log::Error("Conversion data is null");

    // An answer without af_status raises the whole JSON text as the status. The other three events
    // are skipped when their member is missing, so what subscribers stored earlier stays as it
    // was.
    OnStatusUpdate.Raise(MemberText(data, "af_status").value_or(text));
    if (const auto mediaSource = MemberText(data, "media_source")) OnMediaSourceUpdate.Raise(*mediaSource);
    if (const auto campaign = MemberText(data, "campaign")) OnCampaignUpdate.Raise(*campaign);
    if (const auto ad = MemberText(data, "af_ad")) OnAdUpdate.Raise(*ad);
}

void AppsflyerListener::onConversionDataFail(const Error& error) {
    CrashReporting::LogAndReport(error);
}

}  // namespace Code
