/*
 * Draws a round play badge that is moved along x and hidden by alpha alone, so SetPosition also
 * brings it back after Disable.
 */
#include "ui/widgets/ad_marker_view.h"

#include "ui/kit/kit.h"

namespace Code {

void AdMarkerView::Build() {
    _canvasGroup = Kit::Place(this).Size(64).With<CanvasGroup>();
    Kit::Icon(Kit::Circle(this, 64, Theme::Violet), "glyph/play-fill", 36);
}

void AdMarkerView::SetPosition(float xPos) {
    _canvasGroup->Alpha = 1;
    Self().SetAnchoredPosition({xPos, 0});
}

void AdMarkerView::Disable() {
    _canvasGroup->Alpha = 0;
}

}  // namespace Code
