#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class ConfigsProvider;
class GalleryView;
class PlayerDataController;
class PopupShower;
class PopupStateMachine;
class TimeProvider;
class WheelController;
class WheelMiniWidget;

/// Keeps a small fortune wheel in the gallery's carousel while the wheel is running, and opens it on a tap.
class GalleryWheelWidget : public Service {
public:
    void Enter(Handle<GalleryView> view);
    /// Stops following the wheel; the widget stays where it stands until removed.
    void Exit();
    void Remove();

private:
    bool IsWheelActive() const;
    void FollowWheel();
    Promise<> Spawn();
    void Refresh();
    Promise<> OpenWheelView();

    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    AssetProvider& _assets = Inject();
    TimeProvider& _timeProvider = Inject();
    PopupStateMachine& _popupMachine = Inject();
    PopupShower& _popups = Inject();
    /// On demand, since the wheel watches the gallery in turn.
    IFactory<WheelController>& _wheel = Inject();

    Handle<GalleryView> _view;
    Handle<WheelMiniWidget> _widget;
    Lifetime _visit;
    bool _inPopup = false;
};

}  // namespace Code
