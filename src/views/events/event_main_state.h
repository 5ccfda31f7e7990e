#pragma once

#include "meta/meta_state_machine.h"
#include "views/events/event_main_view.h"
#include "views/events/event_window_session.h"

namespace Code {

class CoinsAnimationController;
class EnergyController;
class ExitViewMediator;
class GameStateMachine;
class LevelRestartController;
class MainMenuTopPanelController;
class PlayerDataController;
class TimeProvider;
class TimedEvent;

/// The frame of every event's screen in the menu: it loads the window, runs its timer, owns the back button, and
/// closes when the event is disposed. States derive from it through `EventWindowState`.
class EventMainState : public Service, public IMetaState, public virtual IExitable {
public:
    void Exit() override;

protected:
    /// The source blocks the menu's input from entering until `OnWindowLoaded` has resolved.
    explicit EventMainState(MetaGameInputBlockSource enterBlock = MetaGameInputBlockSource::None)
        : _enterBlock(enterBlock) {}

    /// `event` is null for a feature that the scheduler does not run; that one overrides `SecondsLeft`.
    void Open(Ref<TimedEvent> event, const std::string& windowKey);

    /// What has to happen, or to load, before the window does.
    virtual Promise<> OnEnter() { return Promise<>::Resolved(); }
    /// Fills the window, which has the event's theme by now.
    virtual Promise<> OnWindowLoaded() = 0;
    /// Only if the window has loaded, and before it goes back to its pool. The visit has ended by now, and a window
    /// that slid back to the menu has left the screen.
    virtual void OnWindowClosing() {}
    /// Not called while the input is blocked.
    virtual void OnInfoClick() {}
    /// The back key, when no window lies over this one: the close button's step.
    virtual void OnBackKey() { CloseWindowButton(); }
    virtual void OnSecondTick();
    /// The hearts that a press on the window's Play takes now, as the level's entry rules ask them: none by default,
    /// where the window has no Play or its start is free.
    virtual int PlayCost() const { return 0; }
    /// Shows that on the Play, as it is kept each second; a state whose Play comes to lead elsewhere calls it at once.
    virtual void RefreshPlayCost();
    /// A start that takes these hearts opens the refill instead, as the hearts stand in the counter.
    bool IsShortOf(int hearts) const;
    virtual int SecondsLeft() const;
    /// What the timer says once time is up; an empty term leaves the clock standing at zero, as one that counts down to
    /// something to come.
    virtual std::string_view TimeUpTerm() const { return "event.over"; }
    /// To the gallery.
    virtual void CloseWindow();

    Owner Visit() const { return _session.Visit(); }
    /// Ignored while the menu's input is blocked.
    void CloseWindowButton();
    /// The window takes its buttons and the back key from now on, while the rest of its entrance still plays.
    void ReleaseEnterBlock() { _session.Release(_enterBlock); }

    EventWindowSession& _session = Inject();
    AssetProvider& _assets = Inject();
    SceneObjectContainer& _scene = Inject();
    PlayerDataController& _playerData = Inject();
    TimeProvider& _timeProvider = Inject();
    GameStateMachine& _game = Inject();
    MainMenuTopPanelController& _topPanel = Inject();
    EnergyController& _energy = Inject();
    ExitViewMediator& _exitMediator = Inject();
    CoinsAnimationController& _coinsAnimation = Inject();
    /// Asks whether a finished picture of the event is to be played again.
    LevelRestartController& _levelRestart = Inject();

    Handle<EventMainView> _window;

private:
    Promise<> LoadWindow(std::string key);
    void TakeBars();
    /// Takes the window away and back to its pool: at once, or once it has slid back off the screen.
    void CloseView();

    MetaStateMachine& _menu = Inject();
    MetaGameInputBlockSource _enterBlock;
    Ref<TimedEvent> _event;
    /// Opened over a screen of the menu that stood in view, which it slides in over.
    bool _slidesIn = false;
};

/// Binds a state to its payload, whose field `Event` is the event, and to its window's class.
template <class Payload, class Window>
class EventWindowState : public EventMainState, public IPayloadedState<Payload> {
public:
    void Enter(Payload payload) override {
        _payload = std::move(payload);
        if constexpr (requires { _payload.Event; }) {
            Open(_payload.Event, NameOf<Window>());
        } else {
            Open(nullptr, NameOf<Window>());
        }
    }

protected:
    using EventMainState::EventMainState;

    Window& MainView() const { return static_cast<Window&>(*_window); }

    Payload _payload;
};

}  // namespace Code
