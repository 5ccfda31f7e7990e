/*
 * Puts three falling frames on the common unlocked popup's stage: the base runs the show and calls
 * `AnimateStage`, while the nodes and timings here shape each fall.
 */
#pragma once

#include "meta/unlocked_popup_view.h"

namespace Code {

struct StoryInfo;

/// The popup that opens the stories: three framed scenes fall into place, rays turn, and two buttons appear.
class StoriesUnlockedView : public UnlockedPopupView {
public:
    static constexpr int FramesCount = 3;

    void Build();

    // Each info's `Story` must be set, as the background and the order of the pictures are read
    // through it.
    void Setup(const StoryInfo& story1, const StoryInfo& story2, const StoryInfo& story3);

private:
    struct Frame {
        Handle<Node> Container;
        Handle<Node> Transform;
        Handle<Node> Rotation;
        Handle<Image> Back;
        std::array<Handle<Image>, 3> Levels;
        float EndRotation = 0;
    };

    void ResetParameters();
    Tween AnimateStage() override;
    Tween FrameFall(const Frame& frame, float delay, int index);

    Handle<CanvasGroup> _framesCanvasGroup;
    std::array<Frame, FramesCount> _frames;

    float _framesShowDelay = 1;
    float _frameTopPos = 1500;
    float _frameCenterPos = -8.1f;
    float _fallDuration = 0.3f;
    float _fallDelay = 0.35f;
    // Added to `_fallDelay` for the third frame, which so starts 0.7 seconds after the first.
    float _additionalDelay = 0.35f;
    float _punchDownDuration = 0.12f;
    float _punchDownMove = -60;
    float _punchUpDuration = 0.14f;
    float _punchUpMove = 10;
    float _secondPunchDownDuration = 0.1f;
    float _secondPunchDownMove = -20;
    float _secondPunchUpDuration = 0.12f;
    // Settles the frame where the fall first stopped. It must stay declared after
    // `_frameCenterPos`, since default values are set in order of declaration.
    float _secondPunchUpMove = _frameCenterPos;
    float _firstRotateDeg = 6;
    float _firstRotateDur = 0.12f;
    float _secondRotateDeg = -4;
    float _secondRotateDur = 0.14f;
    float _thirdRotateDeg = 2;
    float _thirdRotateDur = 0.12f;
    float _rotateReturnDuration = 0.1f;
    float _frameReturnDuration = 0.4f;
};

}  // namespace Code
