/*
 * Serves the digging event's requests by passing each one to the menu state machine, an event card
 * or the win screen. It keeps no state of its own: the win button's handle travels in and out
 * through the caller, who hands back what ShowWinButton returned. The gallery and the win screen
 * are looked up on each call, since either may be absent.
 */
#include "views/events/digging/digging_event_presenter.h"

#include "content/assets/asset_provider.h"
#include "events/digging/digging_event.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "meta/gallery/gallery_view.h"
#include "meta/meta_state_machine.h"
#include "ui/settings/exit_view_mediator.h"
#include "views/events/digging/digging_event_card_view.h"
#include "views/events/digging/digging_event_state.h"
#include "views/events/digging/digging_event_win_button_view.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/win_screen_event_buttons_container.h"

namespace Code {

REGISTER_SERVICE(DiggingEventPresenter, IDiggingEventScreens);

void DiggingEventPresenter::OpenWindow(Ref<DiggingEvent> event, Ref<DiggingEventProgress> progress, std::string source,
                                       bool isLastTimeShow) {
    // A request made while the digging window is already open is dropped, so its payload never
    // replaces the running one.
    if (_menu.IsIn<DiggingEventState>()) return;
    ExitViewMediator::SetPopupActive(false);
    _menu.Enter<DiggingEventState>(
        DiggingEventPayload{std::move(event), std::move(progress), std::move(source), isLastTimeShow});
}

void DiggingEventPresenter::SetCardPickaxes(EventCardView& card, int pickaxes) {
    // The reference cast throws std::bad_cast for a card of another kind, so callers must pass the
    // digging event's own card.
    dynamic_cast<DiggingEventCardView&>(card).SetPickaxes(pickaxes);
}

void DiggingEventPresenter::SetCardReady(EventCardView& card, bool ready) {
    dynamic_cast<DiggingEventCardView&>(card).SetActiveReadyState(ready);
    card.SetInFocus(ready);
    // Sorting comes after the focus change, so that the order is worked out from the card's new
    // state.
    if (const auto gallery = _scene.TryGetObject<GalleryView>()) gallery->SortTopViews();
}

Promise<> DiggingEventPresenter::LoadWinButton() {
    return _assets.LoadTemplate<DiggingEventWinButtonView>();
}

Handle<DiggingEventWinButtonView> DiggingEventPresenter::ShowWinButton(Handle<DiggingEventWinButtonView> button,
                                                                       Ref<DiggingEvent> event, const Sprite& icon,
                                                                       const std::string& term) {
    const auto win = _scene.TryGetObject<GameplayWinView>();
    // Without a win screen the handle goes back unchanged, so the caller can store the result
    // either way.
    if (!win) return button;
    WinScreenEventButtonsContainer& buttons = *win->WinScreenEventButtons;
    // A live button is reused and only set up afresh, so repeated calls don't add a second one.
    if (!button) button = buttons.Spawn(buttons.DiggingEventWinButtonView);
    button->DiggingEvent = std::move(event);
    button->Setup(icon, term);
    return button;
}

void DiggingEventPresenter::RemoveWinButton(Handle<DiggingEventWinButtonView> button) {
    if (!button) return;
    // Drops the reference first, so that a button waiting in the pool doesn't keep the event
    // alive.
    button->DiggingEvent = nullptr;
    if (const auto win = _scene.TryGetObject<GameplayWinView>()) {
        WinScreenEventButtonsContainer& buttons = *win->WinScreenEventButtons;
        buttons.Vacate(buttons.DiggingEventWinButtonView, button);
    }
    // Recycling stands outside the check above: the button returns to its pool even when the win
    // screen has gone.
    ObjectPool::Recycle(button->Self());
}

}  // namespace Code
