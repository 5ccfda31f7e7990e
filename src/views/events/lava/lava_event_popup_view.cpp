/*
 * Dresses the shared event popup in the lava race's colours, with a row for the prize in place of
 * the timer. `Build` makes the labels, `Setup` fills them, and `Translate` writes the texts again
 * whenever the language changes, from the level count kept by the last `Setup`.
 */
#include "views/events/lava/lava_event_popup_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(LavaEventPopupView);

void LavaEventPopupView::Build() {
    const auto extras = BuildEventPopup("Play", "common.play");
    _stage->Gradient = CornerColors::Vertical(Theme::Lava.Top, Theme::Lava.Bottom);
    Kit::Icon(_heroDisc, "emoji/volcano", 330);
    _timer->SetActive(false);
    const auto prize = Kit::Row(extras, 16).Height(110);
    Kit::Text(prize, "lava.prize", Theme::Strong);
    const auto pill = Kit::Pill(prize, "emoji/coin", {}, Theme::Gold);
    _prizeAmountText = pill->Caption;
}

void LavaEventPopupView::Awake() {
    Localization::OnLanguageChanged().Connect(this, &LavaEventPopupView::Translate);
    EventPopupView::Awake();
}

void LavaEventPopupView::Setup(int levels, int coins) {
    _levels = levels;
    _prizeAmountText->SetText(Format("{0:N0}", coins));
    // Comes after `_levels` is stored, since the description is worded for that number.
    Translate();
}

void LavaEventPopupView::Translate() {
    _titleText->SetTerm("lava.title");
    _descriptionText->SetText(Localization::TranslateCount("lava.popup_description", _levels));
}

}  // namespace Code
