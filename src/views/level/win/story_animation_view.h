#pragma once

#include "content/data/story.h"
#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

struct StoryInfo;

/// A story's finale: a frame falls onto the picture, which bounces, rocks, and comes alive.
class StoryAnimationView : public Behaviour {
public:
    void Build();

    Node& Level1Rect() const;
    void SetState(bool isShown) { SetActive(isShown); }
    void Setup(const StoryInfo& info, const Dictionary<LevelNumber, LevelSortOrder>& levelsOrder);
    void InitImagesAndFrame();
    void ResetFrame();
    void ShowImages();
    /// The framed picture on the screen, frame and all.
    Rect FrameOnScreen() const;
    /// Shrinks the framed picture about its middle to `share` of its size, to make room beside it.
    void StepBack(float share, float duration);

    Promise<> FadeInBackground();
    Promise<> AnimateFrameFalling();
    Promise<> AnimateFrameBounce();
    void AnimatePictures();

private:
    void Awake() override { SetState(false); }
    void OnDisable() override;
    float FittedScale() const;

    Handle<Image> _backImage;
    List<Handle<Image>> _levelImages;
    Handle<Image> _frameImage;
    Handle<Node> _transformAndScale;
    Handle<Node> _rotation;
    StoryAnimParams _animParams;
    Tween _sequence;
    Lifetime _frameMotion;
    Tween _stepBack;
};

}  // namespace Code
