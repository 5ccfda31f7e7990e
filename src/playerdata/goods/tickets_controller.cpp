/*
 * Keeps the ticket balance and the bars that display it in step. Changes to the balance go through
 * AddTickets, which saves, reports and redraws before it tells listeners. Reserved tickets live
 * only in this object: they lower the number shown, not the balance.
 */
#include "playerdata/goods/tickets_controller.h"

#include "content/configs/configs_provider.h"
#include "content/configs/currency_config.h"
#include "playerdata/goods/counter.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/economy_events.h"
#include "ui/bars/tickets_bar_view.h"

namespace Code {

REGISTER_SERVICE(TicketsController);

void TicketsController::Initialize() {
    // Reservations made against the previous record must not lower the new one's count.
    _reservedTickets = 0;
    RefreshViews();
}

void TicketsController::SetView(TicketsViewPosition position, Handle<TicketsBarView> view) {
    TicketViews[position] = view;
    RefreshViews();
}

Sprite TicketsController::GetTicketSprite() const {
    return _configs.CurrencyConfig->TicketIcon;
}

int TicketsController::GetShownTickets() const {
    // With 5 held and 2 reserved, the bars show 3.
    return ChangedCounter(_playerData.Model().Tickets, -_reservedTickets);
}

void TicketsController::AddTickets(int delta, std::string_view place) {
    if (delta == 0) return;
    PlayerModel& model = _playerData.Model();
    model.Tickets = ChangedCounter(model.Tickets, delta);
    // Set once and not cleared here, so the bars stay visible after the last ticket is spent.
    if (model.Tickets > 0) model.WasTickets = true;
    _playerData.Save();

    EconomyEvents::SendTrackTickets(place, delta);
    RefreshViews();
    OnUpdate.Raise(model.Tickets);
}

// A positive amount holds tickets back from the bars; a negative one releases them.
void TicketsController::UpdateReservedTickets(int amount) {
    _reservedTickets = ChangedCounter(_reservedTickets, amount);
    RefreshViews();
}

void TicketsController::RefreshViews() {
    for (const Handle<TicketsBarView>& view : TicketViews) {
        if (!view) continue;
        const int shown = GetShownTickets();
        const bool visible = shown > 0 || _playerData.Model().WasTickets;
        view->ToggleCanvas(visible);
        // The bank's own bar goes without the plus.
        view->TogglePlus(view != TicketViews[TicketsViewPosition::Bank]);
        view->SetIcon(GetTicketSprite());
        if (visible) view->SetTickets(ToString(shown));
    }
}

}  // namespace Code
