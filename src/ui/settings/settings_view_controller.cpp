/*
 * Opens the settings window, fills it from the player's data and turns taps into changed settings,
 * sign-in, consent forms, mail or other windows. ShowView prepares the state and shows the view,
 * and the handlers are bound once the opening has finished, under the _opening scope that
 * OnCloseClick renews. Sign-in and the consent forms go through RunErrand, whose flag keeps the
 * window from closing until they end. Closing finishes in FinishClosing, which resolves the
 * promise given to SetShowingPromise and raises OnExit.
 */
#include "ui/settings/settings_view_controller.h"

#include "content/configs/achievements_config.h"
#include "content/configs/configs_provider.h"
#include "content/configs/gallery_rows_config.h"
#include "engine/text/localization.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/utils/build_info.h"
#include "foundation/utils/promise_extensions.h"
#include "meta/skins/skin_shop_state.h"
#include "platform/build_settings.h"
#include "platform/desktop.h"
#include "playerdata/cloud/google_play_social_service.h"
#include "playerdata/cloud/remote_save_controller.h"
#include "playerdata/player_data_controller.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "sdks/consent/user_consent_manager.h"
#include "sdks/stand_ins/consent_form_view.h"
#include "states/game/game_state_machine.h"
#include "states/game/meta_game_state.h"
#include "ui/audio/audio_controller.h"
#include "ui/audio/haptics_controller.h"
#include "ui/settings/language_settings_controller.h"
#include "ui/settings/settings_view.h"
#include "ui/settings/slider_view.h"
#include "ui/settings/support_mail.h"

namespace Code {

REGISTER_SERVICE(SettingsViewController);

void SettingsViewController::ShowView(SettingsEnterType enterType) {
    if (_isSettingsOpened) return;
    _isSettingsOpened = true;
    _isSkinShopOpen = false;
    // A flag left over from an earlier showing would make OnCloseClick refuse to close this one.
    _windowBlockedFlags = 0;
    _settingsEnterType = enterType;
    _settingsView = _sceneObjects.TryGetObject<SettingsView>();

    RefreshSwitches();
    RefreshButtons();
    _settingsView->HideNotice();
    _settingsView->Rebuild();
    _settingsView->SetUserId(PlayerDataController::GetPlayerID());
    // Without a known build number 0 is used, so the version text then ends in ".0".
    _settingsView->SetBuildNumber(Platform::BuildSettings::Get("version"),
                                  BuildInfoProvider::TryGetBuildNumber().value_or(0));
    _settingsView->Enable();
    AnalyticsFacade::SendSettingsPopup(enterType, true);

    // Taps on the switches and buttons are not answered until the window is fully up, because
    // nothing is bound before then.
    _settingsView->Show().Then(_opening, [this] {
        BindSwitches();
        BindButtons();
    });
}

void SettingsViewController::OnCloseClick() {
    // The window stays while an errand is running or the skin shop is open over it. Both have to
    // end first, since they come back to this view.
    if (!_isSettingsOpened || !FlagsAreClear() || _isSkinShopOpen) return;
    AnalyticsFacade::SendSettingsPopup(_settingsEnterType, false);
    _isSettingsOpened = false;
    // BindSwitches and BindButtons connect anew at each showing. If the old connections outlived
    // this one, a single tap would later run two handlers and flip a switch twice, back to where
    // it was.
    _opening.Renew();
    _settingsView->Hide().Then(this, &SettingsViewController::FinishClosing);
}

// One press closes one layer: a consent screen first, then the language list, then the settings
// themselves. Nothing happens while the skin shop is open or a tutorial has active steps.
void SettingsViewController::OnBackKey() {
    if (!_isSettingsOpened || _isSkinShopOpen || _tutorials.HasActiveSteps()) return;
    // A consent screen opened from here closes and changes no answer. The privacy form stands in for the phone's own,
    // which takes the key itself.
    if ((_windowBlockedFlags & static_cast<int>(SettingsWindowBlockedFlags::CmpWindowOpen)) != 0) {
        if (!ConsentFormView::DismissShown()) UserConsentManager::Instance().CloseGdprBuiltInUI();
        // The settings stay up here; the flag is cleared by RunErrand when the consent screen's
        // promise ends, and a later press can then close them.
        return;
    }
    if (_languages.IsOpen()) return _languages.Close();
    OnCloseClick();
}

void SettingsViewController::FinishClosing() {
    // ShowView may have run again while the window was hiding, and in that case it must stay
    // enabled.
    if (!_isSettingsOpened && _settingsView) _settingsView->Disable();
    PromiseExtensions::ResolveAndClear(_promise);
    OnExit.Raise();
}

// Expects no promise to be pending. If one is, it is resolved before being replaced, so that
// whoever awaits it is not left waiting for good.
void SettingsViewController::SetShowingPromise(const Promise<>& promise) {
    if (_promise.IsPending()) {
        PromiseExtensions::ResolveAndClear(_promise);
        Log::Error("Already has a promise");
    }
    _promise = promise;
}

// Draws the switches from the stored settings rather than from what was tapped, so the window
// cannot drift from the data. It serves both the opening and the moment after a flip.
void SettingsViewController::RefreshSwitches() {
    const auto show = [this](Handle<SliderView> slider, bool isOn) {
        slider->SetState(isOn);
        _settingsView->ShowSwitch(slider, isOn);
    };
    show(_settingsView->SoundSlider, _playerData.IsSoundEnabled());
    show(_settingsView->MusicSlider, _playerData.IsMusicEnabled());
    show(_settingsView->VibrationSlider, _playerData.IsVibrationEnabled());
    show(_settingsView->NotifSlider, _playerData.IsNotificationsEnabled());
    show(_settingsView->RowRemoveSlider, _playerData.IsRowRemoveEnabled());
    _settingsView->ToggleRowRemoveSlider(_configs.GalleryRowsConfig->HelpScreenEnabled);
}

void SettingsViewController::RefreshButtons() {
    // The view shows a signed-in label whenever this button is hidden, so the two swap places with
    // the login state.
    _settingsView->TogglePlayGames(!RemoteSaveController::IsLoggedIn());
    _settingsView->ToggleCMP(UserConsentManager::Instance().NeedShowCmpButton());
    _settingsView->ToggleGdpr(true);
    _settingsView->ToggleTerms(false);
    _settingsView->ToggleSkinsButton(_configs.AchievementsConfig->Enabled);
}

void SettingsViewController::BindSwitches() {
    // The flip runs before the refresh, which would otherwise draw the old value. The member
    // pointer lets the five switches share this one handler.
    const auto bind = [this](Handle<SliderView> slider, void (SettingsViewController::*flip)()) {
        slider->OnSliderClick.Connect(_opening, [this, flip] {
            (this->*flip)();
            RefreshSwitches();
        });
    };
    bind(_settingsView->SoundSlider, &SettingsViewController::SwitchSound);
    bind(_settingsView->MusicSlider, &SettingsViewController::SwitchMusic);
    bind(_settingsView->VibrationSlider, &SettingsViewController::SwitchVibration);
    bind(_settingsView->NotifSlider, &SettingsViewController::SwitchNotifications);
    bind(_settingsView->RowRemoveSlider, &SettingsViewController::SwitchRowRemove);
}

void SettingsViewController::BindButtons() {
    SettingsView& view = *_settingsView;
    view.OnCloseClick.Connect(_opening, [this] { OnCloseClick(); });
    // A notice answers the last press; the trip into the languages leaves it behind.
    view.OnLanguageClick.Connect(_opening, [this] {
        _settingsView->HideNotice();
        _languages.Show();
    });
    view.OnSupportClick.Connect(_opening, [this] { WriteToSupport(); });
    view.OnUserIdClick.Connect(_opening, [this] {
        Platform::Desktop::SetClipboardText(PlayerDataController::GetPlayerID());
        _settingsView->ShowNotice("glyph/copy-fill", Localization::Translate("settings.id_copied"));
    });
    view.OnTermsClick.Connect(_opening,
                              [] { Platform::Desktop::OpenUrl(Platform::BuildSettings::Get("termsOfUseUrl")); });
    view.OnPlayGamesClick.Connect(
        _opening, [this] { RunErrand(SettingsWindowBlockedFlags::LoggingIn, [this] { return SignIn(); }); });
    view.OnGdprClick.Connect(_opening, [this] {
        RunErrand(SettingsWindowBlockedFlags::CmpWindowOpen,
                  [] { return UserConsentManager::Instance().ShowGdprBuiltInUI(true); });
    });
    view.OnCmpClick.Connect(_opening, [this] {
        RunErrand(SettingsWindowBlockedFlags::CmpWindowOpen,
                  [] { return UserConsentManager::Instance().ShowCmpFromSettings(); });
    });
    SubscribeSkinsButton();
}

void SettingsViewController::SwitchSound() {
    _audio.SwitchSoundsActive();
    // Sent after the switch, so that it reports the setting as it now stands; the other switches
    // keep the same order.
    AnalyticsFacade::SendSoundToggle(_playerData.IsSoundEnabled());
}

void SettingsViewController::SwitchMusic() {
    _audio.SwitchMusicActive();
    AnalyticsFacade::SendMusicToggle(_playerData.IsMusicEnabled());
}

void SettingsViewController::SwitchVibration() {
    _haptics.SwitchHapticActive();
    // Played after the switch, so that turning vibration on can be felt at once.
    HapticsController::PlayHaptic(HapticType::Medium);
    AnalyticsFacade::SendVibrationToggle(_playerData.IsVibrationEnabled());
}

void SettingsViewController::SwitchNotifications() {
    _playerData.SetNotificationsEnabled(!_playerData.IsNotificationsEnabled());
    AnalyticsFacade::SendNotificationToggle(_playerData.IsNotificationsEnabled());
}

void SettingsViewController::SwitchRowRemove() {
    _playerData.SetRowRemoveEnabled(!_playerData.IsRowRemoveEnabled());
    AnalyticsFacade::SendRowRemoveToggle(_playerData.IsRowRemoveEnabled());
}

void SettingsViewController::AddFlags(SettingsWindowBlockedFlags flags) {
    _windowBlockedFlags |= static_cast<int>(flags);
}

// Takes out the given bits and leaves the others as they are.
void SettingsViewController::ClearFlags(SettingsWindowBlockedFlags flags) {
    _windowBlockedFlags &= ~static_cast<int>(flags);
}

// Runs one errand at a time: a press that comes while a flag is set is dropped, not queued. The
// flag is raised before the start, so a second tap is already refused while the first is waiting.
Promise<> SettingsViewController::RunErrand(SettingsWindowBlockedFlags flag, Function<Promise<>()> start) {
    if (!FlagsAreClear()) co_return;
    AddFlags(flag);
    try {
        co_await start();
    } catch (...) {
        // The exception stops here so that the flag below is still cleared; otherwise the window
        // could no longer be closed.
        Log::Exception(Error::Current());
    }
    ClearFlags(flag);
}

// Runs inside RunErrand, so the window cannot be closed by its button or the back key while the
// login is awaited.
Promise<> SettingsViewController::SignIn() {
    if (RemoteSaveController::IsLoggedIn()) co_return;
    _settingsView->ShowNotice("glyph/user-circle-fill", Localization::Translate("settings.signing_in"));
    co_await RemoteSaveController::Login();
    // The view may have gone during the wait, so it is checked again before being touched.
    if (_settingsView) {
        // Swaps the sign-in button for the signed-in label if the login worked, before the notice
        // tells the outcome.
        RefreshButtons();
        if (RemoteSaveController::IsLoggedIn()) {
            _settingsView->ShowNotice("glyph/check-circle-fill", Localization::Translate("settings.signed_in"));
        } else {
            _settingsView->ShowNotice("glyph/warning-circle-fill", Localization::Translate("settings.sign_in_failed"),
                                      true);
        }
    }
    // Stands outside the check on the view, so the remote save is fetched again after a login even
    // when there is no window left to report to.
    if (RemoteSaveController::IsLoggedIn()) _playerData.RefetchRemoteSaveAfterLogin();
    // Not awaited, so the errand ends and the window can close without waiting for this second
    // sign-in.
    if (!_social.IsAuthenticated()) _social.SilentSignInAsync();
}

void SettingsViewController::WriteToSupport() const {
    // Opening the mail link is no errand and raises no flag, yet it is refused while one is
    // running, so its notice does not replace that errand's.
    if (!FlagsAreClear()) return;
    Platform::Desktop::OpenUrl(SupportMail::Link());
    // Nothing tells whether a mail program took the letter, so the address is given too, where there is one.
    std::string notice = Localization::Translate("settings.support_opening");
    if (const std::string address = Platform::BuildSettings::Get("supportEmail"); !address.empty())
        notice += " " + Format(Localization::Translate("settings.support_write_to"), address);
    _settingsView->ShowNotice("glyph/envelope-simple-fill", notice);
}

// Makes the skins button live again and marks the shop as closed, which lets the close button and
// the back key work. It has to run again after each trip to the shop, because SkinsClick drops the
// connection. With the settings closed in the meantime, only the mark is reset.
void SettingsViewController::SubscribeSkinsButton() {
    _isSkinShopOpen = false;
    if (!_isSettingsOpened) return;
    _settingsView->OnSkinsClick.Connect(_opening, [this] { SkinsClick(); });
}

void SettingsViewController::SkinsClick() {
    // Dropped before the shop is entered, so that a quick second tap cannot enter it twice.
    _settingsView->OnSkinsClick.Disconnect(_opening);
    _isSkinShopOpen = true;
    // The settings can be opened from the menu or from a level, and the shop is told which of the
    // two it was entered from.
    const bool inMenu = _game.IsIn<MetaGameState>();
    _popups.Enter<SkinShopPopupState>(inMenu ? SkinShopEnterType::MainMenuSettings
                                             : SkinShopEnterType::GameplaySettings);
}

}  // namespace Code
