#pragma once

#include "engine/tween/tween.h"
#include "ui/popups/mode_unlock_data.h"
#include "ui/view.h"

namespace Code {

/// A banner that slides in from its parent's right edge, and back until only its picture shows.
class ModeUnlockView : public Behaviour {
public:
    Event<> OnClick;

    void Build();
    void Init(const ModeUnlockData& data);
    Tween AnimateSlide();

private:
    Handle<Image> _modeImage;
    Handle<Label> _text;
    float _slideDuration = 0;
    float _showTime = 0;
    Tween _sequence;
};

}  // namespace Code
