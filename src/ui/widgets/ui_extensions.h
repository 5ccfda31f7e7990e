#pragma once

#include "engine/ui/graphic.h"
#include "foundation/prelude.h"

namespace Code {
class SceneObjectContainer;
class UiWindow;
enum class MetaStateType;
}  // namespace Code

namespace Code::UiExtensions {

inline void SetFade(Graphic& graphic, float alpha) {
    graphic.Color.A = Clamp01(alpha);
}

/// Still moving, but slower than the limit.
constexpr bool IsVelocityLessThan(float velocity, float limit) {
    return velocity != 0 && -limit < velocity && velocity < limit;
}

/// The window of a tab; empty when it has none.
Handle<UiWindow> GetTargetView(MetaStateType tab, const SceneObjectContainer& scene);

}  // namespace Code::UiExtensions
