#include "levels/hint_mark.h"

#include "engine/scene/behaviour.h"
#include "engine/world/sprite_renderer.h"

namespace Code {
namespace {

constexpr float FadeIn = 0.15f;
constexpr float FadeOut = 0.4f;
// Half a pulse: the glow dims to `DimAlpha` and comes back in two of these. It breathes rather than blinks: a soft
// glow at a third of its strength all but vanishes on a pale board, so even at its dimmest it stays plainly seen.
constexpr float Beat = 0.45f;
constexpr float DimAlpha = 0.65f;

}  // namespace

void HintMark::Show(const Behaviour& view, List<Handle<SpriteRenderer>> glows, Action<> onEnd) {
    Hide();
    _glows = std::move(glows);
    _onEnd = std::move(onEnd);
    _isShown = true;
    SetAlpha(0);
    for (const auto& glow : _glows) glow->SetEnabled(true);

    const int beats = 2 * FloorToInt((Seconds - FadeIn - FadeOut) / (2 * Beat));
    const auto set = [this](float alpha) { SetAlpha(alpha); };
    _pulse = Tweens::Sequence(&view)
                 .Append(Tweens::Value(&view, 0.0f, 1.0f, FadeIn, set).SetEase(Ease::OutQuad))
                 .Append(Tweens::Value(&view, 1.0f, DimAlpha, Beat, set)
                             .SetEase(Ease::InOutSine)
                             .SetLoops(beats, LoopType::Yoyo))
                 .Append(Tweens::Value(&view, 1.0f, 0.0f, FadeOut, set).SetEase(Ease::InQuad))
                 .SetLink(view.CurrentUse())
                 .OnComplete(&view, [this] { Hide(); });
}

void HintMark::Hide() {
    if (!std::exchange(_isShown, false)) return;
    _pulse.Kill();
    for (const auto& glow : _glows) {
        if (glow) glow->SetEnabled(false);
    }
    _glows.Clear();
    if (const Action<> onEnd = std::exchange(_onEnd, {})) onEnd();
}

void HintMark::SetAlpha(float alpha) const {
    for (const auto& glow : _glows) {
        if (glow) glow->Color = glow->Color.WithAlpha(alpha);
    }
}

}  // namespace Code
