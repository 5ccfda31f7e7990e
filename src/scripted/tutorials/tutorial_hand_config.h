#pragma once

#include "foundation/prelude.h"

namespace Code {

/// How the pointing hand moves. Offsets are in the overlay's units, angles in degrees and times in seconds.
struct TutorialHandConfig {
    /// Appearing, disappearing and dragging: the pose away from the target.
    Vector2 MoveStartOffset{-0.5f, -0.5f};
    float MoveInitialRotation = 20;
    float MoveInitialScale = 1.2f;
    float MoveFadeDuration = 0.25f;
    float MoveInitialDuration = 0.5f;
    float MoveInitialDelay = 0.25f;
    float MoveDragDuration = 1.5f;
    float MoveEndDelay = 0.25f;

    /// Tapping: the pose at rest. The hand presses at scale 1.
    Vector2 TapStartOffset{0, 0.75f};
    float TapStartRotation = 15;
    float TapTargetRotation = 0;
    float TapStartScale = 1.5f;
    float TapStartDelay = 0.2f;
    float TapPauseDelay = 0.3f;
    float TapMoveInDuration = 0.6f;
    float TapMoveOutDuration = 0.7f;

    RECORD(MoveStartOffset, MoveInitialRotation, MoveInitialScale, MoveFadeDuration, MoveInitialDuration,
           MoveInitialDelay, MoveDragDuration, MoveEndDelay, TapStartOffset, TapStartRotation, TapTargetRotation,
           TapStartScale, TapStartDelay, TapPauseDelay, TapMoveInDuration, TapMoveOutDuration);
};

}  // namespace Code
