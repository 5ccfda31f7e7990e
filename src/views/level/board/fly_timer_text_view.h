#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "foundation/prelude.h"

namespace Engine {
class Label;
}

namespace Code {

/// The seconds won or lost in a timed level, rising from a cell. It returns to its pool by itself.
class FlyTimerTextView : public Behaviour {
public:
    Handle<Label> Text;

    void Build();
    void ShowText(Vector2 position, const std::string& text, float scale, Color color, float durationMult);

private:
    Tween _tween;
};

}  // namespace Code
