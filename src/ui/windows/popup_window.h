#pragma once

#include "ui/windows/ui_window.h"

namespace Code {

/// A window that is a panel over a dimmed background. It starts switched off. A popup shown over another that is still
/// open takes the other's place on the screen until it hides again, so that one panel shows over one dim.
class PopupWindow : public UiWindow {
public:
    /// A popup leaves more gently than a bare window hides: long enough for the eye to follow it away.
    static constexpr float LeaveDuration = 0.22f;

    Promise<> Show();
    /// Its buttons take no press while it leaves, and a press on it goes no further to what lies beneath.
    Promise<> Hide(float duration = LeaveDuration);
    /// Whether a popup stands over the screen now, from the moment it starts to show until it starts to hide.
    static bool IsAnyOpen();

protected:
    /// Makes the kit's popup and sets `_back` and `_panel`. A view with another look sets them itself.
    Kit::PopupFrame BuildPopup(float width = 930);

    void Awake() override { Disable(); }

    /// Puts the window on top of the open popups, covering the one below, or takes it off and uncovers the next. A
    /// window that pops in its own way calls these around its showing and hiding, so that it shares the one dim.
    void StandOnTop();
    void StepDown();

    /// What a popup over this one switches off. A window that stays in view under popups, such as a lose screen with
    /// its own dim, leaves `_panel` empty: then only its dim gives way.
    Handle<Image> _back;
    Handle<Node> _panel;
    /// For a popup that can come up under a finger tapping on at what stood there, such as one a level's move opens:
    /// its buttons take no press until it looks grown, nor one begun before then.
    bool _holdsQuickPresses = false;

private:
    friend class PopupCover;

    /// Hides or brings back the backdrop and the panel, while a popup over it is open. The panel goes at once; the
    /// backdrop, unless `atOnce`, fades while the dim of the one coming over it darkens from it, so that the screen
    /// stays as dark as it was between the two.
    void SetCovered(bool covered, bool atOnce = false);

    bool _covered = false;
    /// The backdrop's alpha to come back at when uncovered.
    float _uncoveredDim = 0;
    Tween _givingWay;
};

/// For a window of another make that opens over the popups, such as a consent window: while it lives, the popup on top
/// steps aside as it does under another popup, and comes back when it goes.
class PopupCover {
public:
    PopupCover();
    ~PopupCover();
    /// Gives the popup back now, as the window begins to go: it stands whole under the window's dim as that fades,
    /// where waiting for the window's end would let the screen lighten and darken again.
    void Lift();
    PopupCover(const PopupCover&) = delete;
    PopupCover& operator=(const PopupCover&) = delete;

private:
    Handle<PopupWindow> _covered;
};

}  // namespace Code
