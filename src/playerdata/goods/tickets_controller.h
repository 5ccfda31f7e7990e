#pragma once

#include "engine/render/sprite.h"
#include "foundation/injection/service.h"

namespace Code {

class ConfigsProvider;
class PlayerDataController;
class TicketsBarView;

enum class TicketsViewPosition { MainMenu, Bank, LoseScreen, EnergyRefill, COUNT };

/// The only writer of the player's tickets. Their bars stay hidden from a player who has never held one.
class TicketsController : public Service {
public:
    /// Called again whenever the player record is replaced.
    void Initialize();
    void SetView(TicketsViewPosition position, Handle<TicketsBarView> view);

    Sprite GetTicketSprite() const;
    /// What the bars show: the tickets held, less those still in flight.
    int GetShownTickets() const;

    /// Never goes below 0.
    void AddTickets(int delta, std::string_view place);
    void UpdateReservedTickets(int amount);

    /// Raised with the new balance.
    Event<int> OnUpdate;
    List<Handle<TicketsBarView>> TicketViews =
        List<Handle<TicketsBarView>>::Filled(static_cast<int>(TicketsViewPosition::COUNT));

private:
    void RefreshViews();

    PlayerDataController& _playerData = Inject();
    ConfigsProvider& _configs = Inject();
    int _reservedTickets = 0;
};

}  // namespace Code
