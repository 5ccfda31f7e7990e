#pragma once

#include "engine/tween/tween.h"
#include "foundation/prelude.h"

namespace Engine {
class Behaviour;
class SpriteRenderer;
}  // namespace Engine

namespace Code {

/// What stays on an arrow that a hint has shown, in either mode, once its blink has caught the eye: a glow under it
/// that pulses until the arrow moves or a few seconds have passed, so that a player who looked away still finds it.
/// The arrow's view draws the glows, lifted with the arrow above its neighbours while the mark shows.
class HintMark {
public:
    /// How long the mark stays, from the hint's first blink, when the arrow is left alone.
    static constexpr float Seconds = 6;

    bool IsShown() const { return _isShown; }
    /// Shows `glows` and pulses them, for as long as the view's present use lasts. `onEnd` runs as the mark goes,
    /// whether it fades by itself or is taken off.
    void Show(const Behaviour& view, List<Handle<SpriteRenderer>> glows, Action<> onEnd);
    /// Takes the mark off at once.
    void Hide();

private:
    void SetAlpha(float alpha) const;

    List<Handle<SpriteRenderer>> _glows;
    Action<> _onEnd;
    Tween _pulse;
    bool _isShown = false;
};

}  // namespace Code
