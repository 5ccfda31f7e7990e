#pragma once

#include "meta/popup_state_machine.h"

namespace Code {

class AssetProvider;
class CalendarLevelsProvider;
class ConfigsProvider;
class ExitViewMediator;
class GalleryRowTutorView;
class PlayerDataController;
class SceneObjectContainer;

/// Shows, once, the window that explains why rows leave the gallery.
class GalleryRowTutorState : public Service, public IPopupState, public IPayloadedState<Promise<>> {
public:
    /// `closed` resolves as the window starts to close.
    void Enter(Promise<> closed) override;
    void Exit() override;

private:
    Promise<> ShowWindow();

    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    AssetProvider& _assets = Inject();
    SceneObjectContainer& _scene = Inject();
    PopupStateMachine& _machine = Inject();
    ExitViewMediator& _backKey = Inject();
    CalendarLevelsProvider& _calendar = Inject();

    Lifetime _visit;
    Promise<> _promise;
    Handle<GalleryRowTutorView> _tutorView;
};

}  // namespace Code
