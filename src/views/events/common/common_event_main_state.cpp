/*
 * Runs the common event's window: it shows the gifts, pays them out, and hands the levels to a
 * road or a grid body. OnEnter prepares the visit, and OnWindowLoaded fills the gift bar, settles
 * a finished event's gifts and then enters the body. The gift bar and the body both claim through
 * ClaimGift, and _claim holds the latest reward screen, so that a click can be refused and a body
 * can wait while it is up.
 */
#include "views/events/common/common_event_main_state.h"

#include "events/achievements/achievements_plates_controller.h"
#include "events/common/common_event.h"
#include "sdks/analytics/feature_events.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "ui/widgets/calendar_rewards_progress_view.h"
#include "views/events/common/common_event_progression_state.h"
#include "views/events/common/common_event_regular_state.h"

namespace Code {

REGISTER_SERVICE(CommonEventMainState);

Promise<> CommonEventMainState::OnEnter() {
    // Starts as resolved, so that the first click on a gift is not taken for one made during a
    // claim.
    _claim = Promise<>::Resolved();
    FeatureEvents::SendCommonEventEnter(_payload.EnterType, _payload.Event->GetCommonAnalyticsData());
    _achievementPlates.ShowAchievementPlates();
    return Promise<>::Resolved();
}

Promise<> CommonEventMainState::OnWindowLoaded() {
    CommonEvent& event = *_payload.Event;
    // The flag is read and cleared in one step, and saved right after, so a win is celebrated on
    // one visit and not again on the next.
    const bool wasLevelCompletion = std::exchange(_payload.Progress->WasLevelCompletion, false);
    _playerData.Save();

    ShowGifts(wasLevelCompletion);
    for (int tier = 0; tier < CommonEvent::TierCount; ++tier) _session.PreloadBadges(event.Rewards(tier));

    // A finished event with gifts left over settles them together, from the last gift's position.
    // This sets _claim before the body is entered, so the body can wait for the screen.
    if (event.IsCompleted() && event.HasUnclaimedRewards()) {
        CalendarRewardsProgressView& gifts = *MainView().RewardsProgress;
        _claim = event.ShowFullCompleteEvent(gifts.GiftPosition(CommonEvent::TierCount - 1));
        for (int tier = 0; tier < CommonEvent::TierCount; ++tier) gifts.SetGiftClaimed(tier);
    }
    EnterBody(wasLevelCompletion);
    return Promise<>::Resolved();
}

void CommonEventMainState::ShowGifts(bool wasLevelCompletion) {
    const CommonEvent& event = *_payload.Event;
    CalendarRewardsProgressView& gifts = *MainView().RewardsProgress;
    gifts.OnGiftClick.Connect(this, &CommonEventMainState::OnGiftClick);
    for (int tier = 0; tier < CommonEvent::TierCount; ++tier) {
        gifts.SetGiftPicture(tier, _claimWindow.GiftIcon(CommonEvent::TierGift(tier)));
    }
    MainView().SetFound(event.CompletedLevelCount(), event.GetLevelCount());
    gifts.SetCompletionSizes(event.Threshold(0), event.Threshold(1));
    gifts.SetFill(event.GetLevelCount(), event.CompletedLevelCount(), wasLevelCompletion);
    gifts.SetGifts(event.GetLevelCount(), event.CompletedLevelCount(), _payload.Progress->ClaimedRewards,
                   wasLevelCompletion);
    if (!wasLevelCompletion) return;
    gifts.ShowFillCompletion(event.GetLevelCount(), event.CompletedLevelCount(), _payload.Progress->ClaimedRewards);
}

void CommonEventMainState::EnterBody(bool wasLevelCompletion) {
    // The claim function holds a pointer to this state, so the body must not use it after the
    // window is gone; OnWindowClosing disposes of the body for that.
    const CommonEventStatePayload payload{_payload, MainView(), wasLevelCompletion,
                                          [this](int tier) { return ClaimGift(tier); }};
    const bool isRoad = _payload.Event->Data->EventType == CommonEventType::Sequential;
    // Both explain themselves in their info; the grid's window also says what the event asks, over its pictures, and
    // that one is tapped to play it, since the road's play button has no twin there.
    MainView().SetDescription(isRoad ? std::string_view() : std::string_view(_payload.Event->Data->DescriptionTerm),
                              !isRoad);
    if (isRoad) {
        _body.Enter<CommonEventProgressionState>(payload);
    } else {
        _body.Enter<CommonEventRegularState>(payload);
    }
}

void CommonEventMainState::OnGiftClick(int tier) {
    const CommonEvent& event = *_payload.Event;
    // Clicks are dropped while a reward screen is pending and for gifts already taken. Otherwise a
    // due gift is claimed, and one not yet due shows what is in it.
    if (_claim.IsPending() || event.IsClaimed(tier)) return;
    if (event.IsDue(tier)) {
        ClaimGift(tier);
    } else {
        MainView().RewardsProgress->ShowGift(tier, event.Rewards(tier), _currency);
    }
}

Promise<> CommonEventMainState::ClaimGift(int tier) {
    if (_payload.Event->IsDue(tier)) {
        CalendarRewardsProgressView& gifts = *MainView().RewardsProgress;
        gifts.SetGiftClaimed(tier);
        _claim = _payload.Event->ClaimGift(tier, gifts.GiftPosition(tier));
    }
    // For a tier that is not due this is the latest claim, or the resolved promise from OnEnter,
    // so a caller can wait on it either way.
    return _claim;
}

void CommonEventMainState::OnWindowClosing() {
    _body.Dispose();
    MainView().RewardsProgress->HideAllViews();
}

void CommonEventMainState::Exit() {
    EventMainState::Exit();
    _achievementPlates.DisposePlateViews();
}

}  // namespace Code
