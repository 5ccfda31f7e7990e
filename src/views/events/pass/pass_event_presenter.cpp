#include "views/events/pass/pass_event_presenter.h"

#include "content/assets/asset_provider.h"
#include "engine/text/localization.h"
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
namespace {

/// An event's short name, written beside its title ("golden_meadow.tag" by "golden_meadow.title"), or the title.
std::string ShortName(const std::string& titleTerm) {
    constexpr std::string_view Title = ".title";
    if (!titleTerm.ends_with(Title)) return titleTerm;
    std::string tag = titleTerm.substr(0, titleTerm.size() - Title.size()) + ".tag";
    return Localization::HasTerm(tag) ? tag : titleTerm;
}

}  // namespace

REGISTER_SERVICE(PassEventPresenter, IPassEventScreens);

void PassEventPresenter::OpenWindow(Ref<PassEvent> event, Ref<PassEventProgress> progress, std::string enterType) {
    if (_menu.IsIn<PassEventMainState>()) return;
    _menu.Enter<PassEventMainState>(PassEventPayload{std::move(event), std::move(progress), std::move(enterType)});
}

void PassEventPresenter::FillCard(EventCardView& card, const PassCardFace& face) {
    auto& passCard = dynamic_cast<PassEventCardView&>(card);
    passCard.SetStage(face.Stage);
    passCard.SetupButton(!face.HasClaims, face.ButtonTerm);
    passCard.SetInFocus(face.HasClaims);
}

void PassEventPresenter::FillPopup(EventPopupView& popup, const PassEventData& data, int gifts) {
    auto& passPopup = dynamic_cast<PassEventPopupView&>(popup);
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

void PassEventPresenter::ShowWinButton(Ref<PassEvent> event, const Sprite& icon, const std::string& term) {
    const auto win = _scene.TryGetObject<GameplayWinView>();
    if (!win || !win->WinScreenEventButtons) return;
    WinScreenEventButtonsContainer& buttons = *win->WinScreenEventButtons;
    if (!buttons.PassEventWinButtonView) buttons.Spawn(buttons.PassEventWinButtonView);
    PassEventWinButtonView& button = *buttons.PassEventWinButtonView;
    // A waiting gift's chip says what it is for; otherwise its caption names the event itself.
    button.SetName(term == event->Data->GetTerm ? ShortName(event->Data->TitleTerm) : std::string());
    button.SetEvent(std::move(event));
    button.Setup(icon, term, term);
}

void PassEventPresenter::RemoveWinButton(const PassEvent& event) {
    const auto win = _scene.TryGetObject<GameplayWinView>();
    if (!win || !win->WinScreenEventButtons) return;
    WinScreenEventButtonsContainer& buttons = *win->WinScreenEventButtons;
    const Handle<PassEventWinButtonView> button = buttons.PassEventWinButtonView;
    if (!button || button->PassEvent.Get() != &event) return;
    buttons.Vacate(buttons.PassEventWinButtonView, button);
    ObjectPool::Recycle(button->Self());
}

}  // namespace Code
