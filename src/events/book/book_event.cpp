/*
 * Runs a book event from regular level wins to claimed page gifts. One running count of regular
 * levels is split over the pages by their quotas, and the saved page counts, clamped on reading,
 * decide which page is worked on and which gifts are due. A condition moves the book from locked
 * to playable, and a separate early-access lock can still keep the content shut until time,
 * payment or a short remaining run lifts it. The one-second tick keeps status, card and open popup
 * in step with both locks, while the win screen's signals count levels and place the button.
 */
#include "events/book/book_event.h"

#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "engine/core/serialize.h"
#include "events/book/book_event_screens.h"
#include "events/event_kinds.h"
#include "events/events_utils.h"
#include "foundation/time/time_provider.h"
#include "levels/level_type.h"
#include "levels/level_utils_provider.h"
#include "playerdata/goods/currency.h"
#include "playerdata/goods/currency_processor.h"
#include "scripted/conditions/levels_completed.h"
#include "scripted/scriptable_events_extensions.h"
#include "sdks/analytics/economy_events.h"
#include "shop/bank/bank_controller.h"
#include "states/level/win/level_end_controller.h"

namespace Code {

REGISTER_SUBTYPE(EventDataModel, BookEventData);
REGISTER_EVENT_KIND(BookEvent);

BookEventData::BookEventData() : Condition(New<AnyLevelsCompleted>(Comparison::GreaterOrEqual, 40)) {}

List<std::string> BookEvent::LevelIds() const {
    return Data->Pages.Select([](const BookEventPage& page) { return page.Level; });
}

int BookEvent::PagesCompleted() const {
    return HasProgress() ? std::clamp(Progress()->PagesCompleted, 0, PageCount()) : 0;
}

// Clamped against the completed pages, not the page count, so the due range never runs backwards:
// a save with 5 claimed and 3 completed reads as 3 claimed, and nothing is due.
int BookEvent::PageRewardsClaimed() const {
    return HasProgress() ? std::clamp(Progress()->PageRewardsClaimed, 0, PagesCompleted()) : 0;
}

int BookEvent::Quota(int page) const {
    // A page without an entry takes no levels, so it can be played as soon as the page before it
    // is finished.
    if (!Data->PagesLevels.HasIndex(page) || Data->PagesLevels[page].LevelsToOpen.IsEmpty()) return 0;
    // Only the last entry is the quota; the earlier ones are not added to it.
    return Data->PagesLevels[page].LevelsToOpen.Last();
}

// Takes the quotas of all earlier pages off the running count. With quotas 5 and 8 and 9 levels
// won, page 0 has 9, page 1 has 4 and page 2 has -4, so a page too far ahead gives a negative
// number.
int BookEvent::LevelsOnPage(int page) const {
    if (!HasProgress()) return 0;
    int levels = Progress()->RegularLevelsCompleted;
    for (int before = 0; before < page; ++before) levels -= Quota(before);
    return levels;
}

bool BookEvent::HasUncompletedPages() const {
    // The count of finished pages is also the index of the first unfinished one.
    const int page = PagesCompleted();
    return HasProgress() && page < PageCount() && LevelsOnPage(page) >= Quota(page);
}

List<Ref<ICurrency>> BookEvent::GetRewards(int firstPage, int endPage) const {
    firstPage = std::clamp(firstPage, 0, PageCount());
    // The end is exclusive and never falls below the start, so a reversed range gives an empty
    // list.
    endPage = std::clamp(endPage, firstPage, PageCount());
    // A single page keeps its list as configured; only gifts of several pages go through the
    // merge.
    if (endPage - firstPage == 1) return Data->Pages[firstPage].Rewards;
    List<Ref<ICurrency>> all;
    for (int page = firstPage; page < endPage; ++page) all.AddRange(Data->Pages[page].Rewards);
    List<Ref<ICurrency>> merged;
    EventsUtils::CombineRewards(merged, all, _currency);
    return merged;
}

List<Ref<ICurrency>> BookEvent::ClaimDueRewards() {
    if (!HasUnclaimedRewards()) return {};
    // Collected before the claimed count moves, since the due range starts at that count: with 1
    // claimed and 3 completed it covers pages 1 and 2, and after the next line it is empty.
    const List<Ref<ICurrency>> rewards = DueRewards();
    Progress()->PageRewardsClaimed = PagesCompleted();
    // A book reports its gifts with the analytics of its page levels, not with a reward event.
    Grant(rewards, "book_event_" + RemoteID);
    return rewards;
}

// A level won while the book is locked, or shut by its early access, is not made up for later.
void BookEvent::CountRegularLevelCompleted() {
    if (!HasProgress() || _status != BookEventStatus::Playable) return;
    if (Data->IsEarlyAccess && !CanAccessEarlyContent()) return;
    ++Progress()->RegularLevelsCompleted;
}

int BookEvent::GetEarlyAccessEndTimestamp() const {
    return HasProgress() ? Progress()->EarlyAccessStartTimestamp + Data->EarlyAccessUnlockDelay * SecondsPerHour : 0;
}

// Not a plain query: it can lift the lock for good, save and refill the card. The callers here ask
// whether the book has early access at all first, as this does not.
bool BookEvent::CanAccessEarlyContent() {
    if (!HasProgress()) return false;
    // Too little of the event would be left after the lock.
    if (!Progress()->IsEarlyAccessUnlocked && !EarlyLockHolds()) UnlockEarlyAccess();
    return EarlyContentOpen();
}

// Needs progress to exist, which both callers check. Once the early access has started, the time
// left no longer matters.
bool BookEvent::EarlyLockHolds() const {
    return Progress()->IsEarlyAccessStarted || SecondsLeft() > Data->EarlyAccessMinimumRemainTime * SecondsPerHour;
}

bool BookEvent::EarlyContentOpen() const {
    if (!HasProgress()) return false;
    return Progress()->IsEarlyAccessUnlocked || !EarlyLockHolds() ||
           _timeProvider.GetTimeStamp() >= GetEarlyAccessEndTimestamp();
}

void BookEvent::UnlockEarlyAccess() {
    // Set before the card is filled: filling asks for the lock again, and without the flag that
    // would lead back here without end.
    Progress()->IsEarlyAccessUnlocked = true;
    _playerData.Save(true);
    if (_card) FillCard(*_card);
}

int BookEvent::LevelsToUnlock() const {
    return std::max(0, LevelsCompletedConditions::LevelsLeft(Data->Condition, _playerData.Model()));
}

bool BookEvent::CreateProgress() {
    if (!EventKind::CreateProgress()) return false;
    PlayerModel& model = _playerData.Model();
    // The run has not begun yet, so `Progress()` has nothing to give.
    if (Data->IsEarlyAccess)
        model.BookEventsProgress[RemoteID]->EarlyAccessStartTimestamp = _timeProvider.GetTimeStamp();
    // The mechanic's lessons play again for a new book.
    const GameConfig& config = *_configs.GameConfig;
    if (Data->EventMechanic == EventMechanic::EasterBoxes) {
        for (const std::string& id : config.EasterBookTutorials) model.CompletedTutorials.Remove(id);
    } else if (Data->EventMechanic == EventMechanic::HalloweenCauldron) {
        for (const std::string& id : config.HalloweenBookTutorials) model.CompletedTutorials.Remove(id);
    }
    return true;
}

void BookEvent::OnStarted() {
    // The status is not saved; each start works it out again from the condition.
    _status = BookEventStatus::Locked;
    CheckStatus();
    _levelUtils.OnNotRestartComplete.Connect(_run, [this](LevelType type) {
        // The book's own page levels do not count towards the quotas.
        if (type != LevelType::BookEvent) CountRegularLevelCompleted();
    });
    _levelEnd.OnAnimationsStart.Connect(_run, [this] { AddWinButton(); });
    _levelEnd.OnCleanUp.Connect(_run, [this] { RemoveWinButton(); });
    _levelEnd.OnForecastWidgets.Connect(_run, [this](WinWidgetsForecast& forecast) {
        if (ShowsWinButton()) ++forecast.EventButtons;
    });
    _screens.LoadWinButton().Then(_run, [this] { _hasWinButtonTemplate = true; });
}

void BookEvent::OnStopped() {
    RemoveWinButton();
    _afterLevelMetaStatePayload = nullptr;
}

void BookEvent::CheckStatus() {
    if (_status == BookEventStatus::Playable || !HasProgress()) return;
    if (!ScriptableEventsExtensions::CheckCondition(Data->Condition, _factory)) return;
    _status = BookEventStatus::Playable;
    // Asked before the start is recorded, because a recorded start makes the lock hold however
    // little time is left.
    if (Data->IsEarlyAccess && !CanAccessEarlyContent()) {
        Progress()->IsEarlyAccessStarted = true;
        _playerData.Save();
    }
}

void BookEvent::OnEverySecond() {
    if (!HasProgress()) return;
    const BookEventStatus before = _status;
    CheckStatus();
    // A full refill happens only when the status or the lock's look has changed; otherwise the
    // tick just updates the numbers below.
    if (_card && (before != _status || IsEarlyAccessShut() != _screens.CardShowsEarlyAccess(*_card))) FillCard(*_card);
    if (_isLockedPopupOpen && !IsEarlyAccessShut()) ClosePopup();
    if (!_card) return;
    _screens.SetCardProgress(*_card,
                             _status == BookEventStatus::Locked ? std::optional(LevelsToUnlock()) : std::nullopt,
                             PagesCompleted(), PageCount());
}

// The early access's look goes with its lock, whether or not the book has the levels yet: a tap on it offers the price
// in either case.
void BookEvent::FillCard(EventCardView& card) {
    // Read first, as asking may lift the lock and fill the card once already; this fill then shows
    // the same open state.
    const bool earlyLocked = IsEarlyAccessShut();
    const bool locked = _status == BookEventStatus::Locked;
    // The end time is asked for later, when the event may be gone, so the card gets a handle to
    // check. The lock state is copied as it is now, which is why a change of lock needs a new
    // fill.
    const Handle<ScheduledEvent> self = this;
    _screens.FillCard(card, {.Locked = locked,
                             .LevelsToUnlock = locked ? LevelsToUnlock() : 0,
                             .EarlyAccessLocked = earlyLocked,
                             .EndTimestamp =
                                 [self, earlyLocked] {
                                     if (!self) return 0;
                                     const auto& book = static_cast<const BookEvent&>(*self);
                                     return earlyLocked ? book.GetEarlyAccessEndTimestamp() : book.EndTimestamp();
                                 },
                             .PagesCompleted = PagesCompleted(),
                             .PageCount = PageCount(),
                             .ButtonTerm = earlyLocked || IsEventCompleted() ? Data->BannerShowTerm : "",
                             .Now = _timeProvider.GetTimeStamp()});
}

// A book still locked by its condition opens too: its window shows the pages to come, and levels count once it is
// playable. Its early access is offered all the same while that lock holds.
void BookEvent::OnCardClick() {
    if (IsEarlyAccessShut()) {
        ShowEarlyAccessPopup();
        return;
    }
    ShowMainView("banner");
}

void BookEvent::OpenWindow(const std::string&) {
    _screens.OpenWindow(RefTo(this), Progress());
}

void BookEvent::OnPopupPosition(WindowShowPosition position) {
    if (position != WindowShowPosition::GalleryEntered) return;
    if (NeedToCleanup || !HasProgress()) return TimedEvent::OnPopupPosition(position);
    if (_status != BookEventStatus::Playable) return;
    if (Progress()->NeedToShowPopUp) {
        // A book shut by its early access has nothing to announce yet: the visit's window goes to what has.
        if (!IsEarlyAccessLocked()) TimedEvent::OnPopupPosition(position);
    } else if (IsPushDue()) {
        Enqueue({.Position = position,
                 .Function = [this](WindowShowPosition) { return ShowPushPopup(); },
                 .Type = PopupViewType::GameEventPush});
    }
    // Cleared after the reminder check has read it. A visit that comes too early for the reminder
    // uses up the win too, so the next one needs another win.
    _levelWon = false;
}

bool BookEvent::IsPushDue() const {
    if (IsEventCompleted() || !_levelWon || !HasUncompletedPages()) return false;
    // With the last reminder at 1000 and a delay of 30 minutes, the next is due from 2800.
    return _timeProvider.GetTimeStamp() >= Progress()->PushPopupSeenTimestamp + Data->PushPopupDelay * SecondsPerMinute;
}

Promise<PopupShowResult> BookEvent::ShowEventStart() {
    if (Data->IsEarlyAccess && !CanAccessEarlyContent()) co_return PopupShowResult::Continue;
    co_return co_await TimedEvent::ShowEventStart();
}

Promise<PopupShowResult> BookEvent::ShowPushPopup() {
    // Checked again, since the popup was queued earlier and the event may have changed by its
    // turn.
    if (!HasProgress() || (Data->IsEarlyAccess && !CanAccessEarlyContent())) co_return PopupShowResult::Continue;
    const Handle<EventPopupView> view = co_await SpawnPopup("BookEventPopupView");
    _screens.SetPushPopup(*view, *Data);
    const bool plays = co_await Present(view, [this] {
        // This time stamp is what the reminder's delay is measured from.
        if (!HasProgress()) return;
        Progress()->PushPopupSeenTimestamp = _timeProvider.GetTimeStamp();
        _playerData.Save();
    });
    if (!plays || !ShowMainView("pop_up")) co_return PopupShowResult::Continue;
    co_return PopupShowResult::PopupChangedState;
}

Promise<> BookEvent::ShowEarlyAccessPopup() {
    const Handle<EventPopupView> view = co_await SpawnPopup("BookEventPopupView");
    const Handle<ScheduledEvent> self = this;
    _screens.SetLockedPopup(
        *view, [self] { return self ? static_cast<const BookEvent&>(*self).GetEarlyAccessEndTimestamp() : 0; });
    // Without a price the popup shows none, and accepting it opens the book for nothing.
    if (Data->EarlyAccessUnlockPrice) {
        const std::string label = (co_await _currency.GetViewData(Data->EarlyAccessUnlockPrice).While(_run)).Label;
        _screens.SetPopupPrice(*view, label, _currency.IsEnough(Data->EarlyAccessUnlockPrice));
    }
    _playerData.Save();
    // Raised only while the popup is presented, so that the tick closes this popup and no other.
    _isLockedPopupOpen = true;
    const bool unlocks = co_await Present(view);
    _isLockedPopupOpen = false;
    // The event may have ended during the wait, and its progress with it.
    if (!unlocks || !HasProgress()) co_return;
    // The lock may have lifted by itself while the popup was open: nothing is left to buy.
    if (!IsEarlyAccessShut()) {
        ShowMainView("pop_up");
        co_return;
    }

    const Ref<ICurrency> price = Data->EarlyAccessUnlockPrice;
    if (price && !_currency.IsEnough(price)) {
        // Serves one visit to the bank: it disconnects itself on exit. Nothing is unlocked
        // afterwards, so the player has to accept the offer again.
        _bank.OnExit.Connect(_run, [this] {
            _bank.OnExit.Disconnect(_run);
            _bank.Dispose();
        });
        _bank.Setup(BankEnterType::BookEventEarlyAccess, false, true);
        co_return;
    }
    if (price) {
        price->SetPlace("early_access_" + RemoteID);
        _currency.Remove(price);
        // The popup may be gone by now, and only coins have a flight.
        if (price.As<Coins>() && view) _screens.FlyPaidCoins(*view, price->Amount());
    }
    // Comes after the price is taken, so the save it makes holds the payment along with the
    // unlock.
    UnlockEarlyAccess();

    const Handle<EventPopupView> opened = co_await SpawnPopup("BookEventPopupView");
    _screens.SetUnlockedPopup(*opened);
    if (co_await Present(opened)) ShowMainView("pop_up");
}

// Feeds the forecast of widgets, so its conditions have to match those under which the button is
// really added; otherwise the win screen would count a button that does not come.
bool BookEvent::ShowsWinButton() const {
    // A lock that too little time left would lift counts as lifted: it is, once the button is asked for.
    return HasProgress() && _hasWinButtonTemplate && _screens.IsWinScreenShown() && !IsEventCompleted() &&
           _status == BookEventStatus::Playable && (!Data->IsEarlyAccess || EarlyContentOpen());
}

void BookEvent::AddWinButton() {
    if (!HasProgress() || !_hasWinButtonTemplate || !_screens.IsWinScreenShown()) return;
    // A finished book gets no button; its card is refreshed instead.
    if (IsEventCompleted()) {
        RemoveWinButton();
        SetCompletedState();
        return;
    }
    if (_status != BookEventStatus::Playable || (Data->IsEarlyAccess && !CanAccessEarlyContent())) return;

    _levelWon = true;
    const int page = PagesCompleted();
    const bool plays = HasUncompletedPages();
    // Pages are shown counting from 1. A page ready to play shows its own icon and no count;
    // otherwise, with quotas 5 and 8, 9 levels won and one page finished, the button reads page 2
    // and 4/8.
    _winButton = _screens.ShowWinButton(
        _winButton, RefTo(this),
        {.Page = page + 1,
         .Icon = plays ? Data->WinIconPlay : Data->WinIcon,
         .Progress = plays ? std::nullopt : std::optional(Format("{0}/{1}", LevelsOnPage(page), Quota(page)))});
}

void BookEvent::RemoveWinButton() {
    // The field is emptied in the same step, so clean-up and stop can both come here without
    // passing the same button twice.
    _screens.RemoveWinButton(std::exchange(_winButton, nullptr));
}

}  // namespace Code
