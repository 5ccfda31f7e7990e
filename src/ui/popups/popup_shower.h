#pragma once

#include "content/configs/window_show_position.h"
#include "foundation/injection/service.h"

namespace Code {

enum class PopupShowResult {
    Continue,           // the popup is done; show the next
    PopupChangedState,  // it moved the game elsewhere; drop the rest
};

/// Shows the popups that are due at a point of the game, one after another.
class PopupShower : public Service {
public:
    void ResetEventPopupsLimit();
    Promise<PopupShowResult> TryShowPopup(WindowShowPosition position);
};

}  // namespace Code
