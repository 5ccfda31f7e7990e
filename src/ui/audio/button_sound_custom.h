#pragma once

#include "content/configs/sound_clip.h"
#include "ui/view.h"

namespace Code {

/// Beside a button of the kit, replaces the click that all buttons share.
class ButtonSoundCustom : public Behaviour {
public:
    void SetSoundType(SoundType type) { _soundType = type; }
    void Click() const;

private:
    void Awake() override;

    SoundType _soundType = SoundType::ButtonClick;
};

}  // namespace Code
