/*
 * Answers from the build settings, falling back to the device's unique identifier when
 * "app_set_id" is not set.
 */
#include "platform/backend/install_identity.h"
#include "platform/build_settings.h"
#include "platform/device.h"
#include "platform/stand_in.h"

namespace Platform::InstallIdentity {

bool IsTester() {
    return BuildSettings::IsOn("tester");
}

Engine::Promise<std::string> GetAppSetId() {
    co_await StandIn::RoundTrip();
    co_return BuildSettings::Get("app_set_id", Device::UniqueIdentifier());
}

}  // namespace Platform::InstallIdentity
