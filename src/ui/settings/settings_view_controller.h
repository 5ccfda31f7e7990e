#pragma once

#include "foundation/injection/service.h"
#include "sdks/analytics/shell_events.h"

namespace Code {

class AudioController;
class ConfigsProvider;
class GameStateMachine;
class PopupStateMachine;
class GooglePlaySocialService;
class HapticsController;
class LanguageSettingsController;
class PlayerDataController;
class SceneObjectContainer;
class SettingsView;
class TutorialController;
enum class MetaStateType;

/// What the settings window is waiting for; while any is set it keeps itself and its other errands shut.
enum class SettingsWindowBlockedFlags { None = 0, LoggingIn = 1, CmpWindowOpen = 2 };

/// Runs the settings window, from the menu or from a level.
class SettingsViewController : public Service {
public:
    /// Raised when the window has gone.
    Event<> OnExit;
    /// Asks the menu for one of its screens.
    Event<MetaStateType> OnSkinsEnter;

    /// True from the start of opening to the start of closing.
    bool IsSettingsOpened() const { return _isSettingsOpened; }
    void ShowView(SettingsEnterType enterType);
    /// Ignored during a sign-in or a consent screen that the window started.
    void OnCloseClick();
    /// The back key closes what the window opened over itself first: the language list or the consent window. A
    /// tutorial that points into the window keeps it open.
    void OnBackKey();
    /// It is resolved when the window has gone.
    void SetShowingPromise(const Promise<>& promise);
    /// The skins button works once; the skin shop calls this as it closes.
    void SubscribeSkinsButton();

    void AddFlags(SettingsWindowBlockedFlags flags);
    void ClearFlags(SettingsWindowBlockedFlags flags);
    bool FlagsAreClear() const { return _windowBlockedFlags == 0; }

private:
    void RefreshSwitches();
    void RefreshButtons();
    void BindSwitches();
    void BindButtons();
    void FinishClosing();

    void SwitchSound();
    void SwitchMusic();
    void SwitchVibration();
    void SwitchNotifications();
    void SwitchRowRemove();

    /// Holds the flag, and so the window, until the errand has ended in any way.
    Promise<> RunErrand(SettingsWindowBlockedFlags flag, Function<Promise<>()> start);
    Promise<> SignIn();
    void WriteToSupport() const;
    void SkinsClick();

    SceneObjectContainer& _sceneObjects = Inject();
    PlayerDataController& _playerData = Inject();
    AudioController& _audio = Inject();
    HapticsController& _haptics = Inject();
    LanguageSettingsController& _languages = Inject();
    ConfigsProvider& _configs = Inject();
    GameStateMachine& _game = Inject();
    PopupStateMachine& _popups = Inject();
    GooglePlaySocialService& _social = Inject();
    TutorialController& _tutorials = Inject();

    Handle<SettingsView> _settingsView;
    SettingsEnterType _settingsEnterType{};
    bool _isSettingsOpened = false;
    /// The skin shop lies over the window and answers the back key itself.
    bool _isSkinShopOpen = false;
    int _windowBlockedFlags = 0;
    Promise<> _promise;
    /// Owns the handlers of one opening.
    Lifetime _opening;
};

}  // namespace Code
