/*
 * Selects which booster or explosion effect a particle request shows.
 */
#pragma once

#include "foundation/prelude.h"

namespace Code {

enum class ParticleType { HammerBooster, BombBooster, ArrowExplosion, PumpkinBomb };

}  // namespace Code
