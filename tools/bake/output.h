#pragma once

#include <map>
#include <mutex>

#include "engine/assets/catalog.h"
#include "support/cache.h"

namespace Bake {

/// Gathers the baked assets, from any thread, and lays them out for the game:
/// `catalog.json`, the packaged `files/`, and under `remote/` what a content server would hold.
class Output {
public:
    /// Throws when the key is taken.
    void Add(const std::string& key, const Path& file, const Place& place, Engine::CatalogEntry entry = {});
    bool Has(const std::string& key) const;

    void Write(const Path& folder, Cache& cache) const;

private:
    struct Asset {
        Path File;
        Bake::Place Place;
        Engine::CatalogEntry Entry;
    };

    mutable std::mutex _mutex;
    std::map<std::string, Asset> _assets;
};

}  // namespace Bake
