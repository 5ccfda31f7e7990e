#pragma once

#include "content/data/story.h"
#include "engine/tween/tween.h"
#include "ui/view.h"
#include "ui/widgets/ui_utils.h"

namespace Code {

struct StoryInfo;

/// A story's finale: a frame falls onto the picture, which bounces, rocks, and comes alive.
class StoryAnimationView : public Behaviour {
public:
    static constexpr float PictureSize = 780;
    static constexpr float FrameBorder = 34;
    /// Where the top of the resting frame stands, as a share of the screen's height below its top: the picture's middle
    /// lies its own height below the top of a screen of the reference height, and scales with the screen.
    static constexpr float FrameTopShare = (PictureSize / 2 - FrameBorder) / UiUtils::IphoneHeight;

    void Build();

    Node& Level1Rect() const;
    void SetState(bool isShown) { SetActive(isShown); }
    void Setup(const StoryInfo& info, const Dictionary<LevelNumber, LevelSortOrder>& levelsOrder);
    void InitImagesAndFrame();
    void ResetFrame();
    void ShowImages();
    /// The framed picture on the screen, frame and all.
    Rect FrameOnScreen() const;
    /// The framed picture rests at `share` of its size about its middle, from before it falls in: to keep above what
    /// comes to rest under it.
    void RestAt(float share);
    /// Shrinks the framed picture about its middle to `share` of the size it rests at, to make room beside it.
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
    float _restingShare = 1;
};

}  // namespace Code
