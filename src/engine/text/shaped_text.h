#pragma once

#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/fonts.h"
#include "engine/text/markup.h"

namespace Engine {

/// A text turned into glyphs, ready to be broken into lines at any width. Lengths are in ems, so one shaping serves
/// every font size.
class ShapedText {
public:
    static constexpr float SpriteAdvance = 1.12f;
    /// What an inline picture adds on a side where a letter or a figure stands right against it, in ems.
    static constexpr float SpriteRoom = 0.14f;

    struct Glyph : FontGlyph {
        const Font* Face = nullptr;  // none for an inline sprite or a line break
        uint8_t Level = 0;           // odd where the text runs from right to left
    };

    struct Line {
        size_t First = 0;
        size_t End = 0;
        float Width = 0;
    };

    struct Block {
        std::vector<Line> Lines;
        float Width = 0;
        bool SplitsWord = false;
        /// A line ends inside words held together, which a line too narrow for them all parts.
        bool PartsHeld = false;
    };

    ShapedText() = default;
    ShapedText(std::string_view markup, FontWeight weight);

    Block Wrap(float width) const;
    /// Breaks into as many lines as `Wrap` does at `width`, each as even in length as they can be, so that a short
    /// last line does not hang under long ones: "The secret / picture is open!", not "The secret picture is / open!".
    Block WrapEvenly(float width) const;
    /// Breaks as `Wrap` does, each line running on as far as it can, as a paragraph along one edge does, but takes a
    /// word down to a last line that would hold only one, as long as that takes no more lines.
    Block WrapRunning(float width) const;
    std::vector<Glyph> LeftToRight(const Line& line) const;
    const StyledCharacter& CharacterOf(const Glyph& glyph) const { return _characters[glyph.Character]; }

private:
    Line NextLine(size_t first, float width, size_t& next, Block& block) const;
    Line Trimmed(size_t first, size_t end) const;
    /// Whether the hyphen at that glyph holds fewer letters after it than a line may start with.
    bool HoldsShortTail(size_t hyphen) const;
    char32_t CodeAt(size_t glyph) const { return CharacterOf(_glyphs[glyph]).Code; }

    std::vector<StyledCharacter> _characters;
    std::vector<Glyph> _glyphs;
};

}  // namespace Engine
