/*
 * Brings up crash reporting and product analytics, then signs in to the backend. InitCrashlogs can
 * run long before that: it collects logged errors until CheckDependencies succeeds and reports
 * them. IsInitialized opens the analytics and sign-in checks, while _functionsReady is set once
 * the sign-in steps are over.
 */
#include "sdks/services/firebase_initializer.h"

#include <mutex>

#include "foundation/network/connection_check_util.h"
#include "platform/backend/backend.h"
#include "platform/preferences.h"
#include "platform/reporting/crash_reports.h"
#include "platform/reporting/product_analytics.h"
#include "playerdata/player_data_controller.h"
#include "sdks/consent/firebase_consent_manager.h"
#include "sdks/services/crash_reporting.h"
#include "sdks/services/qa_identity.h"

namespace Code {

using namespace Platform;

REGISTER_SERVICE(FirebaseInitializer, IAnalyticsReadiness);

namespace {

/// Collects the errors that are logged, on any thread, before they can be reported.
class EarlyErrors {
public:
    List<std::string> Take() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_errors, {});
    }

private:
    static constexpr int MaxErrors = 100;

    std::mutex _mutex;
    List<std::string> _errors;
    // Declared last, so it is created after the mutex and list that it uses and destroyed before
    // them. Past 100 errors, the earliest are kept and later ones ignored.
    Log::Listener _listener{[this](LogLevel level, std::string_view line) {
        const std::lock_guard lock(_mutex);
        if (level >= LogLevel::Error && _errors.Count() < MaxErrors) _errors.Add(Format("Early:\n{0}\n", line));
    }};
};

Static<std::unique_ptr<EarlyErrors>> earlyErrors;

List<std::string> TakeEarlyErrors() {
    return *earlyErrors ? (*earlyErrors)->Take() : List<std::string>();
}

}  // namespace

void FirebaseInitializer::InitCrashlogs() {
    if (!*earlyErrors) *earlyErrors = std::make_unique<EarlyErrors>();
}

Promise<> FirebaseInitializer::Initialize() {
    if (IsInitialized) co_return;
    // A call made during the start shares the dependency check but does not wait for sign-in.
    // After a failed check, it gets the same rejection instead of a second attempt.
    if (_initializePromise) co_return co_await _initializePromise;

    _initializePromise = CheckDependencies();
    co_await _initializePromise;
    co_await Auth();
    co_await RefreshToken();
    // Offline or after a failed sign-in the folder stays empty, yet the start still completes and
    // raises its event.
    if (HasCurrentUser()) _userFolder = PlayerDataController::GetPlayerID();
    _functionsReady = true;
    OnStorageInitialized.Raise();
}

Promise<> FirebaseInitializer::CheckDependencies() {
    Preferences::SetInt("/google/firebase/debug_mode", 0);
    Preferences::SetInt("/google/measurement/debug_mode", 0);
    CrashReports::EnableCollection();
    ProductAnalytics::Start();
    ProductAnalytics::SetCollectionEnabled(true);
    // A refusal must be in force before the first event, not at its next retry.
    FirebaseConsentManager::ApplyPendingConsent();

    const auto status = co_await ProductAnalytics::CheckDependencies();
    const List<std::string> errors = TakeEarlyErrors();
    if (status != ProductAnalytics::DependencyStatus::Available) {
        throw std::runtime_error(Format("Could not resolve all Firebase dependencies: {0}", status));
    }
    // The default parameters go in before the flag is set, since the flag is what lets Send log
    // events.
    FirebaseDefaultParameters::ApplyQAIdentity();
    IsInitialized = true;
    // Ends the collecting. The errors were already moved into a local list, so they outlive the
    // collector.
    earlyErrors->reset();
    for (const std::string& error : errors) CrashReporting::Report(error);
}

bool FirebaseInitializer::HasCurrentUser() const {
    // The flag comes first, so the backend is not asked before the services are up.
    return IsInitialized && Backend::IsSignedIn();
}

Promise<> FirebaseInitializer::Auth() {
    if (HasCurrentUser() || !ConnectionCheckUtil::LastCheckHadInternet()) return Promise<>::Resolved();
    // A failure is logged and handled here, so being unable to sign in does not fail the whole
    // start. RefreshToken does the same.
    return Backend::SignInAnonymously().Catch(this, [](const Error& error) { Log::Exception(error); });
}

Promise<> FirebaseInitializer::RefreshToken() {
    if (!HasCurrentUser()) return Promise<>::Resolved();
    return Backend::RefreshToken(false).Catch(this, [](const Error& error) { Log::Exception(error); });
}

}  // namespace Code
