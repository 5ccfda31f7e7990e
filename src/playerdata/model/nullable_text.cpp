/*
 * Writes null for an empty text, and accepts null as well as a string when reading.
 */
#include "playerdata/model/nullable_text.h"

#include "engine/core/json.h"

namespace Code {

void NullableText::WriteJson(JsonWriter& writer) const {
    empty() ? writer.Null() : writer.String(*this);
}

void NullableText::ReadJson(const JsonReader& reader) {
    assign(reader.IsNull() ? "" : reader.String());
}

}  // namespace Code
