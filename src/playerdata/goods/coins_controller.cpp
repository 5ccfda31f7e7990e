/*
 * Changes the player's coins and keeps the counters on screen in step. Two amounts are announced:
 * the owned coins in the record through `OnUpdate`, and the shown amount, refreshed for
 * reservations too, through `OnShownUpdate`. Changes to either go through `RefreshViews`, which
 * writes the amount and the icon to each view that is set.
 */
#include "playerdata/goods/coins_controller.h"

#include "content/configs/coins_config.h"
#include "content/configs/configs_provider.h"
#include "engine/text/localization.h"
#include "playerdata/goods/counter.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/economy_events.h"
#include "ui/bars/coins_bar_view.h"

namespace Code {

REGISTER_SERVICE(CoinsController);

void CoinsController::Initialize() {
    _reservedCoins = 0;
    // The counter's grouping is its language's: "1,240", "1.240".
    Localization::OnLanguageChanged().Connect(this, &CoinsController::RefreshViews);
    RefreshViews();
    OnUpdate.Raise(GetCoins());
}

// An empty handle clears the slot. A new view gets the current amount at once and does not wait
// for the next change.
void CoinsController::SetView(CoinsViewPosition position, Handle<CoinsBarView> view) {
    CoinViews[position] = view;
    if (view) view->SetActiveCoinsCanvas(true);
    RefreshViews();
}

int CoinsController::GetCoins() const {
    return _playerData.Model().Coins;
}

Sprite CoinsController::GetCoinsSprite() const {
    return _configs.CoinsConfig->Icon;
}

// A negative `delta` spends coins. `RefreshViews` runs first, so `OnShownUpdate` is raised before
// `OnUpdate`. There is no call to `Save` here.
void CoinsController::AddCoins(int delta, std::string_view place) {
    // Without this a zero would still send an analytics entry and raise both events.
    if (delta == 0) return;
    _playerData.Model().Coins = ChangedCounter(GetCoins(), delta);
    EconomyEvents::SendTrackCoins(place, delta);
    RefreshViews();
    OnUpdate.Raise(GetCoins());
}

// Leaves the owned coins alone, so `OnUpdate` is not raised.
void CoinsController::UpdateReservedCoins(int amount) {
    _reservedCoins = ChangedCounter(_reservedCoins, amount);
    RefreshViews();
}

void CoinsController::RefreshViews() {
    for (const Handle<CoinsBarView>& view : CoinViews) {
        if (!view) continue;
        // Grouped in the language's own way, as every amount the game writes: "1,240", "1.240".
        view->SetCoins(ToString(GetShownCoins(), "N0"));
        view->SetIcon(GetCoinsSprite());
    }
    // Raised even when no view is set or the amount is the same, as after a change of language.
    OnShownUpdate.Raise(GetShownCoins());
}

}  // namespace Code
