#pragma once

#include "foundation/injection/service.h"

namespace Code {

class ConfigsProvider;
class GameStateMachine;
class LevelUtilsProvider;
class PlayerDataController;
class PopupShower;
class PopupStateMachine;
class ScriptableEventsFactory;
class TimeProvider;
enum class PopupShowResult;
enum class WindowShowPosition;

/// The fortune wheel: every level completed for the first time fills it by a step, and a full wheel can be spun once
/// from the gallery. It has a config of its own and no schedule.
class WheelController : public Service {
public:
    /// Once per spin.
    Event<> OnWheelSpeen;

    void Initialize();
    bool IsEnabled() const { return _active; }
    void InvokeOnWheelSpin() { OnWheelSpeen.Raise(); }

    /// The popup of the gallery's queue.
    Promise<PopupShowResult> OpenWheelViewPopupPromise(WindowShowPosition position);
    /// Goes to the gallery, where the wheel then opens.
    void OpenFromWinWheelView();
    /// The win screen has no wheel of its own.
    Promise<> ShowWinProgressWidget() { return Promise<>::Resolved(); }
    void DisposeWinWidget() {}

private:
    void CheckActive();
    bool ShouldBeActive() const;
    void OnLevelCompleted();
    void OnPopupPosition(WindowShowPosition position);

    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    PopupStateMachine& _popupMachine = Inject();
    GameStateMachine& _game = Inject();
    PopupShower& _popups = Inject();
    TimeProvider& _time = Inject();
    ScriptableEventsFactory& _scripted = Inject();
    LevelUtilsProvider& _levels = Inject();

    bool _active = false;
    bool _needShowPopup = false;
};

}  // namespace Code
