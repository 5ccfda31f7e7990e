/*
 * Copies the node's size into its particle system on every update, leaving alone a side whose flag
 * is off.
 */
#include "ui/widgets/particle_ui_scaler.h"

#include "engine/world/particle_system.h"

namespace Code {

void ParticleUiScaler::Update() {
    const Handle<ParticleSystem> particles = Self().Get<ParticleSystem>();
    if (!particles) return;
    if (ScaleWidth) particles->Settings.Box.x = Self().Width();
    if (ScaleHeight) particles->Settings.Box.y = Self().Height();
}

}  // namespace Code
