#include "ui/popups/popup_shower.h"

namespace Code {

REGISTER_SERVICE(PopupShower);

void PopupShower::ResetEventPopupsLimit() {
    // UNFINISHED: reset the count of event popups
}

Promise<PopupShowResult> PopupShower::TryShowPopup(WindowShowPosition) {
    // UNFINISHED: show the queued popups
    return Promise<PopupShowResult>::Resolved(PopupShowResult::Continue);
}

}  // namespace Code
