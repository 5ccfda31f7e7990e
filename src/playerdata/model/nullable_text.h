#pragma once

#include "foundation/prelude.h"

namespace Engine {
class JsonReader;
class JsonWriter;
}  // namespace Engine

namespace Code {

/// A string in every way, except that a save holds null in place of an empty one.
struct NullableText : std::string {
    NullableText() = default;
    NullableText(std::nullptr_t) {}
    NullableText(const char* text) : std::string(text) {}
    NullableText(std::string text) : std::string(std::move(text)) {}
    NullableText(std::string_view text) : std::string(text) {}

    void WriteJson(JsonWriter& writer) const;
    void ReadJson(const JsonReader& reader);
};

}  // namespace Code
