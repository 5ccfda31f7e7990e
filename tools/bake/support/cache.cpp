/*
 * Names files by a hash of their inputs, and makes only those that are not there yet.
 */
#include "support/cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/assets/checksum.h"

namespace Bake {

namespace fs = std::filesystem;

Cache::Cache(Path folder) : _folder(std::move(folder)) {
    fs::create_directories(_folder);
}

Cache::~Cache() {
    // Closing also releases the lock, which is held from the first miss on.
    if (_lock >= 0) close(_lock);
}

Path Cache::Get(Inputs inputs, std::string_view extension, const std::function<std::string()>& make) {
    const Path file = FileFor(inputs, extension);
    if (fs::exists(file)) return file;
    WaitForOtherBakes();
    // Checked again, as another bake may have made the file during the wait.
    if (!fs::exists(file)) WriteFile(file, make());
    return file;
}

Path Cache::Store(std::string_view bytes, std::string_view extension) {
    const Path file = FileFor({bytes}, extension);
    if (!fs::exists(file)) WriteFile(file, bytes);
    return file;
}

Path Cache::FileFor(Inputs inputs, std::string_view extension) const {
    std::string recipe;
    // The sizes keep "ab", "c" (2:ab1:c) apart from "a", "bc" (1:a2:bc).
    for (const auto input : inputs) recipe += fmt::format("{}:{}", input.size(), input);
    return _folder / (Engine::Checksum(recipe).substr(0, 24) + std::string(extension));
}

// Bakes that have real work take turns: they usually miss the same files, and each would use every core.
void Cache::WaitForOtherBakes() {
    // Other threads of this bake wait here too, until the first has the lock.
    std::call_once(_locked, [this] {
        _lock = open((_folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
        if (_lock >= 0) flock(_lock, LOCK_EX);
    });
}

}  // namespace Bake
