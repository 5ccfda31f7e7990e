#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace Engine {

/// A value that each particle picks for itself; written as one number or as `{min, max}`.
struct ParticleRange {
    ParticleRange(float value) : Min(value), Max(value) {}
    ParticleRange(float min, float max) : Min(min), Max(max) {}

    float Min;
    float Max;
};

struct ParticleBurst {
    int Count = 0;
    float Time = 0;
};

/// What a particle system emits. Lengths are in its node's units, times in seconds and angles in degrees,
/// anticlockwise from the right. Written as a short list:
///
///     {.Sprites = {Sprite("fx/star")}, .Bursts = {{12}}, .StartSpeed = {2, 4}, .AlphaOverLife = {1, 1, 0}}
struct ParticleSettings {
    /// Each particle picks one sprite and one colour. Without sprites they are plain rectangles.
    std::vector<Sprite> Sprites;
    std::vector<Color> Colors;
    Color StartColor{1, 1, 1, 1};
    bool Additive = false;

    float Duration = 1;
    bool Loop = false;
    bool PlayOnEnable = true;
    /// Runs on the real clock, for a show that goes on while the game's clock stands still.
    bool Unscaled = false;
    float StartDelay = 0;
    std::vector<ParticleBurst> Bursts;
    float RateOverTime = 0;
    float RateOverDistance = 0;
    int MaxParticles = 1000;
    /// Particles stay where they were born when the node moves on.
    bool WorldSpace = false;

    /// Particles are born anywhere in a box, then up to `Radius` along their way.
    Vector2 Box{0, 0};
    float Radius = 0;
    float Direction = 90;
    float Spread = 360;

    ParticleRange StartLifetime = 1;
    ParticleRange StartSpeed = 0;
    ParticleRange StartSize = 1;
    Vector2 Stretch{1, 1};
    ParticleRange StartRotation = 0;
    /// The point of its picture that a particle is placed by and turns about, as for a sprite: from its lower left
    /// corner in units of its size, so {1, 0} is its lower right corner.
    Vector2 Pivot{0.5f, 0.5f};
    /// Adds the direction of flight to the rotation, for streaks that point right.
    bool FaceVelocity = false;

    ParticleRange Spin = 0;
    /// Turns a second about the particle's own long axis, as confetti tumbles.
    ParticleRange Tumble = 0;
    float Gravity = 0;
    float Drag = 0;
    /// Factors spaced evenly from birth to death.
    std::vector<float> SizeOverLife;
    std::vector<float> AlphaOverLife;
};

}  // namespace Engine
