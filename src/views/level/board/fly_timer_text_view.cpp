/*
 * Shows a short text that fades in while it rises half a unit, holds, fades out and then hands its
 * own node back to the object pool.
 */
#include "views/level/board/fly_timer_text_view.h"

#include "engine/text/world_label.h"
#include "foundation/pools/object_pool.h"
#include "views/level/board/particle_view.h"

namespace Code {

REGISTER_TEMPLATE(FlyTimerTextView);

void FlyTimerTextView::Build() {
    WorldLabel& label = Self().Add<WorldLabel>();
    label.SortingOrder = ParticleView::AboveBoard + 1;
    Text = label.Label();
    Text->FontSize = 0.85f;
    Text->FontMaterial.Set(&Material::Values::UnderlayDilate, 0.1f);
    Text->FontMaterial.Set(&Material::Values::UnderlayOffset, Vector2(0, -0.03f));
}

void FlyTimerTextView::ShowText(Vector2 position, const std::string& text, float scale, Color color,
                                float durationMult) {
    Self().SetPosition(position).SetLocalScale(scale);
    Text->SetText(text);
    Text->SetUnderlayColor(color);
    Text->Color.A = 0;
    // An older sequence would fight the new one over the label's alpha, and its end would recycle
    // the node too early.
    _tween.Kill();
    // Only the hold stretches: a `durationMult` of 2 gives 0.35 + 0.8 + 0.3 = 1.45.
    _tween = Tweens::Sequence(this)
                 .Append(Tweens::Fade(Text, 1, 0.35f))
                 .Join(Tweens::MoveY(Self(), position.y + 0.5f, 0.35f))
                 .AppendInterval(0.4f * durationMult)
                 .Append(Tweens::Fade(Text, 0, 0.3f))
                 .OnComplete(this, [this] { ObjectPool::Recycle(Self()); });
}

}  // namespace Code
