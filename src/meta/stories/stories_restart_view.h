#pragma once

#include "content/data/story.h"
#include "ui/windows/popup_window.h"

namespace Code {

/// Offers to play a completed story again, over its scene breathing slowly.
class StoriesRestartView : public PopupWindow {
public:
    Event<> OnCloseClick;
    Event<> OnRestartClick;

    void Build();

    /// Resolves when the window is shown and its loop has started.
    Promise<> Show(Ref<Story> story, Sprite mainSprite, Sprite levelSprite1, Sprite levelSprite2, Sprite levelSprite3);
    Promise<> Hide() { return PopupWindow::Hide(); }

private:
    void Awake() override;
    void StartLoop();

    Handle<Node> _back;
    std::array<Handle<Image>, 3> _levelImages;
    Handle<Image> _picture;
    Handle<Kit::PushButton> _exitButton;
    Handle<Button> _exitButtonBg;
    Handle<Kit::PushButton> _restartButton;
    StoryAnimParams _animParams;
    Tween _sequence;
};

}  // namespace Code
