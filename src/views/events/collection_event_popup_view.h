#pragma once

#include <optional>

#include "views/events/event_popup_view.h"

namespace Code {

struct LevelCollection;

/// Advertises a new collection.
class CollectionEventPopupView : public EventPopupView {
public:
    void Build();
    /// A collection still locked shows, in place of its number of pictures, the levels that open it.
    void SetCollection(const LevelCollection& collection, std::optional<int> levelsToWin = std::nullopt);
};

}  // namespace Code
