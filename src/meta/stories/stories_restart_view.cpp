/*
 * The restart popup shows a story's background with three level pictures over it and forwards its
 * button clicks as events. Build creates the nodes, Awake wires the buttons, and Show fills and
 * resets the scene before the window opens. Only after opening does StartLoop run, using the
 * animation values Show copied from the story.
 */
#include "meta/stories/stories_restart_view.h"

#include "meta/stories/stories_view_item.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_SCENE_VIEW(StoriesRestartView, SceneRoot::Master, Layers::Popups);

void StoriesRestartView::Build() {
    const auto popup = BuildPopup();
    _exitButtonBg = popup.BackgroundButton();
    Kit::Title(popup, "stories.restart_title");
    // The clip stays still while the inner group scales, so the growing picture is cut at the
    // rounded edge.
    const auto scene = Kit::RoundedClip(Kit::Group(popup, "Scene").Size(720), 48);
    const auto back = Kit::Group(scene, "Scene").Fill().Pivot(0.5f, 0.5f);
    _back = back;
    _picture = Kit::Icon(back).Fill();
    // Created after the picture, which keeps child index 0. The centred pivot makes the layers
    // turn and grow about their middle.
    for (Handle<Image>& image : _levelImages) image = Kit::Icon(back).Fill().Pivot(0.5f, 0.5f);
    _restartButton = Kit::TextButton(popup, "Restart", "stories.restart");
    _exitButton = Kit::CloseButton(popup);
}

void StoriesRestartView::Awake() {
    _exitButton->OnClick.Connect(this, OnCloseClick);
    _exitButtonBg->OnClick.Connect(this, OnCloseClick);
    _restartButton->OnClick.Connect(this, OnRestartClick);
    PopupWindow::Awake();
}

Promise<> StoriesRestartView::Show(Ref<Story> story, Sprite mainSprite, Sprite levelSprite1, Sprite levelSprite2,
                                   Sprite levelSprite3) {
    _animParams = story->AnimParams;
    _picture->Sprite = mainSprite;
    const std::array<Sprite, 3> sprites{levelSprite1, levelSprite2, levelSprite3};
    const std::array<int, 3> order = StoryLayers::Order(*story);
    // Each slot names the level that lies there, above the background at 0. An order of 2, 0, 1
    // gives level image 2 index 1, image 0 index 2 and image 1 index 3.
    for (int slot = 0; slot < 3; ++slot) _levelImages[order[slot]]->Self().SetSiblingIndex(1 + slot);
    for (int level = 0; level < 3; ++level) {
        _levelImages[level]->SetActive(static_cast<bool>(sprites[level]));
        if (sprites[level]) _levelImages[level]->Sprite = sprites[level];
        // The window is reused, and an earlier loop may have left the layers scaled or turned.
        _levelImages[level]->Self().SetLocalScale(1).SetLocalRotation(0);
    }
    _back->SetLocalScale(1);
    co_await PopupWindow::Show();
    StartLoop();
}

/// The scene swells and settles, for ever; the next show starts it again.
void StoriesRestartView::StartLoop() {
    // Without this an earlier endless loop would keep driving the same nodes against the new one.
    _sequence.Kill();
    const StoryAnimParams& p = _animParams;
    const std::array<float, 3> scales{p.Level1Scale, p.Level2Scale, p.Level3Scale};
    const std::array<float, 3> angles{p.Level1Rotate, p.Level2Rotate, p.Level3Rotate};
    const std::array<Ease, 3> eases{p.Level1Ease, p.Level2Ease, p.Level3Ease};
    // Append opens a step and Join runs beside it, so a whole cycle lasts two durations: 4 seconds
    // for a Duration of 2.
    Tween loop = Tweens::Sequence(this).Append(Tweens::Scale(_back, p.BackScale, p.Duration));
    for (int i = 0; i < 3; ++i) {
        const Handle<Node> level = _levelImages[i]->Self();
        loop.Join(Tweens::Scale(level, scales[i], p.Duration).SetEase(eases[i]))
            .Join(Tweens::Rotate(level, angles[i], p.Duration).SetEase(eases[i]));
    }
    // The way back ends at scale 1 and angle 0, the values Show sets, so the next round starts
    // without a jump.
    loop.Append(Tweens::Scale(_back, 1, p.Duration).SetEase(p.BackEase));
    for (int i = 0; i < 3; ++i) {
        const Handle<Node> level = _levelImages[i]->Self();
        loop.Join(Tweens::Rotate(level, 0, p.Duration).SetEase(eases[i]))
            .Join(Tweens::Scale(level, 1, p.Duration).SetEase(eases[i]));
    }
    _sequence = loop.SetLoops(Tween::Endless);
}

}  // namespace Code
