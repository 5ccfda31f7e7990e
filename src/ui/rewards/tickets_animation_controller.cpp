/*
 * Supplies the shared currency flight with what is special to tickets: whose reservation changes,
 * which bar the icons land on and which icon flies. The base class calls these methods as a flight
 * needs them.
 */
#include "ui/rewards/tickets_animation_controller.h"

#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/tickets_controller.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/bars/tickets_bar_view.h"
#include "ui/widgets/animation_window.h"

namespace Code {

REGISTER_SERVICE(TicketsAnimationController);

void TicketsAnimationController::UpdateReserved(int amount) {
    _tickets.UpdateReservedTickets(amount);
}

Handle<Node> TicketsAnimationController::TargetIcon(bool isMainMenu) const {
    // Outside the main menu the tickets land on the gameplay coins bar. Both branches are
    // converted to the common bar type so that the choice has a single type.
    const Handle<CurrencyBarView> bar =
        isMainMenu ? Handle<CurrencyBarView>(_tickets.TicketViews[TicketsViewPosition::MainMenu])
                   : Handle<CurrencyBarView>(_coins.CoinViews[CoinsViewPosition::Gameplay]);
    return bar ? bar->IconTransform : nullptr;
}

Handle<FlyAnimationView> TicketsAnimationController::TakeIcon(const AnimationWindow& window) const {
    return window.GetTicketView();
}

}  // namespace Code
