#pragma once

#include "foundation/prelude.h"

namespace Code {

class LinesEvent;
struct LinesEventProgress;

/// The Lines event's own screens, as the event asks for them; its card and popups are its base's. The views
/// implement it.
struct ILinesEventScreens {
    virtual ~ILinesEventScreens() = default;

    /// Opens the event's map on the menu, unless it is open already; answers whether it opened.
    virtual bool OpenWindow(Ref<LinesEvent> event, Ref<LinesEventProgress> progress) = 0;
};

}  // namespace Code
