#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {
class JsonReader;
class JsonWriter;
}  // namespace Engine

namespace Code {

/// One typed value of an analytics event. A default one is null, which the sink reports as a programming error.
class AnalyticsValue {
public:
    using Storage = std::variant<std::monostate, bool, int, float, double, std::string>;

    AnalyticsValue();
    AnalyticsValue(bool value);
    AnalyticsValue(int value);
    AnalyticsValue(float value);
    AnalyticsValue(double value);
    AnalyticsValue(const char* value);
    AnalyticsValue(std::string_view value);
    AnalyticsValue(std::string value);

    bool IsNull() const { return _value.index() == 0; }
    const Storage& Stored() const { return _value; }
    /// The value as text, whatever the locale; booleans read "True" and "False".
    std::string ToString() const;

    bool operator==(const AnalyticsValue& other) const;

private:
    Storage _value;
};

struct AnalyticsParameter {
    std::string Key;
    AnalyticsValue Value;

    bool operator==(const AnalyticsParameter& other) const = default;
};

/// The parameters of one event, in the order they were first set.
class AnalyticsParameters {
public:
    AnalyticsParameters();
    AnalyticsParameters(std::initializer_list<AnalyticsParameter> parameters);

    /// Adds a parameter at the end, or replaces its value where it stands.
    void Set(std::string_view key, AnalyticsValue value);
    void Append(const AnalyticsParameters& more);
    const AnalyticsValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    bool IsEmpty() const { return _parameters.empty(); }

    auto begin() const { return _parameters.begin(); }
    auto end() const { return _parameters.end(); }

    /// The same parameters with every value as text, less the null ones.
    AnalyticsParameters AsTexts() const;

    /// One JSON object, in order.
    std::string ToJson() const;
    void WriteJson(Engine::JsonWriter& writer) const;
    void ReadJson(const Engine::JsonReader& reader);

    bool operator==(const AnalyticsParameters& other) const = default;

private:
    std::vector<AnalyticsParameter> _parameters;
};

}  // namespace Code
