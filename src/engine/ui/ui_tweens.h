#pragma once

#include "engine/tween/tween.h"

namespace Engine {

class Image;

/// `Tweens::Fade` and `Tweens::Tint` serve images, labels and canvas groups as they are.
namespace Tweens {

Tween Fill(Handle<Image> image, float amount, float duration);

}  // namespace Tweens
}  // namespace Engine
