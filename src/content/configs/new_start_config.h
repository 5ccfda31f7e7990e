#pragma once

#include "foundation/prelude.h"

namespace Code {

/// A quicker opening: the first levels end with a short win animation and lead straight on.
struct NewStartConfig {
    bool Enabled = false;
    List<std::string> Levels;
    float FireworksDelay = 1;
    float WinAnimZoomOutScale = 1.3f;
    float WinAnimZoomOutDuration = 1.2f;
    float WinAnimZoomCameraYOffsetMultiplier = 0.33f;
    float WinAnimParticleScaleDivisor = 3.5f;
    float WinAnimParticleWidthPosMult = 0.581f;
    float WinAnimParticleHeightPosMult = 0.478f;
    float DelayAfterWinAnim = 0.2f;
    float RevealWaveSpeed = 18;  ///< cells a second
    float RevealEndDelay = 0.2f;
    float RevealDotScaleDuration = 0.15f;
    float RevealDotMaxScale = 1.2f;

    RECORD(Enabled, Levels, FireworksDelay, WinAnimZoomOutScale, WinAnimZoomOutDuration,
           WinAnimZoomCameraYOffsetMultiplier, WinAnimParticleScaleDivisor, WinAnimParticleWidthPosMult,
           WinAnimParticleHeightPosMult, DelayAfterWinAnim, RevealWaveSpeed, RevealEndDelay, RevealDotScaleDuration,
           RevealDotMaxScale);
};

}  // namespace Code
