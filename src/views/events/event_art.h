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
    /// Puts the picture where the settings say, at their scale if it then still covers its place on the disc, else
    /// at the least scale that does.
    void Show(const EventTheme& theme, const EventArtPositionSettings& settings) const;
    /// The scale at which art of that size, at the settings' position, covers a mask of that size about the centre.
    static float CoverScale(Vector2 art, Vector2 mask, const EventArtPositionSettings& settings);
    /// Shows or hides the small pictures around the hero, which cheer: an end that wins nothing shows the hero alone.
    void ShowAccents(bool shown) const;
    /// Gives the picture a size of its own; a size of zero lets it fill its disc again.
    void SizePicture(Vector2 size) const;
    Sprite Picture() const;

private:
    Handle<Image> _hero;
    Vector2 _fillMin{0, 0};
    Vector2 _fillMax{0, 0};
    List<Handle<Image>> _accents;
};

}  // namespace Code
