#pragma once

#include "views/events/book/book_event_main_view.h"
#include "views/events/event_main_state.h"

namespace Code {

class BookEvent;
class ClaimRewardViewController;
class CurrencyProcessor;
class LevelStartController;
class LevelUtilsProvider;
class PopupShower;
struct BookEventProgress;
struct LevelStartData;

struct BookEventPayload {
    Ref<BookEvent> Event;
    Ref<BookEventProgress> Progress;
    /// The window opens right after a won level.
    bool AfterLevelCompletion = false;
    /// That level was a replay of a finished one.
    bool AfterRestartCompletion = false;
};

/// The book's screen: turns its pages, plays its regular levels and its pictures, and pays the gifts of finished
/// pages.
class BookEventMainState : public EventWindowState<BookEventPayload, BookEventMainView> {
public:
    BookEventMainState() : EventWindowState(MetaGameInputBlockSource::BookEventEnter) {}

    void Exit() override;

private:
    Promise<> OnWindowLoaded() override;
    void OnWindowClosing() override;
    void OnInfoClick() override { ShowInfo(); }
    void CloseWindow() override;

    Promise<> ShowInfo();
    int OpeningPage() const;
    BookPageState PageState(int index) const;
    void ShowPage(bool showCheckProgress = false);
    void SetArrows();
    void LoadPicture(int page, Handle<BookEventPageView> view);
    bool IsClaimAll() const;
    bool HasLevels() const;

    void FlipRight();
    void FlipLeft();
    void OnPlayClick();
    void OnPlayPageClick();
    void OnGiftClick();
    Promise<> Claim();
    void StartPageLevel();
    /// The level of the open page's picture; null in a book without pages.
    Ref<LevelStartData> PageStart() const;
    int PlayCost() const override;
    /// The page's own button wears what its picture's start takes, too.
    void RefreshPlayCost() override;

    CurrencyProcessor& _currency = Inject();
    LevelStartController& _levelStart = Inject();
    LevelUtilsProvider& _levelUtils = Inject();
    PopupShower& _popupShower = Inject();
    ClaimRewardViewController& _claimRewardView = Inject();

    /// The page open at the last visit.
    int _pageIndex = 0;
};

}  // namespace Code
