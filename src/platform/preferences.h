#pragma once

#include <string>
#include <string_view>

/// Small values by key, kept in `preferences.json` in the data folder. A value of another type reads as absent.
/// A damaged file is set aside as `preferences.json.damaged`.
namespace Platform::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the file behind the frame if anything changed, or if the last write failed. The application also does so
/// on losing focus, and on quitting, where it waits for the write.
void Save();

}  // namespace Platform::Preferences
