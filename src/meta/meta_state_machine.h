#pragma once

#include "foundation/states/state_machine.h"

namespace Code {

class GameStateMachine;

/// A tab of the menu, or the main window of a timed event.
struct IMetaState {
    virtual ~IMetaState() = default;
};

/// Shows one screen of the menu at a time, and is empty outside the menu.
class MetaStateMachine : public StateMachine<IMetaState> {
public:
    /// Shows that screen, unless a level is loading or running: a screen asked for then, such as an event's window
    /// that a popup opens as it closes, would stand over the level with nothing under it to return to. Answers whether
    /// the screen is shown.
    template <std::derived_from<IMetaState> State, class... Payload>
    bool Enter(Payload... payload) {
        if (RefusesScreen(Injection::KeyOf<State>())) return false;
        StateMachine::Enter<State>(std::move(payload)...);
        return true;
    }
    /// Whether a screen asked for now would be shown. A popup that opens one as it closes answers as having moved the
    /// game on only if it would, so that a level that started under it still loads.
    bool ShowsScreens() const;

    /// Whether the screen shown now took over from another that stood in view, rather than opening the menu.
    bool TookOverAScreen() const { return _tookOver; }

private:
    bool RefusesScreen(const std::type_info& screen) const;
    void StateChanged(const std::type_info* oldStateType, const std::type_info& /*newStateType*/) override {
        _tookOver = oldStateType != nullptr;
    }

    // Asked for when needed, so that the menu does not build the game's machine before its turn.
    IFactory<GameStateMachine>& _game = Inject();
    bool _tookOver = false;
};

}  // namespace Code
