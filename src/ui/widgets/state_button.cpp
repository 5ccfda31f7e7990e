/*
 * Switches a button between the looks in its table.
 */
#include "ui/widgets/state_button.h"

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Code {

void StateButton::SetState(int state) {
    // The table must hold at least one look, as 0 is the fallback, and each colour list must be as
    // long as its images or labels.
    const StateButtonData& look = States[States.HasIndex(state) ? state : 0];
    Button->Interactable = look.IsInteractable;
    for (int i = 0; i < look.Images.Count(); ++i) look.Images[i]->Color = look.ImagesColors[i];
    for (int i = 0; i < look.Texts.Count(); ++i) look.Texts[i]->SetOutline(look.TextsOutlineColors[i]);
}

}  // namespace Code
