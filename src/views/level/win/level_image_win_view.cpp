/*
 * Shows a picture in a rounded clip that callers can place, fade and, through RectTransform, move
 * elsewhere, until Reset brings it home.
 */
#include "views/level/win/level_image_win_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(LevelImageWinView);

void LevelImageWinView::Build() {
    // The win screen fades out underneath it.
    Kit::Layer(Kit::Place(this).Fill(), Layers::LevelRaisedBars);
    const auto frame = Kit::RoundedClip(this);
    frame->Self().SetAnchor({0.5f, 0.5f});
    _mask = frame;
    _rectTransform = frame;
    _image = Kit::Icon(frame).Fill();
}

void LevelImageWinView::SetSprite(const Sprite& sprite, Vector2 anchoredPosition, Vector2 size) {
    _image->Sprite = sprite;
    _rectTransform->SetSizeDelta(size).SetAnchoredPosition(anchoredPosition).SetLocalScale(1);
    SetMaskState(false);
}

void LevelImageWinView::SetMaskState(bool isOn) {
    // Without a sprite the mask stays off, whatever is asked.
    _mask->SetEnabled(isOn && _image->Sprite);
}

void LevelImageWinView::SetPictureAlpha(float alpha) {
    _image->Color.A = alpha;
}

void LevelImageWinView::Reset() {
    _image->Sprite = nullptr;
    _image->Color = Theme::White;
    // The frame may hang under another parent by now. Scale and position are relative to the
    // parent, so it returns first.
    _rectTransform->SetParent(Self());
    _rectTransform->SetLocalScale(1).SetAnchoredPosition({0, 0});
}

}  // namespace Code
