#pragma once

#include "ui/view.h"

namespace Code {

/// An on/off switch. It only shows a state: whoever handles its click sets it.
class SliderView : public Behaviour {
public:
    Event<> OnSliderClick;

    void Build(std::string_view name);

    Handle<Engine::Button> Button() const;
    void SetState(bool isEnabled);

private:
    void Awake() override;

    Handle<Kit::Switch> _switch;
};

}  // namespace Code
