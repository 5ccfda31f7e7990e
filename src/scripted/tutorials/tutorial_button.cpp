#include "scripted/tutorials/tutorial_button.h"

namespace Code {

REGISTER_TEMPLATE(TutorialButton);

void TutorialButton::SetButton(Handle<Button> button) {
    _targetButton = button;
    button->OnClick.Connect(this, &TutorialButton::InvokeOnClick);
}

void TutorialButton::ClearButton() {
    OnAdditionalClick.Clear();
    if (const auto target = std::exchange(_targetButton, nullptr)) target->OnClick.Disconnect(this);
}

void TutorialButton::OnPointerClick(const PointerEvent& pointer) {
    // A listener may clear the target here, so it is checked only afterwards.
    OnAdditionalClick.Raise();
    if (_targetButton) {
        _targetButton->OnPointerClick(pointer);
    } else {
        InvokeOnClick();
    }
}

void TutorialButton::PassOn(void (Button::*handler)(const PointerEvent&), const PointerEvent& pointer) const {
    if (_targetButton) (*_targetButton.*handler)(pointer);
}

}  // namespace Code
