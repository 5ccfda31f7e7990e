/*
 * Shows, hides and shakes interface elements, either at once or through a tween handed back to the
 * caller.
 */
#include "foundation/utils/tween_extensions.h"

#include "engine/ui/canvas_group.h"

namespace Code::TweenExtensions {
namespace {

void SetTouchable(CanvasGroup& group, bool isTouchable) {
    group.Interactable = isTouchable;
    group.BlocksRaycasts = isTouchable;
}

}  // namespace

void ToggleCanvas(Handle<CanvasGroup> group, bool isVisible, bool toggleInteractable) {
    if (!group) return;
    group->Alpha = isVisible ? 1 : 0;
    if (toggleInteractable) SetTouchable(*group, isVisible);
}

Tween ToggleCanvas(Handle<CanvasGroup> group, bool isVisible, float duration, bool toggleInteractable) {
    // Lasts as long as the fade would, so whatever the caller chains to the tween keeps its
    // timing.
    if (!group) return Tweens::DelayedCall(nullptr, duration);
    // Touches go off before the fade in both directions; only a fade in turns them back on, when
    // it completes.
    if (toggleInteractable) SetTouchable(*group, false);
    const Tween fade = Tweens::Fade(group, isVisible ? 1 : 0, duration);
    if (isVisible && toggleInteractable) fade.OnComplete(group, [group] { SetTouchable(*group, true); });
    return fade;
}

Tween Shake(Handle<Node> node) {
    return Tweens::ShakePosition(node, 0.3f, {0.15f, 0}, 10, 0);
}

}  // namespace Code::TweenExtensions
