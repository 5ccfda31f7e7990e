/*
 * Passes each request to a state machine; opening the wheel enters its popup state with a pending
 * promise, which that state resolves once the visit and its prize window are over.
 */
#include "views/events/wheel/wheel_presenter.h"

#include "meta/popup_state_machine.h"
#include "states/game/game_state_machine.h"
#include "states/game/meta_game_state.h"
#include "states/game/meta_state_payload.h"
#include "views/events/wheel/wheel_state.h"

namespace Code {

REGISTER_SERVICE(WheelPresenter, IWheelScreens);

Promise<> WheelPresenter::OpenWheel() {
    const Promise<> closed = Promise<>::Pending();
    _popupMachine.Enter<WheelState>(closed);
    return closed;
}

void WheelPresenter::EnterMenu(Ref<MetaStatePayload> payload) {
    _game.Enter<MetaGameState>(std::move(payload));
}

}  // namespace Code
