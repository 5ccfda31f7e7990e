#pragma once

#include "meta/gallery/gallery_item_view.h"

namespace Code {

/// One row of the gallery. Positions run downward from the top of the scrolled content.
struct RowData {
    float MinPos = 0;
    float MaxPos = 0;
    /// Its item views are attached.
    bool InLoadRange = false;
    /// It has been reported as seen, and is still wholly on screen.
    bool InVisibleRange = false;
    /// By column; empty while the row is not attached, and past the last level.
    List<Handle<GalleryItemView>> Views;
    /// Some of its views may be attached: a walk over the cards passes the others by without reading their lists.
    bool HasViews = false;
    /// It is being removed.
    bool NeedClear = false;
    /// Its views slide into the place of rows being removed, away from its own, and stay until the list is rebuilt.
    bool IsClosingGap = false;
    /// It is being revealed, so its views are attached at no size.
    bool IsNewAnimationReveal = false;
};

}  // namespace Code
