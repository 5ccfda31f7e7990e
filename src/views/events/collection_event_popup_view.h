#pragma once

#include "views/events/event_popup_view.h"

namespace Code {

struct LevelCollection;

/// Advertises a new collection.
class CollectionEventPopupView : public EventPopupView {
public:
    void Build();
    void SetCollection(const LevelCollection& collection);
};

}  // namespace Code
