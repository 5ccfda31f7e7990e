#pragma once

#include "engine/ui/ui_behaviour.h"
#include "ui/view.h"

namespace Code {

/// One look of a `StateButton`: a colour for each image, and an outline colour for each label.
struct StateButtonData {
    bool IsInteractable = true;
    List<Handle<Image>> Images;
    List<Color> ImagesColors;
    List<Handle<Label>> Texts;
    List<Color> TextsOutlineColors;
};

/// A button with a table of looks.
class StateButton : public UiBehaviour {
public:
    Handle<Engine::Button> Button;
    List<StateButtonData> States;

    /// An index outside the table gives the first look.
    void SetState(int state);
};

}  // namespace Code
