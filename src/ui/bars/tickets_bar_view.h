#pragma once

#include "engine/render/sprite.h"
#include "ui/view.h"

namespace Code {

/// The tickets counter, with its plus button.
// UNFINISHED: the view itself; TicketsController calls these members
class TicketsBarView : public Behaviour {
public:
    void SetTickets(const std::string& text) {}
    void SetIcon(const Sprite& icon) {}
    void TogglePlus(bool visible) {}
    void ToggleCanvas(bool visible) {}
};

}  // namespace Code
