#pragma once

#include "ui/view.h"

namespace Code {

/// Carries one row's cards above the whole menu while they fly. It fills the screen.
class GalleryRowItem : public Behaviour {
public:
    void Build() { Self().Stretch(); }
};

/// The overlay of a row removal.
class GalleryRowAnimationView : public Behaviour {
public:
    void Build() { Self().Stretch(); }
    /// The caller recycles it.
    Handle<GalleryRowItem> GetFlyItem();
};

}  // namespace Code
