#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "ui/kit/tip_room.h"

namespace Code {

class SceneObjectContainer;

namespace TipAreas {

/// The band between a level's bars where a tip may stand, off the part of the board between `min` and `max` in the
/// world that `camera` shows; none while the bars are not up.
std::optional<TipArea> BetweenBars(const SceneObjectContainer& scene, const Camera& camera, Vector2 min, Vector2 max);

}  // namespace TipAreas
}  // namespace Code
