#pragma once

#include "foundation/prelude.h"

namespace Code {

class CommonEvent;
class EventCardView;
struct CommonEventProgress;

/// The common event's own screens, as the event asks for them; its card and popups are its base's. The views
/// implement it.
struct ICommonEventScreens {
    virtual ~ICommonEventScreens() = default;

    /// Opens the event's window on the menu, unless it is open already.
    virtual void OpenWindow(Ref<CommonEvent> event, Ref<CommonEventProgress> progress, std::string enterType) = 0;
    /// Shows on the event's gallery card how many levels it has.
    virtual void FillCard(EventCardView& card, int levels) = 0;
};

}  // namespace Code
