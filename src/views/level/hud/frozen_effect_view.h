#pragma once

#include "ui/view.h"

namespace Code {

/// The frost that creeps in from the screen's edges while the clock is frozen.
class FrozenEffectView : public Behaviour {
public:
    void Build();

    void Enable();
    /// The frost goes once it has settled.
    void Disable() { _isWanted = false; }
    /// From 0 to 1.
    void SetTargetValue(float value) { _targetEffectValue = value; }

private:
    void Update() override;

    Handle<Image> _renderer;
    float _currentEffectValue = 0;
    float _targetEffectValue = 0;
    bool _isWanted = false;
};

}  // namespace Code
