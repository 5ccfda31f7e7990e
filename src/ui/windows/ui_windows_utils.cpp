#include "ui/windows/ui_windows_utils.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui/kit/box.h"
#include "ui/kit/frames.h"

namespace Code::UiWindowsUtils {
namespace {

/// What a panel that has left shows again when it comes back: whole, with the fade of a leave still under way
/// ended. Only that fade: the leave's swell and dim are the window's to stop.
void MakeWhole(Node& panel) {
    if (const Handle<CanvasGroup> group = panel.Get<CanvasGroup>()) {
        Tweens::Kill(group, true);
        group->Alpha = 1;
    }
}

}  // namespace

Promise<> Show(Handle<Image> back, Handle<Node> panel, float duration, float& defaultAlpha) {
    if (!back || !panel) return Promise<>::Resolved();
    return Promises::All({FadeInPromise(back, duration, defaultAlpha), ShowPromise(panel, duration)});
}

Promise<> Hide(Handle<Image> back, Handle<Node> panel, float duration, float& defaultAlpha) {
    if (!back || !panel) return Promise<>::Resolved();
    return Promises::All({FadeOutPromise(back, duration, defaultAlpha), HidePromise(panel, duration)});
}

Promise<> Leave(Handle<Image> back, Handle<Node> panel, float duration, float& defaultAlpha) {
    if (!back || !panel) return Promise<>::Resolved();
    // Sent away while it still grows in, its opening stops here rather than bringing the dim and panel back over
    // the leave; whoever waits for the opening goes on in the next update.
    Tweens::Kill(back);
    Tweens::Kill(panel);
    // Still short of its size, it goes from the size and the dim that it has reached rather than spring whole first.
    // Its dim lags behind its size as it springs in: past its size but not yet settled, it is cut short too.
    const bool cutShort = panel->LocalScale().x != 1;
    const float from = std::clamp(panel->LocalScale().x, 0.0f, 1.0f);
    const Handle<CanvasGroup> group = Kit::Box(*panel).With<CanvasGroup>();
    Tweens::Kill(group, true);
    group->Alpha = 1;
    panel->SetLocalScale(from);
    // The way it came in, turned round: a slight swell, then it draws back. It fades gently from the start, so that
    // the leave is seen over its whole time rather than in its last frames; the dim lifts at an even pace, so that the
    // panel is not left standing whole on a screen already light.
    if (defaultAlpha == 0) defaultAlpha = back->Color.A;
    back->Color.A = cutShort ? std::min(back->Color.A, defaultAlpha) : defaultAlpha;
    // A popup shown again on its way out stops its leave where it stands; the leave is over then, and whoever waits
    // for it goes on, in the next update.
    return Promises::All(
        {Tweens::Fade(back, 0, duration).SetEase(Ease::Linear).SetUnscaled().WhenEnded(),
         Tweens::Scale(panel, LeaveScale * from, duration).SetEase(Ease::InBack).SetUnscaled().WhenEnded(),
         Tweens::Fade(group, 0, duration).SetEase(Ease::InQuad).SetUnscaled().WhenEnded()});
}

Promise<> HideFromWhereItStands(Handle<Image> back, Handle<Node> panel, float duration) {
    if (!back || !panel) return Promise<>::Resolved();
    // Past its size as it springs in, it is whole, and takes the whole time.
    const float share = std::clamp(panel->LocalScale().x, 0.0f, 1.0f);
    return Promises::All({Tweens::Fade(back, 0, duration * share).SetUnscaled(),
                          Tweens::Scale(panel, 0, duration * share).SetUnscaled()});
}

Promise<> FadeAway(Handle<CanvasGroup> window, Handle<Node> panel, float duration) {
    if (!window || !panel) return Promise<>::Resolved();
    // The size that it ends at, against the one it stands at: small enough to be seen going, large enough to read.
    constexpr float EndShare = 0.8f;
    return Promises::All({Tweens::Fade(window, 0, duration).SetUnscaled(),
                          Tweens::Scale(panel, panel->LocalScale().x * EndShare, duration).SetUnscaled()});
}

Promise<> ShowPromise(Handle<Node> panel, float duration) {
    MakeWhole(*panel);
    panel->SetLocalScale(0);
    return Tweens::Scale(panel, 1, duration).SetEase(ShowEase).SetUnscaled().WhenEnded();
}

Promise<> HidePromise(Handle<Node> panel, float duration) {
    panel->SetLocalScale(1);
    return Tweens::Scale(panel, 0, duration).SetUnscaled();
}

Promise<> FadeInPromise(Handle<Image> back, float duration, float& defaultAlpha) {
    if (defaultAlpha == 0) defaultAlpha = back->Color.A;
    // It comes in from the dark that the screen already shows, as under a window that is going or giving way to it,
    // so that one window following another keeps the screen dark between them.
    back->Color.A = Kit::DimmedShare(&*back);
    // Only the panel springs past its size: a dim that overshot its alpha would flash near black for a few frames.
    return Tweens::Fade(back, defaultAlpha, duration).SetEase(Ease::OutQuad).SetUnscaled().WhenEnded();
}

Promise<> FadeOutPromise(Handle<Image> back, float duration, float& defaultAlpha) {
    if (defaultAlpha == 0) defaultAlpha = back->Color.A;
    back->Color.A = defaultAlpha;
    return Tweens::Fade(back, 0, duration).SetUnscaled();
}

}  // namespace Code::UiWindowsUtils
