#pragma once

#include "events/wheel/wheel_screens.h"
#include "foundation/injection/service.h"

namespace Code {

class GameStateMachine;
class PopupStateMachine;

/// Puts the fortune wheel on screen as its controller asks: its popup, and the menu it goes back to.
class WheelPresenter : public Service, public IWheelScreens {
public:
    Promise<> OpenWheel() override;
    void EnterMenu(Ref<MetaStatePayload> payload) override;

private:
    PopupStateMachine& _popupMachine = Inject();
    GameStateMachine& _game = Inject();
};

}  // namespace Code
