#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace Code {

class BookEvent;
class BookEventWinButtonView;
class EventCardView;
class EventPopupView;
struct BookEventData;
struct BookEventProgress;

/// What the book's gallery card shows.
struct BookCardFace {
    /// Its condition still holds the book shut; the levels to win until it opens, if it counts them.
    bool Locked = false;
    int LevelsToUnlock = 0;
    /// Its early access is still shut, also while the condition holds the book: the card counts down to `EndTimestamp`,
    /// the lock's end.
    bool EarlyAccessLocked = false;
    Function<int()> EndTimestamp;
    int PagesCompleted = 0;
    int PageCount = 0;
    /// Empty for the card's own word.
    std::string ButtonTerm;
    int Now = 0;
};

/// What the book's button on the win screen shows: the page to play, its icon, and either a call to play or, once
/// every page is played, how far the last one has got.
struct BookWinButtonFace {
    int Page = 1;
    Sprite Icon;
    std::optional<std::string> Progress;
};

/// The book event's screens, as the event asks for them: its window, what its card and popups say, and its button on
/// the win screen. The views implement it.
struct IBookEventScreens {
    virtual ~IBookEventScreens() = default;

    /// Opens the book's window on the menu, unless it is open already.
    virtual void OpenWindow(Ref<BookEvent> book, Ref<BookEventProgress> progress) = 0;

    /// Fills the card that the event's base has made.
    virtual void FillCard(EventCardView& card, const BookCardFace& face) = 0;
    /// Whether the card shows the early access's lock.
    virtual bool CardShowsEarlyAccess(const EventCardView& card) const = 0;
    /// The card's count of pages, and of the levels still to win while the book is shut.
    virtual void SetCardProgress(EventCardView& card, std::optional<int> levelsToUnlock, int pagesCompleted,
                                 int pageCount) = 0;

    /// These fill a popup of the book that its base has spawned: the reminder to play, the early access's lock with
    /// the time it lifts by itself and what lifting it now costs, and the news that it has lifted.
    virtual void SetPushPopup(EventPopupView& popup, const BookEventData& data) = 0;
    virtual void SetLockedPopup(EventPopupView& popup, Function<int()> opensAt) = 0;
    virtual void SetPopupPrice(EventPopupView& popup, const std::string& label, bool payable) = 0;
    virtual void SetUnlockedPopup(EventPopupView& popup) = 0;
    /// Coins paid on the lock fly from the menu's bar into the popup's button, as it makes way for the open book.
    virtual void FlyPaidCoins(const EventPopupView& popup, int coins) = 0;

    /// Resolves once the win screen's button can be made.
    virtual Promise<> LoadWinButton() = 0;
    virtual bool IsWinScreenShown() const = 0;
    /// Sets the book's button on the win screen, made there if it is not given, and hands it back; none while no win
    /// screen stands.
    virtual Handle<BookEventWinButtonView> ShowWinButton(Handle<BookEventWinButtonView> button, Ref<BookEvent> book,
                                                         const BookWinButtonFace& face) = 0;
    /// Takes the button off the win screen, and lets it go.
    virtual void RemoveWinButton(Handle<BookEventWinButtonView> button) = 0;
};

}  // namespace Code
