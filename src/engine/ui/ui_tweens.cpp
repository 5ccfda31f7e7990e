#include "engine/ui/ui_tweens.h"

#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"

namespace Engine::Tweens {

Tween Fill(Handle<Image> image, float amount, float duration) {
    return To(image, [=] { return image->FillAmount; }, [=](float now) { image->FillAmount = now; }, amount, duration);
}

Tween ScrollVertically(Handle<ScrollRect> scroll, float position, float duration) {
    return Property(scroll, &ScrollRect::VerticalNormalizedPosition, &ScrollRect::SetVerticalNormalizedPosition,
                    position, duration);
}

}  // namespace Engine::Tweens
