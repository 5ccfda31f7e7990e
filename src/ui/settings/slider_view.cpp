/*
 * Wraps a kit switch and takes over its size; Awake passes its clicks on to OnSliderClick, so
 * Build must have made the switch first.
 */
#include "ui/settings/slider_view.h"

#include "ui/kit/kit.h"

namespace Code {

void SliderView::Build(std::string_view name) {
    _switch = Kit::Toggle(this, name);
    Self().SetSize(_switch->Self().Size());
}

void SliderView::Awake() {
    _switch->OnClick.Connect(this, OnSliderClick);
}

Handle<Button> SliderView::Button() const {
    return _switch;
}

void SliderView::SetState(bool isEnabled) {
    _switch->SetOn(isEnabled);
}

}  // namespace Code
