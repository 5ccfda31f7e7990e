/*
 * Holds the open popups in a table shared by the static calls, and has Tick() close them on a
 * press, once the press that opened them has been released.
 */
#include "foundation/input/popup_click_detection.h"

#include "engine/input/input.h"

namespace Code {
namespace {

struct PopupInfo {
    Owner Opener;
    Action<> HideFunc;
    /// The tap that opened it has yet to end.
    bool SpawnedThisFrame = true;
};

Static<Dictionary<int, PopupInfo>> Popups;
Static<int> LastId(0);

}  // namespace

REGISTER_SERVICE(PopupClickDetection);

int PopupClickDetection::Add(const Owner& owner, const Action<>& hide) {
    // Incremented before use, so the first id is 1.
    Popups->Set(++*LastId, {owner, hide});
    return *LastId;
}

void PopupClickDetection::Remove(int id) {
    Popups->Remove(id);
}

void PopupClickDetection::Tick() {
    const bool pressed = Input::TouchCount() == 1;
    const bool released = std::exchange(_wasPressed, pressed) && !pressed;

    // A snapshot of the ids, because a hide callback may add or remove popups; hence the null
    // check below.
    List<int> newestFirst = Popups->Keys();
    newestFirst.Reverse();
    for (const int id : newestFirst) {
        PopupInfo* popup = Popups->Find(id);
        if (!popup) continue;
        if (released) popup->SpawnedThisFrame = false;
        if (!pressed || popup->SpawnedThisFrame) continue;

        // Copied and removed before the call, so the callback runs once and may change the table.
        const PopupInfo closing = *popup;
        Remove(id);
        if (closing.Opener.IsAlive()) closing.HideFunc();
    }
}

}  // namespace Code
