#pragma once

#include "engine/scene/node.h"
#include "foundation/injection/service.h"

namespace Code {

class AchievementsRewardView;
class BoosterCurrency;
class BottomPanelView;
class CoinsAnimationController;
class CoinsController;
class CurrencyProcessor;
class EnergyAnimationMediator;
class EventPoints;
class ICurrency;
class IRewardView;
class SceneObjectContainer;
class TabMainButton;
class TicketsAnimationController;
class TicketsController;

/// The window that a claimed item belongs to.
enum class RewardViewType { ClaimRewardView, AchievementRewardView, TileRush, PassEvent, RemoteRewards };

/// Sends a claimed item to the counter or the tab where its kind of reward lives, and releases what was held back for
/// it. It grants nothing. Both claims throw `std::out_of_range` for a good that no window shows.
class RewardViewController : public Service {
public:
    /// Coins and tickets resolve once their counter has stood at its new amount a moment, for a window that closes
    /// onto the next screen; without `settle`, as they land, for a screen that stays in view and goes on at once.
    Promise<> ClaimMenuReward(const Ref<ICurrency>& reward, Handle<IRewardView> view, RewardViewType rewardViewType,
                              bool settle = true);
    /// The same while a level is loaded, where only coins, tickets and boosters have somewhere to go.
    Promise<> AnimateRewardClaim(const Ref<ICurrency>& reward, Handle<IRewardView> view, RewardViewType rewardViewType);

    /// Items of these two windows stay where they are while their window is not there.
    void SetAchievementRewardView(Handle<AchievementsRewardView> view) { _achievementsRewardView = view; }
    void SetTileRushRewardParent(Handle<Node> rewardParentRect) { _tileRushRewardParent = rewardParentRect; }

private:
    using Tab = Handle<TabMainButton> BottomPanelView::*;

    Ref<ICurrency> Resolve(const Ref<ICurrency>& reward);
    Promise<> Settled(Promise<> flight);
    Promise<> HideViewCoins(Vector2 position, int amount, bool isMainMenu);
    Promise<> HideViewTickets(Vector2 position, int amount, bool isMainMenu);
    Promise<> ClaimEventPoints(const Ref<EventPoints>& points, Handle<IRewardView> view, RewardViewType type);
    Promise<> ClaimLevelBooster(Ref<BoosterCurrency> booster, Handle<IRewardView> view, RewardViewType type);
    Promise<> DefaultClaimMenuReward(Handle<IRewardView> view, RewardViewType type);
    Tab BadgesTab() const;
    Promise<> FlyToTab(Tab tab, Handle<IRewardView> view, RewardViewType type);
    /// Whether a prize of that view's type has a flight to make: the layer it flies on, and the view it flies from.
    bool CanFly(RewardViewType type) const;
    Promise<> HideViewItemReward(Handle<IRewardView> view, Vector2 target, float scale, RewardViewType type);

    SceneObjectContainer& _sceneObjects = Inject();
    CurrencyProcessor& _currency = Inject();
    CoinsController& _coins = Inject();
    TicketsController& _tickets = Inject();
    CoinsAnimationController& _coinsAnimation = Inject();
    TicketsAnimationController& _ticketsAnimation = Inject();
    EnergyAnimationMediator& _energyAnimation = Inject();
    IFactory<Service>& _services = Inject();

    Handle<AchievementsRewardView> _achievementsRewardView;
    Handle<Node> _tileRushRewardParent;
};

}  // namespace Code
