#pragma once

#include "engine/scene/node.h"
#include "foundation/injection/service.h"

namespace Code {

class BankController;
class CoinsController;
class EnergyController;
class ExitViewMediator;
class GalleryState;
class GalleryViewHelper;
class MetaStateMachine;
class PlayerDataController;
class SceneObjectContainer;
class SettingsViewController;
class TicketsController;
class TopPanelView;

/// Connects the top bar to the counters, the settings and the bank.
class MainMenuTopPanelController : public Service {
public:
    /// Empty before the first `Init`.
    Handle<Code::TopPanelView> TopPanelView;

    void Init();
    void Dispose();

    void ResetPanelPosition();
    /// Lifts the bar above the skin shop that lies over the settings, or puts it back.
    void SetViewParent(bool isOverlay);

private:
    Promise<> OpenSettings();
    Promise<> ApplyRowRemoval();
    void OpenBank();
    void CloseBank();

    SceneObjectContainer& _sceneObjects = Inject();
    CoinsController& _coins = Inject();
    TicketsController& _tickets = Inject();
    EnergyController& _energy = Inject();
    BankController& _bank = Inject();
    SettingsViewController& _settings = Inject();
    ExitViewMediator& _backKey = Inject();
    PlayerDataController& _playerData = Inject();
    MetaStateMachine& _menu = Inject();
    IFactory<GalleryViewHelper>& _gallery = Inject();
};

}  // namespace Code
