#pragma once

#include <string>

#include "platform/http.h"

/// Tells which country the player is in. Its address is the setting "geoip_url". Without one the stand-in answers with
/// the setting "region", or else with the country of the user's locale.
namespace Platform::RegionService {

bool IsNetworkReachable();
std::string Url();
/// The body of the answer is a JSON object with a "country_code".
Engine::Promise<HttpResponse> RequestCountry(float timeoutSeconds);

}  // namespace Platform::RegionService
