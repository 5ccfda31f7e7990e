#pragma once

#include "ui/view.h"

namespace Engine {
class Mask;
}

namespace Code {

/// The copy of a finished picture that flies from the win screen to its place in the menu.
class LevelImageWinView : public Behaviour {
public:
    void Build();

    Handle<Node> RectTransform() const { return _rectTransform; }
    void SetSprite(const Sprite& sprite, Vector2 anchoredPosition, Vector2 size);
    /// Rounds the picture's corners, as those of a collection's card are.
    void SetMaskState(bool isOn);
    void SetPictureAlpha(float alpha);
    void Reset();

private:
    Handle<Node> _rectTransform;
    Handle<Image> _image;
    Handle<Mask> _mask;
};

}  // namespace Code
