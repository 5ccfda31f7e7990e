#pragma once

#include "foundation/injection/service.h"
#include "ui/popups/popup_shower.h"

namespace Code {

class AssetProvider;
class ExitViewMediator;
class LevelEndButtonsController;
class RateUsView;
class SceneObjectContainer;

/// Asks for a rating after certain wins, until the player has given one.
class RateUsViewController : public Service {
public:
    void Init();
    bool CanShowWindow(WindowShowPosition position) const;
    /// Resolves when the player rates or closes.
    Promise<PopupShowResult> ShowPopup(WindowShowPosition position);

private:
    void OnPositionTriggered(WindowShowPosition position);
    Promise<PopupShowResult> Ask(WindowShowPosition position);
    void Rate(int rating);

    PopupShower& _popups = Inject();
    LevelEndButtonsController& _levelEndButtons = Inject();
    PlayerDataController& _playerData = Inject();
    ConfigsProvider& _configs = Inject();
    AssetProvider& _assets = Inject();
    SceneObjectContainer& _sceneObjects = Inject();
    ExitViewMediator& _backKey = Inject();

    bool _levelCompleted = false;
    Promise<PopupShowResult> _promise;
};

}  // namespace Code
