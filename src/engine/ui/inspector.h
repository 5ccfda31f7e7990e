#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

/// Reads the interface as a player sees it, for scripted play and tests.
namespace Engine::Inspector {

struct ButtonInfo {
    /// The class of the view that owns the button, a slash, and the name of the button's node.
    std::string Name;
    std::string Text;
    /// A screen point at which a touch reaches it.
    Vector2 Position;
};

/// The labels on the screen, without their markup, back to front.
std::vector<std::string> VisibleTexts();
/// The interactable buttons that a touch would reach now, back to front.
std::vector<ButtonInfo> ReachableButtons();

}  // namespace Engine::Inspector
