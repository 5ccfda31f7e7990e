/*
 * Build makes a new kit button inside this view, while Wrap adds this component to an existing
 * button's node; either must set Button before a state setter runs.
 */
#include "ui/widgets/ad_button.h"

namespace Code {

void AdButton::Build(std::string_view name, std::string_view term) {
    const auto button = Kit::AdButton(this, name, term);
    Self().SetSize(button.Root->Size());
    Button = button.Fill();
}

// Only stores the tone: the button keeps its colours until a setter applies them.
Handle<AdButton> AdButton::Wrap(Handle<Kit::PushButton> button, const Theme::Tone& activeTone) {
    AdButton& adButton = button->Self().Add<AdButton>();
    adButton.Button = button;
    adButton._activeTone = activeTone;
    return adButton;
}

void AdButton::SetInteractable(bool interactable) {
    Button->Interactable = interactable;
    SetInteractableColor(interactable);
}

void AdButton::SetInteractableVisible(bool interactable) {
    Button->Interactable = true;
    SetInteractableColor(interactable);
}

}  // namespace Code
