#include "sdks/consent/user_consent_manager.h"

#include "engine/assets/asset_files.h"
#include "engine/core/serialize.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "platform/consent/region_service.h"
#include "sdks/consent/consent_log.h"
#include "sdks/consent/consent_records.h"
#include "sdks/consent/gdpr_window_controller.h"
#include "sdks/stand_ins/consent_form_view.h"
#include "ui/windows/loading_cover.h"

namespace Code {

namespace ConsentForm = Platform::ConsentForm;

namespace {

Static<Ref<UserConsentManager>> instance;
// As long as the splash waits after an answer before it brings back its bar.
constexpr float LongestWelcomeHold = 0.5f;

GdprWindowContent WindowContent(const UserConsentSettings& settings, const UserConsentLocalization& texts,
                                bool fromSettings) {
    return {.HeaderText = fromSettings ? texts.GetGDPRSettingsHeaderLocalized() : texts.GetGDPRHeaderLocalized(),
            .MainText = fromSettings ? texts.GetGDPRSettingsDescriptionLocalized(settings.companyName)
                                     : texts.GetGDPRDescriptionLocalized(settings.companyName),
            .TermsButton = texts.GetGDPRTermsButtonTextLocalized(),
            .PrivacyButton = texts.GetGDPRPrivacyButtonTextLocalized(),
            .LinkTerms = settings.termsLink,
            .LinkPrivacy = settings.privacyLink,
            .Accept = fromSettings ? texts.GetSettingsAcceptText() : texts.GetAcceptText(),
            .IsHindi = texts.GetIsHindi(),
            .GoesOverflow = texts.IsOverflowRequired(),
            .IsThai = texts.GetIsThai(),
            .IsArabic = texts.GetIsArabic(),
            .CompanyName = settings.companyName,
            .CompanyLogo = settings.companyLogo,
            .TopImage = settings.topImage};
}

}  // namespace

UserConsentManager& UserConsentManager::Instance() {
    if (!*instance) *instance = New<UserConsentManager>();
    return **instance;
}

UserConsentManager::UserConsentManager() {
    if (!AssetFiles::Has("UserConsentSettings")) {
        throw std::runtime_error(ConsentLog::Prefix + "Can't find User Consent Settings under Resources folder!");
    }
    Populate(AssetFiles::Read("UserConsentSettings"), Settings);
    Populate(AssetFiles::Read("UserConsentLocalization"), Localization);
    Localization.SetLanguage(Localization.GetLanguageIso());
    Settings.CheckSteps();
    // An answered welcome stands until the form begins to grow in, and then gives way to it as a popup does to the
    // next: the screen keeps one dim and never shows the two cards together.
    ConsentForm::SetWindow([self = Handle(this)](const std::string& purposes) {
        if (self && self->_answeredWelcome) self->_formGrowsIn = true;
        return ConsentFormView::Ask(purposes, nullptr, [self] {
            if (!self) return;
            self->_formGrowsIn = false;
            if (const Handle<GDPRWindowController> welcome = std::exchange(self->_answeredWelcome, nullptr))
                welcome->GiveWay();
        });
    });
    ConsentLog::Info(Format("{0} version initialized!", ManagerVersion));
    ConsentLog::Info(Format("{0} google admob UMP version initialized!", UmpVersion));
}

Promise<> UserConsentManager::StartFlow(Action<> onFlowFinished) {
    try {
        const Promise<> init = _initStep.DoStep(*this);
        co_await RunSteps();
        co_await init;
        ConsentLog::Info("UCM flow finished!");
    } catch (const std::exception& error) {
        ConsentLog::Error(Format("UCM flow exception: {0}", error.what()));
    }
    LetWelcomeGo();
    ApplyEngineConsent();
    if (onFlowFinished) onFlowFinished();
}

void UserConsentManager::ApplyEngineConsent() const {
    try {
        ConsentForm::SetEndUserConsent(GdprConsent());
    } catch (const std::exception& error) {
        ConsentLog::Error(Format("End-user consent could not be applied: {0}", error.what()));
    }
}

Promise<> UserConsentManager::RunSteps() {
    for (const Ref<BaseStep>& step : List(Settings.steps)) {
        BaseStep& current = *step;
        if (!current.IsStepReadyToDo(Context)) {
            ConsentLog::Info(Format("{0} is skipped!", FullTypeName(typeid(current))));
            continue;
        }
        co_await current.DoStep(*this);
        if (UcmStepFinishedCallback) UcmStepFinishedCallback(SimpleTypeName(typeid(current)));
    }
}

bool UserConsentManager::GdprConsent() const {
    return ConsentRecords::GdprConsent();
}

void UserConsentManager::RemoveConsent() {
    ConsentRecords::Remove();
    ConsentForm::Reset();
    ConsentForm::SetEndUserConsent(false);
}

Promise<> UserConsentManager::ShowGdprBuiltInUI(bool fromSettings, std::string languageCode) {
    if (!languageCode.empty()) Localization.SetLanguage(languageCode);
    LastGdprBuiltInAccepted = false;
    const Handle<GDPRWindowController> window = Template<GDPRWindowController>::Default().Instantiate();
    _activeWindow = window;
    _openedFromSettings = fromSettings;

    const auto closed = Promise<>::Pending();
    GdprWindowContent content = WindowContent(Settings, Localization, fromSettings);
    // At start-up the game waits for an answer; from the settings the player may only have come to read.
    content.Closable = fromSettings;
    window->Initialize(content, [self = Handle(this), window, fromSettings, closed](bool accepted) {
        if (!self) return;
        self->LastGdprBuiltInAccepted = accepted;
        if (self->_activeWindow == window) {
            self->_activeWindow = nullptr;
            self->_openedFromSettings = false;
        }
        if (!fromSettings) self->RecordAnswer(accepted);
        if (!window) return closed.Resolve();
        // The screen never stands between the two without either: the welcome waits answered for the form to come
        // in front of it.
        if (!fromSettings && accepted && self->FormFollowsWelcome()) {
            self->HoldWelcome(window);
        } else {
            // The last window of the start-up stands answered until the first screen takes over from the splash.
            window->Hold();
            LoadingCover::LastWindowMayGo().Then(window, [window](bool inPicture) { window->Dismiss(inPicture); });
        }
        closed.Resolve();
    });
    if (!fromSettings) ConsentLog::Info("GDPR window is shown! Wait for confirmation");
    co_await closed;
    co_await NextFrame();
}

void UserConsentManager::RecordAnswer(bool accepted) {
    if (!accepted) return ConsentLog::Info("GDPR window closed without acceptance (destroyed); consent not recorded.");
    ConsentRecords::SaveGdprConsent();
    ConsentLog::Info("GDPR consent received!");
}

// As the form's step decides it, once the init step has the provider's answer, which it has long before a player can
// have read the welcome. Still undecided, the welcome goes as for no form, rather than stand through a slow provider.
bool UserConsentManager::FormFollowsWelcome() const {
    return Context.CmpConsentStatus == ConsentForm::ConsentStatus::Required && !Context.CmpInitializationError;
}

// A form slow to load would leave an answered welcome that seems to do nothing: past the wait that the splash keeps
// before it brings back its bar, the welcome goes and the splash shows the loading until the form comes.
Promise<> UserConsentManager::HoldWelcome(Handle<GDPRWindowController> welcome) {
    welcome->Hold();
    _answeredWelcome = welcome;
    co_await Delay(LongestWelcomeHold, TimeMode::Unscaled);
    if (_answeredWelcome == welcome && !_formGrowsIn) LetWelcomeGo();
}

void UserConsentManager::LetWelcomeGo() {
    _formGrowsIn = false;
    if (const Handle<GDPRWindowController> welcome = std::exchange(_answeredWelcome, nullptr)) welcome->Dismiss();
}

bool UserConsentManager::CloseGdprBuiltInUI() {
    if (!_activeWindow || !_openedFromSettings) {
        ConsentLog::Info(_activeWindow ? "Active GDPR window was not opened from settings!"
                                       : "GDPR window controller not initialized!");
        return false;
    }
    _activeWindow->Close();
    return true;
}

bool UserConsentManager::CmpIsReadyButNotShown() const {
    return Context.CmpConsentStatus != ConsentForm::ConsentStatus::Unknown && !Context.CmpInitializationError &&
           !ConsentRecords::CmpEverShown();
}

bool UserConsentManager::NeedShowCmpButton() const {
    return ConsentForm::PrivacyOptionsRequired() && !Context.CmpInitializationError &&
           Platform::RegionService::IsNetworkReachable() && ConsentRecords::CmpEverShown();
}

Promise<> UserConsentManager::ShowCmpFromSettings() {
    return _settingsCmpStep.DoStep(*this);
}

Promise<> UserConsentManager::TryShowCmpIfNeverShown() {
    if (!CmpIsReadyButNotShown()) {
        ConsentLog::Info(
            "Showing CMP if it wasn't ever shown before called. Seems like it was shown or not ready, or not "
            "necessary!");
        return Promise<>::Resolved();
    }
    ConsentLog::Info("Showing CMP if it wasn't ever shown before called. Seems like it wasn't shown and ready!");
    return ShowCmpFromSettings();
}

Promise<> UserConsentManager::ShowAtt() {
    return _prewarmedAttStep.DoStep(*this);
}

void UserConsentManager::CheckATTStatus(const Action<ATTManagerAuthorizationStatus>& callback) const {
    if (callback) callback(ATTManagerAuthorizationStatus::Authorised);
}

}  // namespace Code
