#pragma once

#include "ui/windows/ui_window.h"

namespace Code {

struct StoryInfo;

/// The popup that opens the stories: three framed scenes fall into place, rays turn, and two buttons appear.
class StoriesUnlockedView : public UiWindow {
public:
    static constexpr int FramesCount = 3;

    Event<> OnOpenClick;
    Event<> OnHomeClick;

    void Build();

    void Setup(const StoryInfo& story1, const StoryInfo& story2, const StoryInfo& story3);
    /// Resolves once the whole show has played and the buttons can be pressed.
    Promise<> ShowView();
    Promise<> HideView();

private:
    struct Frame {
        Handle<Node> Container;
        Handle<Node> Transform;
        Handle<Node> Rotation;
        Handle<Image> Back;
        std::array<Handle<Image>, 3> Levels;
        float EndRotation = 0;
    };

    void Awake() override;
    void ResetParameters();
    Promise<> ShowAnimation();
    Tween FrameFall(const Frame& frame, float delay, int index);
    Tween StartRays();

    Handle<Image> _bg;
    Handle<Node> _panelRectTransform;
    Handle<Kit::PushButton> _openButton;
    Handle<Kit::PushButton> _homeButton;
    Handle<CanvasGroup> _buttonsCanvasGroup;
    Handle<CanvasGroup> _raysCanvasGroup;
    Handle<CanvasGroup> _framesCanvasGroup;
    Handle<Node> _raysTransform;
    Handle<Label> _titleText;
    Handle<Label> _descriptionText;
    std::array<Frame, FramesCount> _frames;
    Tween _raysTween;

    float _titleStartScale = 0.5f;
    float _descriptionStartScale = 0.5f;
    float _titlePunchedScale = 1.35f;
    float _descriptionPunchedScale = 1.15f;
    float _titleScaleDuration = 0.6f;
    float _titleDefaultDuration = 0.4f;
    float _descriptionScaleDuration = 0.35f;
    float _descriptionDefaultDuration = 0.25f;
    float _fadeTitleDuration = 0.5f;
    float _fadeDescriptionDuration = 0.5f;
    float _fadeRaysDuration = 0.5f;
    float _showButtonButtonsDelay = 2;
    float _framesShowDelay = 1;
    float _frameTopPos = 1500;
    float _frameCenterPos = -8.1f;
    float _fallDuration = 0.3f;
    float _fallDelay = 0.35f;
    float _additionalDelay = 0.35f;
    float _punchDownDuration = 0.12f;
    float _punchDownMove = -60;
    float _punchUpDuration = 0.14f;
    float _punchUpMove = 10;
    float _secondPunchDownDuration = 0.1f;
    float _secondPunchDownMove = -20;
    float _secondPunchUpDuration = 0.12f;
    float _secondPunchUpMove = _frameCenterPos;
    float _firstRotateDeg = 6;
    float _firstRotateDur = 0.12f;
    float _secondRotateDeg = -4;
    float _secondRotateDur = 0.14f;
    float _thirdRotateDeg = 2;
    float _thirdRotateDur = 0.12f;
    float _rotateReturnDuration = 0.1f;
    float _frameReturnDuration = 0.4f;
    float _raysRotationDuration = 24;
};

}  // namespace Code
