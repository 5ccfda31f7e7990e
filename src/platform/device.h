#pragma once

#include <cstdint>
#include <string>

/// Facts about the machine.
namespace Platform::Device {

std::string Model();
std::string OperatingSystem();
/// Random, made once and kept in the data folder: it says nothing about the machine.
std::string UniqueIdentifier();
/// The language of the user's locale, such as "en"; "en" when there is none.
std::string LanguageCode();
/// The country of the user's locale, such as "GB"; may be empty.
std::string CountryCode();
bool IsSuperuser();

/// There is no motor here: each pulse is a line of `services/vibration.log`, written beside the frame.
void Vibrate(std::string_view pattern);
/// Returns once every pulse so far is in its log.
void FlushVibrations();

}  // namespace Platform::Device
