/*
 * Shows a level's picture in a popup and turns button presses into events for a listener to act
 * on. Build lays out the picture, its pixel version and the clip in one frame, and Show fills them
 * for a level. The two pictures take turns by being switched on and off, while the clip replaces
 * the picture through transparency. StartVideoLoop is a separate call, to be made after Show has
 * handed the clip over.
 */
#include "views/level/lose/level_restart_view.h"

#include "foundation/scenes/scene_view.h"
#include "levels/data/level_data.h"
#include "levels/position_extensions.h"
#include "ui/kit/kit.h"
#include "ui/kit/lives.h"
#include "views/level/board/level_video_bg_view.h"

namespace Code {
namespace {

/// The side of the square that a picture is fitted into.
constexpr float ReferenceSize = 680;

float LongerSide(Vector2 size) {
    return std::max(size.x, size.y);
}

}  // namespace

REGISTER_SCENE_VIEW(LevelRestartView, SceneRoot::Master, Layers::Popups);

void LevelRestartView::Build() {
    const auto popup = BuildPopup();
    // It comes up as a level is lost, while the player may still be tapping at the board.
    _holdsQuickPresses = true;
    Kit::Title(popup, "replay.title");

    const auto frame = Kit::Group(popup, "Frame").Size(820);
    Kit::Rounded(frame, Theme::Ground);
    _picture = Kit::Icon(frame, {}, ReferenceSize);
    _pixelPicture = Kit::Icon(frame, {}, ReferenceSize);
    _video = Kit::View<LevelVideoBgView>(frame);
    _switchPictureButton = Kit::IconButton(frame, "Switch", "glyph/arrows-clockwise-bold", 124).Right(20).Bottom(20);

    const auto restart = Kit::TextButton(popup, "Restart", "replay.play_again");
    _restartButton = restart;
    _restartCost = Kit::CostTag(*restart, Lives::TopBarHeart());
    _exitButton = Kit::CloseButton(popup);
    _exitButtonBg = popup.BackgroundButton();
}

void LevelRestartView::Awake() {
    _switchPictureButton->OnClick.Connect(this, OnSwitchClick);
    _restartButton->OnClick.Connect(this, OnRestartClick);
    _exitButton->OnClick.Connect(this, OnCloseClick);
    _exitButtonBg->OnClick.Connect(this, OnCloseClick);
    Disable();
}

Promise<> LevelRestartView::Show(const LevelData& level, const Sprite& pixelPicture) {
    _picture->Sprite = level.MainSprite;
    _pixelPicture->Sprite = pixelPicture;
    // Sizes come before the clip, because SetVideo is given the picture's position and size.
    SetSpritesSize(level);
    CleanupVideo();
    if (level.Video) _video->SetVideo(level.Video, _picture->Self().LocalPosition(), _picture->Self().Size());
    // Undoes a switch to pixels left from an earlier showing.
    ShowDefaultPicture(true);
    _switchPictureButton->SetActive(!level.Video && !level.IsLinesLevel());
    return PopupWindow::Show();
}

// The picture lies over its pixel version as it did over the board.
void LevelRestartView::SetSpritesSize(const LevelData& level) {
    // Both start as the full square, which clears the size and offset of the level shown before;
    // the levels that return early below keep it.
    _picture->Self().SetSize(Vector2(ReferenceSize)).SetAnchoredPosition({0, 0});
    _pixelPicture->Self().SetSize(Vector2(ReferenceSize));
    if (level.IsLinesLevel() || level.IsCollectionsLevel || !level.MainSprite) return;

    const Vector2 cells(level.Width, level.Height);
    // The cells' longer side becomes 680: a 10 by 20 level asks for sprite data at 340 by 680.
    const SpriteOffsetsData data = PositionExtensions::GetSpriteData(level, cells * ReferenceSize / LongerSide(cells));
    // A picture reaching past the grid shrinks to fit, and the pixels shrink with it so the two
    // stay matched: a longer side of 850 gives 0.8. Smaller ones are not enlarged.
    const float scale = std::min(1.0f, ReferenceSize / LongerSide(data.MainPictureSize));
    _pixelPicture->Self().SetSize(data.PixelPictureSize * scale);
    _picture->Self()
        .SetSize(data.MainPictureSize * scale)
        .SetAnchoredPosition(data.Offsets * data.PixelImageMultiplier * (scale / 2));
}

Promise<> LevelRestartView::Hide() {
    return PopupWindow::Hide();
}

void LevelRestartView::Release() {
    Disable();
    CleanupVideo();
    _pixelPicture->Sprite = nullptr;
}

void LevelRestartView::SetRestartCost(int hearts, bool isShort) {
    Kit::ShowCost(*_restartCost, hearts, isShort);
}

void LevelRestartView::SwitchPicture() {
    // The picture's active state is the only record of which version is showing.
    ShowDefaultPicture(!_picture->Self().ActiveSelf());
}

void LevelRestartView::ShowDefaultPicture(bool isDefault) {
    _picture->SetActive(isDefault);
    _pixelPicture->SetActive(!isDefault);
}

void LevelRestartView::StartVideoLoop() {
    _video->StartVideoLoop(this, [this] {
        _video->GetCanvasGroup().Alpha = 1;
        // The picture turns transparent but stays active, so CleanupVideo has to restore its alpha
        // before another level can show it.
        _picture->Color.A = 0;
    });
}

void LevelRestartView::CleanupVideo() {
    _video->CleanupVideo();
    _video->GetCanvasGroup().Alpha = 0;
    _picture->Color.A = 1;
}

}  // namespace Code
