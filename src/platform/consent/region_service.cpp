/*
 * Requests the player's country over HTTP when an address is set, and otherwise has a local
 * coroutine wait, then fail or answer with a reply of the same type.
 */
#include "platform/consent/region_service.h"

#include "engine/core/json.h"
#include "platform/build_settings.h"
#include "platform/device.h"
#include "platform/stand_in.h"

namespace Platform::RegionService {
namespace {

constexpr std::string_view UnknownCountry = "ZZ";

Engine::Promise<HttpResponse> AnswerLocally() {
    co_await StandIn::Latency();
    if (StandIn::IsFailing()) co_return HttpResponse{.Error = "No connection"};

    // With no "region" set, a locale of "en_GB" gives "GB".
    const std::string country = BuildSettings::Get("region", Device::CountryCode());
    Engine::JsonWriter body;
    body.BeginObject();
    body.Key("country_code");
    // A locale such as "C" names no country, and its empty text goes out as "ZZ".
    body.String(country.empty() ? UnknownCountry : country);
    body.EndObject();
    co_return HttpResponse{.Result = HttpResult::Success, .Status = 200, .Body = body.Take()};
}

}  // namespace

bool IsNetworkReachable() {
    return !StandIn::IsFailing();
}

std::string Url() {
    return BuildSettings::Get("geoip_url");
}

Engine::Promise<HttpResponse> RequestCountry(float timeoutSeconds) {
    return Url().empty() ? AnswerLocally() : Http::Get(Url(), timeoutSeconds);
}

}  // namespace Platform::RegionService
