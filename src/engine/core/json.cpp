#include "engine/core/json.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"

namespace Engine {
namespace {

constexpr int MaxDepth = 64;

template <class T>
void WriteNumber(JsonWriter& writer, T value) {
    char digits[40];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return writer.String(std::string_view(digits, end));
        if (std::string_view(digits, end).find_first_of(".e") == std::string_view::npos)
            end = std::copy_n(".0", 2, end);
    }
    writer.Raw(std::string_view(digits, end));
}

void AppendEscaped(std::string& text, std::string_view value) {
    for (const char letter : value) {
        if (letter == '"' || letter == '\\') {
            text += '\\';
            text += letter;
        } else if (static_cast<unsigned char>(letter) < 0x20) {
            text += letter < 0x10 ? "\\u000" : "\\u001";
            text += "0123456789abcdef"[letter & 0xF];
        } else {
            text += letter;
        }
    }
}

/// Copying and printing a document recurse, so depth is limited before anything is built.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            inString = !inString;
        } else if (inString) {
            i += text[i] == '\\';
        } else if (text[i] == ']' || text[i] == '}') {
            --depth;
        } else if ((text[i] == '[' || text[i] == '{') && ++depth > MaxDepth) {
            throw JsonError("The JSON is nested too deep");
        }
    }
}

}  // namespace

void JsonWriter::Integer(long long value) {
    WriteNumber(*this, value);
}

void JsonWriter::Number(float value) {
    WriteNumber(*this, value);
}

void JsonWriter::Number(double value) {
    WriteNumber(*this, value);
}

void JsonWriter::String(std::string_view value) {
    Raw("\"");
    if (std::ranges::any_of(value, [](char letter) { return (letter & 0x80) != 0; })) {
        // One stray byte would make the whole document unreadable.
        AppendEscaped(_text, FromCharacters(ToCharacters(value)));
    } else {
        AppendEscaped(_text, value);
    }
    _text += '"';
}

void JsonWriter::Raw(std::string_view json) {
    if (std::exchange(_needsComma, true)) _text += ',';
    _text += json;
}

void JsonWriter::Key(std::string_view name) {
    String(name);
    _text += ':';
    _needsComma = false;
}

void JsonWriter::Open(char bracket) {
    Raw({&bracket, 1});
    _needsComma = false;
}

void JsonWriter::Close(char bracket) {
    _text += bracket;
    _needsComma = true;
}

bool JsonReader::IsNull() const {
    return _value->is_null();
}

bool JsonReader::IsString() const {
    return _value->is_string();
}

bool JsonReader::IsNumber() const {
    return _value->is_number();
}

bool JsonReader::IsArray() const {
    return _value->is_array();
}

bool JsonReader::IsObject() const {
    return _value->is_object();
}

bool JsonReader::Bool() const {
    if (_value->is_boolean()) return _value->get<bool>();
    if (IsNumber()) return Number() != 0;
    if (IsString() && EqualsIgnoreCase(String(), "true")) return true;
    if (IsString() && EqualsIgnoreCase(String(), "false")) return false;
    Fail("true or false");
}

long long JsonReader::Integer(long long min, long long max) const {
    const double number = std::nearbyint(Number());
    if (!(number >= static_cast<double>(min) && number <= static_cast<double>(max) && number < 0x1p63)) {
        Fail(Format("a whole number from {0} to {1}", min, max));
    }
    return _value->is_number_integer() ? _value->get<long long>() : static_cast<long long>(number);
}

double JsonReader::Number() const {
    if (IsNumber()) return _value->get<double>();
    if (const std::optional<double> number = IsString() ? ParseDouble(String()) : std::nullopt) return *number;
    Fail("a number");
}

std::string JsonReader::String() const {
    if (IsString()) return _value->get<std::string>();
    if (IsNumber() || _value->is_boolean()) return Text();
    Fail("a text");
}

std::string JsonReader::Text() const {
    return _value->dump(-1, ' ', false, Json::error_handler_t::replace);
}

int JsonReader::Count() const {
    return static_cast<int>(_value->size());
}

JsonReader JsonReader::Element(int index) const {
    if (!IsArray() || index < 0 || index >= Count()) Fail(Format("an array of at least {0}", index + 1));
    return {(*_value)[index], *_options};
}

bool JsonReader::Has(std::string_view name) const {
    return _value->contains(std::string(name));
}

JsonReader JsonReader::Member(std::string_view name) const {
    static const Json null;
    const auto member = _value->find(std::string(name));
    return {member == _value->end() ? null : *member, *_options};
}

template <class Name, class Read>
void JsonReader::ReadChild(const Name& name, Read read) const {
    try {
        read();
    } catch (const JsonError& error) {
        const std::string message = Format("{0}: {1}", name, error.what());
        if (!_options->OnError) throw JsonError(message);
        _options->OnError(message);
    }
}

void JsonReader::ForEachElement(const Action<const JsonReader&>& visit) const {
    if (!IsArray()) Fail("an array");
    for (int i = 0; i < Count(); ++i) ReadChild(i, [&] { visit(Element(i)); });
}

void JsonReader::ForEachMember(const Action<const std::string&, const JsonReader&>& visit) const {
    if (!IsObject()) Fail("an object");
    for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) {
        ReadChild(name, [&] { visit(name, JsonReader(value, *_options)); });
    }
}

void JsonReader::Fail(std::string_view expected) const {
    const std::string found = _value->is_structured() ? _value->type_name() : Text().substr(0, 60);
    throw JsonError(Format("expected {0}, found {1}", expected, found));
}

JsonDocument::JsonDocument(std::string_view text, ReadOptions options) : _options(std::move(options)) {
    CheckDepth(text);
    try {
        _root = new Json(Json::parse(text));
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

JsonDocument::~JsonDocument() {
    delete _root;
}

}  // namespace Engine
