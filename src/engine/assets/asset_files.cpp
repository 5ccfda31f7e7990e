/*
 * Keeps one mounted asset folder with its catalogue, and finds and reads assets by key. Mount
 * loads the packaged catalogue and then applies the downloaded one saved by an earlier run;
 * UpdateCatalog applies a new text and saves it for the next. An entry that names a bundle is read
 * through the bundle cache, and any other from the folder's "files". The accessors go through
 * Mounted, which mounts the default folder on first use.
 */
#include "engine/assets/asset_files.h"

#include <mutex>

#include "engine/assets/baked_pictures.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/catalog.h"
#include "engine/assets/catalog_index.h"
#include "engine/assets/checksum.h"
#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/render/sprite.h"
#include "platform/data_folder.h"
#include "platform/startup_error.h"

namespace Engine::AssetFiles {
namespace {

using Platform::Path;

struct MountedFolder {
    Path Folder;
    Catalog Contents;
    // The checksum of the packaged text. It stays the same when a download is applied, because the
    // saved catalogue's file name is built from it.
    std::string PackagedVersion;
    // The checksum of the text applied last, which is the packaged one until ApplyCatalog replaces
    // it.
    std::string Version;
    /// What each label was found on, until the catalogue changes: the game asks for its languages and fonts again and
    /// again as it starts, and each look walks every asset.
    Dictionary<std::string, List<std::string>> KeysByLabel;
};

Static<std::optional<MountedFolder>> Current;
std::mutex LabelsLock;

MountedFolder& Mounted() {
    if (!*Current) Mount();
    return **Current;
}

/// Named after the packaged catalogue, so that a new build of the game starts from its own.
Path SavedCatalogFile() {
    return BundleCache::Folder() / (Mounted().PackagedVersion + ".json");
}

void ApplyCatalog(const std::string& text) {
    // Parsing finishes before Update starts, so a text that fails to parse leaves both the
    // contents and the version as they were.
    Mounted().Contents.Update(Catalog::Parse(text));
    Mounted().Version = Checksum(text);
    {
        const std::scoped_lock lock(LabelsLock);
        Mounted().KeysByLabel.Clear();
    }
    Sprite::LookUpAfresh();
}

void ApplySavedCatalog() {
    try {
        // Without a saved file the packaged catalogue simply stays in use. A saved one that cannot
        // be parsed is logged and passed over, so it does not stop the launch.
        if (const auto text = Platform::Files::Read(SavedCatalogFile())) ApplyCatalog(*text);
    } catch (const std::exception& error) {
        Log::Warning(std::string("[Assets] Ignoring the downloaded catalogue: ") + error.what());
    }
}

/// The index that the bake made beside the catalogue's text reads without parsing, and names the text's checksum, which
/// the launch then need not take. One made from another text, or damaged, is set aside and the text is read.
CatalogIndex::Indexed ReadPackagedCatalog(const Path& folder, const std::string& text) {
    if (const auto index = Platform::Files::Read(folder / CatalogIndex::IndexFile)) {
        try {
            return CatalogIndex::Read(*index, text);
        } catch (const std::exception& error) {
            Log::Warning(std::string("[Assets] ") + error.what() + "; the catalogue is read from its text");
        }
    }
    return {Catalog::Parse(text), Checksum(text)};
}

}  // namespace

Path DefaultFolder() {
    return Platform::Files::ProgramFolder() / "assets";
}

void Mount(const Path& folder) {
    try {
        // For a file that cannot be read, value() throws, and the handler below turns that into
        // the StartupError.
        const std::string text = Platform::Files::Read(folder / "catalog.json").value();
        CatalogIndex::Indexed packaged = ReadPackagedCatalog(folder, text);
        *Current = {folder, std::move(packaged.Contents), packaged.TextChecksum, packaged.TextChecksum};
    } catch (const std::exception&) {
        throw Platform::StartupError("The game's assets in " + folder.string() + " are missing or damaged");
    }
    // Current must be set by now: this step reaches the folder's data through Mounted(), which
    // would otherwise call Mount again without end.
    ApplySavedCatalog();
    BakedPictures::Install();
}

const Path& Folder() {
    return Mounted().Folder;
}

const Catalog& Contents() {
    return Mounted().Contents;
}

bool Has(const std::string& key) {
    return Contents().Assets.ContainsKey(key);
}

List<std::string> KeysWithLabel(const std::string& label) {
    MountedFolder& mounted = Mounted();
    // The lock spans both the search and the fill, as a label asked for the first time adds an
    // entry. The list is returned by value, so the caller's copy outlasts a later Clear.
    const std::scoped_lock lock(LabelsLock);
    if (const List<std::string>* found = mounted.KeysByLabel.Find(label)) return *found;
    return mounted.KeysByLabel.Set(label, mounted.Contents.KeysWithLabel(label));
}

std::string Read(const std::string& key) {
    const CatalogEntry* entry = Contents().Assets.Find(key);
    if (!entry) throw std::runtime_error("There is no asset \"" + key + "\"");
    auto bytes = entry->Bundle.empty() ? Platform::Files::Read(Folder() / "files" / entry->File)
                                       : BundleCache::Read(Contents().Bundles.At(entry->Bundle), entry->File);
    if (!bytes) throw std::runtime_error("Cannot read the asset \"" + key + "\"");
    return *std::move(bytes);
}

std::function<std::string()> ReadLater(const std::string& key) {
    const CatalogEntry* entry = Contents().Assets.Find(key);
    // Read runs here, while the function is being made, so an unknown key throws now and not when
    // the result is called.
    if (!entry || !entry->Bundle.empty()) return [bytes = Read(key)] { return bytes; };
    // The path is captured by value, so the later call does not look at the catalogue.
    return [key, file = Folder() / "files" / entry->File] {
        auto bytes = Platform::Files::Read(file);
        if (!bytes) throw std::runtime_error("Cannot read the asset \"" + key + "\"");
        return *std::move(bytes);
    };
}

std::shared_ptr<const Platform::MappedFile> Map(const std::string& key) {
    const CatalogEntry* entry = Contents().Assets.Find(key);
    // An unknown key gives null as well, where Read would throw.
    if (!entry || !entry->Bundle.empty()) return nullptr;
    return Platform::MappedFile::Open(Folder() / "files" / entry->File);
}

const std::string& CatalogVersion() {
    return Mounted().Version;
}

void UpdateCatalog(const std::string& text) {
    // Applying comes first because it throws on malformed text, which then never overwrites the
    // saved file. If only the write fails, the new catalogue still serves this run.
    ApplyCatalog(text);
    if (!Platform::Files::WriteAtomically(SavedCatalogFile(), text)) {
        Log::Warning("[Assets] Cannot keep the downloaded catalogue");
    }
}

}  // namespace Engine::AssetFiles
