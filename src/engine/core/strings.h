#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/list.h"

/// Texts are UTF-8, and nothing here looks at the locale.
namespace Engine {

/// One value for Format().
class FormatArg {
public:
    FormatArg(std::string text) : _text(std::move(text)) {}
    FormatArg(std::string_view text) : _text(text) {}
    FormatArg(const char* text) : _text(text) {}
    FormatArg(char letter) : _text(1, letter) {}
    FormatArg(bool flag) : _text(flag ? "True" : "False") {}
    FormatArg(float number);
    FormatArg(double number);
    template <std::integral T>
    FormatArg(T number) : _text(std::to_string(number)), _number(static_cast<double>(number)) {}
    template <class T>
        requires std::is_enum_v<T>
    FormatArg(T value) {
        if constexpr (NamedEnum<T>) {
            _text = EnumName(value);
        } else {
            _text = std::to_string(static_cast<long long>(value));
        }
    }

    /// For numbers the style may be "D2" (digits), "F1" (decimals), "N0" (grouped) or a picture like "00" or "0.##".
    std::string Text(std::string_view style = {}) const;

private:
    std::string _text;
    std::optional<double> _number;
};

std::string FormatWith(std::string_view pattern, std::span<const FormatArg> args);

/// Fills "{0}" and "{1:00}" in; "{{" is a brace. A placeholder that makes no sense stays as it is, so a bad
/// translation cannot fail.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArg> values{FormatArg(args)...};
    return FormatWith(pattern, {values.begin(), values.size()});
}

/// The mark between groups of three digits in "N0" and "#,0": "," unless the language has its own (Localization sets
/// it with the language).
void SetGroupMark(std::string_view mark);

template <class T>
std::string ToString(const T& value, std::string_view style = {}) {
    return FormatArg(value).Text(style);
}

/// These accept surrounding blanks and a sign, and nothing else.
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Keeps empty pieces.
List<std::string> Split(std::string_view text, std::string_view separator);
std::string Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool Contains(std::string_view text, std::string_view piece);
/// Folds ASCII letters only.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

template <class Range>
std::string Join(const Range& items, std::string_view separator) {
    std::string text;
    std::string_view gap;
    for (const auto& item : items) text.append(std::exchange(gap, separator)).append(ToString(item));
    return text;
}

/// Bytes that are no UTF-8 become U+FFFD.
std::u32string ToCharacters(std::string_view text);
std::string FromCharacters(std::u32string_view characters);
int CharacterCount(std::string_view text);

}  // namespace Engine
