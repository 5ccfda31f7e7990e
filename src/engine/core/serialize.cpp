/*
 * Does the type-erased part of reading and writing JSON. A record's fields become a list of names,
 * addresses and function pointers, which is walked to write an object or searched for each member
 * read. A table filled by AddSubtype links a base and a "$type" tag to the functions that build
 * and visit the derived class. Colours are converted to and from text here too.
 */
#include "engine/core/serialize.h"

#include <charconv>

namespace Engine {
namespace {

std::string_view WithoutUnderscores(std::string_view name) {
    // A name of nothing but underscores gives npos, which is clamped so that substr returns an
    // empty view instead of throwing.
    return name.substr(std::min(name.find_first_not_of('_'), name.size()));
}

/// "Code.Goods.Coins, library" names the class "Coins".
std::string_view ClassName(std::string_view tag) {
    tag = tag.substr(0, tag.find(','));
    // Without a separator, npos + 1 wraps to 0 and the whole tag is kept. A nested "Shop+Offer"
    // gives "Offer".
    return tag.substr(tag.find_last_of(".+") + 1);
}

struct SubtypeTable {
    List<Detail::Subtype> All;
    /// Where the subtypes of each class name lie in `All`: the records name hundreds of them by tag as they are read,
    /// and the same class may be a kind of several bases.
    Dictionary<std::string, List<int>> ByClassName;
};

SubtypeTable& Subtypes() {
    // Built on first use, because registrations run before main() from several files, whose order
    // of initialisation is not fixed.
    static SubtypeTable subtypes;
    return subtypes;
}

std::optional<Color> ParseHexColor(std::string_view digits) {
    uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // Stopping short of the end means that a character was no hex digit or the value overflowed.
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    if (digits.size() == 6) return Color::Hex(static_cast<int>(value));
    // The last two digits are alpha: "FF000080" gives the colour 0xFF0000 and alpha 128/255, about
    // 0.5.
    if (digits.size() == 8) return Color::Hex(static_cast<int>(value >> 8), static_cast<float>(value & 0xFF) / 255);
    return std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (text.starts_with('#')) return ParseHexColor(text.substr(1));
    const List<std::string> pieces = Split(text, " ");
    std::array<float, 4> components{};
    for (int i = 0; i < std::ssize(components); ++i) {
        const std::optional<float> component = ParseFloat(pieces.GetOr(i));
        if (!component) return std::nullopt;
        components[i] = *component;
    }
    return Color{components[0], components[1], components[2], components[3]};
}

}  // namespace

namespace Detail {

// Splits the stringised macro arguments, so "Coins, Bundles" names the first field "Coins" and the
// second "Bundles". There must be a name for each field. The names are views into `names`, whose
// text must outlive this object. A derived record calls this again for its base, which appends.
void Fields::Add(std::string_view names, std::initializer_list<Field> fields) {
    _fields.Reserve(_fields.Count() + static_cast<int>(fields.size()));
    for (Field field : fields) {
        names.remove_prefix(names.find_first_not_of(", "));
        field.Name = names.substr(0, names.find_first_of(", "));
        names.remove_prefix(field.Name.size());
        _fields.Add(field);
    }
}

void Fields::WriteTo(JsonWriter& writer, std::string_view tag) const {
    writer.BeginObject();
    if (!tag.empty()) {
        writer.Key("$type");
        writer.String(tag);
    }
    for (const Field& field : _fields) {
        writer.Key(field.Name);
        field.Write(writer, field.Value);
    }
    writer.EndObject();
}

void Fields::ReadFrom(const JsonReader& reader) const {
    reader.ForEachMember([this](const std::string& name, const JsonReader& value) {
        // An exact match wins; only then is the looser one tried, so "coins" finds `_Coins` unless
        // a field is called just that.
        const Field* field = _fields.Find([&](const Field& known) { return known.Name == name; });
        if (!field) {
            field = _fields.Find([&](const Field& known) {
                return EqualsIgnoreCase(WithoutUnderscores(known.Name), WithoutUnderscores(name));
            });
        }
        if (field) return field->Read(value, field->Value);
        if (value.Options().Strict && name != "$type") throw JsonError("the record has no such field");
    });
}

void AddSubtype(Subtype subtype) {
    SubtypeTable& subtypes = Subtypes();
    // The index is the position that the next line fills, and the tag must be read before it is
    // moved from. Indices, unlike pointers, stay right when the list grows.
    subtypes.ByClassName[std::string(ClassName(subtype.Tag))].Add(subtypes.All.Count());
    subtypes.All.Add(std::move(subtype));
}

bool IsTaggedAsOther(const JsonReader& reader, const std::type_info& declared) {
    // A tag that names the declared class itself gives false, so that class needs no registration
    // to be read.
    return reader.Has("$type") && ClassName(reader.Member("$type").String()) != SimpleTypeName(declared);
}

const Subtype& FindSubtype(const std::type_info& base, const std::type_info& type) {
    const Subtype* found =
        Subtypes().All.Find([&](const Subtype& one) { return *one.Base == base && *one.Type == type; });
    if (!found) throw JsonError(Format("{0} is no registered kind of {1}", FullTypeName(type), SimpleTypeName(base)));
    return *found;
}

const Subtype& FindSubtype(const std::type_info& base, std::string_view tag) {
    const SubtypeTable& subtypes = Subtypes();
    if (const List<int>* named = subtypes.ByClassName.Find(std::string(ClassName(tag)))) {
        for (const int index : *named) {
            // One class name may be registered under several bases, so the base decides; among
            // equals the first registered wins.
            if (*subtypes.All[index].Base == base) return subtypes.All[index];
        }
    }
    throw JsonError(Format("\"{0}\" is no kind of {1}", tag, SimpleTypeName(base)));
}

}  // namespace Detail

void Codec<Color>::Write(JsonWriter& writer, const Color& color) {
    writer.String(Format("{0} {1} {2} {3}", color.R, color.G, color.B, color.A));
}

void Codec<Color>::Read(const JsonReader& reader, Color& color) {
    const std::optional<Color> parsed = reader.IsString() ? ParseColor(reader.String()) : std::nullopt;
    if (!parsed && reader.Options().Strict) reader.Fail("a colour");
    // Text that does not parse leaves the colour unchanged.
    color = parsed.value_or(color);
}

}  // namespace Engine
