#pragma once

#include "ui/view.h"

namespace Code {

/// A badge's picture, drawn as a silhouette until it is won, with an optional title under it.
class BadgeView : public Behaviour {
public:
    void Build();

    void SetSprite(const Sprite& sprite);
    void SetSpriteState(bool isUnlocked);
    /// An empty term keeps the title that was shown last.
    void SetTitle(bool isActive, std::string_view term);

    Handle<Image> Picture() const { return _image; }
    Handle<Label> Title() const { return _title; }

private:
    Handle<Image> _image;
    Handle<Label> _title;
};

}  // namespace Code
