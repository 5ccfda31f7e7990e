#pragma once

/// Turns the outcome of the consent flow into the product analytics' consent signals. Consent is asked before that
/// service starts, so a refused call is tried again every second, for a minute.
namespace Code::FirebaseConsentManager {

void SetConsentSignals(bool analyticsStorage, bool adStorage, bool adUserData, bool adPersonalization);
void SetConsent(bool granted);
/// Takes the signals from the stored answer to the consent form, if there is one.
void ApplyConsentFromUmp();
void ApplyPendingConsent();
void SetAnalyticsCollectionEnabled(bool enabled);

}  // namespace Code::FirebaseConsentManager
