#include "events/timed_event.h"

#include "events/event_card_screens.h"
#include "events/event_popups.h"
#include "events/events_utils.h"
#include "meta/meta_state_machine.h"
#include "sdks/analytics/feature_events.h"
#include "ui/rewards/claim_reward_view_controller.h"

namespace Code {
namespace {

/// Views and queued popups may ask for the end after the event is gone.
Function<int()> EndOf(Handle<ScheduledEvent> event) {
    return [event] { return event ? event->EndTimestamp() : 0; };
}

}  // namespace

void TimedEvent::Initialize() {
    if (CreateProgress()) ForgetEarlierRun();
    ScheduledEvent::Initialize();
    AddCard();
}

/// A weekly event comes back under the same remote id, with the same levels.
void TimedEvent::ForgetEarlierRun() {
    PlayerModel& model = _playerData.Model();
    model.CompletedEvents.Remove(RemoteID);
    for (const std::string& levelId : ListedLevelIds()) model.LevelsBeingRestarted.Remove(levelId);
    _playerData.Save();
}

void TimedEvent::BeginCleanup() {
    const bool mustWait = HasProgress() && HasUnclaimedRewards();
    if (HasProgress()) NoteUnclaimedAtEnd(mustWait);
    if (!mustWait) {
        CleanupComplete = true;
        return;
    }
    // The end popup that pays them comes at the gallery, also when the gallery is already open.
    _popupShower.RequestPosition(WindowShowPosition::GalleryEntered);
}

void TimedEvent::Dispose(bool removeProgress) {
    RemoveCard();
    ScheduledEvent::Dispose(removeProgress);
    OnDispose.Raise();
    if (!removeProgress) return;
    RemoveProgress();
    _playerData.Save();
}

bool TimedEvent::ShowMainView(const std::string& enterType) {
    if (!HasProgress() || !_menu.ShowsScreens()) return false;
    OpenWindow(enterType);
    return true;
}

void TimedEvent::CompleteEvent() {
    if (!IsRunning()) return;
    if (!IsMarkedCompleted()) RecordCompletion();
    if (NeedToCleanup) CleanupComplete = true;
    RefreshCard();
}

bool TimedEvent::IsMarkedCompleted() const {
    return _playerData.Model().CompletedEvents.Contains(RemoteID);
}

CommonEventAnalyticsData TimedEvent::GetCommonAnalyticsData() const {
    return EventsUtils::GetCommonData(*this, _playerData, _eventsObserver);
}

void TimedEvent::ClaimRewards(const List<Ref<ICurrency>>& rewards, int index, std::string_view placePrefix) {
    Grant(rewards, std::string(placePrefix) + RemoteID);
    FeatureEvents::SendCommonEventReward(GetCommonAnalyticsData(), index, rewards);
}

Promise<> TimedEvent::ShowRewards(const List<Ref<ICurrency>>& rewards, Vector2 position, GiftSize size,
                                  const std::string& descriptionTerm, const Sprite& picture) {
    if (rewards.IsEmpty()) return Promise<>::Resolved();
    const bool congratulates = !descriptionTerm.empty();
    return _claimRewardView.ShowRewardView(rewards, position, picture ? picture : _claimRewardView.GiftIcon(size), size,
                                           false, congratulates, congratulates, descriptionTerm);
}

Sprite TimedEvent::DueGiftPicture() const {
    return _claimRewardView.GiftIcon(GiftSize::Triple);
}

void TimedEvent::OnPopupPosition(WindowShowPosition position) {
    if (position != WindowShowPosition::GalleryEntered) return;
    if (!NeedToCleanup) {
        if (!IsStartDue()) return;
        Enqueue({.Position = position,
                 .Function = [this](WindowShowPosition) { return ShowEventStart(); },
                 .Type = PopupViewType::GameEventStart});
    } else if (HasProgress() && HasUnclaimedRewards()) {
        Enqueue({.Position = position,
                 .Function = [this](WindowShowPosition) { return ShowEventComplete(); },
                 .Type = PopupViewType::GameEventComplete,
                 .EventEndTimestampFunc = EndOf(this)});
    } else {
        EndOnceClaimed();
    }
}

void TimedEvent::EndOnceClaimed() {
    if (!NeedToCleanup || CleanupComplete) return;
    CompleteEvent();
    CleanupComplete = true;
}

Promise<PopupShowResult> TimedEvent::ShowEventStart() {
    if (!IsStartDue()) co_return PopupShowResult::Continue;
    MarkStartSeen();
    _playerData.Save();

    if (!co_await Present(co_await SpawnPopup(StartPopupTemplate()))) co_return PopupShowResult::Continue;
    co_return ShowMainView("pop_up") ? PopupShowResult::PopupChangedState : PopupShowResult::Continue;
}

Promise<PopupShowResult> TimedEvent::ShowEventComplete() {
    if (!HasProgress()) co_return PopupShowResult::Continue;
    // Queued when the event ended, it may come after the rewards were claimed elsewhere; it has nothing to pay then.
    if (!HasUnclaimedRewards()) {
        EndOnceClaimed();
        co_return PopupShowResult::Continue;
    }
    const Handle<EventPopupView> view = co_await SpawnPopup(EndPopupTemplate());
    _popups.ShowGoods(*view, DueRewards(), EndGiftOpens());
    // A gift that stands for the goods looks as the event promised it, here and in the claim window that opens it.
    const Sprite gift = DueGiftPicture();
    _popups.ShowGift(*view, gift);

    // The grant, its mark and the event's completion reach the disk together, so that quitting before the tap cannot
    // pay twice, nor quitting while the goods fly leave the event uncompleted.
    const auto rewards = New<List<Ref<ICurrency>>>();
    co_await Present(view, [this, rewards] {
        *rewards = ClaimDueRewards();
        if (!IsMarkedCompleted()) RecordCompletion();
        _playerData.Save(true);
    });
    // Goods shown on cards fly from them as the popup closes; a gift that stands for them opens in the claim window.
    if (_popups.ShowsGoods(*view)) {
        co_await _popups.FlyGoods(*view, *rewards).While(_run);
    } else {
        co_await ShowRewards(*rewards, _popups.GiftPosition(*view), GiftSize::Triple, EndRewardTerm(), gift)
            .While(_run);
    }
    CompleteEvent();
    co_return PopupShowResult::Continue;
}

Promise<Handle<EventPopupView>> TimedEvent::SpawnPopup(std::string key) {
    const Handle<EventPopupView> view = co_await _popups.Spawn(key, _run);
    _popups.SetLook(*view, *Look(), EndOf(this));
    FillPopup(*view);
    co_return view;
}

void TimedEvent::AddCard() {
    if (_card) return;
    _card = _cardScreens.AddCard(CardTemplate(), RemoteID, *Look(), EndOf(this), _run, [this] { OnCardClick(); });
    if (!_card) return;
    RefreshCard();
    _cardScreens.ShowCard(_card);
}

void TimedEvent::RefreshCard() {
    if (!_card || !HasProgress()) return;
    const std::optional<std::string> completed =
        IsCardCompleted() ? std::optional(Look()->BannerShowTerm) : std::nullopt;
    _cardScreens.RefreshCard(*_card, completed, [this](EventCardView& card) { FillCard(card); });
}

void TimedEvent::RemoveCard() {
    _cardScreens.RemoveCard(std::exchange(_card, nullptr));
}

}  // namespace Code
