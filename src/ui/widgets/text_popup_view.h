#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

/// The bubble of encouragement that comes in at the start of a level and on the win screen.
class TextPopupView : public Behaviour {
public:
    Event<> OnClose;

    void Build();
    void SetText(std::string_view text);
    /// It comes in where it stands, growing to its size from its top; at a level's start it fades in as it grows.
    /// `rootHeight` is the height of the canvas.
    Promise<> Show(bool isStart, float rootHeight);
    /// Where on the screen, in its pixels, the bubble stands at its full size.
    Rect RestingOnScreen() const;
    /// How far below the screen's top the bubble's top comes down to on the win screen: under what that screen shows
    /// at its top. Left unset, a little below the screen's top.
    void SetWinDrop(float fromTop) { _winDrop = fromTop; }
    /// How long it takes to come in, and to fade away unless told otherwise.
    static constexpr float FadeDuration = 0.4f;
    Promise<> Hide(float duration = FadeDuration);
    /// Drawn, however faintly: shown, or still fading as it hides.
    bool IsVisible() const;
    /// Whether any bubble is visible now.
    static bool IsAnyVisible();

private:
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    /// How far below the top of the screen the bubble's top comes down to at a level's start.
    float LevelStartDrop() const;

    Handle<Button> _button;
    Handle<CanvasGroup> _popupGroup;
    Handle<Node> _popupTransform;
    Handle<Label> _text;
    Handle<SafeArea> _safeArea;
    Tween _closeTween;
    Tween _showSequence;
    bool _isStart = false;
    float _restingY = 0;
    std::optional<float> _winDrop;
};

}  // namespace Code
