#pragma once

#include <memory>
#include <span>
#include <typeinfo>

#include "engine/assets/asset_files.h"
#include "engine/core/serialize.h"

namespace Engine {

/// A text file.
struct TextAsset {
    std::string Text;

    static Ref<TextAsset> FromAsset(const std::string& key) { return New<TextAsset>(AssetFiles::Read(key)); }
};

/// What loading a T gives. Sprites, clips and templates are values that are made from their key.
/// Anything else is shared, and every load of one key as one type gives the same object.
template <class T>
using Loaded = std::conditional_t<Detail::StoredAsKey<T>, T, Ref<T>>;

namespace Detail {

/// Where the asset of this key and type is kept once it has been read.
std::shared_ptr<void>& LoadedAsset(const std::string& key, const std::type_info& type);
/// Lets go of the asset of this key and type, so that the next read reads it afresh.
void ForgetAsset(const std::string& key, const std::type_info& type);
/// A member that is unknown or cannot be read is logged as an error and skipped.
ReadOptions AssetReadOptions(const std::string& key);
/// The parsed JSON of the asset: the one that `ParseAhead` made for it if there is one, which it then forgets.
/// Throws as reading and parsing it at once would.
std::shared_ptr<const JsonDocument> ParsedDocument(const std::string& key);
/// Takes the document apart on a worker: a large one takes nearly as long as it took to parse.
void LetGo(std::shared_ptr<const JsonDocument> document);

template <class T>
Ref<T> ReadRecord(const std::string& key) {
    std::shared_ptr<const JsonDocument> document = ParsedDocument(key);
    const auto record = Read<Ref<T>>(document->Root());
    LetGo(std::move(document));
    if constexpr (requires { record->id.empty(); }) {
        if (record->id.empty()) record->id = key;
    }
    if constexpr (requires { record->name = key; }) record->name = key;
    return record;
}

}  // namespace Detail

/// Has the workers parse the JSON of these assets, for the next read of each on this thread to take in place of parsing
/// it then. Keys that cannot be read now are left to that read, which says why.
void ParseAhead(std::span<const std::string> keys);

/// Reads an asset at once: a record from its JSON, a type that has `FromAsset(key)` through that.
template <class T>
Loaded<T> ReadAsset(const std::string& key) {
    if constexpr (Detail::StoredAsKey<T>) {
        return T(key);
    } else {
        std::shared_ptr<void>& asset = Detail::LoadedAsset(key, typeid(T));
        if constexpr (requires { T::FromAsset(key); }) {
            if (!asset) asset = T::FromAsset(key).Pointer();
        } else {
            if (!asset) asset = Detail::ReadRecord<T>(key).Pointer();
        }
        return Ref<T>(std::static_pointer_cast<T>(asset));
    }
}

}  // namespace Engine
