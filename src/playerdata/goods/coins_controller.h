#pragma once

#include <algorithm>

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "foundation/injection/service.h"

namespace Code {

class CoinsBarView;
class ConfigsProvider;
class PlayerDataController;

enum class CoinsViewPosition { MainMenu, Gameplay, Bank, LoseScreen, EnergyRefill, WinScreen, COUNT };

/// The only writer of the player's coins. It keeps the coin bars up to date, less the coins that are still in flight.
class CoinsController : public Service {
public:
    /// Called again whenever the player record is replaced.
    void Initialize();
    /// An empty handle clears the position.
    void SetView(CoinsViewPosition position, Handle<CoinsBarView> view);

    int GetCoins() const;
    Sprite GetCoinsSprite() const;
    /// What the bars show: the balance less the coins still flying in, never below 0 (coins spent while others fly
    /// in would otherwise read as a debt).
    int GetShownCoins() const { return std::max(0, GetCoins() - _reservedCoins); }

    /// Never goes below 0. The change reaches the disk with the next save.
    void AddCoins(int delta, std::string_view place);
    void UpdateReservedCoins(int amount);

    /// Raised with the balance whenever it changes, so that prices can show whether they are within reach.
    Event<int> OnUpdate;
    /// Raised with what the bars show whenever it may have changed, coins in flight landing too: a price in view turns
    /// payable as the coins that pay it reach the counter, not before.
    Event<int> OnShownUpdate;

    List<Handle<CoinsBarView>> CoinViews =
        List<Handle<CoinsBarView>>::Filled(static_cast<int>(CoinsViewPosition::COUNT));

private:
    void RefreshViews();

    PlayerDataController& _playerData = Inject();
    ConfigsProvider& _configs = Inject();
    int _reservedCoins = 0;
};

}  // namespace Code
