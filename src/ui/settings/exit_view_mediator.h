#pragma once

#include "foundation/injection/service.h"

namespace Code {

class ExitView;
class InputContext;
class PlayerDataController;
class SceneObjectContainer;

/// Turns the back key into an event for whichever screen is in front, and owns the popup that asks before leaving.
class ExitViewMediator : public Service, public ITickable {
public:
    Event<> OnBack;
    /// A window in front of the whole game, such as the update window, hears the back key alone while it listens here:
    /// nothing underneath it reacts.
    Event<> OnBackInFront;

    /// While it is set, the screen underneath leaves the back key to the exit popup or the settings.
    static bool IsPopupActive();
    static void SetPopupActive(bool isActive);
    /// A window that must be answered first (a prize, a refill) holds the back key from the screens underneath for
    /// as long as it is up. Holds add up, and are kept apart from the popup flag that others set and clear.
    static void HoldBackKey(bool isHeld);
    /// For a window that holds the back key: whether another window has been opened over it since.
    static bool IsPopupActiveOverHold();
    /// A fullscreen ad takes the back key from the whole game while it shows, as the phone gives it to the ad: no
    /// screen hears it.
    static void TakeBackKey(bool isTaken);

    void Initialize();
    void Tick() override;
    void ShowExitPopup();

private:
    void Listen();
    void StopListening();
    Promise<> CloseExitPopup();
    Promise<> LeaveGame();

    SceneObjectContainer& _sceneObjects = Inject();
    PlayerDataController& _playerData = Inject();
    InputContext& _input = Inject();

    Handle<ExitView> _exitView;
    bool _isInitialized = false;
};

}  // namespace Code
