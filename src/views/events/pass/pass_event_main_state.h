#pragma once

#include "content/configs/gift.h"
#include "views/events/event_main_state.h"
#include "views/events/pass/pass_event_main_view.h"

namespace Code {

class ClaimRewardViewController;
class CurrencyProcessor;
class LevelStartController;
class PassEvent;
class PassEventItemView;
class PopupShower;
class RewardViewController;
class RewardedAdsController;
class TicketsController;
enum class PassEventAction;
struct PassEventProgress;

struct PassEventPayload {
    Ref<PassEvent> Event;
    Ref<PassEventProgress> Progress;
    std::string EnterType;
};

/// The main window of a pass event: the track of stages, their claims, and the extra rewards of adverts and tickets.
class PassEventMainState : public EventWindowState<PassEventPayload, PassEventMainView>, public IUpdatable {
public:
    PassEventMainState() : EventWindowState(MetaGameInputBlockSource::PassEventEnter) {}

    /// A reward's bubble goes with its row, and closes once the track has carried it out of view.
    void Update() override;

private:
    int PlayCost() const override;
    /// The pass's end closes the window from the moment it is asked for, also while it still loads.
    Promise<> OnEnter() override;
    Promise<> OnWindowLoaded() override;
    void OnWindowClosing() override;
    void OnInfoClick() override { ShowInfo(); }
    void OnSecondTick() override;

    Promise<> ShowInfo();
    /// Lays the track out on entry, or refreshes it after points were claimed. The stages reached since the last look
    /// wait, their rows empty, for `PlayReachedStages`.
    Promise<> SetMainView(bool onEnter);
    /// Fills the rows of the stages reached since the last look, the track running on with them to the stage shown.
    Promise<> PlayReachedStages();
    void SetupRewardItem(GiftSize giftSize, const List<Ref<ICurrency>>& rewards, Handle<PassEventItemView> item);
    void ShowAdReward(Handle<PassEventItemView> item, bool subscribe);

    void OnPlayClick();
    void OnRewardClaim(int index);
    void OnRewardClick(int index, bool isOpened);
    Promise<> OnAdClick(int index);
    /// Pays the advert's reward once, and shows it if the visit that asked for it still runs.
    void OnAdWatched(Ref<PassEvent> event, int index, const Owner& visit);
    Promise<> FlyRewards(int index, List<Ref<ICurrency>> rewards);
    void RefreshAdButtons();
    bool CanPayForAd() const;
    bool HasTickets() const;
    void SendPass(PassEventAction action, int stage, const List<Ref<ICurrency>>* rewards, bool isAd) const;

    CurrencyProcessor& _currency = Inject();
    ClaimRewardViewController& _claimRewardView = Inject();
    RewardViewController& _rewardView = Inject();
    RewardedAdsController& _rewardedAds = Inject();
    TicketsController& _tickets = Inject();
    PopupShower& _popupShower = Inject();
    LevelStartController& _levelStart = Inject();

    List<Handle<PassEventItemView>> _items;
    Handle<CalendarGiftInfoView> _giftInfo;
    bool _adOpportunitySent = false;
    struct ReachedStages {
        int Start = 0;
        int Shown = 0;
        bool AllReached = false;
    };
    std::optional<ReachedStages> _reached;
};

}  // namespace Code
