#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/function.h"

namespace Engine {

/// The full document type. Its header is slow to compile: include <nlohmann/json.hpp> only to edit raw documents.
using Json = nlohmann::ordered_json;

/// Writes compact JSON straight into a text.
class JsonWriter {
public:
    void Null() { Raw("null"); }
    void Bool(bool value) { Raw(value ? "true" : "false"); }
    void Integer(long long value);
    void Number(float value);
    void Number(double value);
    void String(std::string_view value);
    /// A value that is JSON already.
    void Raw(std::string_view json);

    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void BeginObject() { Open('{'); }
    void Key(std::string_view name);
    void EndObject() { Close('}'); }

    std::string Take() { return std::move(_text); }

private:
    void Open(char bracket);
    void Close(char bracket);

    std::string _text;
    bool _needsComma = false;
};

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ReadOptions {
    /// When set, a member or element that cannot be read is reported here and skipped. Otherwise the read throws.
    Action<const std::string&> OnError;
    /// A member that the record does not have is an error.
    bool Strict = false;
};

/// A view of one value of a parsed document. Asking for a kind that the value is not throws JsonError.
class JsonReader {
public:
    JsonReader(const Json& value, const ReadOptions& options) : _value(&value), _options(&options) {}

    bool IsNull() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    long long Integer(long long min, long long max) const;
    double Number() const;
    std::string String() const;
    /// The value as compact JSON.
    std::string Text() const;
    const Json& Value() const { return *_value; }
    const ReadOptions& Options() const { return *_options; }

    int Count() const;
    JsonReader Element(int index) const;
    bool Has(std::string_view name) const;
    /// A missing member reads as null.
    JsonReader Member(std::string_view name) const;
    /// These hand a failure inside `visit` to the options' error handler.
    void ForEachElement(const Action<const JsonReader&>& visit) const;
    void ForEachMember(const Action<const std::string&, const JsonReader&>& visit) const;

    [[noreturn]] void Fail(std::string_view expected) const;

private:
    template <class Name, class Read>
    void ReadChild(const Name& name, Read read) const;

    const Json* _value;
    const ReadOptions* _options;
};

/// A parsed JSON text. The constructor throws JsonError for one that is malformed or nested absurdly deep.
class JsonDocument {
public:
    explicit JsonDocument(std::string_view text, ReadOptions options = {});
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;
    ~JsonDocument();

    JsonReader Root() const { return {*_root, _options}; }
    Json& Value() { return *_root; }

private:
    Json* _root;
    ReadOptions _options;
};

}  // namespace Engine
