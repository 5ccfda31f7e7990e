#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset_reader.h"

namespace Engine {

namespace Detail {
/// Whether the asset of this key and type has been read and is kept.
bool IsRead(const std::string& key, const std::type_info& type);
}  // namespace Detail

/// As `ParseAhead`, for the keys that have not been read as a T: the next read of the others parses nothing.
template <class T>
void ParseAheadUnread(std::span<const std::string> keys) {
    std::vector<std::string> unread;
    for (const std::string& key : keys) {
        if (!Detail::IsRead(key, typeid(T))) unread.push_back(key);
    }
    ParseAhead(unread);
}

/// The records of a label that are parsed ahead of the one being read: enough to keep the workers busy, few enough
/// that the parsed documents waiting take little memory.
constexpr std::size_t RecordsParsedAhead = 8;

/// Reads the assets in turn, each T that is a record parsed on the workers while those before it are read.
template <class T>
void ReadInTurn(std::span<const std::string> keys, const Action<Loaded<T>>& take) {
    constexpr bool isRecord = !Detail::StoredAsKey<T> && !requires(const std::string& key) { T::FromAsset(key); };
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if constexpr (isRecord) {
            if (index % RecordsParsedAhead == 0)
                ParseAheadUnread<T>(keys.subspan(index, std::min(2 * RecordsParsedAhead, keys.size() - index)));
        }
        take(ReadAsset<T>(keys[index]));
    }
}

}  // namespace Engine
