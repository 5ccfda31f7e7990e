#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

/// The base of every window, popup and panel. A window stays in the scene and is switched on and off through its
/// canvas: its owner calls `Enable` and then `Show`, and later `Hide` and then `Disable`.
class UiWindow : public Behaviour {
public:
    static constexpr float ShowDuration = 0.325f;
    static constexpr float HideDuration = 0.15f;
    static constexpr float SlideDuration = 0.4f;

    /// Mirrors the last call of `Enable` or `Disable`.
    bool ViewEnabled = false;

    Handle<Node> Rt() const { return Self(); }
    Handle<Canvas> GetCanvas() const;
    Handle<GraphicRaycaster> GetGraphicRaycaster() const;
    /// Not every window has one.
    Handle<CanvasGroup> GetCanvasGroup() const;

    void Enable();
    void Disable();
    bool IsEnabled() const;

    /// The standard pop-in and pop-out of a dimmed background and a panel.
    Promise<> Show(Handle<Image> back, Handle<Node> panel);
    Promise<> Hide(Handle<Image> back, Handle<Node> panel, float duration = HideDuration);

    /// The slides between the menu's tabs. Starting one completes the one before.
    Promise<> ShowFromLeft();
    Promise<> ShowFromRight();
    Promise<> HideToLeft();
    Promise<> HideToRight();
    void Center();

    /// A whole screen opened over another, as the bank or an event's window: it slides in from the right over what
    /// stands there, and goes back the way it came, as the back arrow at its top says, from wherever it has got to.
    /// What it passes over darkens under it as under a popup's dim, if less, and lightens again as it goes. It takes no
    /// press on either way: it is not yet, or no longer, the screen it seems to be.
    Promise<> SlideIn();
    Promise<> SlideOut();
    /// A slide between tabs, or of a page, is under way.
    bool IsSliding() const { return _showTween.IsActive(); }
    /// Whether it is sliding out: what stands beneath it is the screen the player is going back to.
    bool IsLeaving() const { return _leaving; }

    /// The class names of the windows on show, in scene order.
    static List<std::string> ShownNames();

protected:
    /// The resting alpha of the background that `Show` fades in, or 0 before the first.
    float RestingDim() const { return _defaultAlpha; }
    /// A popup's way out (`UiWindowsUtils::Leave`), from the same resting dim.
    Promise<> Leave(Handle<Image> back, Handle<Node> panel, float duration);

private:
    void SetOpen(bool open);
    Promise<> Slide(float fromWidths, float toWidths, float duration = SlideDuration, bool isPage = false);
    void HoldPressesWhileMoving(bool isMoving);

    float _defaultAlpha = 0;
    Tween _showTween;
    bool _moving = false;
    bool _leaving = false;
    /// What the window's touch handling comes back to once it stands.
    bool _interactableAfterMove = true;
};

}  // namespace Code
