/*
 * Carries out on screen what the book event asks for through IBookEventScreens. Cards and popups
 * arrive as general event views and are cast to their book kinds, so a view of another kind throws
 * std::bad_cast. The win button is loaded, shown and removed by separate calls, and its handle
 * stays with the caller in between. The win screen is looked up anew whenever it is needed,
 * because it may not be there.
 */
#include "views/events/book/book_event_presenter.h"

#include "content/assets/asset_provider.h"
#include "events/book/book_event.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "meta/meta_state_machine.h"
#include "ui/rewards/coins_animation_controller.h"
#include "views/events/book/book_event_card_view.h"
#include "views/events/book/book_event_main_state.h"
#include "views/events/book/book_event_popup_view.h"
#include "views/events/book/book_event_win_button_view.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/win_screen_event_buttons_container.h"

namespace Code {

REGISTER_SERVICE(BookEventPresenter, IBookEventScreens);

void BookEventPresenter::OpenWindow(Ref<BookEvent> book, Ref<BookEventProgress> progress) {
    // A request made while the window's state is active is dropped, along with the book and
    // progress it brought.
    if (_menu.IsIn<BookEventMainState>()) return;
    _menu.Enter<BookEventMainState>(BookEventPayload{.Event = std::move(book), .Progress = std::move(progress)});
}

void BookEventPresenter::FillCard(EventCardView& card, const BookCardFace& face) {
    auto& bookCard = dynamic_cast<BookEventCardView&>(card);
    // CardShowsEarlyAccess later reads this flag back, so the card itself remembers which lock it
    // was filled with.
    card.Data->IsEarlyAccess = face.EarlyAccessLocked;
    card.Data->EndTimestampFunction = face.EndTimestamp;
    card.SetButtonTerm(face.ButtonTerm);
    bookCard.SetLockedState(face.Locked, face.EarlyAccessLocked);
    if (face.Locked) bookCard.SetLockedText(face.LevelsToUnlock);
    bookCard.SetPages(face.PagesCompleted, face.PageCount);
    card.UpdateTimer(face.Now);
}

bool BookEventPresenter::CardShowsEarlyAccess(const EventCardView& card) const {
    return card.Data->IsEarlyAccess;
}

void BookEventPresenter::SetCardProgress(EventCardView& card, std::optional<int> levelsToUnlock, int pagesCompleted,
                                         int pageCount) {
    auto& bookCard = dynamic_cast<BookEventCardView&>(card);
    // Tests whether a count was given, not its value: 0 is still written, while nullopt leaves the
    // locked text as it was.
    if (levelsToUnlock) bookCard.SetLockedText(*levelsToUnlock);
    bookCard.SetPages(pagesCompleted, pageCount);
}

void BookEventPresenter::SetPushPopup(EventPopupView& popup, const BookEventData& data) {
    dynamic_cast<BookEventPopupView&>(popup).SetPush(data);
}

void BookEventPresenter::SetLockedPopup(EventPopupView& popup, Function<int()> opensAt) {
    dynamic_cast<BookEventPopupView&>(popup).SetLocked(std::move(opensAt));
}

void BookEventPresenter::SetPopupPrice(EventPopupView& popup, const std::string& label, bool payable) {
    dynamic_cast<BookEventPopupView&>(popup).SetPrice(label, payable);
}

void BookEventPresenter::SetUnlockedPopup(EventPopupView& popup) {
    dynamic_cast<BookEventPopupView&>(popup).SetUnlocked();
}

void BookEventPresenter::FlyPaidCoins(const EventPopupView& popup, int coins) {
    _coinsAnimation.AnimateSpentCoins(coins, popup.ButtonPosition());
}

Promise<> BookEventPresenter::LoadWinButton() {
    // The caller gets the loading's promise and can wait for the template before asking for a
    // button.
    return _assets.LoadTemplate<BookEventWinButtonView>();
}

bool BookEventPresenter::IsWinScreenShown() const {
    return static_cast<bool>(_scene.TryGetObject<GameplayWinView>());
}

Handle<BookEventWinButtonView> BookEventPresenter::ShowWinButton(Handle<BookEventWinButtonView> button,
                                                                 Ref<BookEvent> book, const BookWinButtonFace& face) {
    const auto win = _scene.TryGetObject<GameplayWinView>();
    // Without a win screen the handle goes back untouched, so it may still be empty and the caller
    // has to check it.
    if (!win) return button;
    WinScreenEventButtonsContainer& buttons = *win->WinScreenEventButtons;
    // Spawns only for an empty handle. A second call with the returned button updates that same
    // button instead of adding another beside it.
    if (!button) button = buttons.Spawn(buttons.BookEventWinButtonView);
    button->BookEvent = std::move(book);
    button->SetPage(face.Page);
    button->SetIcon(face.Icon);
    if (face.Progress) {
        button->SetProgress(*face.Progress);
    } else {
        button->SetPlayState();
    }
    return button;
}

void BookEventPresenter::RemoveWinButton(Handle<BookEventWinButtonView> button) {
    if (!button) return;
    // Lets go of the book first, so that a button lying in the pool doesn't hold on to it.
    button->BookEvent = nullptr;
    // The button's place is freed only while the win screen exists, but the button is recycled
    // either way.
    if (const auto win = _scene.TryGetObject<GameplayWinView>()) {
        WinScreenEventButtonsContainer& buttons = *win->WinScreenEventButtons;
        buttons.Vacate(buttons.BookEventWinButtonView, button);
    }
    ObjectPool::Recycle(button->Self());
}

}  // namespace Code
