/*
 * Runs the consent flow's steps, which share what they learn through the manager's
 * UserConsentContext. InitStep decides whether the form is needed, by country, by the provider's
 * answer and by the stored date, while CmpStep polls the context until that is settled and then
 * shows the form or logs why not. Both the first form and the one from the settings go through
 * LoadAndShowForm, pass the outcome on to the analytics signals and store the date only when no
 * error is flagged. GdprStep stands apart and depends only on the accepted terms version.
 */
#include "sdks/consent/consent_steps.h"

#include "engine/core/serialize.h"
#include "engine/core/time.h"
#include "platform/consent/region_service.h"
#include "platform/device.h"
#include "sdks/consent/consent_countries.h"
#include "sdks/consent/consent_log.h"
#include "sdks/consent/consent_records.h"
#include "sdks/consent/firebase_consent_manager.h"
#include "sdks/consent/region_code.h"
#include "sdks/consent/user_consent_manager.h"

namespace Code {

namespace ConsentForm = Platform::ConsentForm;
using ConsentForm::ConsentStatus;

REGISTER_SUBTYPE(BaseStep, GdprStep);
REGISTER_SUBTYPE(BaseStep, CmpStep);
REGISTER_SUBTYPE(BaseStep, AttStep);
REGISTER_SUBTYPE(BaseStep, PrewarmedAttStep);

namespace {

/// How one way into the form words its failures.
struct FormMessages {
    std::string LoadError;
    std::string ShowError;
    // Logged when a load finishes after its time ran out; the form is not shown then.
    std::string LateLoad;
    // An action rather than a text, because the two callers log a timeout at different levels.
    Action<> LogTimeout;
};

/// False when the form could not be loaded in time, or shown.
Promise<bool> LoadAndShowForm(float timeoutSeconds, FormMessages messages) {
    // The promise is kept, not just awaited, because its state after the race tells a timeout from
    // a finished load, and in the handler a failed load from a failed show.
    const Promise<> load = ConsentForm::Load();
    try {
        // Only the load is timed; once the form is up, the player may take as long as they like.
        // Unscaled time keeps the limit running while game time is slowed or stopped.
        co_await Promises::Race({load, Delay(timeoutSeconds, TimeMode::Unscaled)});
        if (load.IsPending()) {
            messages.LogTimeout();
            load.Then(nullptr, [late = messages.LateLoad] { ConsentLog::Info(late); });
            co_return false;
        }
        co_await ConsentForm::Show();
        co_return true;
    } catch (const std::exception& error) {
        ConsentLog::Info((load.IsRejected() ? messages.LoadError : messages.ShowError) + error.what());
        co_return false;
    }
}

// The provider keeps an answer for good, but ours lasts only 30 days.
ConsentStatus Interpret(ConsentStatus fromProvider) {
    // Only these two pass unchanged. Obtained or NotRequired becomes Required, so that a player
    // whose stored date has passed 30 days is asked again; InitStep puts Obtained back if the date
    // still counts.
    if (fromProvider == ConsentStatus::Unknown || fromProvider == ConsentStatus::Required) {
        ConsentLog::Info("CMP consent status received from provider: " + EnumName(fromProvider));
        return fromProvider;
    }
    ConsentLog::Info("Force init CMP, since region is not EU&UK but require CMP in setup.");
    ConsentLog::Info(Format("Result from provider is {0}", fromProvider));
    return ConsentStatus::Required;
}

// The same failure is an error for a player with no valid answer, but only a note for one whose
// earlier answer still holds.
void LogSkippedForError() {
    if (!ConsentRecords::CmpEverShown())
        return ConsentLog::Error("CMP step skipped. Ump initialization error! See logs above.");
    ConsentLog::Info(
        "CMP step skipped: Ump initialization failed (e.g. no connection), but CMP was already shown before. Using "
        "previously stored consent.");
}

}  // namespace

Promise<> InitStep::DoStep(UserConsentManager& manager) {
    UserConsentContext& context = manager.Context;
    // Cleared for each run, or a timeout in an earlier one would make AskProvider ignore the new
    // answer.
    _timedOut = false;
    ConsentRecords::SaveManagerVersion(UserConsentManager::ManagerVersion);

    // Started before the region is awaited, so that the two overlap; both must be done before the
    // country is looked up.
    const Promise<> countries = ConsentCountries::UpdateCountries();
    const std::string region = co_await RegionCode::Get();
    co_await countries;
    ConsentLog::Info("Region is: " + region);

    // A player whose answer still counts goes to the provider too, even where the country does not
    // require the form.
    if (ConsentRecords::CmpEverShown() || ConsentCountries::IsCmpRequiredForCountry(region)) {
        co_await Promises::Race({AskProvider(manager), Delay(MaxTimeWaitingInit, TimeMode::Unscaled)});
        if (context.IsUndecided()) {
            // Losing the race does not stop AskProvider. This flag ends its polling and makes it
            // drop a late answer, while the error flag releases CmpStep from its wait.
            _timedOut = context.CmpInitializationError = true;
            ConsentLog::Info("Init step timed out waiting for Google UMP response.");
        }
    } else {
        ConsentLog::Info("Module decided, that CMP not required! Region is: " + region);
        context.CmpConsentStatus = ConsentStatus::NotRequired;
        // Where the form is not required, all four signals are granted without asking.
        FirebaseConsentManager::SetConsent(true);
    }

    // An answer under 30 days old outranks the status set above: Required becomes Obtained, and
    // the signals come from the stored answer. An error flag set earlier stays, and CmpStep looks
    // at it before the status.
    if (!ConsentRecords::CmpEverShown()) co_return;
    ConsentLog::Info("CMP was shown once, so we'll skip showing cmp!");
    context.CmpConsentStatus = ConsentStatus::Obtained;
    FirebaseConsentManager::ApplyConsentFromUmp();
}

Promise<> InitStep::AskProvider(UserConsentManager& manager) {
    Error failure;
    try {
        co_await ConsentForm::UpdateConsentInformation();
    } catch (const std::exception&) {
        // The failure is only noted here, so that the timeout check below comes first for errors
        // as well as for answers.
        failure = Error::Current();
    }
    if (_timedOut) {
        ConsentLog::Info("Google UMP responded after timeout, ignoring.");
    } else if (failure) {
        ConsentLog::Info("Error updating consent information: " + failure.Message());
        manager.Context.CmpInitializationError = true;
    } else {
        manager.Context.CmpConsentStatus = Interpret(ConsentForm::Status());
    }
    // A provider that answers without knowing yet is waited for until the step's time is up.
    while (!_timedOut && manager.Context.IsUndecided()) co_await NextFrame();
}

Promise<> GdprStep::DoStep(UserConsentManager& manager) {
    // Copied before the dialog is awaited, so that the version saved is the one that was checked,
    // even if the settings change meanwhile.
    const std::string version = manager.Settings.TermsPrivacyVersion;
    ConsentLog::Info("Gdpr step started");
    ConsentLog::Info(Format("Terms & Privacy version: {0}", version));
    if (ConsentRecords::IsTermsPrivacyVersionMatch(version))
        co_return ConsentLog::Info("Found GDPR consent, skip the step.");

    ConsentLog::Info("This version has not been accepted, starting the built-in dialog.");
    manager.Context.IsGdprShownThisTime = true;
    co_await manager.ShowGdprBuiltInUI();
    // Closing the window without accepting saves nothing, so the next run of this step shows it
    // again.
    if (manager.LastGdprBuiltInAccepted) {
        ConsentRecords::SaveTermsPrivacyVersion(version);
    } else {
        ConsentLog::Info("GDPR window was closed without acceptance; Terms & Privacy version not saved.");
    }
}

Promise<> CmpStep::DoStep(UserConsentManager& manager) {
    const UserConsentContext& context = manager.Context;
    ConsentLog::Info("CMP step started.");
    // The order matters: the status means something only once the wait has ended, and an error
    // overrides whatever status stands beside it.
    if (!co_await WaitForStatus(manager)) {
        ConsentLog::Info("CMP step skipped because of timeout. Probably poor internet connection.");
    } else if (context.CmpInitializationError) {
        LogSkippedForError();
    } else if (context.CmpConsentStatus != ConsentStatus::Required) {
        ConsentLog::Info(Format("CMP step skipped because consent status: {0}", context.CmpConsentStatus));
    } else {
        co_await ShowForm(manager);
    }
    // Reached from every branch above, whether the form was shown, skipped or failed.
    manager.LetWelcomeGo();
}

Promise<bool> CmpStep::WaitForStatus(UserConsentManager& manager) {
    float waited = 0;
    if (!Platform::RegionService::IsNetworkReachable()) {
        ConsentLog::Info("CMP step waiting is set to 0, since there is no internet connection. We shouldn't wait.");
        // Starts at the limit instead of returning, so a status that is already decided is still
        // used. Since the check below is strict, an undecided one gets another frame before the
        // step gives up.
        waited = MaxTimeWaitingCmp;
    }
    while (manager.Context.IsUndecided()) {
        // InitStep's 15 seconds cover only the provider, not the countries and region fetched
        // before it, so this wait needs a limit of its own.
        if (waited > MaxTimeWaitingCmp) co_return false;
        co_await NextFrame();
        waited += Time::UnscaledDeltaTime();
    }
    co_return true;
}

Promise<> CmpStep::ShowForm(UserConsentManager& manager) {
    UserConsentContext& context = manager.Context;
    ConsentLog::Info("Try load and show consent form.");
    const FormMessages messages{"Error loading consent form: ", "Error showing consent form: ",
                                "Consent form Load callback fired after timeout, ignoring.",
                                [] { ConsentLog::Info("CMP form load timed out."); }};
    if (co_await LoadAndShowForm(MaxTimeWaitingCmp, messages)) {
        context.CmpConsentStatus = ConsentForm::Status();
        context.IsCmpShownThisTime = true;
        ConsentLog::Info(Format("Consent form loaded and shown. Consent status: is {0}",
                                static_cast<int>(context.CmpConsentStatus)));
    } else {
        // A timeout and a failed show end here alike, and the flag keeps the date from being saved
        // below.
        context.CmpInitializationError = true;
    }
    // Runs after a failure too; it then applies whatever answer is already stored, or does nothing
    // if there is none.
    FirebaseConsentManager::ApplyConsentFromUmp();
    ConsentLog::Info("CMP consent is done.");
    if (!context.CmpInitializationError) ConsentRecords::SaveCmpShown();
}

bool SettingsCmpStep::IsStepReadyToDo(const UserConsentContext& /*context*/) const {
    return ConsentForm::PrivacyOptionsRequired();
}

Promise<> SettingsCmpStep::DoStep(UserConsentManager& manager) {
    // A second call while the first is loading or showing returns at once instead of opening
    // another form. The flag is cleared after failure as well as success, since LoadAndShowForm
    // reports standard exceptions as false.
    if (_showing) co_return ConsentLog::Info("Another instance of CMP settings is showing, or preparing to show!");

    _showing = true;
    ConsentLog::Info("Show CMP from settings!");
    ConsentLog::Info("Waiting for CMP consent.");
    const FormMessages messages{"Error loading privacy options form: ", "Error showing privacy options form: ",
                                "Privacy options form Load callback fired after timeout, ignoring.",
                                [] { ConsentLog::Error("Settings CMP form load timed out."); }};
    if (co_await LoadAndShowForm(MaxTimeWaitingFormLoad, messages)) {
        FirebaseConsentManager::ApplyConsentFromUmp();
    } else {
        manager.Context.CmpInitializationError = true;
    }
    _showing = false;
    ConsentLog::Info("Settigns cmp is finished");
    if (!manager.Context.CmpInitializationError) ConsentRecords::SaveCmpShown();
}

// IsStepReadyToDo is false for this step; run anyway, it only logs and returns a finished promise.
Promise<> AttStep::DoStep(UserConsentManager& /*manager*/) {
    ConsentLog::Info(Format("ATT dialog is ignored on {0}", Platform::Device::OperatingSystem()));
    return Promise<>::Resolved();
}

// Shows no window: the status, when it arrives, is only logged, and the step does not wait for it.
Promise<> PrewarmedAttStep::DoStep(UserConsentManager& manager) {
    manager.CheckATTStatus([](ATTManagerAuthorizationStatus status) {
        ConsentLog::Info(Format("ATT Step: status received: {0}", status));
    });
    ConsentLog::Info("ATT Step: skip step!");
    ConsentLog::Info("ATT Step: prewarm window skipped, since ATT is provided.");
    return Promise<>::Resolved();
}

}  // namespace Code
