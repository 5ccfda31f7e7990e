#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/core/list.h"

/// Declares, at namespace scope, an `enum class` that knows the names of its members:
/// `NAMED_ENUM(ArrowDirection, Up, Down, Left, Right, None = 5);`. Values are decimal literals.
#define NAMED_ENUM(Name, ...)                                      \
    enum class Name;                                               \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                       \
    }                                                              \
    enum class Name { __VA_ARGS__ }

namespace Engine {

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) { EnumDeclaration(value); };

namespace Detail {

class EnumTable {
public:
    explicit EnumTable(std::string_view declaration);

    std::string NameOf(int value) const;
    std::optional<int> Parse(std::string_view name) const;

    List<std::string> Names;
    List<int> Values;

private:
    /// The value of each name in lower case, the first of equal names winning: an enumeration of many members is
    /// parsed by name as often as a catalogue of levels tags them.
    std::unordered_map<std::string, int> _byFoldedName;
};

template <NamedEnum T>
const EnumTable& TableOf() {
    static const EnumTable table(EnumDeclaration(T{}));
    return table;
}

}  // namespace Detail

/// The member's name; the number, for a value that has none.
template <NamedEnum T>
std::string EnumName(T value) {
    return Detail::TableOf<T>().NameOf(static_cast<int>(value));
}

/// Reads a member's name, in any case, or a number.
template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view name) {
    const std::optional<int> value = Detail::TableOf<T>().Parse(name);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

template <NamedEnum T>
List<T> EnumValues() {
    return Detail::TableOf<T>().Values.Select([](int value) { return static_cast<T>(value); });
}

}  // namespace Engine
