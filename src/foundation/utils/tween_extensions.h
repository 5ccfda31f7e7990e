#pragma once

#include "engine/tween/tween.h"
#include "foundation/prelude.h"

namespace Engine {
class CanvasGroup;
}

namespace Code::TweenExtensions {

inline void KillTween(const Tween& tween, bool complete = false) {
    tween.Kill(complete);
}

// Shows or hides a group at once. A missing group is left alone.
void ToggleCanvas(Handle<Engine::CanvasGroup> group, bool isVisible, bool toggleInteractable = true);
// Fades a group, which takes touches only once it has faded in. For a missing group the tween just waits.
Tween ToggleCanvas(Handle<Engine::CanvasGroup> group, bool isVisible, float duration, bool toggleInteractable = true);

// The sideways shake of a wrong move.
Tween Shake(Handle<Node> node);

}  // namespace Code::TweenExtensions
