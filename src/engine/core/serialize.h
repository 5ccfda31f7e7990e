#pragma once

#include <array>
#include <limits>
#include <optional>
#include <span>

#include "engine/core/dictionary.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/record.h"
#include "engine/core/strings.h"

/// Lets a `Ref<Base>` hold a `Derived` in JSON. The table is closed: no other "$type" tag builds anything.
/// A tag is matched by its class name alone, so "Coins" also reads "Code.Goods.Coins, library". The optional third
/// argument is the tag to write, when that is more than the class name.
#define REGISTER_SUBTYPE(Base, Derived, ...) RUN_AT_STARTUP(::Engine::RegisterSubtype<Base, Derived>(__VA_ARGS__))

namespace Engine {

/// How a type is written and read. Records, numbers, texts, enumerations (written as numbers, read by name too),
/// collections, optionals, refs, vectors and colours are covered below. A type with a form of its own has the members
/// `void WriteJson(JsonWriter&) const` and `void ReadJson(const JsonReader&)`; one that is stored as an asset key has
/// `Key()` and a constructor from the key.
template <class T>
struct Codec;

template <class T>
void Write(JsonWriter& writer, const T& value) {
    Codec<T>::Write(writer, value);
}

/// A record keeps the fields that the JSON does not name. Each field that it names is replaced whole.
template <class T>
void Read(const JsonReader& reader, T& value) {
    Codec<T>::Read(reader, value);
}

template <class T>
T Read(const JsonReader& reader) {
    T value{};
    Read(reader, value);
    return value;
}

template <class T>
std::string ToJson(const T& value) {
    JsonWriter writer;
    Write(writer, value);
    return writer.Take();
}

template <class T>
void Populate(std::string_view json, T& value, ReadOptions options = {}) {
    Read(JsonDocument(json, std::move(options)).Root(), value);
}

template <class T>
T FromJson(std::string_view json, ReadOptions options = {}) {
    return Read<T>(JsonDocument(json, std::move(options)).Root());
}

template <class T>
T DeepCopy(const T& value) {
    return FromJson<T>(ToJson(value));
}

namespace Detail {

struct Field {
    std::string_view Name;
    void* Value;
    void (*Write)(JsonWriter&, const void*);
    void (*Read)(const JsonReader&, void*);
};

/// The fields of one record, with their types erased.
class Fields {
public:
    template <class Record>
    explicit Fields(const Record& record) {
        if constexpr (requires(Record& visited) { visited.VisitFields(*this); }) {
            const_cast<Record&>(record).VisitFields(*this);
        }
    }

    template <class... Values>
    void operator()(std::string_view names, Values&... values) {
        Add(names, {Field{{}, &values, &WriteField<Values>, &ReadField<Values>}...});
    }

    void WriteTo(JsonWriter& writer, std::string_view tag = {}) const;
    /// Members are matched ignoring case and leading underscores.
    void ReadFrom(const JsonReader& reader) const;

private:
    template <class T>
    static void WriteField(JsonWriter& writer, const void* value) {
        Engine::Write(writer, *static_cast<const T*>(value));
    }

    template <class T>
    static void ReadField(const JsonReader& reader, void* value) {
        // A colour that does not parse keeps what was there.
        if constexpr (std::is_same_v<T, Color>) {
            Engine::Read(reader, *static_cast<T*>(value));
        } else {
            *static_cast<T*>(value) = Engine::Read<T>(reader);
        }
    }

    void Add(std::string_view names, std::initializer_list<Field> fields);

    List<Field> _fields;
};

struct Subtype {
    const std::type_info* Base;
    const std::type_info* Type;
    std::string Tag;
    /// Both work on a Ref of the base.
    void (*Create)(void* ref);
    Fields (*FieldsOf)(const void* ref);
};

void AddSubtype(Subtype subtype);
/// Whether the object has a "$type" that names another class than the declared one.
bool IsTaggedAsOther(const JsonReader& reader, const std::type_info& declared);
/// Both throw JsonError for what the table lacks.
const Subtype& FindSubtype(const std::type_info& base, const std::type_info& type);
const Subtype& FindSubtype(const std::type_info& base, std::string_view tag);

template <class T>
concept HasFields = requires(T& record, Fields& fields) { record.VisitFields(fields); };
template <class T>
concept HasOwnForm = requires(T& value, const JsonReader& reader) { value.ReadJson(reader); };
template <class T>
concept StoredAsKey = std::is_constructible_v<T, std::string> && requires(const T& value) { std::string(value.Key()); };

template <class Range>
void WriteArray(JsonWriter& writer, const Range& items) {
    writer.BeginArray();
    for (const auto& item : items) Write(writer, item);
    writer.EndArray();
}

template <class Collection, class Item>
struct CollectionCodec {
    static void Write(JsonWriter& writer, const Collection& items) { WriteArray(writer, items); }
    static void Read(const JsonReader& reader, Collection& items) {
        items.Clear();
        if (reader.IsNull()) return;
        reader.ForEachElement([&](const JsonReader& item) { items.Add(Engine::Read<Item>(item)); });
    }
};

/// A file that has only forward-declared an enumeration cannot see its names, and the linker may keep that file's
/// reader for everyone. So the files that do see them leave their parser here.
template <class T>
inline std::optional<T> (*EnumParser)(std::string_view) = nullptr;
template <NamedEnum T>
inline const bool OffersParser = (EnumParser<T> = &ParseEnum<T>, true);

}  // namespace Detail

template <class Base, class Derived>
void RegisterSubtype(std::string tag = NameOf<Derived>()) {
    Detail::AddSubtype({&typeid(Base), &typeid(Derived), std::move(tag),
                        [](void* ref) { *static_cast<Ref<Base>*>(ref) = New<Derived>(); },
                        [](const void* ref) {
                            return Detail::Fields(dynamic_cast<const Derived&>(**static_cast<const Ref<Base>*>(ref)));
                        }});
}

template <class T>
struct Codec {
    static void Write(JsonWriter& writer, const T& value) {
        if constexpr (Detail::HasOwnForm<T>) {
            value.WriteJson(writer);
        } else if constexpr (Detail::HasFields<T>) {
            Detail::Fields(value).WriteTo(writer);
        } else if constexpr (std::is_same_v<T, bool>) {
            writer.Bool(value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            writer.Integer(static_cast<long long>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            writer.Number(value);
        } else if constexpr (Detail::StoredAsKey<T>) {
            writer.String(value.Key());
        } else {
            static_assert(std::is_same_v<T, std::string>, "This type has no JSON form: does it lack RECORD(...)?");
            writer.String(value);
        }
    }

    static void Read(const JsonReader& reader, T& value) {
        if constexpr (Detail::HasOwnForm<T>) {
            value.ReadJson(reader);
        } else if constexpr (Detail::HasFields<T>) {
            if (!reader.IsNull()) Detail::Fields(value).ReadFrom(reader);
        } else if constexpr (std::is_same_v<T, bool>) {
            value = reader.Bool();
        } else if constexpr (std::is_enum_v<T>) {
            if constexpr (NamedEnum<T>) std::ignore = Detail::OffersParser<T>;
            const auto parse = Detail::EnumParser<T>;
            const std::optional<T> member =
                parse ? parse(reader.String()) : static_cast<T>(Engine::Read<std::underlying_type_t<T>>(reader));
            if (!member) reader.Fail("a member of " + NameOf<T>());
            value = *member;
        } else if constexpr (std::is_integral_v<T>) {
            constexpr auto Max = std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
            value = static_cast<T>(reader.Integer(std::numeric_limits<T>::min(), static_cast<long long>(Max)));
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(reader.Number());
        } else {
            const std::string text = reader.IsNull() ? "" : reader.String();
            value = text.empty() ? T() : T(text);
        }
    }
};

template <class T>
struct Codec<List<T>> : Detail::CollectionCodec<List<T>, T> {};

template <class T>
struct Codec<HashSet<T>> : Detail::CollectionCodec<HashSet<T>, T> {};

/// Missing elements keep their default and extra ones are dropped.
template <class T, size_t Count>
struct Codec<std::array<T, Count>> {
    static void Write(JsonWriter& writer, const std::array<T, Count>& items) { Detail::WriteArray(writer, items); }
    static void Read(const JsonReader& reader, std::array<T, Count>& items) {
        const auto read = Engine::Read<List<T>>(reader);
        for (size_t i = 0; i < Count; ++i) items[i] = read.GetOr(static_cast<long long>(i));
    }
};

/// Keys are texts, numbers or the names of an enumeration.
template <class K, class V>
struct Codec<Dictionary<K, V>> {
    static void Write(JsonWriter& writer, const Dictionary<K, V>& items) {
        writer.BeginObject();
        for (const auto& [key, value] : items) {
            writer.Key(ToString(key));
            Engine::Write(writer, value);
        }
        writer.EndObject();
    }

    static void Read(const JsonReader& reader, Dictionary<K, V>& items) {
        items.Clear();
        if (reader.IsNull()) return;
        reader.ForEachMember([&](const std::string& name, const JsonReader& value) {
            const std::optional<K> key = ParseKey(name);
            if (!key) throw JsonError("this is no " + NameOf<K>());
            items.Set(*key, Engine::Read<V>(value));
        });
    }

    static std::optional<K> ParseKey(const std::string& name) {
        if constexpr (std::is_enum_v<K>) {
            return ParseEnum<K>(name);
        } else if constexpr (std::is_integral_v<K>) {
            return ParseInt(name);
        } else {
            return name;
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Write(JsonWriter& writer, const std::optional<T>& value) {
        value ? Engine::Write(writer, *value) : writer.Null();
    }
    static void Read(const JsonReader& reader, std::optional<T>& value) {
        value = reader.IsNull() ? std::nullopt : std::optional(Engine::Read<T>(reader));
    }
};

template <class T>
struct Codec<Ref<T>> {
    static constexpr bool IsConcrete = !std::is_abstract_v<T> && (Detail::HasFields<T> || Detail::HasOwnForm<T>);

    static void Write(JsonWriter& writer, const Ref<T>& ref) {
        if (!ref) return writer.Null();
        const T& value = *ref;
        if constexpr (IsConcrete || !std::is_polymorphic_v<T>) {
            if (typeid(value) == typeid(T)) return Engine::Write(writer, value);
        }
        const Detail::Subtype& subtype = Detail::FindSubtype(typeid(T), typeid(value));
        subtype.FieldsOf(&ref).WriteTo(writer, subtype.Tag);
    }

    static void Read(const JsonReader& reader, Ref<T>& ref) {
        ref = nullptr;
        if (reader.IsNull()) return;
        if (std::is_polymorphic_v<T> && Detail::IsTaggedAsOther(reader, typeid(T))) {
            const Detail::Subtype& subtype = Detail::FindSubtype(typeid(T), reader.Member("$type").String());
            subtype.Create(&ref);
            subtype.FieldsOf(&ref).ReadFrom(reader);
        } else if constexpr (IsConcrete || !std::is_polymorphic_v<T>) {
            ref = New<T>();
            Engine::Read(reader, *ref);
        } else {
            reader.Fail("an object with a \"$type\" of " + NameOf<T>());
        }
    }
};

/// {"x":1,"y":2}; [1,2] is read too.
template <class T>
struct Codec<glm::vec<2, T>> {
    static Detail::Fields FieldsOf(const glm::vec<2, T>& vector) {
        Detail::Fields fields(vector);
        fields("x, y", const_cast<T&>(vector.x), const_cast<T&>(vector.y));
        return fields;
    }
    static void Write(JsonWriter& writer, const glm::vec<2, T>& vector) { FieldsOf(vector).WriteTo(writer); }
    static void Read(const JsonReader& reader, glm::vec<2, T>& vector) {
        if (!reader.IsArray()) return FieldsOf(vector).ReadFrom(reader);
        vector = {Engine::Read<T>(reader.Element(0)), Engine::Read<T>(reader.Element(1))};
    }
};

/// "r g b a" from 0 to 1; "#RRGGBB" and "#RRGGBBAA" are read too. Anything else leaves the colour as it was.
template <>
struct Codec<Color> {
    static void Write(JsonWriter& writer, const Color& color);
    static void Read(const JsonReader& reader, Color& color);
};

}  // namespace Engine
