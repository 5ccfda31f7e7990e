#pragma once

#include "foundation/prelude.h"

namespace Code {

class GameVariables;
class SceneObjectContainer;
struct CameraPlacement;
struct MergeFieldConfig;

/// The limits of the level's camera.
namespace CameraRules {

/// Measures how much of the screen the bars and the row of offers below them cover. Without a booster bar the last
/// heights stay.
void UpdateSafeAreas(GameVariables& variables, const SceneObjectContainer& scene);
/// The play area with its padding, which the view does not leave, and at least the view of the whole board, so that
/// drawing all the way out shows the whole of it on a window of any shape.
void UpdateImageRect(GameVariables& variables, const MergeFieldConfig& config);
/// The view of the whole board between the bars and the window's sides, its tiles clear of the soft edges there.
CameraPlacement WholeBoard(const GameVariables& variables);
/// What a drag keeps the view in: the padded picture.
Rect PanBounds(const GameVariables& variables);

}  // namespace CameraRules
}  // namespace Code
