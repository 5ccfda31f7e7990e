#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

class LevelVideoBgView;
struct LevelData;

/// A finished picture, as it is, in pixels or as its looping clip, with a button to play it again.
class LevelRestartView : public PopupWindow {
public:
    Event<> OnSwitchClick;
    Event<> OnCloseClick;
    Event<> OnRestartClick;

    void Build();

    Promise<> Show(const LevelData& level, const Sprite& pixelPicture);
    /// The clip plays on while the window shrinks away.
    Promise<> Hide();
    /// Switches the hidden window off, and lets go of its pictures and its clip.
    void Release();

    /// The hearts that playing again takes, on its button, as every start that takes hearts shows them; none hides
    /// the tag. Where the player `isShort` of them, it says that the press leads to a refill.
    void SetRestartCost(int hearts, bool isShort);
    void SwitchPicture();
    /// The clip takes the picture's place from its first frame on.
    void StartVideoLoop();

private:
    void Awake() override;
    void SetSpritesSize(const LevelData& level);
    void ShowDefaultPicture(bool isDefault);
    void CleanupVideo();

    Handle<Image> _picture;
    Handle<Image> _pixelPicture;
    Handle<LevelVideoBgView> _video;
    Handle<Button> _switchPictureButton;
    Handle<Button> _restartButton;
    Handle<Label> _restartCost;
    Handle<Button> _exitButton;
    Handle<Button> _exitButtonBg;
};

}  // namespace Code
