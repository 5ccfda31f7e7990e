#pragma once

#include <string>
#include <string_view>

/// What differs between builds: the version, server addresses, keys. The values of `assets/settings.json` are
/// compiled in, and `--set key=value` replaces one for a run.
namespace Platform::BuildSettings {

std::string Get(std::string_view key, std::string_view fallback = {});
bool IsOn(std::string_view key);
void Set(std::string_view key, std::string_view value);

}  // namespace Platform::BuildSettings
