/*
 * Writes JSON text piece by piece, and parses text into a document that is read through light
 * views. The writer decides on commas with a single flag that each piece sets or clears for the
 * next. Parsing first checks the nesting depth, then lets the library's parser feed a builder that
 * assembles the tree. Readers hold pointers to a value and to the options, so the document must
 * outlive the readers taken from it. A failed read throws JsonError, which the walks over elements
 * and members catch, label with the child's name, and then report or throw on.
 */
#include "engine/core/json.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/strings.h"

namespace Engine {
namespace {

constexpr int MaxDepth = 64;

template <class T>
void WriteNumber(JsonWriter& writer, T value) {
    char digits[40];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    if constexpr (std::is_floating_point_v<T>) {
        // JSON has no number for infinity or NaN, so these are written as quoted text.
        if (!std::isfinite(value)) return writer.String(std::string_view(digits, end));
        // Keeps a whole floating-point value recognisable as one: 3 is written as 3.0, while a
        // text with a point or an exponent stays as it is.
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
    // Counts open brackets outside strings: 64 levels pass and the 65th throws. Unmatched brackets
    // are left for the parser to report.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the character after a backslash, so that an escaped quote does not end the
            // string.
            i += text[i] == '\\';
        } else if (text[i] == ']' || text[i] == '}') {
            --depth;
        } else if ((text[i] == '[' || text[i] == '{') && ++depth > MaxDepth) {
            throw JsonError("The JSON is nested too deep");
        }
    }
}

// Builds the document as the library's own parser does, the last of two equal keys winning in the place of the first,
// but finds an object's keys through an index once it has many, where the library searches them one by one: a
// catalogue of thousands of assets would otherwise cost that many times its length.
class DocumentBuilder {
public:
    explicit DocumentBuilder(Json& root) : _root(root) {}

    // The parser calls these in document order, and returning true tells it to go on.
    bool null() {
        Add(nullptr);
        return true;
    }
    bool boolean(bool value) {
        Add(value);
        return true;
    }
    bool number_integer(Json::number_integer_t value) {
        Add(value);
        return true;
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        Add(value);
        return true;
    }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        Add(value);
        return true;
    }
    bool string(Json::string_t& value) {
        Add(std::move(value));
        return true;
    }
    bool binary(Json::binary_t& value) {
        Add(Json::binary(std::move(value)));
        return true;
    }

    bool start_object(std::size_t) {
        // Add() runs before the push, so the new container is placed in its parent rather than in
        // itself. The parent gets no further value until this level closes.
        _open.push_back({Add(Json::value_t::object)});
        return true;
    }
    bool key(Json::string_t& name) {
        Level& level = _open.back();
        // A repeated name aims _member at the existing value, which the next Add() overwrites:
        // {"a":1,"b":2,"a":3} ends as a = 3, b = 2, in that order.
        const std::size_t found = level.Find(name);
        if (found < level.Members.size()) {
            _member = &level.Members[found].second;
            return true;
        }
        // Must come before the member is added, which moves the name away and changes the count.
        // At the 17th distinct name the first 16 are indexed as 0 to 15 and the new one as 16.
        if (!level.Index.empty() || level.Members.size() == IndexFrom) level.MakeIndex(name);
        level.Members.emplace_back(std::move(name), nullptr);
        _member = &level.Members.back().second;
        return true;
    }
    bool end_object() {
        Level& level = _open.back();
        // Appending through the underlying vector skips the key search that the ordered map does
        // on every insertion. The names are known to be distinct by now.
        auto& members = static_cast<Json::object_t::Container&>(level.Value->get_ref<Json::object_t&>());
        members.reserve(level.Members.size());
        for (auto& [name, value] : level.Members) members.emplace_back(std::move(name), std::move(value));
        _open.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        _open.push_back({Add(Json::value_t::array)});
        return true;
    }
    bool end_array() {
        _open.pop_back();
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        // Leaves the parser at once; the JsonDocument constructor turns it into a JsonError.
        throw error;
    }

private:
    static constexpr std::size_t IndexFrom = 16;

    struct Level {
        Json* Value;
        /// An object's members until it closes. The object's own keys are constant, so growing it would copy every
        /// value in it; these move.
        std::vector<std::pair<std::string, Json>> Members;
        std::unordered_map<std::string, std::size_t> Index;

        // Returns the number of members when the name is not there, which is also the position it
        // would be added at.
        std::size_t Find(const std::string& name) const {
            if (!Index.empty()) {
                const auto found = Index.find(name);
                return found == Index.end() ? Members.size() : found->second;
            }
            for (std::size_t i = 0; i < Members.size(); ++i) {
                if (Members[i].first == name) return i;
            }
            return Members.size();
        }
        /// Indexes the members so far, and the one about to be added.
        void MakeIndex(const std::string& name) {
            if (Index.empty()) {
                for (std::size_t i = 0; i < Members.size(); ++i) Index.emplace(Members[i].first, i);
            }
            Index.emplace(name, Members.size());
        }
    };

    // Stores a value where the parser stands: as the root, at the end of the open array, or in the
    // member that key() chose last. The returned address is what a new level fills in.
    template <class Value>
    Json* Add(Value&& value) {
        if (_open.empty()) {
            _root = Json(std::forward<Value>(value));
            return &_root;
        }
        Json& container = *_open.back().Value;
        if (container.is_array()) {
            container.get_ref<Json::array_t&>().emplace_back(std::forward<Value>(value));
            return &container.back();
        }
        *_member = Json(std::forward<Value>(value));
        return _member;
    }

    Json& _root;
    std::vector<Level> _open;
    Json* _member = nullptr;
};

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
    // Raw() puts a due comma before the opening quote. The rest is appended directly, since
    // another Raw() would see the flag set and add a comma inside the text.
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
    // For [1,2], the bracket clears the flag, 1 goes in without a comma and sets it, and 2 is
    // written as ",2".
    if (std::exchange(_needsComma, true)) _text += ',';
    _text += json;
}

void JsonWriter::Key(std::string_view name) {
    String(name);
    _text += ':';
    // The value belongs right after the colon, without a comma.
    _needsComma = false;
}

void JsonWriter::Open(char bracket) {
    Raw({&bracket, 1});
    _needsComma = false;
}

void JsonWriter::Close(char bracket) {
    // Bypasses Raw(), which would put a comma before the bracket. The flag is set so that a
    // following sibling gets one.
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
    // A number counts as true unless it is zero. A text must spell true or false, in any case, so
    // the text "1" fails.
    if (_value->is_boolean()) return _value->get<bool>();
    if (IsNumber()) return Number() != 0;
    if (IsString() && EqualsIgnoreCase(String(), "true")) return true;
    if (IsString() && EqualsIgnoreCase(String(), "false")) return false;
    Fail("true or false");
}

long long JsonReader::Integer(long long min, long long max) const {
    const double number = std::nearbyint(Number());
    // Written as a negated test so that NaN fails too. The largest long long becomes 2^63 as a
    // double, a value the cast below could not hold, hence the separate upper bound.
    if (!(number >= static_cast<double>(min) && number <= static_cast<double>(max) && number < 0x1p63)) {
        Fail(Format("a whole number from {0} to {1}", min, max));
    }
    // An integer is read directly, because a double would lose digits beyond 2^53:
    // 9007199254740993 would come back as 9007199254740992.
    return _value->is_number_integer() ? _value->get<long long>() : static_cast<long long>(number);
}

double JsonReader::Number() const {
    if (IsNumber()) return _value->get<double>();
    if (const std::optional<double> number = IsString() ? ParseDouble(String()) : std::nullopt) return *number;
    Fail("a number");
}

std::string JsonReader::String() const {
    if (IsString()) return _value->get<std::string>();
    // Numbers and booleans are given as their JSON text, so 12 reads as "12".
    if (IsNumber() || _value->is_boolean()) return Text();
    Fail("a text");
}

std::string JsonReader::Text() const {
    // Bytes that are not valid UTF-8 are replaced in the output, where the library would otherwise
    // throw.
    return _value->dump(-1, ' ', false, Json::error_handler_t::replace);
}

int JsonReader::Count() const {
    // The library gives null a size of 0 and a plain value a size of 1, so a count alone does not
    // prove an array.
    return static_cast<int>(_value->size());
}

JsonReader JsonReader::Element(int index) const {
    // Asking for index 3 of a shorter array reports that at least 4 elements were expected.
    if (!IsArray() || index < 0 || index >= Count()) Fail(Format("an array of at least {0}", index + 1));
    return {(*_value)[index], *_options};
}

bool JsonReader::Has(std::string_view name) const {
    return _value->contains(std::string(name));
}

JsonReader JsonReader::Member(std::string_view name) const {
    // The reader keeps a pointer, so a missing member needs a null that outlives the call. A value
    // that is not an object has no members to find and gives the same null.
    static const Json null;
    const auto member = _value->find(std::string(name));
    return {member == _value->end() ? null : *member, *_options};
}

template <class Name, class Read>
void JsonReader::ReadChild(const Name& name, Read read) const {
    try {
        read();
    } catch (const JsonError& error) {
        // Without an error handler each enclosing walk adds its own name in front, so a bad
        // element 2 of "items" reads "items: 2: expected ...". With one, the innermost walk
        // reports the error and goes on to its next child.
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
    // Arrays and objects are named by type only, and other values are cut to 60 bytes, which keeps
    // the message short.
    const std::string found = _value->is_structured() ? _value->type_name() : Text().substr(0, 60);
    throw JsonError(Format("expected {0}, found {1}", expected, found));
}

JsonDocument::JsonDocument(std::string_view text, ReadOptions options) : _options(std::move(options)) {
    CheckDepth(text);
    try {
        // The destructor does not run when a constructor throws, so the half-built tree needs an
        // owner until parsing has succeeded.
        auto root = std::make_unique<Json>();
        DocumentBuilder builder(*root);
        Json::sax_parse(text, &builder);
        _root = root.release();
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

JsonDocument::~JsonDocument() {
    // Defined here because the header only declares the document type, and deleting needs it
    // complete.
    delete _root;
}

}  // namespace Engine
