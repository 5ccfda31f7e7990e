#pragma once

#include "ui/view.h"

namespace Code {

namespace Kit {
class Plate;
}

/// Carries one row's cards above the menu and its bars while they fly. It fills the screen.
class GalleryRowItem : public Behaviour {
public:
    void Build() { Self().Stretch(); }
};

/// The overlay of a row removal: above the bars, for the cards fly into a tab, and below the windows, which a player
/// may open while they fly.
class GalleryRowAnimationView : public Behaviour {
public:
    static constexpr float CaptionIn = 0.3f;
    static constexpr float CaptionOut = 0.3f;

    void Build();
    /// The caller recycles it.
    Handle<GalleryRowItem> GetFlyItem();
    /// Says what the finished rows are doing, on the top edge of the first of them, its middle at `rowTop` in world
    /// units, clear of what stands above the row: it pops in as the row gathers, and rises and fades as its cards set
    /// off, `leaveAt` seconds in.
    void ShowCaption(Vector2 rowTop, float leaveAt);
    /// The caption shows, whole or on its way in or out.
    bool ShowsCaption() const;
    Handle<Node> Caption() const;

private:
    void OnDisable() override;

    Handle<CanvasGroup> _caption;
    Handle<Kit::Plate> _badge;
};

}  // namespace Code
