#pragma once

#include "engine/ui/ui_behaviour.h"

namespace Engine {

class ParticleSystem;

/// Lets a canvas draw a particle system in its place in the tree, under the groups and masks above it.
class ParticleGraphic : public UiBehaviour {
public:
    explicit ParticleGraphic(ParticleSystem& system);

    /// False when the system is out in the world.
    static bool AttachIfUnderCanvas(ParticleSystem& system);

    void Draw(DrawList& list, float alpha) override;

private:
    Handle<ParticleSystem> _system;
};

}  // namespace Engine
