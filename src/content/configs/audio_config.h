#pragma once

#include "content/configs/sound_clip.h"
#include "foundation/prelude.h"

namespace Code {

struct SoundAndClip {
    Code::SoundType SoundType{};
    Code::SoundClip SoundClip;

    RECORD(SoundType, SoundClip);
};

/// Every sound, piece of music and arrow haptic of the game.
struct AudioConfig {
    /// The full level of each mixer channel in decibels, by parameter name ("sfx volume").
    Dictionary<std::string, float> AudioMixer;
    int MaximumSimultaneousSounds = 0;
    /// The step, counted from 1, that the combo sounds return to after the last one.
    int ComboSoundsStartRepeatNumber = 0;
    List<SoundAndClip> SoundClips;
    List<SoundClip> BackgroundGameplayMusic;
    List<SoundClip> BackgroundLobbyMusic;
    List<SoundClip> SuccessArrowComboSounds;
    List<SoundClip> StoriesUnlockedDropSounds;
    List<SoundClip> CollectionsUnlockedDropSounds;
    SoundClip ArrowTap;
    SoundClip ArrowFly;
    SoundClip BoosterBuy;
    SoundClip MagnetArrowsStartFly;
    HapticType WrongArrowHaptic{};
    HapticType SuccessArrowHaptic{};
    HapticType LifeDefenseHaptic{};
    SoundClip FireworksSound;
    SoundClip HammerBoosterSound;
    SoundClip BombBoosterSound;
    SoundClip DiggingCellBreakSound;
    SoundClip DiggingTreasureSound;
    SoundClip BlockedAreaUnlockSound;
    SoundClip LeaguesIconChangeSound;
    SoundClip LeaguesConfettiSound;

    RECORD(AudioMixer, MaximumSimultaneousSounds, ComboSoundsStartRepeatNumber, SoundClips, BackgroundGameplayMusic,
           BackgroundLobbyMusic, SuccessArrowComboSounds, StoriesUnlockedDropSounds, CollectionsUnlockedDropSounds,
           ArrowTap, ArrowFly, BoosterBuy, MagnetArrowsStartFly, WrongArrowHaptic, SuccessArrowHaptic,
           LifeDefenseHaptic, FireworksSound, HammerBoosterSound, BombBoosterSound, DiggingCellBreakSound,
           DiggingTreasureSound, BlockedAreaUnlockSound, LeaguesIconChangeSound, LeaguesConfettiSound);
};

}  // namespace Code
