#pragma once

#include "meta/popup_state_machine.h"

namespace Code {

class AssetProvider;
class ConfigsProvider;
class EventInfoView;
class ExitViewMediator;
class PlayerDataController;
class SceneObjectContainer;
class TilesRushController;
class TilesRushMainItem;
class TilesRushMainView;
class TimeProvider;

/// The tiles rush's road, opened from its card.
class TilesRushMainState : public Service, public IPopupState, public IState {
public:
    static constexpr const char* InfoTemplate = "TilesRushInfoView";

    void Enter() override;
    void Exit() override;

private:
    Promise<> Open();
    void SetupView();
    void ScrollTo(int lastCompleted);
    void OnEverySecond();
    Promise<> ShowRules();
    void Close() { _machine.Dispose(); }
    /// Takes the rules away when they are up, and otherwise closes the road as its close button does.
    void OnBackKey();

    SceneObjectContainer& _scene = Inject();
    AssetProvider& _assets = Inject();
    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    TimeProvider& _time = Inject();
    PopupStateMachine& _machine = Inject();
    TilesRushController& _tilesRush = Inject();
    ExitViewMediator& _backKey = Inject();

    List<Handle<TilesRushMainItem>> _items;
    Handle<TilesRushMainView> _view;
    Handle<EventInfoView> _rulesView;
    Lifetime _visit;
    int _entries = 0;
};

}  // namespace Code
