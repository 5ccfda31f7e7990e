#pragma once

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

}  // namespace Engine
