/*
 * Passes consent signals and the collection switch to the product analytics, which may not have
 * started yet. A call refused with NotStarted is parked in a Retry, which repeats it every second
 * until it gets through or the attempts run out. Signals and switch have a Retry each, and in each
 * the newest call replaces the one waiting. Other errors are logged and not retried.
 */
#include "sdks/consent/firebase_consent_manager.h"

#include "engine/core/time.h"
#include "platform/consent/consent_form.h"
#include "platform/reporting/product_analytics.h"
#include "sdks/consent/consent_log.h"

namespace Code::FirebaseConsentManager {

namespace ProductAnalytics = Platform::ProductAnalytics;

namespace {

constexpr int MaxRetryAttempts = 60;

std::string Line(const std::string& message) {
    return "[Firebase Consent Manager] " + message;
}

/// One call that waits for the service to start. A newer call replaces it.
class Retry : public Object {
public:
    // The call is stored before the loop starts, because the loop ends as soon as it finds nothing
    // pending. While a loop is running, a new call joins it and gets only its remaining attempts:
    // after 50 tries, ten are left.
    void Hold(Action<> call, std::string giveUpMessage) {
        _pending = std::move(call);
        if (!_loop.IsPending()) _loop = Repeat(std::move(giveUpMessage));
    }
    void Drop() { _pending = nullptr; }
    void TryNow() {
        // The slot is emptied before the call runs, because a call refused again puts itself back
        // through Hold. Clearing it afterwards would wipe that out and end the retries.
        if (const Action<> call = std::exchange(_pending, nullptr)) call();
    }

private:
    Promise<> Repeat(std::string giveUpMessage) {
        for (int attempt = 0; _pending && attempt < MaxRetryAttempts; ++attempt) {
            co_await Delay(1, TimeMode::Unscaled);
            TryNow();
        }
        // Still pending here means that all 60 tries were refused; the call is then dropped.
        if (std::exchange(_pending, nullptr)) ConsentLog::Warning(Line(giveUpMessage));
    }

    Action<> _pending;
    Promise<> _loop;
};

// Kept apart so that a waiting collection switch does not push out waiting signals, or the
// reverse.
struct Retries {
    Ref<Retry> Consent = New<Retry>();
    Ref<Retry> Collection = New<Retry>();
};

Static<std::optional<Retries>> retries;

Retries& Waiting() {
    return *retries ? **retries : retries->emplace();
}

void ApplySignals(ProductAnalytics::ConsentSignals signals, bool retrying);

/// The service is told once that the signals wait for it; a retry that finds it still not started waits on quietly,
/// rather than saying so again every second while the player reads the consent windows.
void HoldSignals(ProductAnalytics::ConsentSignals signals, bool retrying) {
    if (!retrying) ConsentLog::Warning(Line("Firebase not yet initialized. Will retry automatically."));
    Waiting().Consent->Hold([signals] { ApplySignals(signals, true); }, "Gave up waiting for Firebase after 60s.");
}

// `retrying` changes only what is logged, not what is sent.
void ApplySignals(ProductAnalytics::ConsentSignals signals, bool retrying) {
    try {
        ProductAnalytics::SetConsent(signals);
        // Signals that got through make older waiting ones obsolete; left in place, the next retry
        // would overwrite the new with the old.
        Waiting().Consent->Drop();
        // Said once, by the retry that found the service started, not by each one before it.
        if (retrying) ConsentLog::Info(Line("Applying pending consent after Firebase init."));
        ConsentLog::Info(
            Line(Format("Consent signals applied: analytics={0} adStorage={1} adUserData={2} adPersonalization={3}",
                        signals.AnalyticsStorage, signals.AdStorage, signals.AdUserData, signals.AdPersonalization)));
        // Follows SetConsent, so that the signals are in place before collection is switched on.
        ProductAnalytics::SetCollectionEnabled(true);
    } catch (const ProductAnalytics::NotStarted&) {
        HoldSignals(signals, retrying);
    } catch (const std::exception& error) {
        ConsentLog::Error(Line(Format("Failed to set consent: {0}", error.what())));
    }
}

void EnableCollection(bool enabled, bool retrying) {
    try {
        ProductAnalytics::SetCollectionEnabled(enabled);
        ConsentLog::Info(Line(Format("Analytics collection enabled: {0}", enabled)));
    } catch (const ProductAnalytics::NotStarted&) {
        if (!retrying)
            ConsentLog::Warning(Line("Firebase not yet initialized. Will retry enabling analytics collection."));
        Waiting().Collection->Hold([enabled] { EnableCollection(enabled, true); },
                                   "Gave up waiting for Firebase to enable analytics collection after 60s.");
    } catch (const std::exception& error) {
        ConsentLog::Error(Line(Format("Failed to set analytics collection: {0}", error.what())));
    }
}

}  // namespace

void SetConsentSignals(bool analyticsStorage, bool adStorage, bool adUserData, bool adPersonalization) {
    ApplySignals({analyticsStorage, adStorage, adUserData, adPersonalization}, false);
}

void SetConsent(bool granted) {
    SetConsentSignals(granted, granted, granted, granted);
}

void ApplyConsentFromUmp() {
    const std::string purposes = Platform::ConsentForm::PurposeConsents();
    if (purposes.empty()) return ConsentLog::Info(Line("IABTCF_PurposeConsents is empty, skipping consent apply."));

    // Each character answers one purpose, counted from 1, so index 3 is purpose 4. "1001" grants
    // all four signals, "1000" all but ad personalization, and "0001" none, since personalization
    // needs storage too. A string shorter than four counts as no to purpose 4.
    const bool storage = purposes[0] == '1';
    const bool personalAds = purposes.size() >= 4 && purposes[3] == '1';
    ConsentLog::Info(
        Line(Format("IABTCF_PurposeConsents: {0}, purpose1={1}, purpose4={2}", purposes, storage, personalAds)));
    SetConsentSignals(storage, storage, storage, storage && personalAds);
}

// Tries the waiting signals at once instead of at the next second. If the service still refuses,
// they go back to waiting; a waiting collection switch is not touched.
void ApplyPendingConsent() {
    Waiting().Consent->TryNow();
}

void SetAnalyticsCollectionEnabled(bool enabled) {
    EnableCollection(enabled, false);
}

}  // namespace Code::FirebaseConsentManager
