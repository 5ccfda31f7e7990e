/*
 * Builds the tween that runs an image's fill amount to a target, reading and writing it through
 * the handle.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/image.h"

namespace Engine::Tweens {

Tween Fill(Handle<Image> image, float amount, float duration) {
    return To(image, [=] { return image->FillAmount; }, [=](float now) { image->FillAmount = now; }, amount, duration);
}

}  // namespace Engine::Tweens
