/*
 * Provides two rows for colour chips, which callers put into Container. Both can fade out and be
 * brought back: Init does it for the first, SetSize for the second.
 */
#include "views/level/palette/palette_view.h"

#include "foundation/utils/tween_extensions.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(PaletteView);
REGISTER_TEMPLATE(RevealPaletteView);

void PaletteView::Build() {
    const auto window = Kit::Window(this);
    window.With<CanvasGroup>();
    Container = Kit::Row(window);
}

void PaletteView::Init(Vector2 position) {
    Self().SetPosition(position);
    // A fade still running from FadeOut would work against showing the palette again.
    _canvasTween.Kill();
    TweenExtensions::ToggleCanvas(GetCanvasGroup(), true);
}

void PaletteView::FadeOut(float duration) {
    _canvasTween = TweenExtensions::ToggleCanvas(GetCanvasGroup(), false, duration);
}

void RevealPaletteView::Build() {
    const auto row = Kit::Place(this).Size(Theme::ContentWidth, Theme::TouchSize).AsRow(Theme::Gap);
    Container = row;
    _canvasGroup = row.With<CanvasGroup>();
}

void RevealPaletteView::Awake() {
    // SetSize starts from these values, so they must be taken before it first changes the node.
    _defaultScale = Self().LocalScale();
    _defaultPosition = Self().LocalPosition();
}

void RevealPaletteView::SetSize(float scaleDiff) {
    _fadeTween.Kill();
    _canvasGroup->Alpha = 1;
    // Divides the stored defaults, not the current values, so repeated calls don't add up. At a
    // scaleDiff of 2, a scale of 1 becomes 0.5 and a position of (0, -4) becomes (0, -2). It must
    // not be 0.
    Self().SetLocalScale(_defaultScale / scaleDiff).SetLocalPosition(_defaultPosition / scaleDiff);
}

void RevealPaletteView::FadeOut(float duration) {
    _fadeTween = Tweens::Fade(_canvasGroup, 0, duration);
}

}  // namespace Code
