/*
 * Draws a price on a rounded pill that is shown or hidden through its group's alpha alone, at once
 * or over a fade.
 */
#include "views/level/boosters/button_price_view.h"

#include "ui/kit/kit.h"

namespace Code {

void ButtonPriceView::Build() {
    _canvasGroup = Kit::Place(this).Size(140, 56).With<CanvasGroup>();
    Kit::Rounded(this, Theme::Green, Theme::FullyRound);
    _text = Kit::Text(this, {}, Theme::Small.In(Theme::White)).Fill(6);
}

void ButtonPriceView::SetText(std::string_view text) {
    _text->SetText(text);
}

void ButtonPriceView::SetVisible(bool isVisible) {
    // A fade still running would overwrite the alpha set here.
    Tweens::Kill(_canvasGroup);
    _canvasGroup->Alpha = isVisible ? 1 : 0;
}

void ButtonPriceView::SetVisibleTween(bool isVisible) {
    Tweens::Kill(_canvasGroup);
    Tweens::Fade(_canvasGroup, isVisible ? 1 : 0, 0.4f);
}

}  // namespace Code
