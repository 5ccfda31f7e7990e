/*
 * Silences the shared click of the button beside it and plays its own sound type, read at each
 * click, instead.
 */
#include "ui/audio/button_sound_custom.h"

#include "ui/audio/audio_controller.h"
#include "ui/kit/buttons.h"

namespace Code {

void ButtonSoundCustom::Awake() {
    const auto button = Self().Get<Kit::PushButton>();
    button->Silent = true;
    button->OnClick.Connect(this, &ButtonSoundCustom::Click);
}

void ButtonSoundCustom::Click() const {
    AudioController::PlaySoundTypeInstance(_soundType);
}

}  // namespace Code
