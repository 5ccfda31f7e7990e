/*
 * Runs one internet check at a time and shares its promise and last answer through static state.
 * After Init(), a timer repeats the check while the last answer was negative, but it never makes
 * the first one.
 */
#include "foundation/network/connection_check_util.h"

#include "foundation/time/time_provider.h"
#include "platform/build_settings.h"
#include "platform/http.h"
#include "platform/stand_in.h"

namespace Code {
namespace {

constexpr float TimeoutSeconds = 3;
constexpr int RecheckSeconds = 30;

struct CheckState {
    Promise<bool> Running;
    std::optional<bool> HadInternet;
    ConnectionCheckPlace Place{};
};

Static<CheckState> State;

Promise<bool> AnySiteAnswers() {
    const std::string websitesToCheck = Platform::BuildSettings::Get("internetCheckUrls");
    if (websitesToCheck.empty()) co_return !Platform::StandIn::IsFailing();

    // Asked one after another, so with three silent sites the answer takes about 3 x 3 = 9
    // seconds.
    for (const std::string& site : Split(websitesToCheck, ",")) {
        const Platform::HttpResponse response = co_await Platform::Http::Send(
            {.Url = Trim(site), .Method = "HEAD", .TimeoutSeconds = TimeoutSeconds, .MaxRedirects = 1});
        if (response.Succeeded()) co_return true;
    }
    co_return false;
}

}  // namespace

REGISTER_SERVICE(ConnectionCheckUtil);

Promise<bool> ConnectionCheckUtil::Check(ConnectionCheckPlace checkPlace) {
    // A caller that joins a running check gets its promise, and its own place is not recorded.
    if (!State->Running.IsPending()) {
        State->Place = checkPlace;
        // emplace() returns the stored value, so this step both records the answer and passes it
        // on to those waiting.
        State->Running = AnySiteAnswers().Then(nullptr, [](bool online) { return State->HadInternet.emplace(online); });
    }
    return State->Running;
}

Promise<bool> ConnectionCheckUtil::CheckLazy(ConnectionCheckPlace checkPlace) {
    // A negative last answer is returned as it is, without a new check.
    return CheckedOnce() ? Promise<bool>::Resolved(LastCheckHadInternet()) : Check(checkPlace);
}

bool ConnectionCheckUtil::LastCheckHadInternet() {
    return State->HadInternet.value_or(false);
}

bool ConnectionCheckUtil::CheckedOnce() {
    return State->HadInternet.has_value();
}

ConnectionCheckPlace ConnectionCheckUtil::LastCheckPlace() {
    return State->Place;
}

void ConnectionCheckUtil::Init() {
    _timeProvider.OnEverySecond.Connect(this, &ConnectionCheckUtil::RecheckWhileOffline);
}

void ConnectionCheckUtil::RecheckWhileOffline() {
    if (!CheckedOnce()) return;
    // The count stays at zero during a check, so the next wait starts when that check ends.
    if (LastCheckHadInternet() || State->Running.IsPending()) {
        _secondsPassedTick = 0;
    } else if (++_secondsPassedTick > RecheckSeconds) {
        _secondsPassedTick = 0;
        Check(ConnectionCheckPlace::SelfAutoCheck);
    }
}

}  // namespace Code
