/*
 * Runs the claim window from its first dim until the rewards have landed, with one promise
 * standing for the whole showing. An entry point prepares the cards, sets up the view, calls Open
 * and then starts a stage: a result panel, a flying gift, or the opened reward at once. Taps move
 * it on from panel to gift to claim, and Close resolves the promise. While that promise is set the
 * window is busy, and goods passed to ShowRewardView are set aside in _unshown for Close to
 * settle.
 */
#include "ui/rewards/claim_reward_view_controller.h"

#include "content/configs/ad_placements.h"
#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "ecs/level_context.h"
#include "engine/ui/canvas.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "playerdata/goods/currency_processor.h"
#include "sdks/ads/interstitial_ads_controller.h"
#include "states/level/boosters/boosters_controller.h"
#include "ui/audio/audio_controller.h"
#include "ui/rewards/claim_reward_pre_view.h"
#include "ui/rewards/claim_reward_view.h"
#include "ui/rewards/claim_reward_view_item.h"
#include "ui/rewards/reward_view_controller.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/windows/containers.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/level_tap_chain_bar_view.h"

namespace Code {

REGISTER_SERVICE(ClaimRewardViewController);

Sprite ClaimRewardViewController::GiftIcon(GiftSize giftSize) const {
    const auto& gifts = _configs.GameConfig->GiftData;
    // A size without an entry of its own borrows the small gift's picture.
    return gifts.GetOr(giftSize, gifts.GetOr(GiftSize::Small)).BigIcon;
}

Promise<> ClaimRewardViewController::ShowRewardView(const List<Ref<ICurrency>>& currency, Vector2 screenPosition,
                                                    GiftSize giftSize, bool bigCoins, bool isAltState,
                                                    bool isCongratPanel, const std::string& altDescriptionTerm,
                                                    const std::string& altTitleTerm,
                                                    const std::optional<CollectionsStackData>& collectionsStack) {
    return ShowRewardView(currency, screenPosition, GiftIcon(giftSize), giftSize, bigCoins, isAltState, isCongratPanel,
                          altDescriptionTerm, std::nullopt, altTitleTerm, collectionsStack);
}

Promise<> ClaimRewardViewController::ShowRewardView(const List<Ref<ICurrency>>& currency, Vector2 screenPosition,
                                                    const Sprite& giftSprite, GiftSize giftSize, bool bigCoins,
                                                    bool isAltState, bool isCongratPanel,
                                                    const std::string& altDescriptionTerm,
                                                    const std::optional<ClaimRewardCustomData>& customData,
                                                    const std::string& altTitleTerm,
                                                    const std::optional<CollectionsStackData>& collectionsStack) {
    // Both one-time settings are taken before the busy check, so a prize that goes unshown uses
    // them up rather than leaving them to the next one.
    const std::optional<ClaimRewardOrigin> origin = std::exchange(_nextOrigin, std::nullopt);
    const bool staysInView = std::exchange(_nextStaysInView, false);
    if (_promise) return KeepUnshown(currency);
    _services.Resolve<BoostersController>()->CancelBoosterUse();
    if (const auto bars = _sceneObjects.TryGetObject<GameplayBarsView>()) {
        bars->LevelTapChainBar->SetIconVisible(false);
        // Over a level the window's title comes close under the offers' icons beside the board: they go while it is up.
        if (bars->OffersShown()) {
            bars->ToggleOffers(false);
            _hidLevelOffers = true;
        }
    }

    Prepare(currency);
    // Prepare resets _staysInView and _showParticleCongrat, so both are set after it.
    _staysInView = staysInView;
    for (int i = 0; i < _views.Count(); ++i) {
        if (collectionsStack && i == collectionsStack->RewardIndex) {
            _views[i]->SetupCollectionsStack(collectionsStack->Pictures, collectionsStack->LevelCounts,
                                             currency.Count() > 1);
        } else {
            FillCard(i, bigCoins, {});
        }
    }
    _showParticleCongrat = isCongratPanel && isAltState;
    _rewardView->Setup(giftSprite, currency.Count(), giftSize, isAltState, isCongratPanel, altDescriptionTerm,
                       customData, altTitleTerm);
    // Setup resets the view, hiding the origin bar and the gift, so this call and the next have to
    // follow it.
    if (origin) _rewardView->ShowOrigin(*origin);
    _rewardView->SetPreShow(screenPosition);

    const Promise<> closed = Open();
    if (_preView) {
        ShowPanel();
    } else {
        ShowGift();
    }
    return closed;
}

Promise<> ClaimRewardViewController::ShowRewardView(const Ref<ICurrency>& currency, const Sprite& overrideCurrencyIcon,
                                                    bool isFromLoseScreen) {
    if (_promise) return KeepUnshown({currency});
    Prepare({currency});
    FillCard(0, true, overrideCurrencyIcon);
    _rewardView->Setup({}, 1, GiftSize::Big, false, false, {}, std::nullopt, {});
    if (isFromLoseScreen) LiftAboveLoseScreen();

    const Promise<> closed = Open();
    // No tap is waited for: the gift was never made visible, so the window opens straight on the
    // reward, without the burst.
    OnGiftClick();
    return closed;
}

Promise<> ClaimRewardViewController::ShowPreView() {
    if (_promise) return _promise;
    if (!_preView) return Promise<>::Resolved();
    // The empty list is what later tells OnPanelClick to close the window instead of bringing in a
    // gift.
    Prepare({});
    _rewardView->SetupPreview(_showLeaguesCongratBanner.value_or(false));

    const Promise<> closed = Open();
    ShowPanel();
    return closed;
}

void ClaimRewardViewController::Prepare(const List<Ref<ICurrency>>& rewards) {
    _rewardView = _sceneObjects.TryGetObject<ClaimRewardView>();
    _rewardView->OnGift.Connect(this, &ClaimRewardViewController::OnGiftClick);
    // Picture loads are tied to this scope; renewing it keeps a late one from the last prize off
    // the reused cards.
    _showing.Renew();
    _showParticleCongrat = false;
    _staysInView = false;
    _rewards = rewards;
    _views.Clear();
    for (const Ref<ICurrency>& reward : rewards) {
        // Places fill in order, and ItemAt comes back empty past the last. Were there six places
        // and eight rewards, two would go to _unshown, while _rewards would still count eight.
        if (const auto card = _rewardView->ItemAt(_views.Count())) {
            _views.Add(card)->Reward = reward;
        } else {
            _unshown.Add(reward);
        }
    }
}

void ClaimRewardViewController::FillCard(int index, bool bigCoins, const Sprite& overrideIcon) {
    const Handle<ClaimRewardViewItem> card = _views[index];
    const auto show = [=, isGlow = _rewards.Count() > 1](const CurrencyViewData& data) {
        card->Setup(data, bigCoins, isGlow, overrideIcon);
    };
    show({});  // blank while its picture loads
    _currency.GetViewData(card->Reward).Then(_showing, show);
}

Promise<> ClaimRewardViewController::Open() {
    _rewardView->ParticlesGo->SetActive(_rewards.Count() == 1);
    _rewardView->Enable();
    // The view must be set up by now: ShowBg picks its dim by whether ShowOrigin has put the gift
    // over the board.
    _rewardView->ShowBg();
    // The screen beneath does not hear the back key while the window stands, and the window takes it as its button.
    ExitViewMediator::HoldBackKey(true);
    _open.Renew();
    _backKey.OnBack.Connect(_open, [this] {
        if (ExitViewMediator::IsPopupActiveOverHold()) return;
        // Looked up at each press, so the key passes from the panel to the gift once OnPanelClick
        // empties _preView.
        if (_preView) {
            _preView->TakeBackKey();
        } else {
            _rewardView->TakeBackKey();
        }
    });
    return _promise = Promise<>::Pending();
}

// The caller gets the promise of the prize already up, so it waits for that window to close though
// its own goods have no card.
Promise<> ClaimRewardViewController::KeepUnshown(const List<Ref<ICurrency>>& goods) {
    _unshown.AddRange(goods);
    return _promise;
}

void ClaimRewardViewController::LiftAboveLoseScreen() {
    Node& window = _rewardView->Self();
    // Noted before the move, which would lose both; PutBack needs them to return the window to its
    // place in the scene.
    _home = {window.Parent(), window.SiblingIndex()};
    window.SetParent(_sceneObjects.TryGetObject<SpawnOverlaysContainer>()->RectTransform);
    window.SetAsLastSibling();
    _rewardView->GetCanvas()->OverrideSorting = false;
}

void ClaimRewardViewController::PutBack() {
    const std::optional<Home> home = std::exchange(_home, std::nullopt);
    if (!home) return;
    _rewardView->Self().SetParent(home->Parent);
    _rewardView->Self().SetSiblingIndex(home->SiblingIndex);
    _rewardView->GetCanvas()->OverrideSorting = true;
}

Handle<ClaimRewardPreView> ClaimRewardViewController::SpawnPanel(const Template<ClaimRewardPreView>& original,
                                                                 std::optional<bool> leaguesBanner) {
    ObjectPool::Recycle(_preView);
    _preView = _sceneObjects.TryGetObject<ClaimRewardView>()->SpawnPreview(original);
    _preView->OnClick.Connect(this, &ClaimRewardViewController::OnPanelClick);
    // Three cases: empty for a panel that is not a league's, false for a league result without the
    // banner, true for one with it. The confetti in ShowPanel depends on there being a value, so
    // false still gets it.
    _showLeaguesCongratBanner = leaguesBanner;
    return _preView;
}

void ClaimRewardViewController::ShowPanel() {
    // A league's banner names its result, the same whether a gift follows or was paid before: a claim told again after
    // a quit reads as it did the first time. A move down goes without the banner, though every league result has its
    // confetti and their sound.
    if (_showLeaguesCongratBanner) {
        _rewardView->ShowBanner(*_showLeaguesCongratBanner, _preView->BannerTerm());
        _rewardView->CongratParticleGo->SetActive(true);
        _audio.PlayLeaguesConfettiSound();
    } else if (const std::string title = _preView->BannerTerm(); !title.empty()) {
        // Any other result is headed above its card, where every claim has its title.
        _rewardView->ShowBanner(true, title);
    }
    _preView->Show();
}

void ClaimRewardViewController::OnPanelClick() {
    // Emptied first, so that the back key no longer reaches a panel on its way out; the local
    // handle keeps it for recycling once hidden.
    const Handle<ClaimRewardPreView> panel = std::exchange(_preView, nullptr);
    panel->OnClick.Disconnect(this);
    panel->Hide().Then(panel, [panel] { ObjectPool::Recycle(panel); });
    _rewardView->CongratParticleGo->SetActive(false);
    if (_rewards.IsEmpty()) {
        _rewardView->HideView().Then(this, &ClaimRewardViewController::Close);
    } else {
        _rewardView->HideBanner();
        ShowGift();
    }
}

void ClaimRewardViewController::OnLeagueChange() {
    _audio.PlayLeaguesIconChangeSound();
}

Promise<> ClaimRewardViewController::ShowGift() {
    // In a level the gift comes up while the player is tapping on: those taps go on to the board.
    co_await _rewardView->ShowGift(_level.hasLevelId());
    _rewardView->ShakeGift();
}

void ClaimRewardViewController::OnGiftClick() {
    _rewardView->OnClaim.Connect(this, &ClaimRewardViewController::OnClaimClick);
    _rewardView->ShowReward(_rewards.Count() == 1 && _rewards[0].Is<Coins>());
    _rewardView->CongratParticleGo->SetActive(_showParticleCongrat);
    OnGiftClicked.Raise();
}

Promise<> ClaimRewardViewController::OnClaimClick() {
    // A second tap during the waits below would otherwise claim the same goods twice.
    _rewardView->OnClaim.Disconnect(this);
    PutBack();
    // Read once, so the claim keeps to one course even if the level changes during the waits.
    const bool isInLevel = _level.hasLevelId();
    if (isInLevel) {
        // A failed ad is logged and the claim goes on, so the rewards still fly.
        co_await _interstitials.ShowAdWithLevelDelay(InterstitialPlacementType::ClaimBoosterReward)
            .Catch(this, [](const Error& error) { Log::Exception(error); });
    }

    const Promise<> hidden = _rewardView->HideView();
    // Started without waiting for the hide, so the cards fly while the window fades. A failed
    // flight is logged here; otherwise it would skip Close, leaving the window busy and the back
    // key held.
    const Promise<> landed = FlyCards(isInLevel).Catch(this, [](const Error& error) { Log::Exception(error); });
    if (!isInLevel) OnClaimClicked.Raise();
    co_await Promises::All({hidden, landed});
    Close();
    // Raised after Close, so a listener that asks for another prize finds the window free.
    if (isInLevel) OnAdWatched.Raise();
}

Promise<> ClaimRewardViewController::FlyCards(bool isInLevel) {
    co_await Promises::All(_views.Select([&](Handle<ClaimRewardViewItem> card) {
        return isInLevel ? _flights.AnimateRewardClaim(card->Reward, card, RewardViewType::ClaimRewardView)
                         : _flights.ClaimMenuReward(card->Reward, card, RewardViewType::ClaimRewardView, !_staysInView);
    }));
}

void ClaimRewardViewController::Close() {
    _rewardView->ParticlesGo->SetActive(false);
    _rewardView->Disable();
    for (const Ref<ICurrency>& unshown : std::exchange(_unshown, {})) {
        // A safe reward is unwrapped first, because the type checks below look at the good it
        // stands for.
        const auto safe = unshown.As<SafeReward>();
        const Ref<ICurrency> good = safe ? _currency.GetSafeReward(safe) : unshown;
        if (good.Is<Coins>() || good.Is<Ticket>() || good.Is<BoosterCurrency>()) _currency.ReserveRemove(good);
    }
    ExitViewMediator::HoldBackKey(false);
    _open.End();
    const auto bars = _sceneObjects.TryGetObject<GameplayBarsView>();
    // The exchange comes first, so the flag is cleared even when the bars are gone or faded out.
    // Offers this window did not hide are left alone.
    if (std::exchange(_hidLevelOffers, false) && bars && !bars->IsFadedOut()) bars->ToggleOffers(true);
    // Emptied before it resolves: a caller that shows its next prize at once would otherwise find
    // the window busy and have that prize put in _unshown.
    std::exchange(_promise, nullptr).Resolve();
}

}  // namespace Code
