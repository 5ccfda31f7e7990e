#pragma once

#include "engine/ui/graphic.h"
#include "foundation/prelude.h"

namespace Code::UiExtensions {

inline void SetFade(Graphic& graphic, float alpha) {
    graphic.Color.A = Clamp01(alpha);
}

/// Still moving, but slower than the limit.
constexpr bool IsVelocityLessThan(float velocity, float limit) {
    return velocity != 0 && -limit < velocity && velocity < limit;
}

// UNFINISHED: GetTargetView, the window of a MetaStateType, waits for the menu's screens.

}  // namespace Code::UiExtensions
