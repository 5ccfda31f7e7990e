/*
 * Keeps the manifest's text, the entries parsed from it and the build number. LoadManifest() has
 * to come first; BuildInfoProvider::Initialize() then parses through LoadData() before it reads
 * the number.
 */
#include "foundation/utils/build_info.h"

#include "engine/assets/asset_files.h"
#include "engine/core/json.h"

namespace Code {
namespace {

Static<std::string> Manifest;
Static<Dictionary<std::string, std::string>> Entries;
Static<std::optional<int>> BuildNumber;

}  // namespace

void BuildInfo::LoadManifest() {
    if (AssetFiles::Has(ManifestName)) *Manifest = AssetFiles::Read(ManifestName);
}

void BuildInfo::LoadData() {
    // An entry added through Set() beforehand is enough to skip the parsing.
    if (Manifest->empty() || !Entries->IsEmpty()) return;
    Guarded([] {
        JsonDocument(*Manifest).Root().ForEachMember(
            [](const std::string& key, const JsonReader& value) { Set(key, value.String()); });
    });
}

void BuildInfo::Set(const std::string& key, const std::string& value) {
    Entries->Set(key, value);
}

std::optional<std::string> BuildInfo::TryGet(const std::string& key) {
    const std::string* value = Entries->Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

int BuildInfo::GetBuildNumber() {
    return ParseInt(Entries->GetOr(BuildNumberKey)).value_or(0);
}

void BuildInfoProvider::Initialize() {
    // This tests whether a number is held, not its value, so a 0 taken for a missing number is
    // kept too.
    if (*BuildNumber) return;
    BuildInfo::LoadData();
    *BuildNumber = BuildInfo::GetBuildNumber();
}

std::optional<int> BuildInfoProvider::TryGetBuildNumber() {
    return *BuildNumber;
}

}  // namespace Code
