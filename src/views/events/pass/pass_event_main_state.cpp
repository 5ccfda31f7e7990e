/*
 * Runs the pass event's window: it fills the track of stages from the player's progress, pays the
 * stages' gifts and their advert bonuses, and moves the track on to stages newly reached. On
 * opening, SetMainView spawns the rows and notes in _reached the run that PlayReachedStages takes
 * once the rules or popups are gone. A claim or a watched advert is paid, recorded and saved
 * before its reward flies. When that reward holds points of this same event, FlyRewards sends the
 * flow through SetMainView and PlayReachedStages once more. A row's place in _items is its stage's
 * index, and closing the window empties that list, so work that ends late checks the visit before
 * it touches a row.
 */
#include "views/events/pass/pass_event_main_state.h"

#include "content/configs/ad_placements.h"
#include "engine/render/screen.h"
#include "events/pass/pass_event.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/currency_view_data.h"
#include "playerdata/goods/goods.h"
#include "playerdata/goods/tickets_controller.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "sdks/analytics/economy_events.h"
#include "sdks/analytics/feature_events.h"
#include "states/level/level_start_controller.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_shower.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "ui/rewards/reward_view_controller.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "ui/windows/floating_text_window.h"
#include "views/events/event_info_view.h"
#include "views/events/pass/pass_event_item_view.h"

namespace Code {
namespace {

// Readiness, the showing of the advert and the ticket that pays in its stead all go by this one
// placement, so they have to agree on it.
constexpr RewardedPlacementType Placement = RewardedPlacementType::PassEventStage;

/// Points of this very event make newly reached stages claimable at once.
bool HoldsPassPoints(const List<Ref<ICurrency>>& rewards, CurrencyProcessor& currency) {
    // A SafeReward is first exchanged for the good that GetSafeReward gives, so that points handed
    // out that way are found too; points of other events do not count.
    return rewards.Any([&currency](const Ref<ICurrency>& reward) {
        Ref<ICurrency> good = reward;
        if (const auto safe = good.As<SafeReward>()) good = currency.GetSafeReward(safe);
        const auto points = good.As<EventPoints>();
        return points && points->EventType() == EventDataType::PassEvent;
    });
}

// Turns a place in pixels into a share of the screen: on a screen of 1000 by 2000, the point (250,
// 500) becomes (0.25, 0.25).
Vector2 Viewport(Vector2 screen) {
    return {screen.x / Screen::Width(), screen.y / Screen::Height()};
}

}  // namespace

REGISTER_SERVICE(PassEventMainState);

// The order of the steps matters: ShowInfo replaces their terms by index, 0 to 2, with those of
// the event's data.
REGISTER_TEMPLATE_AS(EventInfoView, "PassEventInfoView", [](EventInfoView& view) {
    // The meadow's own signs: its tiles become steps, and the steps climb its path to the gifts.
    view.Build("pass_event.info_title", {{"ui/golden_tile_won", "pass_event.info1"},
                                         {"emoji/footprints", "pass_event.info2"},
                                         {"emoji/wrapped-gift", "pass_event.info3"}});
});

Promise<> PassEventMainState::OnEnter() {
    // Cleared on each entry, so that a visit sends the advert opportunity at most once, whether
    // SetMainView finds a waiting advert reward or a claim in OnRewardClaim brings the first one.
    _adOpportunitySent = false;
    _payload.Event->OnNeedCloseMainWindow.Connect(Visit(), [this] { CloseWindow(); });
    return Promise<>::Resolved();
}

Promise<> PassEventMainState::OnWindowLoaded() {
    PassEventProgress& progress = *_payload.Progress;
    // Counted before SetMainView, which takes a count of 1 for the first visit and then announces
    // stage 0.
    ++progress.Enters;
    SendPass(PassEventAction::Enter, progress.SeenReward, nullptr, false);

    co_await SetMainView(true);
    // The rules of a first visit, or the popups of a later one, open with the window; the stages reached before it
    // fill once they are gone.
    if (!progress.StartInfoShowed) {
        // Marked and saved before the rules open, so that leaving in the middle of them does not
        // bring them up again on the next visit.
        progress.StartInfoShowed = true;
        _playerData.Save();
        co_await ShowInfo();
    } else {
        co_await _popupShower.TryShowPopup(WindowShowPosition::EventEntered);
    }
    // A change in tickets alters both what the advert buttons show and whether they can be
    // pressed, so the waiting rows are refreshed.
    _tickets.OnUpdate.Connect(Visit(), [this](int) { RefreshAdButtons(); });
    MainView().OnPlayClick.Connect(Visit(), [this] { OnPlayClick(); });
    // The window is the player's while the track runs on to the stage under way: the rows it carries up show a live
    // Claim, and a tap on one pays there and then, as Play and Back answer.
    ReleaseEnterBlock();
    co_await PlayReachedStages();
}

void PassEventMainState::OnPlayClick() {
    // The pass has no levels of its own: its points come from any level, so it starts the gallery's.
    if (!MetaGameInputBlocker::IsInputBlocked()) _levelStart.PlayLevelFromGalleryPlayButton();
}

// Closes the reward tooltip once the track has carried its position above or below the visible
// band. The handle is emptied as the tooltip is told to hide, so that it is told only once.
void PassEventMainState::Update() {
    if (!_window || !_giftInfo || !_giftInfo->Opened) return;
    const Rect band = MainView().ScrollRect()->Self().WorldRect();
    const float y = _giftInfo->Self().Position().y;
    if (y < band.Min.y || y > band.Max().y) std::exchange(_giftInfo, nullptr)->Hide(false);
}

// The rows go back to a pool, so their handlers are cleared before they are recycled: a row
// spawned again for a later visit would otherwise still answer for this one.
void PassEventMainState::OnWindowClosing() {
    if (const auto tooltip = std::exchange(_giftInfo, nullptr)) tooltip->Hide(true);
    MainView().Dispose();
    for (const auto& item : std::exchange(_items, {})) {
        item->OnClaim.Clear();
        item->OnRewardClick.Clear();
        item->OnAdClick.Clear();
        ObjectPool::Recycle(item->Self());
    }
}

void PassEventMainState::OnSecondTick() {
    EventMainState::OnSecondTick();
    // An advert can become showable with no word from the adverts, as when their cool-down ends: the waiting advert
    // rewards follow it rather than stay grey for the rest of the visit.
    RefreshAdButtons();
}

Promise<> PassEventMainState::ShowInfo() {
    const Ref<PassEventData> data = _payload.Event->Data;
    return _session.ShowInfo("PassEventInfoView", [data](EventInfoView& view) {
        view.SetTitle(data->TitleTerm);
        view.SetStepTerm(0, data->Info1Term);
        view.SetStepTerm(1, data->Info2Term);
        view.SetStepTerm(2, data->Info3Term);
    });
}

// With `onEnter` the rows are spawned and connected; without it the same rows are only brought up
// to date, after a reward has added points. Each row is first set up as simply reached or not, and
// the line to the stage under way and the lines still to be run are corrected afterwards.
Promise<> PassEventMainState::SetMainView(bool onEnter) {
    const Owner visit = Visit();
    PassEvent& event = *_payload.Event;
    PassEventProgress& progress = *_payload.Progress;
    const List<PassEventStage>& stages = event.Data->Stages;
    const int points = progress.Points;

    // The first stage whose threshold is not reached, or -1 when all are. With thresholds of 0, 10
    // and 25 and 14 points, it is index 2, and the bar stands at 14 - 10 = 4 of that stage's
    // PointsToOpen.
    int current = -1;
    int barMax = 0;
    int barValue = 0;
    bool offersAd = false;
    for (int i = 0; i < stages.Count(); ++i) {
        const PassEventStage& stage = stages[i];
        if (current < 0 && points < event.Threshold(i)) {
            current = i;
            barMax = stage.PointsToOpen;
            barValue = points - (i > 0 ? event.Threshold(i - 1) : 0);
        }
        // Spawned in the order of the stages, so that _items[i] is stage i. A later refresh must
        // not come through here, or rows and handlers would double.
        if (onEnter) {
            const Handle<PassEventItemView> item = MainView().SpawnStageView();
            // Not while the window opens: the info of a first visit would come over the claimed gift.
            item->OnClaim.Connect(visit, "claim", [this](int index) {
                if (!MetaGameInputBlocker::IsInputBlocked()) OnRewardClaim(index);
            });
            item->OnRewardClick.Connect(visit, "reward click",
                                        [this](int index, bool isOpened) { OnRewardClick(index, isOpened); });
            _items.Add(item);
        }
        const Handle<PassEventItemView> item = _items[i];
        const bool isClaimed = progress.ClaimedFree.Contains(i);
        // Setup hides the advert button and shows the check mark by the free claim alone, so the
        // advert's state has to be set after it.
        item->Setup(i, points >= event.Threshold(i), isClaimed, i == stages.Count() - 1, MainView().ContentWidth());
        // A stage already passed would give a negative count, hence the floor at 0.
        item->SetPointsToOpen(std::max(0, event.Threshold(i) - points));
        item->ShowBonusTag(!isClaimed && stage.FreeRewards.HasAdRewards());
        const bool waitsForAd =
            isClaimed && stage.FreeRewards.HasAdRewards() && !progress.ClaimedRewardedFree.Contains(i);
        if (waitsForAd) {
            ShowAdReward(item, onEnter);
            offersAd = true;
        } else if (isClaimed && stage.FreeRewards.HasAdRewards()) {
            item->SetAdRewardState(true);
        }
        // Once the free gift is claimed, the row shows the advert's rewards in its place, and
        // keeps them after the advert is paid.
        const bool showsAd = isClaimed && stage.FreeRewards.HasAdRewards();
        SetupRewardItem(stage.FreeGiftType, showsAd ? stage.FreeRewards.AdRewards : stage.FreeRewards.Rewards, item);
    }
    // Setup filled the line of every reached row. The one out of the last reached row leads to a
    // stage not reached yet, so it is emptied again over a tinted base. With stage 0 under way
    // there is no row before it.
    if (current > 0) {
        _items[current - 1]->SetBottomLineActiveState(true);
        _items[current - 1]->SetGreenMaskFill(0);
    }
    if (onEnter && offersAd) {
        _adOpportunitySent = true;
        EconomyEvents::SendAdOpportunity();
        RefreshAdButtons();
    }
    if (onEnter) MainView().Rebuild();

    const bool allReached = current < 0;
    const int shownStage = event.ShownStage();
    const int lastReached = allReached ? shownStage : current - 1;
    // With all stages reached, the loop never set the bar and both its numbers are still 0, so the
    // shown stage's own points fill it whole, as 10 of 10.
    if (allReached && stages.HasIndex(shownStage)) barMax = barValue = stages[shownStage].PointsToOpen;

    // With SeenReward at 2 and stage 4 the last reached, the run starts at stage 3, and stages 3
    // and 4 are announced.
    const bool animates = progress.SeenReward < lastReached;
    const int startStage = progress.SeenReward + 1;
    // Stage 0 is announced by the first entry itself. The visit count stays 1 for the whole first
    // visit, so `onEnter` is what keeps a refresh from announcing it twice.
    if (onEnter && progress.Enters == 1 && stages.HasIndex(0)) {
        SendPass(PassEventAction::ReachReward, 0, &stages[0].FreeRewards.Rewards, false);
    }
    if (animates) {
        for (int stage = startStage; stage <= lastReached; ++stage) {
            SendPass(PassEventAction::ReachReward, stage, &stages[stage].FreeRewards.Rewards, false);
        }
        // Row i's line leads to stage i + 1, so emptying begins one row before the first new
        // stage: for a run from stage 3, with row 2. The index check covers a start before the
        // first row.
        for (int i = startStage - 1; i < shownStage; ++i) {
            if (_items.HasIndex(i)) _items[i]->SetGreenMaskFill(0);
        }
        MainView().ScrollTo(startStage);
        MainView().ScrollRect()->SetEnabled(false);
    } else if (onEnter) {
        MainView().ScrollTo(shownStage);
    }

    progress.SeenStage = shownStage;
    progress.SeenStageProgress = barValue;
    // The run is only noted here, since on entry the rules or popups come before it. Clearing
    // first keeps an older run from being played again.
    _reached.reset();
    if (animates) _reached = ReachedStages{startStage, shownStage, allReached};
    co_await MainView().Setup(*event.Data, shownStage, barMax, barValue, shownStage, barValue).While(visit);
    // The stages were announced above: they count as seen from here, so that a window left before or during their
    // run neither runs nor announces them again on a later visit.
    if (animates) {
        progress.SeenReward = lastReached;
        _playerData.Save();
    }
}

Promise<> PassEventMainState::PlayReachedStages() {
    const Owner visit = Visit();
    // Taken out as it is read, so that one noted run plays once.
    const auto reached = std::exchange(_reached, std::nullopt);
    if (!reached) co_return;
    co_await MainView().AnimateScroll(reached->Start, reached->Shown, _items, reached->AllReached).While(visit);
}

// A single good is shown as itself with its amount; several, or none, as a gift box of the stage's
// size.
void PassEventMainState::SetupRewardItem(GiftSize giftSize, const List<Ref<ICurrency>>& rewards,
                                         Handle<PassEventItemView> item) {
    const Handle<PassEventRewardItemView> view = item->FreeRewardView();
    if (rewards.Count() != 1) {
        view->Setup(giftSize, _claimRewardView.GiftIcon(giftSize));
        return;
    }
    // The data may arrive later, so the answer is tied to the view's current use rather than to
    // the view, which can go back to the pool meanwhile.
    _currency.GetViewData(rewards[0]).Then(view->CurrentUse(), [view](const CurrencyViewData& data) {
        view->Setup(data);
    });
}

// A refresh passes false for `subscribe`, because the row still has its handler from the entry or
// from OnRewardClaim, and a second one would answer the same tap twice.
void PassEventMainState::ShowAdReward(Handle<PassEventItemView> item, bool subscribe) {
    item->SetAdRewardState(false);
    item->SetAdButtonState(HasTickets());
    item->SetAdButtonInteractable(CanPayForAd());
    if (subscribe) item->OnAdClick.Connect(Visit(), "ad click", [this](int index) { OnAdClick(index); });
}

void PassEventMainState::OnRewardClaim(int index) {
    PassEvent& event = *_payload.Event;
    PassEventProgress& progress = *_payload.Progress;
    // Both the claim button and a tap on the reward lead here, so the claim is checked against the
    // saved progress and points rather than the row's look; a repeated claim pays nothing.
    if (!event.Data->Stages.HasIndex(index) || progress.ClaimedFree.Contains(index)) return;
    if (progress.Points < event.Threshold(index)) return;
    const PassEventStage& stage = event.Data->Stages[index];
    const Handle<PassEventItemView> item = _items[index];
    item->SetClaimed();

    // This has to follow SetClaimed, which puts up the check mark: SetAdRewardState(false) takes
    // it down again, shows the advert button and starts the reward's punch anew.
    if (stage.FreeRewards.HasAdRewards()) {
        if (!std::exchange(_adOpportunitySent, true)) EconomyEvents::SendAdOpportunity();
        SendPass(PassEventAction::ReachReward, index, &stage.FreeRewards.AdRewards, true);
        item->SetAdRewardState(false);
        item->SetAdButtonState(HasTickets());
        item->SetAdButtonInteractable(CanPayForAd());
        item->OnAdClick.Connect(Visit(), "ad click when reached", [this](int i) { OnAdClick(i); });
        if (!_rewardedAds.AdReady(Placement))
            _rewardedAds.OnRewardedReady.Connect(Visit(), "rewarded ready", [this] { RefreshAdButtons(); });
    }

    const List<Ref<ICurrency>>& rewards = event.GetRewards(index);
    event.ClaimRewards(rewards);
    progress.ClaimedFree.Add(index);
    // Saved before the flight starts, so that closing the window in the middle of it neither loses
    // the goods nor leaves the stage open to a second claim.
    _playerData.Save(true);
    event.CheckIfNeedToUpdateCard();

    FlyRewards(index, rewards);
    if (stage.FreeRewards.HasAdRewards()) SetupRewardItem(stage.FreeGiftType, stage.FreeRewards.AdRewards, item);
    SendPass(PassEventAction::ClaimReward, index, &rewards, false);
}

// The list is taken by value, because the flight goes on across its waits after the caller's
// reference may be gone.
Promise<> PassEventMainState::FlyRewards(int index, List<Ref<ICurrency>> rewards) {
    const Owner visit = Visit();
    const Handle<PassEventItemView> item = _items[index];
    const Handle<PassEventRewardItemView> from = item->FreeRewardView();
    if (rewards.Count() == 1) {
        const auto flying = ObjectPool::CreatePoolAndSpawn<PassEventRewardItemView>(from->Self());
        const CurrencyViewData data = co_await _currency.GetViewData(rewards[0]).While(visit);
        flying->Setup(data);
        co_await _rewardView.ClaimMenuReward(rewards[0], flying, RewardViewType::PassEvent).While(visit);
    } else {
        const GiftSize size = _payload.Event->Data->Stages[index].FreeGiftType;
        co_await _claimRewardView.ShowRewardView(rewards, from->GiftRect->WorldRect().Center(), size).While(visit);
    }
    // Points just paid may have reached further stages, so the rows are refreshed without being
    // spawned again, and the track then runs on to the new ones.
    if (HoldsPassPoints(rewards, _currency)) {
        co_await SetMainView(false);
        co_await PlayReachedStages();
    }
}

void PassEventMainState::OnRewardClick(int index, bool isOpened) {
    if (MetaGameInputBlocker::IsInputBlocked()) return;
    PassEvent& event = *_payload.Event;
    if (!event.Data->Stages.HasIndex(index)) return;
    const bool isClaimed = _payload.Progress->ClaimedFree.Contains(index);
    // A tap on a waiting reward claims it, just as its button does.
    if (isOpened && !isClaimed) return OnRewardClaim(index);

    const PassEventStage& stage = event.Data->Stages[index];
    const bool showsAd = isClaimed && stage.FreeRewards.HasAdRewards();
    const List<Ref<ICurrency>>& rewards = showsAd ? stage.FreeRewards.AdRewards : stage.FreeRewards.Rewards;
    const Handle<PassEventRewardItemView> view = _items[index]->FreeRewardView();
    // A single good already shows its picture and amount on the row, so a locked stage only says
    // that it is closed. A gift box has contents to list, and goes on to the tooltip.
    if (!isOpened && rewards.Count() == 1) {
        if (const auto floating = _scene.TryGetObject<FloatingTextWindow>()) {
            const Vector2 at = Viewport(view->Self().WorldRect().Center());
            floating->ShowText(at.x, at.y, Localization::Translate(MainView().ClosedInfoTerm), 1);
        }
        return;
    }
    // One tooltip is open at a time: another row's is hidden first, while a tap on the row whose
    // own is open leaves it as it is.
    if (_giftInfo && _giftInfo != view->GiftInfo) _giftInfo->Hide(true);
    _giftInfo = view->GiftInfo;
    if (!_giftInfo->Opened) _giftInfo->ShowRewards(rewards, _currency);
}

Promise<> PassEventMainState::OnAdClick(int index) {
    if (MetaGameInputBlocker::IsInputBlocked()) co_return;
    // Taken before the advert is awaited, so that it stands for the window that was tapped and not
    // for one opened later.
    const Owner visit = Visit();
    if (!_items.HasIndex(index) || !_items[index]->HasAdButton()) co_return;
    // A ticket goes first, even when an advert is ready.
    if (HasTickets()) {
        const auto ticket = New<Ticket>(1, "ad_rewarded_pass_event_stage");
        ticket->PlacementType = Placement;
        _currency.Remove(ticket);
        if (const auto floating = _scene.TryGetObject<FloatingTextWindow>()) {
            const Vector2 at = Viewport(_items[index]->AdButton->Self().WorldRect().Center());
            floating->ShowTicketUse(at.x, at.y);
        }
        OnAdWatched(_payload.Event, index, visit);
        co_return;
    }
    if (_rewardedAds.AdReady(Placement)) {
        // A watched advert pays even if the window has closed meanwhile; only the views are then left alone.
        const Ref<PassEvent> event = _payload.Event;
        if (co_await _rewardedAds.ShowRewardedAd(Placement)) OnAdWatched(event, index, visit);
        co_return;
    }
    // Neither a ticket nor an advert can pay now. All waiting rows draw on the same tickets and
    // placement, so they turn grey together until an advert is ready or a ticket arrives.
    for (const auto& item : _items) {
        if (item->HasAdButton()) item->SetAdButtonInteractable(false);
    }
    _rewardedAds.OnRewardedReady.Connect(visit, "rewarded ready after an ad", [this] { RefreshAdButtons(); });
}

// Works on the event it is given, since the window may have closed during the advert. The reward
// is paid, recorded and saved first, and only then is the visit checked, so a closed window skips
// nothing but the views.
void PassEventMainState::OnAdWatched(Ref<PassEvent> event, int index, const Owner& visit) {
    // Read afresh after the advert; without progress, or with this reward already claimed, nothing
    // is paid.
    const Ref<PassEventProgress> progress = event->Progress();
    if (!progress || !event->Data->Stages.HasIndex(index) || progress->ClaimedRewardedFree.Contains(index)) return;
    const List<Ref<ICurrency>>& rewards = event->Data->Stages[index].FreeRewards.AdRewards;
    event->ClaimRewards(rewards);
    progress->ClaimedRewardedFree.Add(index);
    _playerData.Save(true);
    FeatureEvents::SendPassEvent(event->AnalyticsData(_payload.EnterType), PassEventAction::ClaimReward, index,
                                 event->SecondsLeft(), &rewards, true);
    if (!visit.IsAlive() || !_items.HasIndex(index)) return;
    _items[index]->SetAdRewardState(true);
    _items[index]->OnAdClick.Clear();
    FlyRewards(index, rewards);
}

void PassEventMainState::RefreshAdButtons() {
    const bool hasTickets = HasTickets();
    const bool canPay = CanPayForAd();
    for (const auto& item : _items) {
        if (!item->HasAdButton()) continue;
        item->SetAdButtonState(hasTickets);
        item->SetAdButtonInteractable(canPay);
    }
}

bool PassEventMainState::HasTickets() const {
    return _playerData.Model().Tickets > 0;
}

// Follows the two ways to pay in OnAdClick, so that a button is live just when a tap on it can
// pay.
bool PassEventMainState::CanPayForAd() const {
    return HasTickets() || _rewardedAds.AdReady(Placement);
}

// Reports on the event of the current payload; OnAdWatched sends its own report because its event
// is handed to it.
void PassEventMainState::SendPass(PassEventAction action, int stage, const List<Ref<ICurrency>>* rewards,
                                  bool isAd) const {
    FeatureEvents::SendPassEvent(_payload.Event->AnalyticsData(_payload.EnterType), action, stage, SecondsLeft(),
                                 rewards, isAd);
}

// Asks the same controller that OnPlayClick starts the level through, so that the cost belongs to
// the level Play would start.
int PassEventMainState::PlayCost() const {
    return _levelStart.EnergyToPlayFromGalleryPlayButton();
}

}  // namespace Code
