#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math.h"

namespace Engine {

/// How a material draws, and the properties that it reads.
enum class Shader : std::uint8_t {
    Default,
    Additive,
    /// `_OutlineColor`, `_OutlineWidth`, `_UnderlayColor`, `_UnderlayOffset`, `_UnderlayDilate`; lengths are in ems.
    Text,
    /// The picture in greys times `_Color`. `_TintAmount` fades from its own colours (0) to that look (1);
    /// `_GradientAmount` fades to a golden look whose shine turns with `_Angle`.
    Grey,
    /// Like `Grey`, but the covered look is the picture's bare shape in `_Color`.
    Silhouette,
    /// Shows the part before a diagonal that sweeps across as `_DiagonalAmount` goes from 0 to 1, or with
    /// `_InvertReveal` the part after it. `_RectMin` and `_RectSize` replace the drawn rectangle as the swept area.
    Wipe,
    /// Ice in `_EffectColor` that grows in from the edges with `_EffectMult`.
    Frost,
    /// `_Rays` alternating light and empty sectors around the centre; `_Angle` from 0 to 1 turns them seamlessly.
    Rays,
};

/// A material property, looked up by name once. An unknown name throws.
class ShaderProperty {
public:
    ShaderProperty(const char* name);

private:
    friend class Material;
    std::uint8_t _offset;
    std::uint8_t _size;
};

/// A shader and the values of its properties. It is a plain value: every copy is its holder's own. Most drawables keep
/// the default values, so a material holds its values apart, shared among copies until one of them changes its own.
class Material {
public:
    /// The properties, laid out as the shaders read them.
    struct Values {
        Color Tint{1, 1, 1, 1};
        Color EffectColor{1, 1, 1, 1};
        float TintAmount = 1;
        float GradientAmount = 0;
        float Angle = 0;
        float Rays = 24;
        float DiagonalAmount = 0;
        float InvertReveal = 0;
        float EffectMult = 0;
        float OutlineWidth = 0;
        Vector2 RectMin{0, 0};
        Vector2 RectSize{0, 0};
        Color OutlineColor{0, 0, 0, 0};
        Color UnderlayColor{0, 0, 0, 0};
        Vector2 UnderlayOffset{0, -0.06f};
        float UnderlayDilate = 0;

        bool operator==(const Values&) const = default;
    };

    Material() = default;
    explicit Material(Engine::Shader shader) : Shader(shader) {}

    static Material Additive() { return Material(Shader::Additive); }
    static Material Text() { return Material(Shader::Text); }
    static Material Grey();
    /// Grey for a picture on a white card: a shade below the white even where the picture is white or pale.
    static Material GreyOnWhite();
    static Material Silhouette();
    static Material Wipe() { return Material(Shader::Wipe); }
    static Material Frost() { return Material(Shader::Frost); }
    static Material Rays() { return Material(Shader::Rays); }

    Engine::Shader Shader = Shader::Default;

    const Values& Properties() const { return _values ? *_values : Defaults(); }
    /// Sets one of the values: `material.Set(&Material::Values::Angle, 0.5f)`.
    template <class T>
    Material& Set(T Values::* member, T value) {
        if (Properties().*member != value) Own().*member = value;
        return *this;
    }
    Material& SetFloat(ShaderProperty property, float value);
    Material& SetColor(ShaderProperty property, Color value);

    bool operator==(const Material& other) const {
        return Shader == other.Shader && (_values == other._values || Properties() == other.Properties());
    }

private:
    static const Values& Defaults();
    /// Values of this material's own, to change.
    Values& Own();
    template <class T>
    Material& Write(ShaderProperty property, T value);

    std::shared_ptr<Values> _values;  ///< none while they are the defaults
};

}  // namespace Engine
