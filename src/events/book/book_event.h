#pragma once

#include "events/book/book_event_data.h"
#include "events/book/book_event_progress.h"
#include "events/timed_event.h"

namespace Code {

class BankController;
class ConfigsProvider;
class BookEventWinButtonView;
struct IBookEventScreens;
class LevelEndController;
class LevelUtilsProvider;
class ScriptableEventsFactory;
struct MetaStatePayload;

/// A book is playable once its condition holds, and never locked again.
NAMED_ENUM(BookEventStatus, Locked, Playable);

/// A book whose pages are picture levels with a mechanic of their own. Regular levels won meanwhile open the pages one
/// by one, and every finished page pays its gift. An early-access book keeps its pages shut for its first hours,
/// unless the player pays.
class BookEvent : public EventKind<BookEventData, BookEventProgress, &PlayerModel::BookEventsProgress> {
public:
    /// Where the menu goes when the window, opened from the win screen, closes; the win screen sets it, and the
    /// window clears it as it goes.
    const Ref<MetaStatePayload>& AfterLevelMetaStatePayload() const { return _afterLevelMetaStatePayload; }
    void SetAfterLevelMetaStatePayload(Ref<MetaStatePayload> payload) {
        _afterLevelMetaStatePayload = std::move(payload);
    }
    BookEventStatus Status() const { return _status; }

    List<std::string> LevelIds() const override;
    int CompletedLevelCount() const override { return PagesCompleted(); }

    int PageCount() const { return Data->Pages.Count(); }
    /// The saved counts, held within the pages, since a cloud save or a patched book can put them out of range.
    int PagesCompleted() const;
    int PageRewardsClaimed() const;
    bool IsEventCompleted() const { return HasProgress() && PagesCompleted() >= PageCount(); }
    bool HasUnclaimedRewards() const override { return HasProgress() && PageRewardsClaimed() < PagesCompleted(); }
    /// The working page has all its regular levels: its picture can be played.
    bool HasUncompletedPages() const;
    /// Regular levels won towards a page; those beyond the quota of the page before carry over.
    int LevelsOnPage(int page) const;
    /// The regular levels a page takes.
    int Quota(int page) const;
    /// The gifts of the pages from the first up to the end, merged.
    List<Ref<ICurrency>> GetRewards(int firstPage, int endPage) const;
    /// Grants every pending gift and marks it claimed. The caller saves.
    List<Ref<ICurrency>> ClaimDueRewards() override;
    List<Ref<ICurrency>> DueRewards() const override {
        return HasUnclaimedRewards() ? GetRewards(PageRewardsClaimed(), PagesCompleted()) : List<Ref<ICurrency>>{};
    }
    /// The end popup's gift opens in the reward screen, as the book's own does.
    bool EndGiftOpens() const override { return true; }
    /// The pages' gift.
    Sprite DueGiftPicture() const override { return Data->Gift ? Data->Gift : EventKind::DueGiftPicture(); }

    /// A regular level was won for the first time.
    void CountRegularLevelCompleted();
    bool CanAccessEarlyContent();
    int GetEarlyAccessEndTimestamp() const;
    /// The early-access lock holds, also while the book's condition keeps it from being playable yet.
    bool IsEarlyAccessShut() { return Data->IsEarlyAccess && !CanAccessEarlyContent(); }
    /// The book is playable, but its content is not open yet.
    bool IsEarlyAccessLocked() { return _status == BookEventStatus::Playable && IsEarlyAccessShut(); }
    /// Marks the card finished.
    void SetCompletedState() { RefreshCard(); }
    /// Regular levels still to win before the book opens; 0 for a condition that does not count them.
    int LevelsToUnlock() const;

private:
    void OnStarted() override;
    void OnStopped() override;
    void OnEverySecond() override;
    void OnPopupPosition(WindowShowPosition position) override;
    Promise<PopupShowResult> ShowEventStart() override;
    void OpenWindow(const std::string& enterType) override;
    bool CreateProgress() override;
    std::string CardTemplate() const override { return "BookEventCardView"; }
    std::string StartPopupTemplate() const override { return "BookEventPopupView"; }
    /// A book that ran out short of its last page has not been finished, and is not congratulated as one.
    std::string EndRewardTerm() const override { return IsEventCompleted() ? Data->FinalRewardTerm : ""; }
    void FillCard(EventCardView& card) override;
    /// Its last page finished, the book's card is done, also while gifts wait in it.
    bool IsCardCompleted() const override { return IsEventCompleted(); }
    void OnCardClick() override;

    void CheckStatus();
    /// The early-access lock holds only where it held already, or where enough of the event is left after it.
    bool EarlyLockHolds() const;
    /// What `CanAccessEarlyContent` answers, without lifting the lock where it would.
    bool EarlyContentOpen() const;
    void UnlockEarlyAccess();
    bool IsPushDue() const;
    Promise<PopupShowResult> ShowPushPopup();
    Promise<> ShowEarlyAccessPopup();
    /// Its button comes to the win screen at this win.
    bool ShowsWinButton() const;
    void AddWinButton();
    void RemoveWinButton();

    ScriptableEventsFactory& _factory = Inject();
    LevelUtilsProvider& _levelUtils = Inject();
    LevelEndController& _levelEnd = Inject();
    BankController& _bank = Inject();
    ConfigsProvider& _configs = Inject();
    IBookEventScreens& _screens = Inject();

    Ref<MetaStatePayload> _afterLevelMetaStatePayload;
    BookEventStatus _status = BookEventStatus::Locked;
    bool _hasWinButtonTemplate = false;
    Handle<BookEventWinButtonView> _winButton;
    /// Set by a won level, and cleared by the next gallery visit: reminders follow wins only.
    bool _levelWon = false;
    /// The early-access popup shows; it closes once the lock lifts, so that nobody pays for an open book.
    bool _isLockedPopupOpen = false;
};

}  // namespace Code
