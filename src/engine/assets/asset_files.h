#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/list.h"
#include "platform/mapped_file.h"

namespace Engine {

struct Catalog;

/// The baked files, for reading at once. Game code goes through its asset provider instead.
namespace AssetFiles {

/// The `assets` folder beside the program.
std::filesystem::path DefaultFolder();
/// Reads the catalogue of a baked folder, and lets sprites and clips find their pictures.
/// Throws `StartupError` when there is none. If nothing is mounted, the first use mounts the default folder.
void Mount(const std::filesystem::path& folder = DefaultFolder());
const std::filesystem::path& Folder();
const Catalog& Contents();

bool Has(const std::string& key);
/// In order of key.
List<std::string> KeysWithLabel(const std::string& label);
/// Throws when the key is unknown, or its bundle has not been downloaded.
std::string Read(const std::string& key);
/// What reads the asset later, on any thread, while the catalogue may change: the file is found now, and a bundled
/// asset is read now. Throws as `Read` does, now or once it is called.
std::function<std::string()> ReadLater(const std::string& key);
/// The file of an asset that ships with the game, read through the memory; null for a bundled or unreadable one.
std::shared_ptr<const Platform::MappedFile> Map(const std::string& key);

/// The checksum of the newest catalogue on the device.
const std::string& CatalogVersion();
/// Takes a downloaded catalogue into use and keeps it for later runs. Throws when it is malformed.
void UpdateCatalog(const std::string& text);

}  // namespace AssetFiles
}  // namespace Engine
