/*
 * Reads typed arguments off the front of a command line. Each reader takes the next word, or in
 * Text the whole remainder, and the rest is kept trimmed, so AtEnd need only test for emptiness.
 * Words that do not parse throw CommandError with what was expected.
 */
#include "drive/arguments.h"

#include <charconv>
#include <utility>

#include "engine/render/screen.h"

namespace Drive {

namespace {

constexpr std::string_view Blanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

template <class T>
T Parse(const std::string& word, const std::string& expected, double least = -1e9) {
    T value{};
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, value);
    // The whole word must be consumed, so "12x" fails. The range test is negated so that NaN, for
    // which comparisons are false, is refused too; 2e9 still fits an int.
    if (error != std::errc() || end != last || !(value >= least && value <= 2e9))
        throw CommandError("expected " + expected + ", not \"" + word + "\"");
    return value;
}

}  // namespace

// Only a view is kept, so the text must outlive this object.
Arguments::Arguments(std::string_view text) : _rest(Trimmed(text)) {}

std::string Arguments::Word() {
    if (AtEnd()) throw CommandError("an argument is missing");
    const std::string_view word = _rest.substr(0, _rest.find_first_of(Blanks));
    _rest = Trimmed(_rest.substr(word.size()));
    return std::string(word);
}

int Arguments::Integer() {
    return Parse<int>(Word(), "a whole number");
}

int Arguments::Count() {
    return Parse<int>(Word(), "a count", 0);
}

float Arguments::Number() {
    return static_cast<float>(Parse<double>(Word(), "a number"));
}

double Arguments::Seconds() {
    return Parse<double>(Word(), "a number of seconds", 0);
}

bool Arguments::OnOrOff() {
    const std::string word = Word();
    if (word != "on" && word != "off") throw CommandError("expected on or off, not \"" + word + "\"");
    return word == "on";
}

Engine::Vector2 Arguments::Position() {
    const float x = Number();
    return Engine::Screen::FromWindow({x, Number()});
}

std::string Arguments::Text() {
    if (AtEnd()) throw CommandError("an argument is missing");
    // Emptying the rest makes AtEnd true afterwards.
    const std::string_view text = std::exchange(_rest, {});
    // The size test stops a lone quote from counting as both the opening and the closing one.
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

}  // namespace Drive
