#pragma once

#include "content/configs/sound_clip.h"
#include "foundation/injection/service.h"

namespace Code {

class PlayerDataController;

/// Vibrates on request, at most once a frame for each strength.
class HapticsController : public Service, public ITickable {
public:
    /// Dropped while vibration is switched off.
    static void PlayHaptic(HapticType type);

    void Initialize();
    void SwitchHapticActive();
    void Tick() override;

private:
    PlayerDataController& _playerData = Inject();
};

}  // namespace Code
