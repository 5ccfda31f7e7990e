/*
 * Stores the sound, music, vibration and notification switches as 0 or 1 in the platform
 * preferences instead of the player's record. They therefore work before a save has loaded, need
 * no call to Save, and stay as they are when another record becomes the live one.
 */
#include "platform/preferences.h"
#include "playerdata/player_data_controller.h"

namespace Code {
namespace {

constexpr std::string_view SoundKey = "soundEnabledKey";
constexpr std::string_view MusicKey = "musicEnabledKey";
constexpr std::string_view VibrationKey = "vibrationEnabledKey";
constexpr std::string_view NotificationsKey = "notifEnabledKey";

/// Every setting starts out on.
bool IsOn(std::string_view key) {
    // The first read of a missing key stores 1, so even the const getters can write a preference.
    // After that, 0 is the only value that reads as off.
    if (!Platform::Preferences::HasKey(key)) Platform::Preferences::SetInt(key, 1);
    return Platform::Preferences::GetInt(key, 1) != 0;
}

}  // namespace

void PlayerDataController::SetSoundEnabled(bool enabled) {
    Platform::Preferences::SetInt(SoundKey, enabled);
}

bool PlayerDataController::IsSoundEnabled() const {
    return IsOn(SoundKey);
}

void PlayerDataController::SetMusicEnabled(bool enabled) {
    Platform::Preferences::SetInt(MusicKey, enabled);
}

bool PlayerDataController::IsMusicEnabled() const {
    return IsOn(MusicKey);
}

void PlayerDataController::SetVibrationEnabled(bool enabled) {
    Platform::Preferences::SetInt(VibrationKey, enabled);
}

bool PlayerDataController::IsVibrationEnabled() const {
    return IsOn(VibrationKey);
}

void PlayerDataController::SetNotificationsEnabled(bool enabled) {
    Platform::Preferences::SetInt(NotificationsKey, enabled);
}

bool PlayerDataController::IsNotificationsEnabled() const {
    return IsOn(NotificationsKey);
}

}  // namespace Code
