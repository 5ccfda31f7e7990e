#pragma once

#include "foundation/injection/service.h"

namespace Code {

class ConfigsProvider;
class CurrencyProcessor;
class LevelUtilsProvider;
class PlayerDataController;
class PopupShower;
class ScriptableEventsFactory;
class TimeProvider;
enum class PopupShowResult;
enum class WindowShowPosition;
struct ICurrency;
struct IWheelScreens;

/// The fortune wheel: every level completed for the first time fills it by a step, and a full wheel can be spun once
/// from the gallery. It has a config of its own and no schedule.
class WheelController : public Service {
public:
    /// Once per spin.
    Event<> OnWheelSpeen;

    void Initialize();
    bool IsEnabled() const { return _active; }
    void InvokeOnWheelSpin() { OnWheelSpeen.Raise(); }

    /// Levels counted toward the next spin, and the spins made so far.
    int Progress() const;
    int SpinsMade() const;
    /// A spin's reward: granted at once, the wheel emptied and saved, reported, and `OnWheelSpeen` raised.
    void ClaimSpin(const Ref<ICurrency>& reward);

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
    IWheelScreens& _screens = Inject();
    PopupShower& _popups = Inject();
    TimeProvider& _time = Inject();
    ScriptableEventsFactory& _scripted = Inject();
    LevelUtilsProvider& _levels = Inject();
    CurrencyProcessor& _currency = Inject();

    bool _active = false;
    bool _needShowPopup = false;
};

}  // namespace Code
