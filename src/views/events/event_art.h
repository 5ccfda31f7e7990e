#pragma once

#include "ui/view.h"

namespace Code {

struct EventArtPositionSettings;
struct EventTheme;

/// An event's hero on its disc, with the theme's small pictures around it.
class EventArt {
public:
    /// Takes the picture of a `Kit::Hero` of that size.
    void Build(Handle<Image> hero, float discSize);
    void Show(const EventTheme& theme, const EventArtPositionSettings& settings) const;
    /// Gives the picture a size of its own; a size of zero lets it fill its disc again.
    void SizePicture(Vector2 size) const;

private:
    Handle<Image> _hero;
    Vector2 _fillMin{0, 0};
    Vector2 _fillMax{0, 0};
    List<Handle<Image>> _accents;
};

}  // namespace Code
