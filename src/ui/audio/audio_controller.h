#pragma once

#include "content/configs/sound_clip.h"
#include "engine/audio/audio_mixer.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class AudioPool;
class ConfigsProvider;
class PlayerDataController;
struct AudioConfig;

enum class AudioGroup { Ui, Sfx, GameplayMusic, LobbyMusic };

/// Plays the sound effects and owns the mixer. It is silent until it has been initialised.
/// Every button of the kit clicks by itself.
class AudioController : public Service {
public:
    static constexpr float MinVolume = AudioMixerGroup::Silence;

    Promise<> Initialize();
    bool ConfigIsInitialized() const { return static_cast<bool>(_config); }

    void PlayClip(const std::string& assetId, AudioGroup group, float volume, bool storeTrack = false,
                  bool storeTrackToQueue = false);
    /// Plays every clip of that type.
    void PlaySfxClip(SoundType type);
    void PlaySfxClip(const SoundClip& clip) { PlayClip(clip.AssetID, AudioGroup::Sfx, clip.Volume); }
    void PlayButtonClick() { PlaySfxClip(SoundType::ButtonClick); }

    void PlayArrowTapSound();
    void PlayArrowFlySound();
    void PlayBoosterPurchased();
    void PlayMagnetArrowsClip();
    void PlayFireworksSound();
    void PlayHammerBoosterSound();
    void PlayBombBoosterSound();
    void PlayDiggingCellBreakSound();
    void PlayDiggingTreasureSound();
    void PlayBlockedAreaUnlockSound();
    void PlayLeaguesIconChangeSound();
    void PlayLeaguesConfettiSound();

    /// An index beyond its list plays the last clip.
    void PlayArrowClickedSound(int comboStep);
    void PlayCollectionsDrop(int index);
    void PlayStoriesDrop(int index);

    /// Successes climb the combo's scale and then circle its top; a failure starts it again.
    void PlayFieldComboSound(bool isSuccess, bool isFly, bool playTap);
    void PlayFieldFlySound();
    void ResetCombo() { _comboLevel = 0; }
    int GetSuccessComboSoundsLength() const;
    int GetComboResetIndex() const;
    HapticType GetSuccessArrowClickHaptic() const;
    HapticType GetWrongArrowClickHaptic() const;
    HapticType GetLifeDefenseHaptic() const;

    /// For views, which have no injection.
    static void PlaySoundTypeInstance(SoundType type);
    static void PlaySfxClipFromInstance(const SoundClip& clip);
    static void PlayButtonClickFromInstance() { PlaySoundTypeInstance(SoundType::ButtonClick); }
    /// The sound of a thing bought, as a booster bought on the board makes.
    static void PlayPurchaseFromInstance();
    static void PlayCollectionsCardDrop(int index);
    static void PlayStoriesPictureDrop(int index);

    bool SoundEnabled() const;
    bool MusicEnabled() const;
    void SwitchSoundsActive();
    void SwitchMusicActive();
    /// These two leave the player's settings as they are, and `ResetSounds` goes back to those.
    void SetSoundsVolume(bool isOn);
    void SetMusicVolume(bool isOn);
    void ResetSounds();
    /// Ends whatever a music group is playing.
    void ResetBackgroundMusic(AudioGroup group);

private:
    struct Channel {
        Ref<AudioMixerGroup> Group;
        float FullVolume = 0;
    };

    void Play(SoundClip AudioConfig::* clip, AudioGroup group = AudioGroup::Sfx);
    void PlayIndexed(List<SoundClip> AudioConfig::* clips, int index);
    void SetVolume(AudioGroup group, bool isOn);

    AssetProvider& _assets = Inject();
    AudioPool& _pool = Inject();
    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();

    Ref<AudioConfig> _config;
    /// By `AudioGroup`.
    List<Channel> _channels;
    int _comboLevel = 0;
};

}  // namespace Code
