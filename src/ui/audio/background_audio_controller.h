#pragma once

#include "foundation/injection/service.h"
#include "ui/audio/audio_controller.h"

namespace Code {

/// Plays one of the two playlists, round and round. A playlist that is started again goes on with its next track.
class BackgroundAudioController : public Service {
public:
    Promise<> Initialize();
    bool IsConfigInitialized() const { return static_cast<bool>(_audioConfig); }

    /// False before the controller has been initialised.
    bool TryInitGameplayMusic();
    void InitLobbyMusic();

    void StartNextGameplayTrack() { StartNextTrack(AudioGroup::GameplayMusic); }
    void StartNextLobbyTrack() { StartNextTrack(AudioGroup::LobbyMusic); }
    void StopGameplayTrack() { Stop(AudioGroup::GameplayMusic); }
    void StopLobbyTrack() { Stop(AudioGroup::LobbyMusic); }
    void ResetGameplayTrackAndStartNew();
    void ResetLobbyTrackAndStartNew();

    /// Neither changes the player's setting, nor overrules it.
    void MuteMusic();
    void UnmuteMusic();

private:
    void StartNextTrack(AudioGroup group);
    void Stop(AudioGroup group);

    AssetProvider& _assets = Inject();
    AudioController& _audio = Inject();
    ConfigsProvider& _configs = Inject();

    Ref<AudioConfig> _audioConfig;
    int _gameplayTrackIndex = -1;
    int _lobbyTrackIndex = -1;
    /// Owns the load of the current track and the timer that starts the next.
    Lifetime _playback;
};

}  // namespace Code
