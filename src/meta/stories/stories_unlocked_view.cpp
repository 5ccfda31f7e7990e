/*
 * Builds a stage of three framed pictures, fills them with three stories' scenes and drops them in
 * one after another. `Build` makes the nodes, `Setup` gives them sprites and puts them back in
 * their starting pose, and `AnimateStage`, which the base's `ShowView` calls, uncovers and moves
 * them. `Setup` has to come before each show: the tweens leave the frames landed and tilted, and
 * the reset at its end lifts them again.
 */
#include "meta/stories/stories_unlocked_view.h"

#include "content/assets/asset_provider_utils.h"
#include "content/data/story.h"
#include "meta/stories/stories_view_item.h"
#include "ui/audio/audio_controller.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float FrameSize = 360;
/// The outer frames stand in far enough that, tilted and at the top of their wobble, their corners keep inside the
/// stage's well rather than run over the card's margin.
constexpr std::array<float, 3> FrameX{-246, 0, 246};

}  // namespace

REGISTER_SCENE_VIEW(StoriesUnlockedView, SceneRoot::Master, Layers::Popups);

void StoriesUnlockedView::Build() {
    const auto panel = BuildPanel(40, "stories.unlocked_title", "stories.unlocked_description");
    const auto stage = Kit::Group(panel, "Frames").Size(StageWidth(), 700);
    BuildRays(stage);
    const auto frames = Kit::Fader(stage, "Frames");
    _framesCanvasGroup = frames;
    const std::array<float, 3> tilts{-15, 0, 15};
    for (int i = 0; i < FramesCount; ++i) {
        Frame& frame = _frames[i];
        frame.EndRotation = tilts[i];
        frame.Container = Kit::Group(frames, "Frame").Size(FrameSize).At(FrameX[i], 0);
        // Three nodes, one inside the other, split the motion: `Container` falls, `Transform`
        // takes the lasting tilt and `Rotation` wobbles. The last two turn at the same time, and
        // on one node their tweens would fight over its angle.
        frame.Transform = Kit::Group(frame.Container, "Tilt").Fill().Pivot(0.5f, 0.5f);
        frame.Rotation = Kit::Group(frame.Transform, "Wobble").Fill().Pivot(0.5f, 0.5f);
        Kit::Rounded(frame.Rotation, Theme::White, 44);
        const auto picture = Kit::RoundedClip(frame.Rotation, 32).Size(FrameSize - 36);
        frame.Back = Kit::Icon(picture).Fill();
        for (Handle<Image>& level : frame.Levels) level = Kit::Icon(picture).Fill();
    }
    BuildButtons(panel, "stories.open", "stories.home");
}

void StoriesUnlockedView::Setup(const StoryInfo& story1, const StoryInfo& story2, const StoryInfo& story3) {
    const std::array<const StoryInfo*, 3> stories{&story1, &story2, &story3};
    for (int i = 0; i < FramesCount; ++i) {
        Frame& frame = _frames[i];
        const Story& story = *stories[i]->Story;
        frame.Back->Sprite = story.Background;
        const std::array<int, 3> order = StoryLayers::Order(story);
        // The background keeps index 0, so the pictures take 1 to 3. With an order of {2, 0, 1},
        // level 2's picture lies lowest and level 1's on top. Going from the lowest slot up, a
        // later move does not push an earlier picture out of place.
        for (int slot = 0; slot < 3; ++slot) frame.Levels[order[slot]]->Self().SetSiblingIndex(1 + slot);
        for (int level = 0; level < 3; ++level) frame.Levels[level]->Sprite = stories[i]->Sprites.GetOr(level);
    }
    ResetParameters();
}

void StoriesUnlockedView::ResetParameters() {
    ResetIntro();
    _framesCanvasGroup->Alpha = 0;
    for (const Frame& frame : _frames) {
        frame.Container->SetAnchoredY(_frameTopPos);
        frame.Transform->SetLocalRotation(0);
        frame.Rotation->SetLocalRotation(0);
    }
}

Tween StoriesUnlockedView::AnimateStage() {
    _framesCanvasGroup->Alpha = 1;
    // With the default timings the frames start to fall at 1, 1.35 and 1.7 seconds. `Join` sets
    // the second and third against the first one's start, so their delays do not count from its
    // end.
    return Tweens::Sequence(this)
        .AppendInterval(_framesShowDelay)
        .Append(FrameFall(_frames[0], 0, 0))
        .Join(FrameFall(_frames[1], _fallDelay, 1))
        .Join(FrameFall(_frames[2], _fallDelay + _additionalDelay, 2));
}

Tween StoriesUnlockedView::FrameFall(const Frame& frame, float delay, int index) {
    const Handle<Node> container = frame.Container;
    // The inserts count from this sequence's own start, so `delay` is added again to meet the
    // landing. For the third frame, 0.7 + 0.3 puts the wobble and the tilt at 1 second. The wobble
    // lasts 0.48 seconds, as long as the four bounces.
    return Tweens::Sequence(this)
        .AppendInterval(delay)
        .AppendCallback([index] { AudioController::PlayStoriesPictureDrop(index); })
        .Append(Tweens::AnchorMoveY(container, _frameCenterPos, _fallDuration).SetEase(Ease::Linear))
        .Append(Tweens::AnchorMoveY(container, _punchDownMove, _punchDownDuration))
        .Append(Tweens::AnchorMoveY(container, _punchUpMove, _punchUpDuration))
        .Append(Tweens::AnchorMoveY(container, _secondPunchDownMove, _secondPunchDownDuration))
        .Append(Tweens::AnchorMoveY(container, _secondPunchUpMove, _secondPunchUpDuration))
        .Insert(delay + _fallDuration, Tweens::Sequence(this)
                                           .Append(Tweens::Rotate(frame.Rotation, _firstRotateDeg, _firstRotateDur))
                                           .Append(Tweens::Rotate(frame.Rotation, _secondRotateDeg, _secondRotateDur))
                                           .Append(Tweens::Rotate(frame.Rotation, _thirdRotateDeg, _thirdRotateDur))
                                           .Append(Tweens::Rotate(frame.Rotation, 0, _rotateReturnDuration)))
        .Insert(delay + _fallDuration, Tweens::Rotate(frame.Transform, frame.EndRotation, _frameReturnDuration));
}

}  // namespace Code
