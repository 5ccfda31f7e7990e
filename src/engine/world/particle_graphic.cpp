/*
 * Puts a drawing part on a particle system's own node when a canvas lies above it, and hands the
 * canvas's alpha on to the system.
 */
#include "engine/world/particle_graphic.h"

#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/world/particle_system.h"

namespace Engine {

ParticleGraphic::ParticleGraphic(ParticleSystem& system) : _system(system) {
    MarkKind(PartKinds::Draws);
}

bool ParticleGraphic::AttachIfUnderCanvas(ParticleSystem& system) {
    Node& node = system.Self();
    if (!Canvas::Above(node)) return false;
    // The system asks again whenever a particle is born with none alive, so a part already there
    // is kept.
    if (!node.Get<ParticleGraphic>()) node.Add<ParticleGraphic>(system);
    return true;
}

void ParticleGraphic::Draw(DrawList& list, float alpha) {
    if (_system) _system->DrawParticles(list, alpha);
    // The particles each set a transform of their own, so the node's is put back after them.
    list.SetTransform(Self().LocalToWorld());
}

}  // namespace Engine
