#pragma once

#include "engine/render/sprite.h"
#include "ui/view.h"

namespace Code {

/// The coins counter, with its plus button.
// UNFINISHED: the view itself; CoinsController calls these members
class CoinsBarView : public Behaviour {
public:
    void SetCoins(const std::string& text) {}
    void SetIcon(const Sprite& icon) {}
    void SetActiveCoinsCanvas(bool active) {}
    void Build() {}

    Event<> OnClick;
};

}  // namespace Code
