#pragma once

#include "ui/view.h"

namespace Code {

/// Where the top bar usually hangs.
class MainMenuTopBarContainer : public Behaviour {
public:
    void Build() {}
    Handle<Node> Transform() const { return Self(); }
};

/// Holds the skin shop, and the top bar above it, while the shop lies over the settings.
class SkinShopOverlayContainer : public Behaviour {
public:
    void Build() {}
    Handle<Node> Transform() const { return Self(); }
};

}  // namespace Code
