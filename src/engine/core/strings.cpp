/*
 * Formats, parses, splits and recodes text. FormatWith walks a pattern and hands each placeholder
 * to FillPlaceholder, which picks the argument and asks its Text for the styled version; there
 * ParseStyle turns the style into a NumberStyle and FormatNumber carries it out. Placeholder
 * indices and style digits are read by the same ParseNumber that serves the public parsers. The
 * group mark is shared state, read while a number is being grouped, so a new mark affects only
 * later texts.
 */
#include "engine/core/strings.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <charconv>

#include "engine/core/static.h"

namespace Engine {
namespace {

// Caps the number after D, F or N, so "F99" gives 20 decimals. Pictures are not capped.
constexpr int MaxDigits = 20;

struct NumberMarks {
    std::string Group = ",";
};

Static<NumberMarks> Marks;

// from_chars takes a minus but no plus, so a leading plus is skipped first. The whole trimmed text
// must be used up: "12a" gives nullopt, as do empty text and a value out of range for T.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    const char* begin = trimmed.data() + (trimmed.starts_with('+') ? 1 : 0);
    const char* end = trimmed.data() + trimmed.size();
    T value{};
    const auto [stop, error] = std::from_chars(begin, end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

struct NumberStyle {
    int WholeDigits = 1;
    int Decimals = 0;
    int OptionalDecimals = 0;
    bool Grouped = false;
};

// The style must not be empty, since its first letter is read unchecked. A missing or unreadable
// number after the letter falls back, so "F" means two decimals.
std::optional<NumberStyle> ParseStyle(std::string_view style) {
    const auto digits = [&](int fallback) {
        return std::clamp(ParseInt(style.substr(1)).value_or(fallback), 0, MaxDigits);
    };
    if (style[0] == 'D' || style[0] == 'd') return NumberStyle{.WholeDigits = digits(1)};
    if (style[0] == 'F' || style[0] == 'f') return NumberStyle{.Decimals = digits(2)};
    if (style[0] == 'N' || style[0] == 'n') return NumberStyle{.Decimals = digits(2), .Grouped = true};
    if (style.find_first_not_of("0#,.") != std::string_view::npos) return std::nullopt;

    const std::string_view whole = style.substr(0, style.find('.'));
    // Starts at the point, or is empty without one. "#,0.0#" gives one whole digit, one fixed and
    // one optional decimal, and grouping.
    const std::string_view fraction = style.substr(whole.size());
    const auto count = [](std::string_view text, char mark) {
        return static_cast<int>(std::ranges::count(text, mark));
    };
    return NumberStyle{count(whole, '0'), count(fraction, '0'), count(fraction, '#'), count(whole, ',') > 0};
}

// With "#,0.0#", 1234.5 is printed as "1234.50", grouped to "1,234" and stripped to "5" behind the
// point, which gives "1,234.5".
std::string FormatNumber(double number, const NumberStyle& style) {
    const std::string digits = fmt::format("{:.{}f}", std::abs(number), style.Decimals + style.OptionalDecimals);
    const List<std::string> sides = Split(digits, ".");
    std::string whole = fmt::format("{:0>{}}", sides[0], std::max(style.WholeDigits, 1));
    // Works from the right, so that a mark put in does not shift the places still to come: 1234567
    // gets its marks at 4, then at 1.
    for (int gap = static_cast<int>(whole.size()) - 3; style.Grouped && gap > 0; gap -= 3)
        whole.insert(gap, Marks->Group);
    std::string fraction = sides.GetOr(1);
    while (std::ssize(fraction) > style.Decimals && fraction.back() == '0') fraction.pop_back();

    // Judged by the rounded digits, so -0.001 in "F2" gives "0.00" and not "-0.00".
    const bool negative = number < 0 && digits.find_first_not_of("0.") != std::string::npos;
    return (negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const FormatArg> args) {
    const size_t colon = inside.find(':');
    const std::optional<int> index = ParseInt(inside.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(args)) return std::nullopt;
    return args[*index].Text(colon == std::string_view::npos ? "" : inside.substr(colon + 1));
}

std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string characters = ToCharacters(text);
    for (char32_t& character : characters) character = map(static_cast<utf8proc_int32_t>(character));
    return FromCharacters(characters);
}

}  // namespace

void SetGroupMark(std::string_view mark) {
    Marks->Group = mark;
}

// Kept apart from double, because 0.1f prints as "0.1" but would print as "0.10000000149011612"
// once widened.
FormatArg::FormatArg(float number) : _text(fmt::format("{}", number)), _number(number) {}
FormatArg::FormatArg(double number) : _text(fmt::format("{}", number)), _number(number) {}

std::string FormatArg::Text(std::string_view style) const {
    const std::optional<NumberStyle> parsed = _number && !style.empty() ? ParseStyle(style) : std::nullopt;
    return parsed ? FormatNumber(*_number, *parsed) : _text;
}

std::string FormatWith(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Steps over one brace of the pair; the end of the loop body writes the other.
            ++i;
        } else if (const size_t close = rest[0] == '{' ? rest.find('}') : rest.npos; close != rest.npos) {
            if (const auto value = FillPlaceholder(rest.substr(1, close - 1), args)) {
                text += *value;
                // Lands on the closing brace, which the loop then steps past. The value is not
                // scanned again, so braces in an argument stay.
                i += close;
                continue;
            }
        }
        text += rest[0];
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<long long> ParseLong(std::string_view text) {
    return ParseNumber<long long>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

List<std::string> Split(std::string_view text, std::string_view separator) {
    List<std::string> pieces;
    // An empty separator would be found at 0 each time and never shorten the text, so it gives the
    // whole text as one piece.
    for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.Add(std::string(text.substr(0, at)));
        text.remove_prefix(at + separator.size());
    }
    pieces.Add(std::string(text));
    return pieces;
}

std::string Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(Blanks) - first + 1));
}

// Replaced text is not searched again: "aaa" with "aa" to "a" gives "aa".
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, &utf8proc_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, &utf8proc_toupper);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    const auto fold = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(a, b, {}, fold, fold);
}

std::u32string ToCharacters(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const uint8_t*>(text.data()), std::ssize(text), &character);
        characters += length > 0 ? static_cast<char32_t>(character) : U'\uFFFD';
        // A bad byte is stepped over alone, so decoding picks up again at the next byte and the
        // loop always ends.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return characters;
}

std::string FromCharacters(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        uint8_t bytes[4];
        text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
    }
    return text;
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(ToCharacters(text).size());
}

}  // namespace Engine
