#pragma once

#include "ui/kit/buttons.h"
#include "ui/view.h"

namespace Code {

/// A button for a rewarded ad, which is greyed out while no ad is ready.
class AdButton : public UiBehaviour {
public:
    Handle<Kit::PushButton> Button;

    /// The kit's violet ad button, filling this view.
    void Build(std::string_view name, std::string_view term = {});
    /// Makes any button of the kit behave as one.
    static Handle<AdButton> Wrap(Handle<Kit::PushButton> button, const Theme::Tone& activeTone = Theme::Violet);

    void SetInteractable(bool interactable);
    /// Only the look: a tap on the greyed button still reaches its owner.
    void SetInteractableVisible(bool interactable);
    void SetInteractableColor(bool interactable) { SetCustomColors(interactable ? _activeTone : Theme::Muted); }
    void SetCustomColors(const Theme::Tone& tone) { Button->SetTone(tone); }

private:
    Theme::Tone _activeTone = Theme::Violet;
};

}  // namespace Code
