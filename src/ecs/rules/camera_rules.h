#pragma once

#include "foundation/prelude.h"

namespace Code {

class GameVariables;
class SceneObjectContainer;
struct MergeFieldConfig;

/// The limits of the level's camera.
namespace CameraRules {

/// Measures how much of the screen the bars and the row of offers below them cover. Without a booster bar the last
/// heights stay.
void UpdateSafeAreas(GameVariables& variables, const SceneObjectContainer& scene);
/// The play area with its padding, which the view does not leave.
void UpdateImageRect(GameVariables& variables, const MergeFieldConfig& config);
/// What a drag keeps the view in: the padded picture.
Rect PanBounds(const GameVariables& variables);

}  // namespace CameraRules
}  // namespace Code
