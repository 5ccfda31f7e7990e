/*
 * Keeps the loaded assets by key and type, and the JSON documents being parsed on workers by key.
 * ParseAhead starts the parsing, ParsedDocument takes a result out or parses on the spot, and
 * LetGo hands a used document to a worker. Neither map has a lock; the jobs given to workers use
 * only what they captured.
 */
#include "engine/assets/asset_reader.h"

#include <future>
#include <map>
#include <typeindex>

#include "engine/assets/parse_ahead.h"
#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/core/workers.h"

namespace Engine::Detail {
namespace {

Static<std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>>> LoadedAssets;
/// By key, the documents that the workers parse ahead of their reads.
Static<std::map<std::string, std::future<std::shared_ptr<const JsonDocument>>>> ParsedAhead;

}  // namespace

// Creates an empty entry for a new key. The reference stays valid while other assets are added, as
// std::map does not move its elements, but not once ForgetAsset erases the entry.
std::shared_ptr<void>& LoadedAsset(const std::string& key, const std::type_info& type) {
    return (*LoadedAssets)[{key, type}];
}

void ForgetAsset(const std::string& key, const std::type_info& type) {
    LoadedAssets->erase({key, type});
    // What was parsed ahead may be of the file that is forgotten.
    ParsedAhead->erase(key);
}

// An entry can exist with a null pointer, for instance when the read that was to fill it threw;
// that counts as not read.
bool IsRead(const std::string& key, const std::type_info& type) {
    const auto found = LoadedAssets->find({key, type});
    return found != LoadedAssets->end() && found->second;
}

ReadOptions AssetReadOptions(const std::string& key) {
    // The key is captured by copy because ParseAhead sends these options to a worker.
    return {.OnError = [key](const std::string& error) { Log::Error("[Assets] " + key + ": " + error); },
            .Strict = true};
}

std::shared_ptr<const JsonDocument> ParsedDocument(const std::string& key) {
    const auto ahead = ParsedAhead->find(key);
    if (ahead == ParsedAhead->end())
        return std::make_shared<const JsonDocument>(AssetFiles::Read(key), AssetReadOptions(key));
    // The entry is erased before get(), which waits for the worker and rethrows its error. After a
    // failure, the next read therefore parses afresh.
    std::future<std::shared_ptr<const JsonDocument>> parsing = std::move(ahead->second);
    ParsedAhead->erase(ahead);
    return parsing.get();
}

void LetGo(std::shared_ptr<const JsonDocument> document) {
    Workers::Post([document = std::move(document)]() mutable { document.reset(); });
}

}  // namespace Engine::Detail

namespace Engine {

void ParseAhead(std::span<const std::string> keys) {
    for (const std::string& key : keys) {
        if (Detail::ParsedAhead->contains(key)) continue;
        std::function<std::string()> read;
        try {
            read = AssetFiles::ReadLater(key);
        } catch (const std::exception&) {
            continue;
        }
        (*Detail::ParsedAhead)[key] = Workers::Run([read = std::move(read), options = Detail::AssetReadOptions(key)] {
            return std::make_shared<const JsonDocument>(read(), options);
        });
    }
}

}  // namespace Engine
