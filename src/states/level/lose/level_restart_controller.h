#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class EnergyController;
class ExitViewMediator;
class LevelRestartView;
class LevelStartController;
class PremiumLevelsHelper;
class SceneObjectContainer;
class TimeProvider;
struct LevelStartData;

/// Shows a finished picture, and asks whether it is to be played again.
class LevelRestartController : public Service {
public:
    /// Ignored while the window is up. `onCustomRestart` takes the place of starting the level.
    void Show(Ref<LevelStartData> payload, Action<> onLevelNoRestarted = {}, Action<> onCustomRestart = {});
    void ShowCustomRestart(const std::string& levelId, Action<> onRestart);
    /// Takes the window down, as the screen it was asked from goes: neither a close nor a restart is reported.
    void Close();

private:
    Promise<> ShowWindow();
    void EnterLevel();
    void CloseClick();
    void RefreshCost();

    AssetProvider& _assets = Inject();
    SceneObjectContainer& _scene = Inject();
    PremiumLevelsHelper& _premiumLevels = Inject();
    LevelStartController& _levelStart = Inject();
    ExitViewMediator& _backKey = Inject();
    EnergyController& _energy = Inject();
    TimeProvider& _time = Inject();

    Ref<LevelStartData> _payload;
    Handle<LevelRestartView> _levelRestartView;
    Action<> _onLevelNoRestarted;
    Action<> _onCustomRestart;
    bool _isInView = false;
    Lifetime _showing;
};

}  // namespace Code
