#pragma once

#include "foundation/prelude.h"

namespace Code {

/// The build's manifest, a packaged JSON object of strings.
namespace BuildInfo {

constexpr const char* ManifestName = "BuildInfo";
constexpr const char* BuildNumberKey = "buildNumber";

void LoadManifest();
/// Parses the manifest, unless there are entries already.
void LoadData();
void Set(const std::string& key, const std::string& value);
std::optional<std::string> TryGet(const std::string& key);
/// 0 when it is missing or no number.
int GetBuildNumber();

}  // namespace BuildInfo

namespace BuildInfoProvider {

/// Takes the build number once; the manifest must have been loaded.
void Initialize();
/// Nothing before Initialize().
std::optional<int> TryGetBuildNumber();

}  // namespace BuildInfoProvider
}  // namespace Code
