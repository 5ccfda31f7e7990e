/*
 * Keeps downloaded bundles as zip files in one folder and reads single files out of them.
 * `Matches` compares size and SHA-256, and callers must ask it before `Store`, which writes
 * whatever it is given. `Contains` later goes by size alone.
 */
#include "engine/assets/bundle_cache.h"

#include <zip.h>

#include "engine/assets/catalog.h"
#include "engine/assets/checksum.h"
#include "platform/data_folder.h"

namespace Engine::BundleCache {
namespace {

constexpr std::size_t LargestFile = 64 << 20;

std::optional<std::string> Unzip(const Platform::Path& path, const std::string& name) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(path.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    if (!archive) return std::nullopt;
    // Declared after the archive, so that it is closed before the archive it reads from.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(archive.get(), name.c_str(), 0),
                                                                  zip_fclose);
    if (!file) return std::nullopt;

    std::string bytes;
    std::array<char, 1 << 15> block{};
    while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
        // Tested before the block is added, so a result can exceed the limit by up to one block of
        // 32768 bytes.
        if (count < 0 || bytes.size() > LargestFile) return std::nullopt;
        bytes.append(block.data(), count);
    }
    return bytes;
}

}  // namespace

Platform::Path Folder() {
    return Platform::DataFolder::Root() / "content";
}

bool Contains(const CatalogBundle& bundle) {
    // A bundle listed with no size never counts as present, whatever is on the disk.
    return bundle.Size > 0 && std::cmp_equal(Platform::Files::Size(Folder() / bundle.File), bundle.Size);
}

bool Matches(const CatalogBundle& bundle, std::string_view bytes) {
    return std::ssize(bytes) == bundle.Size && Checksum(bytes) == bundle.Sha256;
}

void Store(const CatalogBundle& bundle, std::string_view bytes) {
    if (!Platform::Files::WriteAtomically(Folder() / bundle.File, bytes)) {
        throw std::runtime_error("Cannot keep the downloaded bundle " + bundle.File);
    }
}

std::optional<std::string> Read(const CatalogBundle& bundle, const std::string& file) {
    auto bytes = Unzip(Folder() / bundle.File, file);
    // A name the archive lacks also drops the whole bundle. `Contains` is then false, so the next
    // load fetches it again.
    if (!bytes) Platform::Files::Remove(Folder() / bundle.File);
    return bytes;
}

}  // namespace Engine::BundleCache
