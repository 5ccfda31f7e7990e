/*
 * Collects finished files under unique keys and lays them out as the folder the game loads from.
 * Jobs call `Add` and `Has` under a lock. `Write` comes after them: it splits the assets into
 * packaged files and zipped bundles, mirrors both into their folders, and writes the catalog that
 * ties keys to files. Files go by hashed names, so unchanged ones are left in place.
 */
#include "output.h"

#include <zip.h>

#include <set>

#include "engine/assets/catalog_index.h"
#include "engine/assets/checksum.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;
using Files = std::set<Path>;

constexpr std::time_t FixedZipTime = 1577880000;

std::string Zip(const Files& files, const Path& scratchFile) {
    zip_t* archive = zip_open(scratchFile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive) throw std::runtime_error("cannot write " + scratchFile.string());
    // The set is sorted, so the entries have the same order whichever job finished first. With the
    // fixed time and attributes below, the archive does not depend on when or where its files were
    // made.
    for (const Path& file : files) {
        const auto index =
            zip_file_add(archive, file.filename().c_str(), zip_source_file(archive, file.c_str(), 0, 0), 0);
        zip_file_set_mtime(archive, index, FixedZipTime, 0);
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_DOS, 0);
    }
    // libzip reads the sources and writes the archive only here, so the files must exist until
    // now. A failed close leaves the archive open, and it has to be discarded.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        throw std::runtime_error("cannot write " + scratchFile.string());
    }
    std::string bytes = ReadFile(scratchFile);
    fs::remove(scratchFile);
    return bytes;
}

Path MakeBundle(const Files& files, const Path& folder, Cache& cache) {
    std::string names;
    for (const Path& file : files) names += file.filename();
    // The names are hashes of the contents, so together they can stand for the contents in the
    // key. One scratch name is enough because `Write` makes the bundles one after another.
    return cache.Get({"bundle", names}, ".zip", [&] { return Zip(files, folder / "bundle.part"); });
}

/// Makes the folder hold these files and no others. Names are hashes, so a file that is there is right.
void Mirror(const Files& files, const Path& folder) {
    fs::create_directories(folder);
    // Begins as everything in the folder; each wanted file is struck off, and what remains is
    // deleted.
    std::set<Path> stale(fs::directory_iterator(folder), {});
    for (const Path& file : files) {
        const Path target = folder / file.filename();
        if (stale.erase(target)) continue;
        std::error_code linkFailed;
        // A link shares its data with the cached file, so editing a baked file in place would
        // change the cache too. Where linking fails, as between file systems, the bytes are
        // copied.
        fs::create_hard_link(file, target, linkFailed);
        if (linkFailed) WriteFile(target, ReadFile(file));
    }
    for (const Path& file : stale) fs::remove(file);
}

}  // namespace

void Output::Add(const std::string& key, const Path& file, const Place& place, Engine::CatalogEntry entry) {
    entry.File = file.filename();
    const std::scoped_lock lock(_mutex);
    // The first asset stays when the key is taken, and its place goes into the error.
    const auto [asset, added] = _assets.try_emplace(key, file, place, std::move(entry));
    if (!added) {
        const Place& first = asset->second.Place;
        throw ContentError(place, "the key '{}' is also given at {}:{}", key, first.File, first.Line);
    }
}

bool Output::Has(const std::string& key) const {
    const std::scoped_lock lock(_mutex);
    return _assets.contains(key);
}

void Output::Write(const Path& folder, Cache& cache) const {
    fs::create_directories(folder);
    Engine::Catalog catalog;
    Files packaged;
    std::map<std::string, Files> bundles;
    for (const auto& [key, asset] : _assets) {
        // An asset without a bundle is packaged. The sets hold a file once even if several keys
        // point to it.
        catalog.Assets[key] = asset.Entry;
        (asset.Entry.Bundle.empty() ? packaged : bundles[asset.Entry.Bundle]).insert(asset.File);
    }

    Files remote;
    for (const auto& [id, files] : bundles) {
        const Path bundle = MakeBundle(files, folder, cache);
        const std::string bytes = ReadFile(bundle);
        catalog.Bundles[id] = {bundle.filename(), std::ssize(bytes), Engine::Checksum(bytes)};
        remote.insert(bundle);
    }

    // Taken only now that the bundles are in the catalog, as the copies, the hash and the index
    // must all describe the same text.
    const std::string text = catalog.ToText();
    Mirror(packaged, folder / "files");
    Mirror(remote, folder / "remote");
    // Must follow the mirroring of `remote`, which would delete these two files as stale.
    WriteFile(folder / "remote/catalog.json", text);
    WriteFile(folder / "remote/catalog.hash", Engine::Checksum(text));
    WriteFile(folder / "catalog.json", text);
    WriteFile(folder / Engine::CatalogIndex::IndexFile, Engine::CatalogIndex::Write(catalog, text));
}

}  // namespace Bake
