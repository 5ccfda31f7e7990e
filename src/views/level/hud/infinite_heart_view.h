#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

enum class LivesKind;

/// The heart that never runs out, with the time for which that holds.
class InfiniteHeartView : public Behaviour {
public:
    Event<> OnClick;

    void Build();
    /// A heart unless told otherwise.
    void SetKind(LivesKind kind);

    Tween ToggleTimer(bool isActive, bool isInstant);
    void SetIconScale(float scale);
    void SetTimer(std::string_view text);
    Tween AnimateInfiniteHeartsDeactivate();

private:
    void Awake() override;

    Handle<Button> _button;
    Handle<Image> _life;
    Handle<Node> _iconRect;
    Handle<CanvasGroup> _timerCanvasGroup;
    Handle<Label> _timerText;
    Tween _tween;
    Tween _infiniteHeartsTween;
};

}  // namespace Code
