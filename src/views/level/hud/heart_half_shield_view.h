#pragma once

#include "ui/view.h"

namespace Code {

/// Half of a broken shield. It is thrown up, falls, fades, and returns to its pool.
class HeartHalfShieldView : public Behaviour {
public:
    /// Throws both halves from the middle of `parent`.
    static void SpawnPair(Handle<Node> parent);

    void Build();

    void Setup(bool left);
    void Animate() { _animating = true; }

private:
    void Update() override;

    Handle<Image> _image;
    Vector2 _velocity{0, 0};
    float _timePassed = 0;
    bool _animating = false;
};

}  // namespace Code
