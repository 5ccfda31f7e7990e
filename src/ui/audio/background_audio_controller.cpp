/*
 * Runs the lobby and gameplay playlists as a chain: a track is loaded, played through the audio
 * controller, and followed by a timer that starts the next. Both playlists share one `_playback`
 * lifetime, so stopping either group cancels the pending load and timer of whichever is running.
 * That is why a switch of music stops the old playlist before it starts the new one.
 */
#include "ui/audio/background_audio_controller.h"

#include "content/assets/asset_provider.h"
#include "content/configs/audio_config.h"
#include "content/configs/configs_provider.h"
#include "engine/audio/audio_clip.h"
#include "engine/tween/tween.h"

namespace Code {

REGISTER_SERVICE(BackgroundAudioController);

Promise<> BackgroundAudioController::Initialize() {
    // Each index is raised before use, so -1 makes the first track the one at 0.
    _gameplayTrackIndex = _lobbyTrackIndex = -1;
    _audioConfig = _configs.AudioConfig;
    return Promise<>::Resolved();
}

bool BackgroundAudioController::TryInitGameplayMusic() {
    if (!_audioConfig) return false;
    StopLobbyTrack();
    ResetGameplayTrackAndStartNew();
    return true;
}

void BackgroundAudioController::InitLobbyMusic() {
    StopGameplayTrack();
    ResetLobbyTrackAndStartNew();
}

void BackgroundAudioController::ResetGameplayTrackAndStartNew() {
    StopGameplayTrack();
    StartNextGameplayTrack();
}

void BackgroundAudioController::ResetLobbyTrackAndStartNew() {
    StopLobbyTrack();
    StartNextLobbyTrack();
}

void BackgroundAudioController::MuteMusic() {
    // If the player has music off, the group is already silent and is left alone. The same check
    // in `UnmuteMusic` keeps it from turning on music the player has switched off.
    if (_audio.MusicEnabled()) _audio.SetMusicVolume(false);
}

void BackgroundAudioController::UnmuteMusic() {
    if (_audio.MusicEnabled()) _audio.SetMusicVolume(true);
}

void BackgroundAudioController::StartNextTrack(AudioGroup group) {
    if (!_audioConfig) return;
    const bool isLobby = group == AudioGroup::LobbyMusic;
    const List<SoundClip>& tracks =
        isLobby ? _audioConfig->BackgroundLobbyMusic : _audioConfig->BackgroundGameplayMusic;
    if (tracks.IsEmpty()) return;

    int& index = isLobby ? _lobbyTrackIndex : _gameplayTrackIndex;
    // With three tracks the index goes from -1 to 0, 1, 2 and back to 0. It is a reference to the
    // member, so the place in the list outlasts a stop.
    index = (index + 1) % tracks.Count();
    const SoundClip track = tracks[index];
    _assets.Load<AudioClip>(track.AssetID).Then(_playback, [=, this](const Ref<AudioClip>& clip) {
        // The last argument stores the track, without which `Stop` could not end it. Lobby tracks
        // play at volume 1, whatever their config entry says.
        _audio.PlayClip(track.AssetID, group, isLobby ? 1 : track.Volume, true);
        // A clip that failed to load has no length to wait for, so the chain ends there until a
        // playlist is started again.
        if (clip) Tweens::DelayedCall(_playback, clip->Length, [=, this] { StartNextTrack(group); });
    });
}

void BackgroundAudioController::Stop(AudioGroup group) {
    // Renewed so that the timer of the stopped track cannot start another one.
    _playback.Renew();
    _audio.ResetBackgroundMusic(group);
}

}  // namespace Code
