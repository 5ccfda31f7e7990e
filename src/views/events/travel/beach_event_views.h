#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

NAMED_ENUM(BeachEventMainViewLevelState, Passed, Current, Locked);

/// A numbered level circle of a beach track, with the line that fills towards the next one. Each animation is a
/// tween for its caller to put in a sequence.
class BeachEventScrollLevelView : public Behaviour {
public:
    static constexpr float Size = 200;

    Handle<Node> LineRect;

    void Build();

    void Setup(int level, BeachEventMainViewLevelState state, bool hasLevelUnlock, bool isLast);
    void SetState(BeachEventMainViewLevelState state);
    void SetPassedOrLockedState(BeachEventMainViewLevelState state);
    void SetProgress(float fill);
    Tween SetProgressAnimated(float fill);
    Tween AnimateSwapToPassed();
    Tween AnimateLockScale();
    Tween AnimateUnlock();
    Tween AnimateOtherCircleHide();
    Tween AnimateShowCurrent(float size, bool isInstant);
    void SetCurrentCircleAlpha(float alpha);

    float ProgressFill() const;
    float CurrentCircleAlpha() const;
    bool IsPassedShown() const;
    bool IsLockedShown() const;

private:
    Handle<Node> _lineGo;
    Handle<Image> _progressFill;
    Handle<Label> _levelText;
    Handle<CanvasGroup> _otherCircle;
    Handle<CanvasGroup> _currentCircle;
    Handle<Node> _topLockRt;
    Handle<Node> _passedLevelGo;
    Handle<Node> _lockedLevelGo;
    Handle<Node> _hasLevelUnlockGo;
    Tween _progressTween;
};

/// A decoration of a beach screen that blinks in or out.
class BeachEventItem : public Behaviour {
public:
    std::string Id;

    void Build(const Sprite& picture = {});
    /// Without `isInstant` it fades to its end, and blinks three times before it stays there.
    Tween AnimateToggle(bool isShow, bool isInstant);
    float Alpha() const;

private:
    Handle<Image> _image;
    Tween _fadeTween;
};

}  // namespace Code
