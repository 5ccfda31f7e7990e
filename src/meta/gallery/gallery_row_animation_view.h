#pragma once

#include "ui/view.h"

namespace Code {

/// Carries one row's cards above the menu and its bars while they fly. It fills the screen.
class GalleryRowItem : public Behaviour {
public:
    void Build() { Self().Stretch(); }
};

/// The overlay of a row removal: above the bars, for the cards fly into a tab, and below the windows, which a player
/// may open while they fly.
class GalleryRowAnimationView : public Behaviour {
public:
    void Build();
    /// The caller recycles it.
    Handle<GalleryRowItem> GetFlyItem();
};

}  // namespace Code
