/*
 * Gives the book event one service for its window, cards, popups and win button, so that its logic
 * can work through IBookEventScreens alone. No book, card or button is stored here: each call
 * brings what it works on, and the only members are injected services.
 */
#pragma once

#include "events/book/book_event_screens.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class CoinsAnimationController;
class MetaStateMachine;
class SceneObjectContainer;

/// Puts the book event on screen as the event asks: its window, its popups' texts, and its button on the win screen.
class BookEventPresenter : public Service, public IBookEventScreens {
public:
    void OpenWindow(Ref<BookEvent> book, Ref<BookEventProgress> progress) override;

    void FillCard(EventCardView& card, const BookCardFace& face) override;
    bool CardShowsEarlyAccess(const EventCardView& card) const override;
    // Lighter than FillCard: it leaves the card's button, lock state and timer alone.
    void SetCardProgress(EventCardView& card, std::optional<int> levelsToUnlock, int pagesCompleted,
                         int pageCount) override;

    void SetPushPopup(EventPopupView& popup, const BookEventData& data) override;
    void SetLockedPopup(EventPopupView& popup, Function<int()> opensAt) override;
    void SetPopupPrice(EventPopupView& popup, const std::string& label, bool payable) override;
    void SetUnlockedPopup(EventPopupView& popup) override;
    void FlyPaidCoins(const EventPopupView& popup, int coins) override;

    Promise<> LoadWinButton() override;
    bool IsWinScreenShown() const override;
    // Pass an empty handle at first and the returned one from then on, or each call will spawn
    // another button.
    Handle<BookEventWinButtonView> ShowWinButton(Handle<BookEventWinButtonView> button, Ref<BookEvent> book,
                                                 const BookWinButtonFace& face) override;
    // An empty handle is ignored. Drop the handle afterwards, since its button has gone back to
    // the pool.
    void RemoveWinButton(Handle<BookEventWinButtonView> button) override;

private:
    MetaStateMachine& _menu = Inject();
    SceneObjectContainer& _scene = Inject();
    AssetProvider& _assets = Inject();
    CoinsAnimationController& _coinsAnimation = Inject();
};

}  // namespace Code
