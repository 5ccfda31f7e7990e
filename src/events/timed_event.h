#pragma once

#include "content/configs/gift.h"
#include "events/event_theme.h"
#include "events/scheduled_event.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

namespace Code {

class ClaimRewardViewController;
class EventCardView;
class MetaStateMachine;
struct IEventCardScreens;
struct CommonEventAnalyticsData;

/// An event with a card in the gallery, a start popup, a main window and saved progress. When its time runs out with
/// rewards unclaimed, it stays until the end popup has paid them. Kinds derive from it through `EventKind`.
class TimedEvent : public ScheduledEvent {
public:
    /// An open main window closes on it.
    Event<> OnDispose;

    void Initialize() override;
    void BeginCleanup() override;
    void Dispose(bool removeProgress) override;

    virtual Ref<ThemedEventData> Look() const = 0;
    virtual bool HasProgress() const = 0;
    /// The start popup is no longer due.
    virtual void MarkStartSeen() = 0;
    /// Whether a reward has been reached and not claimed. Only asked while there is progress.
    virtual bool HasUnclaimedRewards() const { return false; }

    /// Does nothing without progress, nor while the menu shows no screen, as while a level loads; answers whether the
    /// window opened.
    bool ShowMainView(const std::string& enterType);
    /// Records the completion, marks the card, and lets an expired event go.
    virtual void CompleteEvent();
    bool IsMarkedCompleted() const;
    virtual CommonEventAnalyticsData GetCommonAnalyticsData() const;

    /// The reward screen for goods that `Grant` has given. With a description it congratulates. The gift wears
    /// `picture`, or else the picture of its size.
    Promise<> ShowRewards(const List<Ref<ICurrency>>& rewards, Vector2 position, GiftSize size,
                          const std::string& descriptionTerm = {}, const Sprite& picture = {});

protected:
    /// Enters the kind's state of `_menu`.
    virtual void OpenWindow(const std::string& enterType) = 0;
    /// Grants what is due and marks it claimed, and gives the goods to show. The caller saves.
    virtual List<Ref<ICurrency>> ClaimDueRewards() { return {}; }
    /// What `ClaimDueRewards` would give, for the end popup to show before it pays.
    virtual List<Ref<ICurrency>> DueRewards() const { return {}; }
    /// Whether the end popup's gift holds those goods, shown under it, and opens into them in the reward screen, as
    /// the event's own window pays them; otherwise they stand on cards of their own and fly from there.
    virtual bool EndGiftOpens() const { return false; }
    /// The gift that `ClaimDueRewards` pays as the event's own window promised it, for the end popup and the reward
    /// screen after it to wear; the kinds that show no gift of their own leave the reward screen's gift of all.
    virtual Sprite DueGiftPicture() const;

    /// The key of a template of `EventCardView`.
    virtual std::string CardTemplate() const { return "EventCardView"; }
    /// Shows the kind's own figures on a new card, and again on `RefreshCard`.
    virtual void FillCard(EventCardView&) {}
    /// Whether the card shows the event done; by default once it is recorded completed.
    virtual bool IsCardCompleted() const { return IsMarkedCompleted(); }
    virtual void OnCardClick() { ShowMainView("banner"); }
    /// The key of a template of `EventPopupView`.
    virtual std::string StartPopupTemplate() const { return "EventPopupView"; }
    virtual std::string EndPopupTemplate() const { return "EventClaimRewardsView"; }
    /// What the reward screen after the end popup congratulates with; none, and it does not.
    virtual std::string EndRewardTerm() const { return {}; }
    /// Shows the kind's own figures on a popup that has its theme.
    virtual void FillPopup(EventPopupView&) {}

    /// In the gallery, queues the end popup or else the start popup.
    void OnPopupPosition(WindowShowPosition position) override;
    /// An ended event whose rewards were all claimed in its main window goes, recorded as completed as the end popup
    /// would record it.
    void EndOnceClaimed();
    virtual Promise<PopupShowResult> ShowEventStart();
    virtual Promise<PopupShowResult> ShowEventComplete();
    /// A popup in the event's theme, ready for `Present`.
    Promise<Handle<EventPopupView>> SpawnPopup(std::string key);

    void AddCard();
    /// Also moves the card if its focus or completion has changed.
    void RefreshCard();
    void RemoveCard();
    /// Grants one gift of the event under the place "<prefix><remote id>", and reports it.
    void ClaimRewards(const List<Ref<ICurrency>>& rewards, int index, std::string_view placePrefix = "common_event_");

    /// Every level that the event's asset lists, with those beyond the ones a run plays: a new run starts them all
    /// afresh.
    virtual List<std::string> ListedLevelIds() const { return LevelIds(); }

    // The progress record, which `EventKind` looks after.
    virtual bool IsStartDue() const = 0;
    virtual void NoteUnclaimedAtEnd(bool hasUnclaimed) = 0;
    /// False when there was one already.
    virtual bool CreateProgress() = 0;
    virtual void RemoveProgress() = 0;

    MetaStateMachine& _menu = Inject();
    ClaimRewardViewController& _claimRewardView = Inject();
    IEventCardScreens& _cardScreens = Inject();

    Handle<EventCardView> _card;

private:
    void ForgetEarlierRun();
};

/// Binds an event to its asset and to its dictionary in the save:
/// `class BookEvent : public EventKind<BookEventData, BookEventProgress, &PlayerModel::BookEventsProgress>`.
template <class TData, class TProgress, Dictionary<std::string, Ref<TProgress>> PlayerModel::* Records>
class EventKind : public TimedEvent {
public:
    Ref<TData> Data;

    /// Always the live record, even after a cloud save; null once the event is disposed.
    Ref<TProgress> Progress() const { return IsRunning() ? (_playerData.Model().*Records).GetOr(RemoteID) : nullptr; }

    Ref<EventDataModel> Model() const override { return Data; }
    Ref<ThemedEventData> Look() const override { return Data; }
    bool HasProgress() const override { return static_cast<bool>(Progress()); }

    void MarkStartSeen() override {
        if constexpr (HasStartFlag) {
            if (HasProgress()) Progress()->NeedToShowPopUp = false;
        }
    }

protected:
    bool IsStartDue() const override {
        if constexpr (HasStartFlag) return HasProgress() && Progress()->NeedToShowPopUp;
        return false;
    }

    void NoteUnclaimedAtEnd([[maybe_unused]] bool hasUnclaimed) override {
        if constexpr (HasTimeoutFlag) Progress()->HasUnclaimedRewardsTimeout = hasUnclaimed;
    }

    bool CreateProgress() override {
        Ref<TProgress>& record = (_playerData.Model().*Records)[RemoteID];
        if (record) return false;
        record = New<TProgress>();
        return true;
    }

    void RemoveProgress() override { (_playerData.Model().*Records).Remove(RemoteID); }

private:
    static constexpr bool HasStartFlag = requires(TProgress record) { record.NeedToShowPopUp; };
    static constexpr bool HasTimeoutFlag = requires(TProgress record) { record.HasUnclaimedRewardsTimeout; };
};

}  // namespace Code
