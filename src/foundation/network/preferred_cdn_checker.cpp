/*
 * Picks the content server to download from: the main address for the device's language if it
 * answers, otherwise the other one. PickPreferredCDN() waits on a promise that Tick() resolves
 * once Pick() has raised _needResolve. Without internet it returns at once with nothing picked,
 * and a timer starts the pick when a check succeeds. A failed download later can move the choice
 * to the other address.
 */
#include "foundation/network/preferred_cdn_checker.h"

#include "engine/assets/asset_system.h"
#include "foundation/network/connection_check_util.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/promise_extensions.h"
#include "platform/build_settings.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/stand_in.h"

namespace Code {
namespace {

constexpr float TimeoutSeconds = 10;
constexpr int NotFound = 404;

Static<std::string> Picked;

std::string HostSetting(std::string_view key, std::string_view fallback) {
    const std::string url = Platform::BuildSettings::Get(key);
    return url.empty() ? std::string(fallback) : url;
}

Promise<bool> IsReachable(std::string baseUrl) {
    if (baseUrl == AssetSystem::LocalServer) co_return !Platform::StandIn::IsFailing();
    const Platform::HttpResponse response = co_await Platform::Http::Send(
        {.Url = baseUrl + "/ping.txt", .Method = "HEAD", .TimeoutSeconds = TimeoutSeconds});
    // A 404 still proves that the server answers, even if it has no such file.
    co_return response.Succeeded() || response.Status == NotFound;
}

}  // namespace

REGISTER_SERVICE(PreferredCDNChecker);

const std::string& PreferredCDNChecker::PickedCDN() {
    return *Picked;
}

std::string PreferredCDNChecker::GetCDNURL(bool main) {
    const std::string defaultUrl = HostSetting("contentServerUrl", AssetSystem::LocalServer);
    const bool isRussian = Platform::Device::LanguageCode() == "ru";
    // With "ru", main gives the Russian server and the alternative the default; for other
    // languages it is the reverse. If no Russian server is set, both are the default.
    return main == isRussian ? HostSetting("ruContentServerUrl", defaultUrl) : defaultUrl;
}

Promise<> PreferredCDNChecker::PickPreferredCDN() {
    Picked->clear();
    if (!co_await ConnectionCheckUtil::CheckLazy(ConnectionCheckPlace::CDN)) {
        _waitingForInternet = true;
        _timeProvider.OnEverySecond.Connect(this, &PreferredCDNChecker::PickWhenOnline);
        co_return;
    }
    // Callers that arrive while a pick is awaited share its promise.
    if (!_promise) _promise = Promise<>::Pending();
    CheckCDN();
    co_await _promise;
}

void PreferredCDNChecker::CheckCDN() {
    // Drops a signal left by an earlier pick, which would otherwise release the waiters before
    // this one ends.
    _needResolve = false;
    Pick();
}

void PreferredCDNChecker::OnDownloadFailed(const std::string& failedUrl) {
    if (IsChecking() || _waitingForInternet) return;
    if (!HasPreferredCDN()) {
        CheckCDN();
    } else if (failedUrl.starts_with(PickedCDN())) {
        PickIfReachable(GetCDNURL(PickedCDN() != GetCDNURL(true)));
    }
}

void PreferredCDNChecker::Tick() {
    if (std::exchange(_needResolve, false)) PromiseExtensions::ResolveAndClear(_promise);
}

Promise<> PreferredCDNChecker::Pick() {
    if (!co_await PickIfReachable(GetCDNURL(true))) co_await PickIfReachable(GetCDNURL(false));
    // Set even when neither server answered, so that waiters are released; the picked address is
    // then still empty.
    _needResolve = true;
}

Promise<bool> PreferredCDNChecker::PickIfReachable(std::string baseUrl) {
    // Counted around the await, since probes from different callers can overlap.
    ++_probes;
    const bool reachable = co_await IsReachable(baseUrl);
    --_probes;
    if (reachable) *Picked = baseUrl;
    co_return reachable;
}

void PreferredCDNChecker::PickWhenOnline() {
    // Stays connected and looks again each second until the shared last answer is positive.
    if (!ConnectionCheckUtil::LastCheckHadInternet()) return;
    _timeProvider.OnEverySecond.Disconnect(this);
    _waitingForInternet = false;
    if (!IsChecking()) CheckCDN();
}

}  // namespace Code
