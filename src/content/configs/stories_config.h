#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "scripted/condition.h"

namespace Code {

struct StoriesConfig {
    bool Enabled = false;
    bool NotificationViewEnabled = false;
    Sprite ButtonIcon;
    std::string ButtonTerm;
    List<Ref<IConditionData>> Conditions;
    List<std::string> Stories;  ///< `Story` ids, in display order

    // The stories shown in the three frames of the unlock popup.
    std::string Frame1Story;
    std::string Frame2Story;
    std::string Frame3Story;

    RECORD(Enabled, NotificationViewEnabled, ButtonIcon, ButtonTerm, Conditions, Stories, Frame1Story, Frame2Story,
           Frame3Story);
};

}  // namespace Code
