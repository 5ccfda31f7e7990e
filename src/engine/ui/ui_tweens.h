#pragma once

#include "engine/tween/tween.h"

namespace Engine {

class Image;
class ScrollRect;

/// `Tweens::Fade` and `Tweens::Tint` serve images, labels and canvas groups as they are.
namespace Tweens {

Tween Fill(Handle<Image> image, float amount, float duration);
/// 1 is the top and 0 the bottom.
Tween ScrollVertically(Handle<ScrollRect> scroll, float position, float duration);

}  // namespace Tweens
}  // namespace Engine
