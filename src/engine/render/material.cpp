/*
 * Turns property names into places within a material's values and writes through them with copy on
 * write. A name is resolved to an offset and a size when a ShaderProperty is built, and the
 * setters then go through Write, which checks the size, compares, and asks Own for a block to
 * change only if the bytes differ.
 */
#include "engine/render/material.h"

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

namespace {

struct Field {
    std::string_view Name;
    std::uint8_t Offset;
    std::uint8_t Size;
};

// The braces refuse narrowing, so an offset or size above 255 fails to compile instead of being
// cut short.
#define FIELD(name, member) {name, offsetof(Material::Values, member), sizeof(Material::Values::member)}
constexpr Field Fields[] = {
    FIELD("_Color", Tint),
    FIELD("_EffectColor", EffectColor),
    FIELD("_EffectMult", EffectMult),
    FIELD("_TintAmount", TintAmount),
    FIELD("_GradientAmount", GradientAmount),
    FIELD("_Angle", Angle),
    FIELD("_Rays", Rays),
    FIELD("_DiagonalAmount", DiagonalAmount),
    FIELD("_InvertReveal", InvertReveal),
    FIELD("_RectMin", RectMin),
    FIELD("_RectSize", RectSize),
    FIELD("_OutlineColor", OutlineColor),
    FIELD("_OutlineWidth", OutlineWidth),
    FIELD("_UnderlayColor", UnderlayColor),
    FIELD("_UnderlayOffset", UnderlayOffset),
    FIELD("_UnderlayDilate", UnderlayDilate),
};
#undef FIELD

const Field& FieldNamed(std::string_view name) {
    for (const Field& field : Fields) {
        if (field.Name == name) return field;
    }
    throw std::invalid_argument("No material has the property " + std::string(name));
}

// Only the size is compared: SetFloat on a colour throws before any byte is written.
void RequireSize(std::size_t stored, std::size_t wanted) {
    if (stored != wanted) throw std::invalid_argument("The material property is of another type");
}

}  // namespace

ShaderProperty::ShaderProperty(const char* name) : _offset(FieldNamed(name).Offset), _size(FieldNamed(name).Size) {}

Material Material::Grey() {
    return Material(Shader::Grey).SetColor("_Color", {0.95f, 0.97f, 1.04f, 1});
}

Material Material::GreyOnWhite() {
    return Material(Shader::Grey).SetColor("_Color", {0.84f, 0.86f, 0.93f, 1});
}

Material Material::Silhouette() {
    return Material(Shader::Silhouette).SetColor("_Color", {0.76f, 0.79f, 0.88f, 1});
}

const Material::Values& Material::Defaults() {
    static const Values defaults;
    return defaults;
}

// After a copy both materials hold one block with a use count of 2; the first to change clones it,
// and the other, back at 1, then writes in place.
Material::Values& Material::Own() {
    if (!_values) {
        _values = std::make_shared<Values>();
    } else if (_values.use_count() > 1) {
        _values = std::make_shared<Values>(*_values);
    }
    return *_values;
}

template <class T>
Material& Material::Write(ShaderProperty property, T value) {
    RequireSize(property._size, sizeof(T));
    const auto* stored = reinterpret_cast<const std::byte*>(&Properties()) + property._offset;
    // Must come before Own, so that setting a default on a fresh material allocates nothing and an
    // equal value leaves copies sharing.
    if (std::memcmp(stored, &value, sizeof(T)) == 0) return *this;
    std::memcpy(reinterpret_cast<std::byte*>(&Own()) + property._offset, &value, sizeof(T));
    return *this;
}

Material& Material::SetFloat(ShaderProperty property, float value) {
    return Write(property, value);
}

Material& Material::SetColor(ShaderProperty property, Color value) {
    return Write(property, value);
}

}  // namespace Engine
