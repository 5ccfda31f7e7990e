#pragma once

#include "foundation/prelude.h"
#include "sdks/consent/user_consent_localization.h"
#include "sdks/consent/user_consent_settings.h"

namespace Code {

class GDPRWindowController;

NAMED_ENUM(ATTManagerAuthorizationStatus, NotDetermined, Authorised, Denied, Restricted);

/// Asks the player for consent before any analytics or ads start: once for each version of the terms and, where the
/// law wants the consent form, every 30 days.
class UserConsentManager : public Object {
public:
    static constexpr std::string_view ManagerVersion = "6.2.0";
    static constexpr std::string_view UmpVersion = "10.3.0";

    /// Throws when the settings are missing, or their steps are out of order.
    static UserConsentManager& Instance();
    UserConsentManager();

    /// `onFlowFinished` is called once, however the flow ends.
    Promise<> StartFlow(Action<> onFlowFinished = nullptr);
    bool GdprConsent() const;
    void RemoveConsent();

    /// Resolves when the window closes. Opened from the settings, it changes no stored answer.
    Promise<> ShowGdprBuiltInUI(bool fromSettings = false, std::string languageCode = {});
    /// Closes only a window that was opened from the settings.
    bool CloseGdprBuiltInUI();

    bool CmpIsReadyButNotShown() const;
    bool NeedShowCmpButton() const;
    Promise<> ShowCmpFromSettings();
    Promise<> TryShowCmpIfNeverShown();

    Promise<> ShowAtt();
    void CheckATTStatus(const Action<ATTManagerAuthorizationStatus>& callback) const;
    bool IsIosAttVersion() const { return false; }
    /// Lets an answered welcome that stood for the form go on its own, when no form comes after all or the wait for
    /// it runs out. A form that comes takes the welcome's place itself, as it begins to grow in.
    void LetWelcomeGo();

    UserConsentSettings Settings;
    UserConsentLocalization Localization;
    UserConsentContext Context;
    bool LastGdprBuiltInAccepted = false;
    /// Told the class name of each step that ran.
    Action<std::string> UcmStepFinishedCallback;

private:
    Promise<> RunSteps();
    /// The engine's own record of the answer; a failure there is logged and the flow still calls back.
    void ApplyEngineConsent() const;
    void RecordAnswer(bool accepted);
    /// Whether the data and ads form comes after the welcome that has just been answered, as far as the flow knows yet.
    bool FormFollowsWelcome() const;
    /// Keeps the answered welcome on the screen for the form, for a short while at most.
    Promise<> HoldWelcome(Handle<GDPRWindowController> welcome);

    InitStep _initStep;
    PrewarmedAttStep _prewarmedAttStep;
    SettingsCmpStep _settingsCmpStep;
    Handle<GDPRWindowController> _activeWindow;
    bool _openedFromSettings = false;
    Handle<GDPRWindowController> _answeredWelcome;
    /// The form has come and is about to grow in: the answered welcome stands until it begins to, however long the
    /// wait. Cleared as the form begins to grow, or when the welcome is let go.
    bool _formGrowsIn = false;
};

}  // namespace Code
