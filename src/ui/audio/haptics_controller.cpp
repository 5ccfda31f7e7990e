/*
 * Collects requests for vibration in a static set and plays them on the next tick, so repeats of
 * one strength within a frame become a single pulse. The on/off flag is a static copy of the
 * player's setting, which lets `PlayHaptic` work without an instance.
 */
#include "ui/audio/haptics_controller.h"

#include "platform/device.h"
#include "playerdata/player_data_controller.h"

namespace Code {
namespace {

struct Pulse {
    HapticType Type;
    std::string_view Pattern;  // its length, and its amplitude of 255
};

constexpr std::array<Pulse, 3> Pulses{{
    {HapticType::Light, "20 ms at 50"},
    {HapticType::Medium, "40 ms at 90"},
    {HapticType::Heavy, "80 ms at 255"},
}};

// False until `Initialize` copies the setting, so earlier requests are dropped.
Static<bool> IsEnabled;
Static<HashSet<HapticType>> HapticsToPlay;

}  // namespace

REGISTER_SERVICE(HapticsController);

void HapticsController::PlayHaptic(HapticType type) {
    if (*IsEnabled) HapticsToPlay->Add(type);
}

void HapticsController::Initialize() {
    *IsEnabled = _playerData.IsVibrationEnabled();
}

void HapticsController::SwitchHapticActive() {
    _playerData.SetVibrationEnabled(!_playerData.IsVibrationEnabled());
    *IsEnabled = _playerData.IsVibrationEnabled();
}

void HapticsController::Tick() {
    if (!*IsEnabled) return;
    for (const Pulse& pulse : Pulses) {
        // `Remove` both tests for the request and uses it up, so it does not vibrate again on the
        // next tick.
        if (!HapticsToPlay->Remove(pulse.Type)) continue;
        Platform::Device::Vibrate(pulse.Pattern);
    }
}

}  // namespace Code
