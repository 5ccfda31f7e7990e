/*
 * Holds the typed values of an event and the ordered list of parameters they belong to, and
 * converts both to text and JSON. Changes to the list go through `Set`, which keeps keys unique,
 * except for `ReadJson` clearing it first. Visitors over the stored variant pick the output for
 * each type, and `ReadValue` makes the way back from JSON.
 */
#include "sdks/analytics/analytics_parameters.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "foundation/prelude.h"

namespace Code {
namespace {

struct ValueWriter {
    void operator()(std::monostate) const { Writer.Null(); }
    void operator()(bool value) const { Writer.Bool(value); }
    void operator()(int value) const { Writer.Integer(value); }
    // Takes both float and double; the constraint keeps bool and int on their own overloads.
    void operator()(std::floating_point auto value) const { Writer.Number(value); }
    void operator()(const std::string& value) const { Writer.String(value); }

    JsonWriter& Writer;
};

struct TextMaker {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const auto& value) const { return ToString(value); }
};

AnalyticsValue ReadValue(const JsonReader& reader) {
    if (reader.IsNull()) return {};
    if (reader.IsString()) return reader.String();
    // Integers have to be tested before numbers in general, since they count as both: 5 becomes an
    // int and 5.5 a double. No branch yields a float, so a float that went through JSON comes back
    // as another type and no longer equals the original.
    if (reader.Value().is_number_integer()) return static_cast<int>(reader.Integer(INT_MIN, INT_MAX));
    if (reader.IsNumber()) return reader.Number();
    return reader.Bool();
}

}  // namespace

AnalyticsValue::AnalyticsValue() = default;
AnalyticsValue::AnalyticsValue(bool value) : _value(value) {}
AnalyticsValue::AnalyticsValue(int value) : _value(value) {}
AnalyticsValue::AnalyticsValue(float value) : _value(value) {}
AnalyticsValue::AnalyticsValue(double value) : _value(value) {}
AnalyticsValue::AnalyticsValue(std::string_view value) : _value(std::string(value)) {}
AnalyticsValue::AnalyticsValue(std::string value) : _value(std::move(value)) {}

// Without this overload a literal such as "win" would convert to bool, as a pointer does. A null
// pointer leaves the value null, since a string cannot be built from it.
AnalyticsValue::AnalyticsValue(const char* value) {
    if (value) _value = std::string(value);
}

std::string AnalyticsValue::ToString() const {
    return std::visit(TextMaker(), _value);
}

// The stored type counts too: an int 1 and a double 1.0 are not equal.
bool AnalyticsValue::operator==(const AnalyticsValue& other) const = default;

AnalyticsParameters::AnalyticsParameters() = default;

AnalyticsParameters::AnalyticsParameters(std::initializer_list<AnalyticsParameter> parameters) {
    for (const auto& [key, value] : parameters) Set(key, value);
}

void AnalyticsParameters::Set(std::string_view key, AnalyticsValue value) {
    // A linear search keeps the order of insertion. With a=1, b=2 in the list, setting a to 3
    // gives a=3, b=2.
    const auto existing = std::ranges::find(_parameters, key, &AnalyticsParameter::Key);
    if (existing == _parameters.end()) {
        _parameters.push_back({std::string(key), std::move(value)});
    } else {
        existing->Value = std::move(value);
    }
}

void AnalyticsParameters::Append(const AnalyticsParameters& more) {
    for (const auto& [key, value] : more) Set(key, value);
}

const AnalyticsValue* AnalyticsParameters::Find(std::string_view key) const {
    const auto found = std::ranges::find(_parameters, key, &AnalyticsParameter::Key);
    // The pointer leads into the vector, so it must not be kept across a `Set` that adds a key.
    return found == _parameters.end() ? nullptr : &found->Value;
}

AnalyticsParameters AnalyticsParameters::AsTexts() const {
    AnalyticsParameters texts;
    for (const auto& [key, value] : _parameters) {
        if (!value.IsNull()) texts.Set(key, value.ToString());
    }
    return texts;
}

std::string AnalyticsParameters::ToJson() const {
    JsonWriter writer;
    WriteJson(writer);
    return writer.Take();
}

void AnalyticsParameters::WriteJson(JsonWriter& writer) const {
    writer.BeginObject();
    for (const auto& [key, value] : _parameters) {
        writer.Key(key);
        // A null value is written as a JSON null and keeps its key, unlike in `AsTexts`.
        std::visit(ValueWriter{writer}, value.Stored());
    }
    writer.EndObject();
}

void AnalyticsParameters::ReadJson(const JsonReader& reader) {
    _parameters.clear();
    reader.ForEachMember([this](const std::string& key, const JsonReader& value) { Set(key, ReadValue(value)); });
}

}  // namespace Code
