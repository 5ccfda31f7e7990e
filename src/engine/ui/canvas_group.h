#pragma once

#include "engine/ui/ui_behaviour.h"

namespace Engine {

/// Fades, locks or opens to touches everything at and below its node. Disabled, it has no effect.
class CanvasGroup final : public UiBehaviour {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
};

}  // namespace Engine
