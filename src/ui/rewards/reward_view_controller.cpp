/*
 * Routes a claimed good by its type, after a safe has been replaced by what it holds. Coins and
 * tickets hand over to their own controllers, while most other goods have their view flown to a
 * button of the bottom panel or of the boosters bar. Those view flights meet in
 * HideViewItemReward, which resolves at once when there is no layer to fly on or the view's owner
 * is missing, so a claim goes on without its picture. Reservations are released here even when
 * nothing flies.
 */
#include "ui/rewards/reward_view_controller.h"

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "events/digging/digging_points_animation_controller.h"
#include "events/event_data_type.h"
#include "foundation/injection/scene_object_container.h"
#include "playerdata/goods/booster_utils.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/tickets_controller.h"
#include "playerdata/rewards/energy_animation_mediator.h"
#include "states/level/boosters/boosters_controller.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/bars/tab_main_button.h"
#include "ui/rewards/claim_reward_view.h"
#include "ui/rewards/coins_animation_controller.h"
#include "ui/rewards/reward_view.h"
#include "ui/rewards/tickets_animation_controller.h"
#include "ui/widgets/animation_window.h"
#include "views/level/boosters/boosters_view.h"

namespace Code {
namespace {

constexpr float LevelBoosterScale = 0.545f;

float FlightScale(RewardViewType type) {
    return type == RewardViewType::ClaimRewardView ? 0.3f : 0.7f;
}

Vector2 PositionOf(Handle<IRewardView> view) {
    return view->RectTransform()->Position();
}

// Takes a reservation back by reserving the negative amount: a reward of 3 boosters passes -3.
void ReleaseBooster(const Ref<BoosterCurrency>& booster) {
    const BoosterType type = CurrencyProcessor::GetBoosterType(booster);
    BoosterUtils::ReserveBooster(type, -booster->Amount());
}

}  // namespace

REGISTER_SERVICE(RewardViewController);

Promise<> RewardViewController::ClaimMenuReward(const Ref<ICurrency>& reward, Handle<IRewardView> view,
                                                RewardViewType rewardViewType, bool settle) {
    const Ref<ICurrency> good = Resolve(reward);
    if (good.Is<Coins>() || good.Is<Ticket>()) {
        // Read before the view can be recycled: from then on the view belongs to the pool, and its
        // position no longer says where the icons should start.
        const Vector2 position = PositionOf(view);
        if (rewardViewType == RewardViewType::PassEvent) view->RecycleView();
        const Promise<> flight = good.Is<Coins>() ? HideViewCoins(position, good->Amount(), true)
                                                  : HideViewTickets(position, good->Amount(), true);
        return settle ? Settled(flight) : flight;
    }
    // Energy with no active view to land on falls through to the default flight, towards the
    // gallery tab.
    if (good.Is<EventEnergy>() && _energyAnimation.IsHasActiveViews()) {
        return _energyAnimation.Animate(good->Amount(), PositionOf(view));
    }
    if (good.Is<SkinReward>()) return FlyToTab(&BottomPanelView::SkinShopButton, view, rewardViewType);
    if (good.Is<BadgeReward>()) return FlyToTab(BadgesTab(), view, rewardViewType);
    if (good.Is<CollectionReward>()) return FlyToTab(&BottomPanelView::StoriesButton, view, rewardViewType);
    if (const auto points = good.As<EventPoints>()) return ClaimEventPoints(points, view, rewardViewType);
    // Only the release is special to boosters in the menu. The flight is the default one below,
    // shared with every good that matched nothing above.
    if (const auto booster = good.As<BoosterCurrency>()) ReleaseBooster(booster);
    return DefaultClaimMenuReward(view, rewardViewType);
}

Promise<> RewardViewController::AnimateRewardClaim(const Ref<ICurrency>& reward, Handle<IRewardView> view,
                                                   RewardViewType rewardViewType) {
    const Ref<ICurrency> good = Resolve(reward);
    if (good.Is<Coins>()) return HideViewCoins(PositionOf(view), good->Amount(), false);
    if (good.Is<Ticket>()) return HideViewTickets(PositionOf(view), good->Amount(), false);
    if (const auto booster = good.As<BoosterCurrency>()) return ClaimLevelBooster(booster, view, rewardViewType);
    return Promise<>::Resolved();
}

// Unwraps a safe once, so that both claims branch on the good inside it. A safe that yields
// nothing or another safe throws, as a player model does. Both claims call this first, so no view
// has moved and no reservation has been released here by then.
Ref<ICurrency> RewardViewController::Resolve(const Ref<ICurrency>& reward) {
    const auto safe = reward.As<SafeReward>();
    const Ref<ICurrency> good = safe ? _currency.GetSafeReward(safe) : reward;
    if (!good || good.Is<PlayerModelReward>() || good.Is<SafeReward>()) throw std::out_of_range("reward");
    return good;
}

/// A window that closes on its claim, and the screen that follows it, wait for this: the counter has counted the last
/// icons in and stood at its new amount a moment, rather than leaving with its last steps in one frame.
Promise<> RewardViewController::Settled(Promise<> flight) {
    // A flight that is over already has no counting to watch, so the hold is left out and the
    // caller goes on at once.
    if (flight.IsResolved()) return flight;
    return flight.Then(this, [] { return Delay(CurrencyFlightController::SettledHold); });
}

Promise<> RewardViewController::HideViewCoins(Vector2 position, int amount, bool isMainMenu) {
    // For 50 coins this passes -50. The hold kept for this claim ends just before the flight sets
    // off, which has its own way of holding back what the bar shows while the icons travel.
    _coins.UpdateReservedCoins(-amount);
    return _coinsAnimation.AnimateCoins(amount, position, isMainMenu, false, true);
}

Promise<> RewardViewController::HideViewTickets(Vector2 position, int amount, bool isMainMenu) {
    _tickets.UpdateReservedTickets(-amount);
    return _ticketsAnimation.AnimateTickets(amount, position, isMainMenu, false, true);
}

Promise<> RewardViewController::ClaimEventPoints(const Ref<EventPoints>& points, Handle<IRewardView> view,
                                                 RewardViewType type) {
    // The pass's own points have no flight from its window: the view just goes back to the pool.
    // Points of another event, or the same points claimed from another window, go on below.
    if (type == RewardViewType::PassEvent && points->EventType() == EventDataType::PassEvent) {
        view->RecycleView();
        return Promise<>::Resolved();
    }
    if (points->EventType() == EventDataType::DiggingEvent) {
        const auto pickaxes = _services.Resolve<DiggingPointsAnimationController>();
        // When the pickaxes cannot be animated, the points take the default flight like those of
        // other events.
        if (pickaxes->CanAnimate()) return pickaxes->AnimatePickaxes(view, points, FlightScale(type));
    }
    return DefaultClaimMenuReward(view, type);
}

// The booster is taken by value because this is a coroutine that still uses it after the flight: a
// reference could outlive the caller's own.
Promise<> RewardViewController::ClaimLevelBooster(Ref<BoosterCurrency> booster, Handle<IRewardView> view,
                                                  RewardViewType type) {
    const BoosterType boosterType = CurrencyProcessor::GetBoosterType(booster);
    ReleaseBooster(booster);
    if (const auto bar = _sceneObjects.TryGetObject<BoostersView>()) {
        const Vector2 button = ScreenSpace::FromWorld(bar->Self(), bar->GetBoosterButtonPosition(boosterType));
        co_await HideViewItemReward(view, button, LevelBoosterScale, type);
    }
    // These two steps wait for the landing, so the button's amount is punched as the picture
    // arrives. With no bar in the scene they still run, straight away.
    _currency.ReserveRemove(booster);
    _services.Resolve<BoostersController>()->PunchViewAmount(boosterType);
}

Promise<> RewardViewController::DefaultClaimMenuReward(Handle<IRewardView> view, RewardViewType type) {
    return FlyToTab(&BottomPanelView::GalleryButton, view, type);
}

RewardViewController::Tab RewardViewController::BadgesTab() const {
    // Badges sit in the skin shop's tab, and where the medals' Rewards tab takes its place, on the Rewards tab's
    // Badges page: a badge flies to whichever of the two the bar shows.
    const auto panel = _sceneObjects.TryGetObject<BottomPanelView>();
    // Without a panel this gives the Rewards button, which then goes unused, as FlyToTab looks for
    // the panel itself and ends when there is none.
    const bool hasShop = panel && panel->SkinShopButton->Self().ActiveSelf();
    return hasShop ? &BottomPanelView::SkinShopButton : &BottomPanelView::RewardsButton;
}

Promise<> RewardViewController::FlyToTab(Tab tab, Handle<IRewardView> view, RewardViewType type) {
    const auto panel = _sceneObjects.TryGetObject<BottomPanelView>();
    if (!panel) co_return;
    // It lands on the tab's picture, not the middle of the tab with its caption, and the tab takes it in: only when
    // something flew to it.
    const Handle<TabMainButton> button = (*panel).*tab;
    // Asked before the wait, since the layer or the owner may be gone by the landing, and the
    // answer must tell whether this flight was made. The button is tested again afterwards for the
    // same reason.
    const bool flies = CanFly(type);
    co_await HideViewItemReward(view, ScreenSpace::CenterOf(button->Icon()->Self()), FlightScale(type), type);
    if (flies && button) button->TakeIn();
}

bool RewardViewController::CanFly(RewardViewType type) const {
    // Only these two types depend on an owner that has to be set beforehand. The others need just
    // the layer.
    const bool isOwnerMissing = (type == RewardViewType::AchievementRewardView && !_achievementsRewardView) ||
                                (type == RewardViewType::TileRush && !_tileRushRewardParent);
    return _sceneObjects.TryGetObject<AnimationWindow>() && !isOwnerMissing;
}

Promise<> RewardViewController::HideViewItemReward(Handle<IRewardView> view, Vector2 target, float scale,
                                                   RewardViewType type) {
    // The window looked up next is used without a test of its own, so this check has to come
    // first.
    if (!CanFly(type)) return Promise<>::Resolved();
    const auto window = _sceneObjects.TryGetObject<AnimationWindow>();

    // Left empty for the other types, whose view then stays under the flight layer after landing
    // instead of returning to its window.
    Handle<Node> home;
    if (type == RewardViewType::TileRush) home = _tileRushRewardParent;
    if (type == RewardViewType::ClaimRewardView) home = _sceneObjects.TryGetObject<ClaimRewardView>()->RewardParentRect;
    return view->FlyReward(target, window->RootScale(), scale, window->Parent, home);
}

}  // namespace Code
