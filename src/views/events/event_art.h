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

private:
    Handle<Image> _hero;
    List<Handle<Image>> _accents;
};

}  // namespace Code
