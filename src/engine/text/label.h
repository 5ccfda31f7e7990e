#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/material.h"
#include "engine/text/fonts.h"
#include "engine/ui/graphic.h"

namespace Engine {

class TextMesh;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Rich text in a rectangle; `markup.h` lists the tags. For the world, see `WorldLabel`.
class Label : public Graphic {
public:
    Label();
    ~Label() override;

    /// The size it takes when there is room. It shrinks to fit its rectangle, down to `MinFontScale` of that.
    float FontSize = 50;
    float MinFontScale = 0.4f;
    FontWeight Weight = FontWeight::Black;
    bool Wraps = false;
    /// A label that wraps keeps its text on one line as long as that line needs shrinking no further than this share
    /// of its size; at 1 it breaks the line as soon as it does not fit.
    float OneLineScale = 1;
    /// Broken lines come out about as long as each other, as a centred heading's should; without it they run on as far
    /// as they can, as a paragraph's along one edge does (`ShapedText::WrapRunning`).
    bool WrapsEvenly = true;
    TextAlign Alignment = TextAlign::Center;
    VerticalAlign VerticalAlignment = VerticalAlign::Middle;
    /// Holds the outline and the underlay, a shadow beneath the letters.
    Material FontMaterial = Material::Text();

    /// A line's height, in ems.
    static constexpr float LineHeight = 1.2f;
    /// How tall a rectangle must be to hold that many lines at that size without shrinking them.
    static constexpr float HeightOfLines(int lines, float fontSize) {
        return static_cast<float>(lines) * LineHeight * fontSize + 1;
    }

    /// Stands before the text, whatever that is: an inline sprite, say.
    std::string Prefix;

    const std::string& Text() const;
    void SetText(std::string_view text);
    /// Shows a term's translation, and follows the language until another text is set.
    void SetTerm(std::string_view term);

    /// `width` is in ems.
    void SetOutline(Engine::Color color, float width = 0.07f);
    Engine::Color UnderlayColor() const { return FontMaterial.Properties().UnderlayColor; }
    void SetUnderlayColor(Engine::Color color) { FontMaterial.Set(&Material::Values::UnderlayColor, color); }

    /// Measures are always up to date. The preferred width is that of unbroken lines at the full font size; the
    /// preferred height is what the text needs at the rectangle's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    float FittedFontSize() const;
    int LineCount() const;
    /// Whether the text, shrunk as far as it may be, lies within the rectangle without breaking a word.
    bool FitsItsRect() const;

    struct Fitting {
        float FontSize = 0;
        bool Fits = false;
    };
    /// How another text would sit in this label as it is now: in another language, say.
    Fitting FittingOf(std::string_view text) const;
    /// The preferred width that another text would take in this label.
    float PreferredWidthOf(std::string_view text) const;
    /// The term it follows, or nothing when it was given a text.
    const std::string& Term() const { return _term; }

    float Preferred(Axis axis) const override;
    void Draw(DrawList& list, float alpha) override;

private:
    TextMesh& Mesh() const;

    std::string _term;
    mutable std::string _text;
    mutable int _translatedAt = 0;
    std::unique_ptr<TextMesh> _mesh;
};

template <>
inline constexpr std::uint8_t PartKindOf<Label> = PartKinds::Label;

}  // namespace Engine
