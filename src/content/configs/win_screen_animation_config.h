#pragma once

#include "engine/tween/ease.h"
#include "foundation/prelude.h"

namespace Code {

/// The timings of the win sequence, in seconds.
struct WinScreenAnimationConfig {
    float ZoomOutDuration = 0;
    float BeforeInterDelay = 0;
    float AfterInterDelay = 0;
    float RegularLevelRevealSpeed = 0;
    float RegularLevelFixedDuration = 0;  ///< the longest that the reveal wave may take
    float CellFadeDuration = 0;
    float DailyGoalsSpeedMultiplier = 0;
    bool ScaleParticlesWithCamera = false;

    // The glow that sweeps over the finished picture.
    float GlowMoveDuration = 0;
    float GlowDelay = 0;
    float GlowZoomScaleMultiplier = 0;
    float GlowZoomInDuration = 0;
    float GlowZoomOutDuration = 0;
    Ease GlowEase{};
    Ease ZoomInEase{};
    Ease ZoomOutEase{};

    // Accepted from files and patches, but not read by the game.
    float DailyLevelMoveDuration = 0;
    float DailyLevelRevealDuration = 0;
    float DailyLevelFinalImageRevealDuration = 0;
    float PackProgressSpeedMultiplier = 0;
    float WinStreakPanelShowDuration = 0;
    float WinStreakBarFillDuration = 0;
    float WinStreakCupFillDuration = 0;
    float WinStreakCupFlyDuration = 0;

    RECORD(ZoomOutDuration, BeforeInterDelay, AfterInterDelay, RegularLevelRevealSpeed, RegularLevelFixedDuration,
           CellFadeDuration, DailyGoalsSpeedMultiplier, ScaleParticlesWithCamera, GlowMoveDuration, GlowDelay,
           GlowZoomScaleMultiplier, GlowZoomInDuration, GlowZoomOutDuration, GlowEase, ZoomInEase, ZoomOutEase,
           DailyLevelMoveDuration, DailyLevelRevealDuration, DailyLevelFinalImageRevealDuration,
           PackProgressSpeedMultiplier, WinStreakPanelShowDuration, WinStreakBarFillDuration, WinStreakCupFillDuration,
           WinStreakCupFlyDuration);
};

}  // namespace Code
