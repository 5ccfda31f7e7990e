/*
 * Runs the consent step of start-up as one coroutine: it waits for the player's answers, passes
 * them to the ad mediation, requests the app set ID and stores the player ID. The waits for a tick
 * at both ends tie it to the game clock, and the splash's bar moves on as parts finish.
 */
#include "states/game/terms_of_service_state_controller.h"

#include "foundation/time/time_provider.h"
#include "platform/ads/ad_mediation.h"
#include "platform/preferences.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "sdks/consent/user_consent_manager.h"
#include "sdks/services/application_identity.h"
#include "states/game/splash_progress.h"

namespace Code {

REGISTER_SERVICE(TermsOfServiceStateController);

Promise<> TermsOfServiceStateController::BeginFlow() {
    // A call made during a run joins it instead of asking twice; one made after it has settled
    // starts a new run.
    if (!_promise.IsPending()) _promise = RunFlow();
    return _promise;
}

Promise<> TermsOfServiceStateController::RunFlow() {
    co_await NextTick();
    AnalyticsFacade::SendTechnical("TermsOfServiceState_enter");
    AnalyticsFacade::SendTechnical("user_consent_start");
    co_await AskForConsent();
    co_await RequestAppSetId();

    co_await NextTick();
    AnalyticsFacade::SendTechnical("user_consent_finish");
    AdvanceSplash();
    AnalyticsFacade::SendTechnical("TermsOfServiceState_exit");
    // Stored before the flow's promise resolves, so that whatever waits for the flow comes after
    // the write.
    Platform::Preferences::SetString(PlayerDataController::PlayerIdKey, PlayerDataController::GetPlayerID());
    Platform::Preferences::Save();
}

Promise<> TermsOfServiceStateController::AskForConsent() {
    // The consent manager answers through a callback; this promise turns that into something the
    // coroutine can await.
    const Promise<> finished = Promise<>::Pending();
    UserConsentManager::Instance().StartFlow([finished] { finished.Resolve(); });
    co_await finished;

    _progress.LiftDim();
    AdvanceSplash();
    // Read only after the flow has finished, since the answer may change during it.
    Platform::AdMediation::SetHasUserConsent(UserConsentManager::Instance().GdprConsent());
    Platform::AdMediation::SetDoNotSell(false);
}

Promise<> TermsOfServiceStateController::RequestAppSetId() {
    AnalyticsFacade::SendTechnical("application_id_start");
    const OperationResult result = co_await ApplicationIdentity::RequestAsync();
    if (result.IsSuccess) {
        PlayerDataController::SetAppSetId(result.Result);
    } else {
        // A failure is only logged: start-up goes on without the ID.
        Log::Error("[AppSetId] Something went wrong : " + result.Message);
    }
    AnalyticsFacade::SendTechnical("application_id_finish");
}

/// The flow moves on the clock's ticks, which come in the frame's walk of the services, so that what waits for the flow
/// can go on in the same frame.
Promise<> TermsOfServiceStateController::NextTick() {
    const auto ticked = Promise<>::Pending();
    _timeProvider.OnEveryTick.Connect(this, "flow", [this, ticked] {
        // Disconnecting on the first tick makes this a single wait, and RunFlow connects under the
        // same key again later.
        _timeProvider.OnEveryTick.Disconnect(this, "flow");
        ticked.Resolve();
    });
    return ticked;
}

// Advance changes only the amount, and Show moves the bar. Each call adds one step of 0.05, so the
// two calls in a run take it from, say, 0.4 to 0.5.
void TermsOfServiceStateController::AdvanceSplash() {
    _progress.Advance();
    _progress.Show();
}

}  // namespace Code
