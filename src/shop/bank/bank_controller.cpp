/*
 * Runs one visit to the coin shop at a time. Setup fills the window with cards from the bank
 * config, leaving out bundles already bought, and a click on a card grants its goods, saves and
 * raises OnExit, which the opener answers with Dispose. Dispose only starts the slide out; the
 * cards are recycled in FinishLeaving, when the slide ends or when Setup runs again before that.
 * While the bank is open, a timed check reports a bundle to analytics the first time its card is
 * seen whole. Apart from visits, the offers are refreshed every second.
 */
#include "shop/bank/bank_controller.h"

#include "content/assets/game_assets.h"
#include "content/configs/bank_config.h"
#include "content/configs/configs_provider.h"
#include "content/data/bank_bundle.h"
#include "ecs/level_context.h"
#include "engine/core/time.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/time/time_provider.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/tickets_controller.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/banner_ads_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "shop/bank/bank_bundle_view.h"
#include "shop/bank/bank_item_view.h"
#include "shop/bank/bank_view.h"
#include "shop/bank/rewarded_coins_controller.h"
#include "shop/offers/no_hearts_offers.h"
#include "states/game/game_state_machine.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/rewards/reward_animator.h"
#include "ui/settings/exit_view_mediator.h"

namespace Code {

class MetaGameState;

namespace {

constexpr float VisibilityCheckInterval = 0.5f;

}  // namespace

REGISTER_SERVICE(BankController);

void BankController::Initialize() {
    _rewardedCoins.RestoreNotify();
    _time.OnEverySecond.Connect(this, &BankController::UpdateGameLostOffers);
    // Brings the offers up to date at once instead of waiting for the first second to pass.
    UpdateGameLostOffers();
}

void BankController::UpdateGameLostOffers() {
    _rewardedCoins.UpdateRewardedCoins();
    _noHeartsOffers.FollowConfig();
}

void BankController::Setup(BankEnterType bankEnterType, bool scrollToBottom, bool notEnoughCurrencyEnter) {
    if (std::exchange(_isInView, true)) return;
    // Reopened during the slide out, the window still holds the last visit's cards. They have to
    // go before InitViews adds new ones, or both sets would stand in the list.
    FinishLeaving();
    _rewardedCoins.ClearNotify();
    _seenBundles.Clear();
    _time.OnEveryTick.Connect(this, &BankController::CheckVisibleBundles);
    _bankEnterType = bankEnterType;
    // Close stands unless LeaveWithPurchase changes it, so Dispose reports Buy only after a
    // purchase.
    _bankExitType = BankExitType::Close;
    _notEnoughCurrencyEnter = notEnoughCurrencyEnter;

    _bankView = _sceneObjects.TryGetObject<BankView>();
    _coins.SetView(CoinsViewPosition::Bank, _bankView->CoinsView);
    _bankView->CoinsView->SetActiveCoinsCanvas(false);
    _tickets.SetView(TicketsViewPosition::Bank, _bankView->TicketsView);
    // The cards must be in and laid out before the scrolling below, since ScrollToBot measures the
    // list to find its end.
    InitViews();
    _bankView->ToggleScroll(true);
    _bankView->Enable();
    if (scrollToBottom) {
        _bankView->ScrollToBot();
    } else {
        _bankView->ScrollToTop();
    }
    _bankView->SlideIn();
    AnalyticsFacade::SendBankPopup(bankEnterType, BankExitType::Close, true);

    _bankView->OnClose.Connect(this, OnExit);
    ExitViewMediator::SetPopupActive(true);
    _backKey.OnBack.Connect(this, OnExit);
}

void BankController::Dispose() {
    if (!std::exchange(_isInView, false)) return;
    ExitViewMediator::SetPopupActive(false);
    _backKey.OnBack.Disconnect(this);
    _time.OnEveryTick.Disconnect(this);
    AnalyticsFacade::SendBankPopup(_bankEnterType, _bankExitType, false);
    // With the window already gone there is nothing to slide, so the card lists are emptied at
    // once.
    if (!_bankView) return ClearViews();
    _bankView->OnClose.Disconnect(this);
    _bankView->ToggleScroll(false);
    // Its cards go with it, where bought goods set off from them.
    _isLeaving = true;
    // If Setup runs before the slide ends, it has already cleared `_isLeaving` through
    // FinishLeaving, and this late call leaves the reopened window alone.
    _bankView->SlideOut().Then(this, [this] { FinishLeaving(); });
}

void BankController::FinishLeaving() {
    if (!std::exchange(_isLeaving, false)) return;
    if (_bankView) _bankView->Disable();
    ClearViews();
}

// Cards are appended, so the order of these calls puts the bundles above the rows of items. The
// list is laid out last, once it holds them all.
void BankController::InitViews() {
    if (_configs.BankConfig->RewardedCoinsEnabled) _rewardedCoins.InitRewardedCoins(*_bankView);
    AddBundleCards();
    AddItemCards();
    RebuildBankView();
}

void BankController::AddBundleCards() {
    const List<std::string>& ids = _configs.BankConfig->Bundles;
    for (int index = 0; index < ids.Count(); ++index) {
        if (_playerData.Model().PurchasedBundles.Contains(ids[index])) continue;
        const Ref<BankBundle> bundle = _gameAssets.Bundles.GetOr(ids[index]);
        if (!bundle) {
            Log::Error(Format("The bank lists an unknown bundle: {0}", ids[index]));
            continue;
        }
        const Handle<BankBundleView> card = _bundleViews.Add(_bankView->GetBundleView());
        // The index counts skipped bundles too: with the first of three already bought, the other
        // two get 1 and 2.
        card->Setup(*bundle, _currency, index);
        card->OnClick.Connect(card->CurrentUse(), [this, card] { OnBundleClick(card); });
    }
}

void BankController::AddItemCards() {
    for (const BankItemData& item : _configs.BankConfig->Items) {
        // Opens a new row before items 0, 3, 6 and so on, so seven items make rows of three, three
        // and one. This relies on `_itemViews` being empty when the visit starts.
        if (_itemViews.Count() % MaxItemRow == 0) _emptyViews.Add(_bankView->GetEmptyView());
        const Handle<BankItemView> card = _itemViews.Add(_bankView->GetItemView(_emptyViews.Last()->ContentRect()));
        card->Setup(item);
        card->OnClick.Connect(card->CurrentUse(), [this, card] { OnItemClick(card); });
    }
    for (const auto row : _emptyViews) row->Rebuild();
}

void BankController::RebuildBankView() {
    // Room for the banner is kept only outside the meta state; within it the list runs down to the
    // bottom.
    const bool needsBannerRoom = !_gameStateMachine.IsIn<MetaGameState>();
    _bankView->Rebuild(needsBannerRoom, needsBannerRoom ? _banner.GetBannerPixelHeight() : 0);
}

void BankController::ClearViews() {
    _rewardedCoins.RemoveCard();
    ObjectPool::RecycleAll(_bundleViews);
    ObjectPool::RecycleAll(_itemViews);
    ObjectPool::RecycleAll(_emptyViews);
}

// Looks for newly visible bundles about twice a second rather than on every tick, and stops
// looking once as many are seen as there are cards.
void BankController::CheckVisibleBundles() {
    if (_dtPassed > VisibilityCheckInterval && _seenBundles.Count() < _bundleViews.Count() && _bankView) {
        // Subtracting the interval keeps the remainder: at 0.52 the check runs and 0.02 counts
        // towards the next one.
        _dtPassed -= VisibilityCheckInterval;
        ReportVisibleBundles();
    }
    _dtPassed += Time::DeltaTime();
}

void BankController::ReportVisibleBundles() {
    for (int position = 0; position < _bundleViews.Count(); ++position) {
        const BankBundleView& card = *_bundleViews[position];
        if (_seenBundles.Contains(card.BundleId) || !_bankView->ShowsWhole(card.Self())) continue;
        _seenBundles.Add(card.BundleId);
        SendOffer(*_gameAssets.Bundles.At(card.BundleId), OfferViewAction::Show, position);
    }
}

void BankController::SendOffer(const BankBundle& bundle, OfferViewAction action, int priority) {
    const auto reason = _notEnoughCurrencyEnter ? OfferViewReason::NotEnoughCurrency : OfferViewReason::BankClicked;
    _analytics.SendOffer(bundle.name, bundle.ID(), {}, action, "bank_window", reason, 0, "", "", "bank_bundle",
                         priority);
}

void BankController::OnBundleClick(Handle<BankBundleView> card) {
    const Ref<BankBundle> bundle = _gameAssets.Bundles.At(card->BundleId);
    SendOffer(*bundle, OfferViewAction::Click, card->ViewIndex);
    SendOffer(*bundle, OfferViewAction::Purchase, card->ViewIndex);
    auto& counts = _playerData.Model().OfferPurchaseCounts;
    counts.Set(bundle->ID(), counts.GetOr(bundle->ID()) + 1);

    List<Ref<ICurrency>> goods{bundle->LeftItem.Item, bundle->RightItem.Item};
    goods.AddRange(bundle->Boosters);
    for (const Ref<ICurrency>& good : goods) Grant(good, bundle->Price, card->Self().Position());
    // This entry keeps AddBundleCards from listing the bundle again. It has to be made before
    // LeaveWithPurchase, which saves the player's data.
    _playerData.Model().PurchasedBundles.Add(bundle->ID());
    LeaveWithPurchase();
}

void BankController::OnItemClick(Handle<BankItemView> card) {
    Grant(card->ItemData.Reward, card->ItemData.Price, card->Self().Position());
    LeaveWithPurchase();
}

void BankController::Grant(const Ref<ICurrency>& good, const std::string& price, Vector2 position) {
    // The place is set first, so the good already carries it when the processor receives it. A
    // Price of "pack_a" gives "inapp_pack_a".
    good->SetPlace("inapp_" + price);
    _currency.Add(good);
    _animator.Resolve<RewardAnimator>()->AnimateReward(good, position, !_level.hasLevelId());
}

void BankController::LeaveWithPurchase() {
    _playerData.Save();
    // Has to be set before OnExit is raised, because the Dispose that answers it sends this type
    // to analytics.
    _bankExitType = BankExitType::Buy;
    OnExit.Raise();
}

}  // namespace Code
