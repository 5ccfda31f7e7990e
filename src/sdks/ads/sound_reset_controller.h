#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AudioController;
class BackgroundAudioController;

/// Resets the sounds when the game comes back to the foreground, as it does after an ad that left it.
class SoundResetController : public Service, public IPausable {
public:
    /// Being built is all it needs.
    void Initialize() {}
    void Pause() override {}
    void Unpause() override;
    /// For an ad that has taken the audio over.
    void OnAdWatched();

private:
    AudioController& _audio = Inject();
    BackgroundAudioController& _music = Inject();
};

}  // namespace Code
