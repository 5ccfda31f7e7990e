#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/prelude.h"

namespace Code {

/// For trying out reveal effects: a wave that spreads from a corner and takes a grid of values from 1 to 0.
class DebugTextureTester : public Behaviour {
public:
    int Width = 0;
    int Height = 0;

    void Init();
    /// Row by row.
    const List<float>& Buffer() const { return _buffer; }

private:
    static constexpr float Duration = 2;
    static constexpr float DelayPerCell = 0.3f;

    void Update() override;

    List<float> _buffer;
    float _timePassed = 0;
};

}  // namespace Code
