#pragma once

#include <optional>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/text/label.h"
#include "engine/text/shaped_text.h"

namespace Engine {

/// What a label has worked out about its text: the glyphs, their lines in its rectangle, and their quads. Each stage is
/// redone only when what it rests on has changed, and only when it is asked for.
class TextMesh {
public:
    struct Frame {
        Rect Area;
        float FontSize = 0;
        float MinFontScale = 0;
        bool Wraps = false;
        float OneLineScale = 1;
        bool WrapsEvenly = true;
        TextAlign Alignment{};
        VerticalAlign VerticalAlignment{};

        bool operator==(const Frame&) const = default;
    };

    void Set(const std::string& prefix, const std::string& text, FontWeight weight, const Frame& frame);

    float PreferredWidth() const { return _unbrokenWidth * _frame.FontSize; }
    float PreferredHeight();
    float FittedFontSize() { return Fitted().FontSize; }
    int LineCount() { return static_cast<int>(Fitted().Block.Lines.size()); }
    bool FitsArea() { return Fits(Fitted()); }

    void Draw(DrawList& list, const Material& style, Color color);

private:
    struct Fit {
        float FontSize;
        ShapedText::Block Block;
    };

    /// A glyph or an inline sprite in its place.
    struct Piece {
        const Texture* Page = nullptr;
        UvRect Uv;
        Sprite Picture;
        Rect Area;
        StyledCharacter Style;
    };

    Fit At(float fontSize) const;
    bool Fits(const Fit& fit) const;
    const Fit& Fitted();
    void PlacePieces();
    void PlaceLine(const ShapedText::Line& line, Vector2 pen, float fontSize);
    void DrawGlyphs(DrawList& list, const Texture& page, const Material& style, Color color);

    std::string _prefix;
    std::string _text;
    FontWeight _weight = FontWeight::Black;
    Frame _frame;
    ShapedText _shaped;
    float _unbrokenWidth = 0;
    std::optional<float> _preferredHeight;
    std::optional<Fit> _fit;
    bool _placed = false;
    std::vector<Piece> _pieces;
    std::vector<const Texture*> _pages;
    std::vector<GlyphQuad> _quads;
};

}  // namespace Engine
