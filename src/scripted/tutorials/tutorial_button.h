#pragma once

#include "engine/ui/button.h"
#include "ui/view.h"

namespace Code {

/// An invisible stand-in that lies over a real button, so that this one button can be tapped through the overlay.
/// With a target, `OnClick` tells that the real button was clicked.
class TutorialButton : public Button {
public:
    /// Raised by a tap, before it is passed on.
    Event<> OnAdditionalClick;

    void Build() { Self().SetAnchor({0, 0}); }
    Handle<Button> TargetButton() const { return _targetButton; }
    void SetButton(Handle<Button> button);
    void ClearButton();
    void ClearEvents() { OnClick.Clear(); }
    /// In the overlay's units.
    void SetClickableArea(const Rect& area) { Self().SetAnchoredPosition(area.Center()).SetSize(area.Size); }

    void OnPointerDown(const PointerEvent& pointer) override { PassOn(&Button::OnPointerDown, pointer); }
    void OnPointerUp(const PointerEvent& pointer) override { PassOn(&Button::OnPointerUp, pointer); }
    void OnPointerEnter(const PointerEvent& pointer) override { PassOn(&Button::OnPointerEnter, pointer); }
    void OnPointerExit(const PointerEvent& pointer) override { PassOn(&Button::OnPointerExit, pointer); }
    void OnPointerClick(const PointerEvent& pointer) override;

private:
    void PassOn(void (Button::*handler)(const PointerEvent&), const PointerEvent& pointer) const;
    void InvokeOnClick() { OnClick.Raise(); }

    Handle<Button> _targetButton;
};

}  // namespace Code
