#include "engine/assets/asset_reader.h"

#include <map>
#include <typeindex>

#include "engine/core/log.h"
#include "engine/core/static.h"

namespace Engine::Detail {
namespace {

Static<std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>>> LoadedAssets;

}  // namespace

std::shared_ptr<void>& LoadedAsset(const std::string& key, const std::type_info& type) {
    return (*LoadedAssets)[{key, type}];
}

void ForgetAsset(const std::string& key, const std::type_info& type) {
    LoadedAssets->erase({key, type});
}

ReadOptions AssetReadOptions(const std::string& key) {
    return {.OnError = [key](const std::string& error) { Log::Error("[Assets] " + key + ": " + error); },
            .Strict = true};
}

}  // namespace Engine::Detail
