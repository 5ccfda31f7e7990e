#pragma once

#include <string>

#include "scripted/scriptable_action.h"

namespace Code::Scripted {

/// Shows a note of the overlay at a share of the screen's height, over a dark shade if asked.
struct ShowText : IScriptableActionData {
    std::string Text;
    float ScreenHeight = 0;
    bool DarkShadow = false;
    RECORD(Text, ScreenHeight, DarkShadow);
    /// Whether its step asks for a tap to go on while it stands: it keeps room for the prompt from the start. Set by
    /// the step, not read from the file.
    bool Prompted = false;

    bool ChangesNote() const override { return true; }
    void KeepRoomForPrompt(bool prompted) override { Prompted = prompted; }
};

/// Takes the overlay's note away.
struct HideText : IScriptableActionData {
    bool ChangesNote() const override { return true; }
};

}  // namespace Code::Scripted
