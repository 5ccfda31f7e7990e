/*
 * Plays the scene of a framed story picture, made of a background and a stack of level layers.
 * Setup fills and orders the layers, InitImagesAndFrame hides them and puts all at rest, and the
 * fade, the fall and the bounce are then separate steps for the caller to chain; the bounce itself
 * starts the endless pulse. The view takes the overall scale, one nested node the bounce and
 * another the rock, so that these tweens don't overwrite one another.
 */
#include "views/level/win/story_animation_view.h"

#include "content/assets/asset_provider_utils.h"
#include "engine/ui/screen_space.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float FrameTopPos = 1500;
constexpr float FrameCenterPos = 0;
constexpr float FallDelay = 0.7f;
constexpr float FallDuration = 0.3f;

struct Swing {
    float To;
    float Duration;
    Engine::Ease Ease;
};

// Each offset from rest is smaller than the last, and the final 0 puts the picture back exactly.
// Together they take 0.74 s.
constexpr Swing Punches[] = {
    {-75, 0.12f, Ease::OutQuad}, {30, 0.22f, Ease::InOutQuad}, {-14, 0.2f, Ease::InOutQuad}, {0, 0.2f, Ease::OutQuad}};
constexpr Swing Rocks[] = {{4, 0.18f, Ease::OutQuad}, {-3, 0.22f, Ease::InOutQuad}, {1.5f, 0.2f, Ease::InOutQuad}};
// Kept apart from the other rocks because the pulse of the layers starts just before it.
constexpr Swing RockToRest{0, 0.2f, Ease::OutQuad};

void ResetImage(Image& image) {
    image.Self().SetLocalScale(1).SetLocalRotation(0);
    image.Color.A = 0;
}

}  // namespace

void StoryAnimationView::Build() {
    // The camera brings the world's picture to just this place: its own height below the top of the screen.
    Kit::Place(this).Size(PictureSize)->SetAnchor({0.5f, 1 - PictureSize / UiUtils::IphoneHeight});
    _transformAndScale = Kit::Group(this, "Bounce").Size(PictureSize);
    _rotation = Kit::Group(_transformAndScale, "Rock").Size(PictureSize);

    const auto picture = Kit::Clip(_rotation);
    _backImage = Kit::Solid(picture, Theme::White);
    const auto layers = Kit::Group(picture, "Layers").Fill();
    for (int i = 0; i < Story::LayerCount; ++i) _levelImages.Add(Kit::Icon(layers, {}, PictureSize));
    // The frame hangs beside the clip, not inside it: at 780 + 2 * 34 = 848 across, its border
    // would be cut off there.
    _frameImage = Kit::Icon(_rotation, "win/story_frame", PictureSize + 2 * FrameBorder);
}

void StoryAnimationView::OnDisable() {
    _sequence.Kill();
    _stepBack.Kill();
    // The fall, the bounce and the rock are tied to this lifetime and not kept as tweens, so they
    // are dropped by renewing it.
    _frameMotion.Renew();
}

Node& StoryAnimationView::Level1Rect() const {
    return _levelImages.First()->Self();
}

void StoryAnimationView::Setup(const StoryInfo& info, const Dictionary<LevelNumber, LevelSortOrder>& levelsOrder) {
    // Each layer in turn becomes the last sibling, so going from bottom to top leaves the top one
    // in front. The dictionary is expected to hold a level for each of the three orders.
    for (const LevelSortOrder order : {LevelSortOrder::Bottom, LevelSortOrder::Middle, LevelSortOrder::Top}) {
        const auto level = levelsOrder.Keys().FindOr([&](LevelNumber key) { return levelsOrder.At(key) == order; });
        _levelImages[level]->Self().SetAsLastSibling();
    }
    _backImage->Sprite = info.Story->Background;
    for (int i = 0; i < Story::LayerCount; ++i) _levelImages[i]->Sprite = info.Sprites[i];
    _animParams = info.Story->AnimParams;
}

float StoryAnimationView::FittedScale() const {
    return Self().Parent()->Height() / UiUtils::IphoneHeight;
}

void StoryAnimationView::InitImagesAndFrame() {
    _stepBack.Kill();
    // Goes back to full size, so a smaller share has to be set with RestAt after this call, not
    // before it.
    RestAt(1);
    ResetImage(*_backImage);
    ResetImage(*_frameImage);
    for (const Handle<Image>& image : _levelImages) ResetImage(*image);
    ResetFrame();
}

void StoryAnimationView::ResetFrame() {
    _frameMotion.Renew();
    _frameImage->Self().SetAnchoredY(FrameCenterPos);
    _transformAndScale->SetAnchoredPosition({0, 0});
    _rotation->SetLocalRotation(0);
}

void StoryAnimationView::ShowImages() {
    for (const Handle<Image>& image : _levelImages) image->Color.A = 1;
}

Rect StoryAnimationView::FrameOnScreen() const {
    return ScreenSpace::RectOf(_frameImage->Self());
}

void StoryAnimationView::RestAt(float share) {
    // Kept so that StepBack measures from the resting size and not from the current scale, and
    // repeated calls don't add up. In a parent of half the reference height, RestAt(0.8) gives a
    // scale of 0.4, and StepBack(0.5) then goes to 0.2 however often it is called.
    _restingShare = share;
    Self().SetLocalScale(FittedScale() * share);
}

void StoryAnimationView::StepBack(float share, float duration) {
    _stepBack.Kill();
    _stepBack = Tweens::Scale(Self(), FittedScale() * _restingShare * share, duration).SetUnscaled();
}

Promise<> StoryAnimationView::FadeInBackground() {
    // A pulse left from an earlier run would keep scaling and turning the images under the fade.
    _sequence.Kill();
    return Tweens::Fade(_backImage, 1, _animParams.FadeDuration);
}

Promise<> StoryAnimationView::AnimateFrameFalling() {
    _frameImage->Color.A = 1;
    _frameImage->Self().SetAnchoredY(FrameTopPos);
    return Tweens::AnchorMoveY(_frameImage->Self(), FrameCenterPos, FallDuration)
        .SetEase(Ease::Linear)
        .SetDelay(FallDelay)
        .SetUnscaled()
        .SetLink(_frameMotion);
}

Promise<> StoryAnimationView::AnimateFrameBounce() {
    // The rock sets in when the first punch has reached its lowest point, 0.12 s after the start.
    const Tween rocking = Tweens::Sequence(_frameMotion).SetUnscaled().AppendInterval(Punches[0].Duration);
    const auto rock = [&](Swing swing) {
        rocking.Append(Tweens::Rotate(_rotation, swing.To, swing.Duration).SetEase(swing.Ease));
    };
    for (const Swing swing : Rocks) rock(swing);
    // The layers come alive at 0.12 + 0.18 + 0.22 + 0.2 = 0.72 s, while the picture still settles.
    // The rock ends at 0.92 s, after the bounce that the returned promise follows.
    rocking.AppendCallback([this] { AnimatePictures(); });
    rock(RockToRest);

    const Tween bounce = Tweens::Sequence(_frameMotion).SetUnscaled();
    for (const Swing swing : Punches) {
        bounce.Append(Tweens::AnchorMoveY(_transformAndScale, swing.To, swing.Duration).SetEase(swing.Ease));
    }
    return bounce;
}

void StoryAnimationView::AnimatePictures() {
    const StoryAnimParams& p = _animParams;
    // An endless sequence never finishes by itself: it runs until this method, FadeInBackground or
    // OnDisable kills it.
    _sequence.Kill();
    _sequence = Tweens::Sequence(this).SetLoops(Tween::Endless);
    // Goes out during the first half of the loop and back during the second: with a Duration of 2,
    // out from 0 to 2 and home from 2 to 4. Each image ends the loop at scale 1 and angle 0, where
    // it began, so the repeat shows no jump.
    const auto pulse = [&](Handle<Image> image, float scale, float degrees, Ease ease) {
        Node& node = image->Self();
        _sequence.Insert(0, Tweens::Scale(node, scale, p.Duration).SetEase(ease))
            .Insert(0, Tweens::Rotate(node, degrees, p.Duration).SetEase(ease))
            .Insert(p.Duration, Tweens::Scale(node, 1, p.Duration).SetEase(ease))
            .Insert(p.Duration, Tweens::Rotate(node, 0, p.Duration).SetEase(ease));
    };
    pulse(_backImage, p.BackScale, 0, p.BackEase);
    pulse(_levelImages[LevelNumber::Level1], p.Level1Scale, p.Level1Rotate, p.Level1Ease);
    pulse(_levelImages[LevelNumber::Level2], p.Level2Scale, p.Level2Rotate, p.Level2Ease);
    pulse(_levelImages[LevelNumber::Level3], p.Level3Scale, p.Level3Rotate, p.Level3Ease);
}

}  // namespace Code
