/*
 * Runs a visit to a book's window: it picks the page to open on, draws it, turns pages, starts
 * levels and pays out the gifts due. `OnWindowLoaded` sets `_pageIndex` and ties the view's clicks
 * to handlers for the length of the visit. The handlers check the book's counts of completed and
 * claimed pages against that index, and `ShowPage` rebuilds the spread, gift, picture and costs
 * from the same values. So whatever moves the index or changes the counts has to be followed by a
 * redraw, and `Exit` drops the payload that all of this reads.
 */
#include "views/events/book/book_event_main_state.h"

#include "events/book/book_event.h"
#include "levels/data/level_data.h"
#include "levels/level_start_data.h"
#include "levels/level_utils_provider.h"
#include "states/game/game_state_machine.h"
#include "states/game/meta_game_state.h"
#include "states/game/meta_state_payload.h"
#include "states/level/level_start_controller.h"
#include "states/level/lose/level_restart_controller.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "views/events/book/book_event_page_view.h"
#include "views/events/event_info_view.h"

namespace Code {

REGISTER_SERVICE(BookEventMainState);

Promise<> BookEventMainState::OnWindowLoaded() {
    BookEvent& book = *_payload.Event;
    BookEventMainView& view = MainView();
    view.Setup(*book.Data);

    // Coming back from a restarted level keeps the page the player was on. The clamp below then
    // fits it to this book, and the inner `max` keeps the upper bound at 0 for a book without
    // pages, where it would be -1.
    if (!_payload.AfterRestartCompletion) _pageIndex = OpeningPage();
    _pageIndex = std::clamp(_pageIndex, 0, std::max(0, book.PageCount() - 1));
    const bool animate = _payload.AfterLevelCompletion && !_payload.AfterRestartCompletion;
    const bool onFinishedPage = _pageIndex < book.PagesCompleted();
    ShowPage(animate);
    SetArrows();
    for (const BookEventPage& page : book.Data->Pages) _session.PreloadBadges(page.Rewards);
    view.FlipPageView->Self().SetActive(false);

    const Owner visit = Visit();
    const auto bind = [this, visit](Event<>& click, void (BookEventMainState::*handler)()) {
        click.Connect(visit, [this, handler] {
            // Asked at each click rather than at binding, so a block that starts later in the
            // visit silences the buttons too.
            if (!MetaGameInputBlocker::IsInputBlocked()) (this->*handler)();
        });
    };
    bind(view.OnLeftClick, &BookEventMainState::FlipLeft);
    bind(view.OnRightClick, &BookEventMainState::FlipRight);
    bind(view.OnPlayClick, &BookEventMainState::OnPlayClick);
    bind(view.OnPlayPageClick, &BookEventMainState::OnPlayPageClick);
    bind(view.OnArtClick, &BookEventMainState::StartPageLevel);
    bind(view.OnGiftClick, &BookEventMainState::OnGiftClick);
    // The flip has already moved `_pageIndex`, so this draws the page arrived at. After a turn to
    // the left it is needed: the page view was last drawn with the page being left.
    view.OnPageFlip.Connect(visit, [this] {
        ShowPage();
        MainView().GiftInfoView->Hide(true);
    });

    // The visit's popups, and any that comes while it lasts, wait for the page to show what the level won: its check
    // mark and the piece of the picture that comes out, or a finished page's picture and text. With nothing playing
    // they come at once.
    const Handle<BookEventPageView> page = view.PageView;
    // The page is held by handle and asked afresh for each popup; one that is gone holds nothing
    // up.
    _popupShower.BeforePopup = [page](PopupViewType) { return page ? page->Played() : Promise<>::Resolved(); };

    BookEventProgress& progress = *_payload.Progress;
    // `exchange` gives the old flag, so this is true once. The mark is saved before the info
    // opens, so that quitting while it is up does not bring it back, and a first visit returns
    // without trying the popups.
    const bool isFirstVisit = !std::exchange(progress.StartInfoShowed, true);
    _playerData.Save();
    if (isFirstVisit) return ShowInfo();
    // A page just won has the visit to itself: its moment plays with no popup over it.
    if (onFinishedPage && animate) return Promise<>::Resolved();
    return _popupShower.TryShowPopup(WindowShowPosition::EventEntered).Then(visit, [](PopupShowResult) {});
}

// Pages count from 0, so the number of completed pages is also the index of the page being worked
// on. With 3 of 10 completed it opens on 3, or on 2 when the last completed page is asked for, a
// request that is used up here. With all 10 completed and 7 gifts claimed it opens on 7, the first
// still owed; with nothing owed, on 0. The clamp turns the -1 of a request with no page completed
// into 0.
int BookEventMainState::OpeningPage() const {
    const BookEvent& book = *_payload.Event;
    BookEventProgress& progress = *_payload.Progress;
    const int pages = book.PageCount();
    int page = 0;
    if (std::exchange(progress.ShowLastCompleted, false)) {
        page = book.PagesCompleted() - 1;
    } else if (book.PagesCompleted() < pages) {
        page = book.PagesCompleted();
    } else if (book.PageRewardsClaimed() < pages) {
        page = book.PageRewardsClaimed();
    }
    return std::clamp(page, 0, std::max(0, pages - 1));
}

Promise<> BookEventMainState::ShowInfo() {
    const Ref<BookEventData> data = _payload.Event->Data;
    const bool isEggHunt = data->EventMechanic == EventMechanic::EasterBoxes;
    return _session.ShowInfo(isEggHunt ? "BookEggHuntInfoView" : "BookEventInfoView",
                             [data, isEggHunt](EventInfoView& view) {
                                 view.SetTitle(data->TitleTerm);
                                 view.SetStepTerm(0, data->Info1Term);
                                 view.SetStepTerm(1, data->Info2Term);
                                 // The egg hunt's eggs and baskets come between the picture and its gift.
                                 view.SetStepTerm(isEggHunt ? 4 : 2, data->Info3Term);
                                 // Without an icon of its own, the book keeps the picture already
                                 // in the window's step.
                                 if (data->InfoViewIcon) view.StepIcon(0).Sprite = data->InfoViewIcon;
                                 if (isEggHunt && !data->EggSprites.IsEmpty())
                                     view.StepIcon(2).Sprite = data->EggSprites.First();
                             });
}

// While this holds, the page's button claims instead of starting the level, and `RefreshPlayCost`
// shows no price on it.
bool BookEventMainState::IsClaimAll() const {
    return _payload.Event->IsEventCompleted() && _payload.Event->HasUnclaimedRewards();
}

// A valid result may still be a level already completed, so both flags are needed; failing that,
// collections not yet acquired count as something to play.
bool BookEventMainState::HasLevels() const {
    const GetFirstLevelResult next = _levelUtils.GetIncompleteLevel();
    return (next.Valid && next.IsIncomplete) || _levelStart.HasNonAcquiredCollections();
}

// The index must be that of a real page, as the description is read without a check; callers clamp
// or bound it first. A page with no entry in the level list gets no thresholds.
BookPageState BookEventMainState::PageState(int index) const {
    const BookEvent& book = *_payload.Event;
    const auto& levels = book.Data->PagesLevels;
    return {.Index = index,
            .PageCount = book.PageCount(),
            .PagesCompleted = book.PagesCompleted(),
            .LevelsDone = book.LevelsOnPage(index),
            .Thresholds = levels.HasIndex(index) ? levels[index].LevelsToOpen : List<int>{},
            .Description = book.Data->Pages[index].Description};
}

void BookEventMainState::ShowPage(bool showCheckProgress) {
    const BookEvent& book = *_payload.Event;
    if (book.PageCount() == 0) return;
    const int index = std::clamp(_pageIndex, 0, book.PageCount() - 1);
    const BookPageState page = PageState(index);
    const BookSpreadState spread{.PageIndex = index,
                                 .PagesCompleted = book.PagesCompleted(),
                                 .PageCount = book.PageCount(),
                                 .RewardsClaimed = book.PageRewardsClaimed(),
                                 .IsPageReady = book.HasUncompletedPages(),
                                 .IsClaimAll = IsClaimAll(),
                                 .HasLevels = HasLevels()};
    MainView().SetupPage(page, _payload.Progress->LastPartViewed, showCheckProgress, book.Data->ClosedTerm, spread);
    MainView().ShowGiftContents(book.Data->Pages[index].Rewards, _currency);
    LoadPicture(index, MainView().PageView);
    RefreshPlayCost();
}

// The picture may arrive after the player has turned on. The main page view then drops it unless
// its page is still the current one, or an old picture would cover the new page; the flipping page
// takes whatever was asked for it.
void BookEventMainState::LoadPicture(int page, Handle<BookEventPageView> view) {
    const std::string& level = _payload.Event->Data->Pages[page].Level;
    _assets.Load<LevelData>(level).Then(Visit(), [this, page, view](const Ref<LevelData>& data) {
        if (view && (view != MainView().PageView || page == _pageIndex)) view->SetupPageArt(data->MainSprite);
    });
}

void BookEventMainState::SetArrows() {
    const BookEvent& book = *_payload.Event;
    MainView().SetupArrowButtons(_pageIndex, book.PagesCompleted(), book.PageCount() - 1);
}

// The flipping page takes the look of the page being left, and the page view beneath is redrawn
// with the next one before the turn starts, so that the turn uncovers it. The leaving state must
// therefore be read before the index moves.
void BookEventMainState::FlipRight() {
    const BookEvent& book = *_payload.Event;
    if (_pageIndex >= book.PageCount() - 1) return;
    BookEventMainView& view = MainView();
    const BookPageState leaving = PageState(_pageIndex);
    int viewed = INT32_MAX;  // the leaving page animates nothing
    view.FlipPageView->SetupPage(leaving, viewed, false, book.Data->ClosedTerm);
    LoadPicture(_pageIndex, view.FlipPageView);
    _pageIndex = std::min(_pageIndex + 1, book.PageCount() - 1);
    ShowPage();
    view.GiftInfoView->Hide(true);
    SetArrows();
    view.FlipToRight();
}

// The reverse of a turn to the right: the page view keeps the current page while the flipping page
// brings the previous one over it. `ShowPage` must run before the index moves, or the page view
// would change ahead of the turn.
void BookEventMainState::FlipLeft() {
    if (_pageIndex <= 0) return;
    const BookEvent& book = *_payload.Event;
    BookEventMainView& view = MainView();
    ShowPage();
    view.GiftInfoView->Hide(true);
    _pageIndex = std::max(_pageIndex - 1, 0);
    SetArrows();
    const BookPageState arriving = PageState(_pageIndex);
    // A throwaway in place of the saved `LastPartViewed`, so that a passing page leaves the
    // player's progress alone.
    int viewed = INT32_MAX;
    view.FlipPageView->SetupPage(arriving, viewed, false, book.Data->ClosedTerm);
    LoadPicture(_pageIndex, view.FlipPageView);
    view.FlipToLeft();
}

// With 3 of 10 pages completed, page 1 turns on to page 2, while page 3 or later starts a free
// level. A completed book with no gifts owed closes from any page.
void BookEventMainState::OnPlayClick() {
    const Ref<BookEvent> book = _payload.Event;
    if (book->IsEventCompleted() && !book->HasUnclaimedRewards()) {
        CloseWindow();
    } else if (_pageIndex >= book->PagesCompleted()) {
        // An ended book turns no more pages, though its window stays for the gifts it owes.
        if (book->HasEnded()) return CloseWindow();
        _levelStart.PlayFreeLevelFromBookEvent(book);
    } else if (_pageIndex < book->PageCount() - 1) {
        FlipRight();
    }
}

void BookEventMainState::OnPlayPageClick() {
    if (IsClaimAll()) {
        Claim();
    } else {
        StartPageLevel();
    }
}

void BookEventMainState::OnGiftClick() {
    const BookEvent& book = *_payload.Event;
    // Gifts are owed from the first unclaimed page up to the last completed one: with 2 claimed
    // and 4 completed, a tap on page 2 or 3 claims, and on the others it shows what the gift
    // holds.
    if (book.PageRewardsClaimed() <= _pageIndex && _pageIndex < book.PagesCompleted()) {
        Claim();
        return;
    }
    const Handle<CalendarGiftInfoView> tooltip = MainView().GiftInfoView;
    if (tooltip->Opened || book.PageCount() == 0) return;
    tooltip->ShowRewards(book.Data->Pages[_pageIndex].Rewards, _currency);
}

Promise<> BookEventMainState::Claim() {
    const Ref<BookEvent> book = _payload.Event;
    if (!book->HasUnclaimedRewards()) co_return;
    BookEventMainView& view = MainView();
    // Asked before the rewards are taken, since taking them changes the answer; the gift's
    // position is likewise read before the gift is hidden.
    if (IsClaimAll()) view.RemoveClaimTextState();
    const Vector2 from = view.GiftPosition();
    const List<Ref<ICurrency>> rewards = book->ClaimDueRewards();
    // Saved before the reward animation, so that leaving the game during it does not lose the
    // claim.
    _playerData.Save(true);
    view.HideGift();

    const bool isFinal = book->IsEventCompleted();
    const Promise<> shown =
        _claimRewardView.ShowRewardView(rewards, from, book->Data->Gift, GiftSize::Big, false, isFinal, isFinal,
                                        isFinal ? book->Data->FinalRewardTerm : "");
    co_await _session.BlockDuring(MetaGameInputBlockSource::EventAnimation, shown);
    // The event is completed only after the last reward has been shown, and the save below records
    // that.
    if (isFinal) book->CompleteEvent();
    _playerData.Save();
    ShowPage();
}

void BookEventMainState::StartPageLevel() {
    const auto start = PageStart();
    if (!start) return;
    const BookEventProgress& progress = *_payload.Progress;
    // A level finished before, with no new attempt under way, goes to the restart window; one with
    // progress is carried on through the ordinary start, as is one whose event is gone.
    if (progress.CompletedLevels.Contains(start->LevelId) && !progress.LevelProgress.ContainsKey(start->LevelId) &&
        !LevelStartController::IsOfGoneEvent(*start)) {
        _levelRestart.Show(start);
    } else {
        _levelStart.TryPlayLevel(start);
    }
}

// Builds a fresh request each time and starts nothing, so `RefreshPlayCost` can use it merely to
// price the level. A book without pages gives null.
Ref<LevelStartData> BookEventMainState::PageStart() const {
    const Ref<BookEvent> book = _payload.Event;
    if (book->PageCount() == 0) return nullptr;
    const BookEventPage& page = book->Data->Pages[std::clamp(_pageIndex, 0, book->PageCount() - 1)];
    const auto start = New<LevelStartData>();
    start->LevelId = page.Level;
    start->Type = LevelType::BookEvent;
    start->StartSource = "book_event";
    start->BookEvent = book;
    start->CustomTapChains = page.TapChainData;
    if (book->Data->EventMechanic == EventMechanic::HardSecret) {
        start->HardSecretData = {.Valid = true, .SecretCellsData = page.SecretCellsData};
    }
    return start;
}

/// The big button plays a gallery level on the page being worked on, while it still has wins to uncover or while its
/// picture waits beside it; it turns the page or closes the book otherwise, which is free, and beyond the working page
/// it stands greyed and takes no press at all.
int BookEventMainState::PlayCost() const {
    const BookEvent& book = *_payload.Event;
    if (book.IsEventCompleted() || _pageIndex != book.PagesCompleted()) return 0;
    return _levelStart.EnergyToPlayFreeLevelFromEvent();
}

void BookEventMainState::RefreshPlayCost() {
    EventMainState::RefreshPlayCost();
    if (!_window) return;
    // No start means no price: when the button claims, or the book has no pages, the cost shown is
    // 0.
    const auto start = IsClaimAll() ? nullptr : PageStart();
    const int hearts = start ? _levelStart.EnergyToStart(*start) : 0;
    MainView().ShowPageCost(hearts, IsShortOf(hearts));
}

void BookEventMainState::CloseWindow() {
    Ref<MetaStatePayload> back;
    if (_payload.Event) {
        back = _payload.Event->AfterLevelMetaStatePayload();
        // Taken and cleared before leaving, so that the way back is used once. One that leads to a
        // book again is passed over for the ordinary close.
        _payload.Event->SetAfterLevelMetaStatePayload(nullptr);
    }
    if (back && back->Type != MetaStateType::BookEvent) {
        _game.Enter<MetaGameState>(back);
    } else {
        EventMainState::CloseWindow();
    }
}

void BookEventMainState::OnWindowClosing() {
    MainView().GiftInfoView->Hide(true);
    MainView().Cleanup();
}

void BookEventMainState::Exit() {
    // Popups shown after the visit must not wait for this window's page.
    _popupShower.BeforePopup = nullptr;
    if (_payload.Event) _payload.Event->SetAfterLevelMetaStatePayload(nullptr);
    EventMainState::Exit();
    // Cleared last, as the base `Exit` still runs with the payload in place.
    _payload = {};
}

}  // namespace Code
