#pragma once

#include "engine/tween/tween.h"
#include "foundation/prelude.h"

namespace Code {

/// Empties a tab's view once it has slid off the screen.
class DelayedClear {
public:
    static constexpr float SlideDuration = 0.4f;

    /// A quick exit has no slide, and clears at once.
    void Start(const Owner& owner, bool isQuickExit, const Action<>& clear) {
        Finish();
        if (isQuickExit) return clear();
        _disposeTween = Tweens::DelayedCall(owner, SlideDuration, clear);
    }

    /// Before the view is filled again: does a pending clear now, or forgets it.
    void Finish() { std::exchange(_disposeTween, {}).Complete(true); }
    void Cancel() { _disposeTween.Kill(); }

private:
    Tween _disposeTween;
};

}  // namespace Code
