#pragma once

#include "engine/tween/ease.h"
#include "ui/view.h"

/// The pop-in and pop-out of windows, for any background and panel. They run in real time. `defaultAlpha` is the
/// background's resting alpha; while it is 0 it is taken from the background.
namespace Code::UiWindowsUtils {

/// Resolve at once when a part is missing.
Promise<> Show(Handle<Image> back, Handle<Node> panel, float duration, float& defaultAlpha);
Promise<> Hide(Handle<Image> back, Handle<Node> panel, float duration, float& defaultAlpha);
/// A popup's way out: the panel draws back as it fades, and the dim lifts with it, so that the eye follows it
/// away rather than seeing it snap shut. Resolves at once when a part is missing.
Promise<> Leave(Handle<Image> back, Handle<Node> panel, float duration, float& defaultAlpha);
/// Shrinks and fades away from where the parts stand, as a window still growing in turns back: in the share of
/// `duration` that its way back takes.
Promise<> HideFromWhereItStands(Handle<Image> back, Handle<Node> panel, float duration);

/// Fades a whole window out, dim and all, as its panel shrinks a little from where it stands: a popup going, rather
/// than one sinking to a speck. For windows answered over the loading.
Promise<> FadeAway(Handle<CanvasGroup> window, Handle<Node> panel, float duration);

/// How a panel grows in.
inline constexpr Ease ShowEase = Ease::OutBack;
/// How far a leaving panel draws back before it is gone.
inline constexpr float LeaveScale = 0.5f;

Promise<> ShowPromise(Handle<Node> panel, float duration);
Promise<> HidePromise(Handle<Node> panel, float duration);
Promise<> FadeInPromise(Handle<Image> back, float duration, float& defaultAlpha);
Promise<> FadeOutPromise(Handle<Image> back, float duration, float& defaultAlpha);

}  // namespace Code::UiWindowsUtils
