#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

/// A shine that sweeps across its parent again and again.
class GlowView : public Behaviour {
public:
    float StartX = -200;
    float EndX = 200;
    float Duration = 0.8f;
    float Interval = 2.5f;
    Handle<Node> GlowRect;

    void Build(float height = 300);
    void StartGlow();
    void StopGlow() { _sequence.Kill(); }

private:
    Tween _sequence;
};

/// A cloud that can be put back where it started.
class CloudView : public Behaviour {
public:
    Handle<Engine::Image> Image;

    void Build(float size = 360);
    /// Takes where it stands now as the place `Reset` puts it back to: its owner calls it once it has placed it.
    void RememberPlace() { _defaultPosition = Self().AnchoredPosition(); }
    /// Also settles a bobbing cloud back at its rest.
    void Reset();
    /// Floats up and down about its rest for ever, over `amplitude` in each `halfPeriod`.
    void Bob(float amplitude, float halfPeriod);
    void StopBobbing();

private:
    Vector2 _defaultPosition{0, 0};
    /// The picture's height inside the cloud, about which it bobs.
    float _restY = 0;
    Tween _bob;
};

/// A dot that can be tinted.
class CircleScrollView : public Behaviour {
public:
    void Build();
    void SetAlpha(float alpha);
    void SetColor(Color color);
    void ResetColor();

private:
    Handle<Image> _image;
};

/// A piece of a picture on its way somewhere.
class PuzzlePieceAnimView : public Behaviour {
public:
    Handle<Engine::Image> Image;

    void Build();
    void SetSprite(const Sprite& sprite, Color color);
};

}  // namespace Code
