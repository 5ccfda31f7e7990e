#pragma once

#include <functional>
#include <optional>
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

struct CrampedLabel {
    std::string Text;
    /// As in `ButtonInfo`: the owning view's class, a slash, and the label's node.
    std::string Name;
    /// The code of the language of `Text`.
    std::string Language;
    /// The size its letters are drawn at, in units of the root canvas.
    float FontSize = 0;
    /// The size it would take if there were room, in the same units.
    float FullSize = 0;
    /// Its text runs out of its rectangle or breaks inside a word, shrunk as far as it may be.
    bool Cut = false;
    /// The node beside it, named as `Name` is, that lies over its letters or whose text runs into them, or the mask
    /// that cuts them; empty when none does.
    std::string Covered;
};

/// The labels on the screen, without their markup, back to front.
std::vector<std::string> VisibleTexts();
/// The labels on the screen whose text is cut, or whose letters are drawn below `readableSize` units of the root
/// canvas, whether they were set that small or shrank to fit. A label that shows a term is also tried with the term in
/// every other language. So is one whose letters run under a node beside it: one drawn after it, or another text,
/// under its own parent or in another row or view of its canvas; and one whose letters a scroll view's mask cuts at the
/// side, or at the top or foot unless the view is a list that scrolls up and down.
std::vector<CrampedLabel> CrampedLabels(float readableSize);
/// The interactable buttons that a touch would reach now, back to front.
std::vector<ButtonInfo> ReachableButtons();
/// One of them, each as likely as another, with `below(n)` choosing a number under n; empty when there is none.
/// Only as many buttons are tried as it takes to find one in reach, which on most screens is the first.
std::optional<ButtonInfo> AnyReachableButton(const std::function<int(int)>& below);

}  // namespace Engine::Inspector
