#pragma once

#include "foundation/prelude.h"

namespace Code {

class CommonKeysEvent;
class EventCardView;
struct CommonKeysEventProgress;

/// The keys event's own screens, as the event asks for them; its card and popups are its base's. The views
/// implement it.
struct ICommonKeysEventScreens {
    virtual ~ICommonKeysEventScreens() = default;

    /// Opens the event's window on the menu, unless it is open already.
    virtual void OpenWindow(Ref<CommonKeysEvent> event, Ref<CommonKeysEventProgress> progress,
                            std::string enterType) = 0;
    /// Shows on the event's gallery card how many levels it has and how many keys are left.
    virtual void FillCard(EventCardView& card, int levels, int keys) = 0;
};

}  // namespace Code
