/*
 * Turns requests for sounds into clips played by the audio pool on one of four mixer groups, and
 * sets the volume of those groups from the player's settings. The named sound methods pick a clip
 * from the config and end in `PlayClip`, which loads the asset and hands it to the pool once it
 * has arrived. Until `Initialize` has stored the config, requests to play or to change a volume do
 * nothing. The static methods reach the same object through `Instance`, which `Initialize` also
 * sets. The combo level is kept between calls, so a run of successes moves through its list of
 * sounds.
 */
#include "ui/audio/audio_controller.h"

#include "content/assets/asset_provider.h"
#include "content/configs/audio_config.h"
#include "content/configs/configs_provider.h"
#include "engine/scene/loop.h"
#include "playerdata/player_data_controller.h"
#include "ui/audio/audio_pool.h"
#include "ui/audio/haptics_controller.h"
#include "ui/kit/buttons.h"

namespace Code {
namespace {

/// In the order of `AudioGroup`.
constexpr std::array GroupNames{"ui", "sfx", "gameplay music", "lobby music"};

Static<Handle<AudioController>> Instance;

}  // namespace

REGISTER_SERVICE(AudioController);

Promise<> AudioController::Initialize() {
    _config = _configs.AudioConfig;
    *Instance = this;

    const AudioMixer mixer(_config->AudioMixer);
    _channels.Clear();
    // Channels are looked up by `AudioGroup` as an index, so they must be added in that order, and
    // before `ResetSounds` uses them. The full volume comes from the mixer itself, for the last
    // group under the name "lobby music volume".
    for (const std::string name : GroupNames) _channels.Add({mixer.FindGroup(name), mixer.GetFloat(name + " volume")});
    ResetSounds();

    Kit::PushButton::OnAnyClick().Connect(this, &AudioController::PlayButtonClick);
    return Promise<>::Resolved();
}

void AudioController::PlayClip(const std::string& assetId, AudioGroup group, float volume, bool storeTrack,
                               bool storeTrackToQueue) {
    // Nothing is loaded for an entry with no asset, before initialisation, or while the game is
    // quitting.
    if (assetId.empty() || !_config || Loop::IsQuitRequested()) return;
    // The arguments are captured by value, since the load may finish after the caller has
    // returned.
    _assets.Load<AudioClip>(assetId).Then(this, [=, this](const Ref<AudioClip>& clip) {
        if (!clip) return Log::Error("asset is null");
        _pool.Play(clip, _channels[group].Group, volume, storeTrack, storeTrackToQueue);
    });
}

void AudioController::PlaySfxClip(SoundType type) {
    if (!_config) return;
    for (const SoundAndClip& entry : _config->SoundClips) {
        if (entry.SoundType == type) PlaySfxClip(entry.SoundClip);
    }
}

void AudioController::Play(SoundClip AudioConfig::* clip, AudioGroup group) {
    if (!_config) return;
    // `*_config` binds before `.*`, so the member pointer picks a field of the config and one
    // method serves every sound that has a single clip.
    const SoundClip& sound = *_config.*clip;
    PlayClip(sound.AssetID, group, sound.Volume);
}

void AudioController::PlayIndexed(List<SoundClip> AudioConfig::* clips, int index) {
    if (!_config) return;
    const List<SoundClip>& sounds = *_config.*clips;
    // With 5 sounds, index 7 plays the one at 4 and index -1 the one at 0. The check for an empty
    // list must come first, because the upper bound would otherwise be -1, below the lower one,
    // which `std::clamp` does not allow.
    if (!sounds.IsEmpty()) PlaySfxClip(sounds[std::clamp(index, 0, sounds.Count() - 1)]);
}

void AudioController::PlayArrowTapSound() {
    Play(&AudioConfig::ArrowTap);
}

void AudioController::PlayArrowFlySound() {
    Play(&AudioConfig::ArrowFly);
}

void AudioController::PlayBoosterPurchased() {
    Play(&AudioConfig::BoosterBuy);
}

void AudioController::PlayMagnetArrowsClip() {
    Play(&AudioConfig::MagnetArrowsStartFly);
}

void AudioController::PlayFireworksSound() {
    Play(&AudioConfig::FireworksSound);
}

void AudioController::PlayHammerBoosterSound() {
    Play(&AudioConfig::HammerBoosterSound);
}

void AudioController::PlayBombBoosterSound() {
    Play(&AudioConfig::BombBoosterSound);
}

void AudioController::PlayDiggingCellBreakSound() {
    Play(&AudioConfig::DiggingCellBreakSound, AudioGroup::Ui);
}

void AudioController::PlayDiggingTreasureSound() {
    Play(&AudioConfig::DiggingTreasureSound, AudioGroup::Ui);
}

void AudioController::PlayBlockedAreaUnlockSound() {
    Play(&AudioConfig::BlockedAreaUnlockSound, AudioGroup::Ui);
}

void AudioController::PlayLeaguesIconChangeSound() {
    Play(&AudioConfig::LeaguesIconChangeSound, AudioGroup::Ui);
}

void AudioController::PlayLeaguesConfettiSound() {
    Play(&AudioConfig::LeaguesConfettiSound, AudioGroup::Ui);
}

void AudioController::PlayArrowClickedSound(int comboStep) {
    PlayIndexed(&AudioConfig::SuccessArrowComboSounds, comboStep);
}

void AudioController::PlayCollectionsDrop(int index) {
    PlayIndexed(&AudioConfig::CollectionsUnlockedDropSounds, index);
}

void AudioController::PlayStoriesDrop(int index) {
    PlayIndexed(&AudioConfig::StoriesUnlockedDropSounds, index);
}

void AudioController::PlayFieldComboSound(bool isSuccess, bool isFly, bool playTap) {
    if (!_config) return;
    // The tap is heard for failures too, so it comes before the check for success.
    if (playTap) PlayArrowTapSound();
    if (!isSuccess) return ResetCombo();

    // The level is used before it is raised, so the first success after a reset plays the sound at
    // index 0.
    PlayArrowClickedSound(_comboLevel);
    if (isFly) PlayArrowFlySound();
    HapticsController::PlayHaptic(GetSuccessArrowClickHaptic());
    // With 8 sounds and a start repeat number of 6, the levels run from 0 to 7, then 5, 6, 7, 5
    // and so on.
    if (++_comboLevel >= GetSuccessComboSoundsLength()) _comboLevel = GetComboResetIndex();
}

void AudioController::PlayFieldFlySound() {
    // Unlike `PlayFieldComboSound`, this leaves the combo level as it is.
    PlayArrowFlySound();
    HapticsController::PlayHaptic(GetSuccessArrowClickHaptic());
}

int AudioController::GetSuccessComboSoundsLength() const {
    // Read from the provider and not from `_config`, so the answer does not depend on
    // `Initialize`, but the provider must already hold its audio config.
    return _configs.AudioConfig->SuccessArrowComboSounds.Count();
}

int AudioController::GetComboResetIndex() const {
    // The config counts sounds from 1 and the list from 0, so a start repeat number of 6 gives
    // index 5.
    return _configs.AudioConfig->ComboSoundsStartRepeatNumber - 1;
}

HapticType AudioController::GetSuccessArrowClickHaptic() const {
    return _configs.AudioConfig->SuccessArrowHaptic;
}

HapticType AudioController::GetWrongArrowClickHaptic() const {
    return _configs.AudioConfig->WrongArrowHaptic;
}

HapticType AudioController::GetLifeDefenseHaptic() const {
    return _configs.AudioConfig->LifeDefenseHaptic;
}

void AudioController::PlaySoundTypeInstance(SoundType type) {
    if (const auto audio = *Instance) audio->PlaySfxClip(type);
}

void AudioController::PlaySfxClipFromInstance(const SoundClip& clip) {
    if (const auto audio = *Instance) audio->PlaySfxClip(clip);
}

void AudioController::PlayPurchaseFromInstance() {
    if (const auto audio = *Instance) audio->PlayBoosterPurchased();
}

void AudioController::PlayCollectionsCardDrop(int index) {
    if (const auto audio = *Instance) audio->PlayCollectionsDrop(index);
}

void AudioController::PlayStoriesPictureDrop(int index) {
    if (const auto audio = *Instance) audio->PlayStoriesDrop(index);
}

bool AudioController::SoundEnabled() const {
    // Before initialisation this is false whatever the player has chosen.
    return _config && _playerData.IsSoundEnabled();
}

bool AudioController::MusicEnabled() const {
    return _config && _playerData.IsMusicEnabled();
}

void AudioController::SwitchSoundsActive() {
    // The setting is flipped first, because `SoundEnabled` on the next line reads it back. Before
    // initialisation only the setting changes, and `Initialize` applies it later through
    // `ResetSounds`.
    _playerData.SetSoundEnabled(!_playerData.IsSoundEnabled());
    SetSoundsVolume(SoundEnabled());
}

void AudioController::SwitchMusicActive() {
    _playerData.SetMusicEnabled(!_playerData.IsMusicEnabled());
    SetMusicVolume(MusicEnabled());
}

void AudioController::SetSoundsVolume(bool isOn) {
    SetVolume(AudioGroup::Sfx, isOn);
    SetVolume(AudioGroup::Ui, isOn);
}

void AudioController::SetMusicVolume(bool isOn) {
    SetVolume(AudioGroup::GameplayMusic, isOn);
    SetVolume(AudioGroup::LobbyMusic, isOn);
}

void AudioController::SetVolume(AudioGroup group, bool isOn) {
    if (!_config) return;
    const Channel& channel = _channels[group];
    // Switching off lowers the whole group and ends no clip. Switching on goes back to the level
    // read from the mixer at initialisation, not to a fixed number.
    channel.Group->Decibels = isOn ? channel.FullVolume : MinVolume;
}

void AudioController::ResetSounds() {
    SetSoundsVolume(SoundEnabled());
    SetMusicVolume(MusicEnabled());
}

void AudioController::ResetBackgroundMusic(AudioGroup group) {
    const bool isMusic = group == AudioGroup::GameplayMusic || group == AudioGroup::LobbyMusic;
    // Sfx and Ui are ignored. The pool files its tracks under the mixer group's own name, and only
    // clips played with `storeTrack` can be ended this way.
    if (_config && isMusic) _pool.RecycleMixerGroupClips(_channels[group].Group->Name);
}

}  // namespace Code
