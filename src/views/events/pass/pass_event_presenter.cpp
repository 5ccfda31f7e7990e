/*
 * Carries the pass event's requests to the menu, the gallery and the win screen. The event passes
 * in plain figures and terms, and the methods here find the view concerned and write them into it.
 * Scene views are looked up afresh on each call, and a missing one turns that step into a no-op.
 * The win button lives in a slot of the win screen's container, which ShowWinButton fills and
 * RemoveWinButton empties.
 */
#include "views/events/pass/pass_event_presenter.h"

#include "content/assets/asset_provider.h"
#include "events/pass/pass_event.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "meta/gallery/gallery_view.h"
#include "meta/meta_state_machine.h"
#include "views/events/pass/pass_event_card_view.h"
#include "views/events/pass/pass_event_main_state.h"
#include "views/events/pass/pass_event_popup_view.h"
#include "views/events/pass/pass_event_win_button_view.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/win_screen_event_buttons_container.h"

namespace Code {

REGISTER_SERVICE(PassEventPresenter, IPassEventScreens);

void PassEventPresenter::OpenWindow(Ref<PassEvent> event, Ref<PassEventProgress> progress, std::string enterType) {
    // A second request while the window is open is dropped together with its arguments, so the
    // state is not entered twice.
    if (_menu.IsIn<PassEventMainState>()) return;
    _menu.Enter<PassEventMainState>(PassEventPayload{std::move(event), std::move(progress), std::move(enterType)});
}

void PassEventPresenter::FillCard(EventCardView& card, const PassCardFace& face) {
    // The cast is to a reference, so a card of another type throws std::bad_cast rather than
    // giving null.
    auto& passCard = dynamic_cast<PassEventCardView&>(card);
    passCard.SetStage(face.Stage);
    passCard.SetupButton(!face.HasClaims, face.ButtonTerm);
    passCard.SetInFocus(face.HasClaims);
}

void PassEventPresenter::FillPopup(EventPopupView& popup, const PassEventData& data, int gifts) {
    auto& passPopup = dynamic_cast<PassEventPopupView&>(popup);
    // The popup's own state picks the terms; the gift count matters only at its end.
    if (passPopup.State() == PassPopupState::Start) {
        passPopup.SetTexts(data.TitleTerm, data.CardButtonTerm, data.StartDescriptionTerm);
    } else {
        passPopup.SetTexts(data.TitleTerm, data.ClaimTerm, data.EndDescriptionTerm, gifts);
    }
}

void PassEventPresenter::ShowCardCompleted(EventCardView& card, const std::string& buttonTerm) {
    card.SetCompleted(buttonTerm);
    if (const auto gallery = _scene.TryGetObject<GalleryView>()) gallery->SortTopViews();
}

Promise<> PassEventPresenter::LoadWinButton() {
    return _assets.LoadTemplate<PassEventWinButtonView>();
}

void PassEventPresenter::ShowWinButton(Ref<PassEvent> event, const Sprite& icon, const std::string& term,
                                       bool hasClaims) {
    const auto win = _scene.TryGetObject<GameplayWinView>();
    if (!win || !win->WinScreenEventButtons) return;
    WinScreenEventButtonsContainer& buttons = *win->WinScreenEventButtons;
    // Spawned only into an empty slot; a later call refills the same button with new figures.
    if (!buttons.PassEventWinButtonView) buttons.Spawn(buttons.PassEventWinButtonView);
    PassEventWinButtonView& button = *buttons.PassEventWinButtonView;
    // A waiting gift's chip says whose it is, by the pass's own name; otherwise its caption names the pass itself.
    button.SetName(hasClaims ? event->Data->PassTerm : std::string());
    // The move comes after SetName, which still reads the pass's term through `event`.
    button.SetEvent(std::move(event));
    button.Setup(icon, term, term);
}

void PassEventPresenter::RemoveWinButton(const PassEvent& event) {
    const auto win = _scene.TryGetObject<GameplayWinView>();
    if (!win || !win->WinScreenEventButtons) return;
    WinScreenEventButtonsContainer& buttons = *win->WinScreenEventButtons;
    const Handle<PassEventWinButtonView> button = buttons.PassEventWinButtonView;
    // The slot may hold the button of a different pass event, which has to stay.
    if (!button || button->PassEvent.Get() != &event) return;
    // The local handle still names the button after the slot is vacated, so it can be recycled.
    buttons.Vacate(buttons.PassEventWinButtonView, button);
    ObjectPool::Recycle(button->Self());
}

}  // namespace Code
