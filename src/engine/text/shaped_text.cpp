#include "engine/text/shaped_text.h"

#include <utf8proc.h>

#include <algorithm>

namespace Engine {
namespace {

// Lets a label that was given its own preferred width keep its lines in spite of rounding.
constexpr float WidthTolerance = 0.002f;

enum class Direction { Neutral, Digit, LeftToRight, RightToLeft };

Direction DirectionOf(uint32_t code) {
    switch (utf8proc_get_property(static_cast<utf8proc_int32_t>(code))->bidi_class) {
        case UTF8PROC_BIDI_CLASS_L: return Direction::LeftToRight;
        case UTF8PROC_BIDI_CLASS_R:
        case UTF8PROC_BIDI_CLASS_AL: return Direction::RightToLeft;
        case UTF8PROC_BIDI_CLASS_EN:
        case UTF8PROC_BIDI_CLASS_AN: return Direction::Digit;
        default: return Direction::Neutral;
    }
}

// The first letter sets the direction of the text. Neutral characters follow their neighbours where those agree.
std::vector<uint8_t> EmbeddingLevels(const std::vector<uint32_t>& codes) {
    const auto firstLetter =
        std::ranges::find_if(codes, [](uint32_t code) { return DirectionOf(code) > Direction::Digit; });
    const uint8_t base = firstLetter != codes.end() && DirectionOf(*firstLetter) == Direction::RightToLeft ? 1 : 0;

    std::vector<uint8_t> levels(codes.size(), base);
    uint8_t previous = base;
    size_t neutralsFrom = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        const Direction direction = DirectionOf(codes[i]);
        if (direction == Direction::Neutral) continue;
        levels[i] = direction == Direction::RightToLeft ? 1 : 2 * base;
        if (levels[i] == previous) std::fill(&levels[neutralsFrom], &levels[i], previous);
        previous = levels[i];
        neutralsFrom = i + 1;
    }
    return levels;
}

constexpr char32_t NoBreakSpace = U'\u00A0';

bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\u00A0' || code == U'\t' || code == U'\u2009' || code == U'\u202F';
}

bool IsHyphen(char32_t code) {
    return code == U'-' || code == U'\u2013' || code == U'\u2014' || code == U'\u200B';
}

}  // namespace

ShapedText::ShapedText(std::string_view markup, FontWeight weight) : _characters(ParseMarkup(markup)) {
    std::vector<uint32_t> codes;
    std::vector<const Font*> faces;
    for (const StyledCharacter& character : _characters) {
        codes.push_back(character.Code);
        faces.push_back(character.IsSprite() || character.Code == '\n' ? nullptr : &Fonts::For(character.Code, weight));
    }
    const std::vector<uint8_t> levels = EmbeddingLevels(codes);

    for (size_t first = 0, end = 0; first < codes.size(); first = end) {
        end = first + 1;
        if (!faces[first]) {
            const bool sprite = _characters[first].IsSprite();
            // A picture set right against a word or a figure stands a little apart from it, on that side only.
            const auto touches = [&](size_t i) {
                return i < codes.size() && faces[i] && !IsSpace(codes[i]) && codes[i] != '\n';
            };
            const float before = sprite && first > 0 && touches(first - 1) ? SpriteRoom : 0;
            const float after = sprite && touches(first + 1) ? SpriteRoom : 0;
            // Drawn right to left, what stands before it in the text stands on its right.
            const float left = levels[first] % 2 == 1 ? after : before, right = levels[first] % 2 == 1 ? before : after;
            _glyphs.push_back({{.Character = static_cast<uint32_t>(first),
                                .Advance = sprite ? SpriteAdvance + left + right : 0,
                                .OffsetX = (left - right) / 2},
                               nullptr,
                               levels[first]});
            continue;
        }
        while (end < codes.size() && faces[end] == faces[first] && levels[end] == levels[first]) ++end;
        for (const FontGlyph& glyph : faces[first]->Shape(codes, first, end - first, levels[first] % 2 == 1)) {
            _glyphs.push_back({glyph, faces[first], levels[first]});
        }
    }
}

ShapedText::Block ShapedText::Wrap(float width) const {
    Block block;
    for (size_t next = 0; next < _glyphs.size();) {
        block.Lines.push_back(NextLine(next, width + WidthTolerance, next, block));
        block.Width = std::max(block.Width, block.Lines.back().Width);
    }
    return block;
}

ShapedText::Block ShapedText::WrapEvenly(float width) const {
    Block block = Wrap(width);
    if (block.Lines.size() < 2 || block.SplitsWord) return block;
    // The narrowest width, to a hundredth of an em, that still takes no more lines and splits no word.
    float fits = block.Width, tooNarrow = 0;
    while (fits - tooNarrow > 0.01f) {
        const float middle = (fits + tooNarrow) / 2;
        Block tried = Wrap(middle);
        // Evening the lines parts no words held together that the widest lines keep whole.
        if (tried.Lines.size() == block.Lines.size() && !tried.SplitsWord && tried.PartsHeld <= block.PartsHeld) {
            fits = middle;
            block = std::move(tried);
        } else {
            tooNarrow = middle;
        }
    }
    return block;
}

ShapedText::Block ShapedText::WrapRunning(float width) const {
    Block block = Wrap(width);
    const size_t lines = block.Lines.size();
    const auto holdsOneWord = [this](const Line& line) {
        for (size_t i = line.First; i < line.End; ++i) {
            if (CodeAt(i) == ' ') return false;
        }
        return true;
    };
    // Each narrowing below the line before the last sends that line's last word down.
    for (int tries = 0; lines >= 2 && !block.SplitsWord && holdsOneWord(block.Lines.back()) && tries < 4; ++tries) {
        Block tried = Wrap(block.Lines[lines - 2].Width - 2 * WidthTolerance);
        if (tried.Lines.size() != lines || tried.SplitsWord || tried.PartsHeld > block.PartsHeld) break;
        block = std::move(tried);
    }
    return block;
}

ShapedText::Line ShapedText::NextLine(size_t first, float width, size_t& next, Block& block) const {
    size_t lastBreak = first;
    // Words held together, as a name's, part at a space or a hyphen only where the line cannot hold them all.
    size_t lastHeld = first;
    float used = 0;
    for (size_t i = first; i < _glyphs.size(); ++i) {
        const char32_t code = CodeAt(i);
        if (code == '\n') {
            next = i + 1;
            return Trimmed(first, i);
        }
        used += _glyphs[i].Advance;
        if (used > width && code != ' ' && code != NoBreakSpace && i > first && _glyphs[i].Advance > 0) {
            if (lastBreak == first && lastHeld > first) {
                lastBreak = lastHeld;
                block.PartsHeld = true;
            }
            block.SplitsWord |= lastBreak == first;
            next = lastBreak == first ? i : lastBreak;
            return Trimmed(first, next);
        }
        const bool breaks = code == ' ' || (IsHyphen(code) && i > first && CodeAt(i - 1) != ' ' && !HoldsShortTail(i));
        if (breaks && !CharacterOf(_glyphs[i]).Held) {
            lastBreak = i + 1;
        } else if (breaks && i > first) {
            lastHeld = i + 1;
        }
    }
    next = _glyphs.size();
    return Trimmed(first, next);
}

bool ShapedText::HoldsShortTail(size_t hyphen) const {
    // A hyphen that joins a short word to the one before it, as in "fais-la", does not leave that word alone at the
    // start of a line.
    constexpr size_t ShortestTail = 5;
    if (CodeAt(hyphen) != U'-') return false;
    size_t tail = 0;
    for (size_t i = hyphen + 1; i < _glyphs.size() && tail < ShortestTail; ++i, ++tail) {
        const char32_t code = CodeAt(i);
        if (code == ' ' || code == '\n' || IsHyphen(code)) break;
    }
    return tail < ShortestTail;
}

ShapedText::Line ShapedText::Trimmed(size_t first, size_t end) const {
    while (end > first && (CodeAt(end - 1) == ' ' || CodeAt(end - 1) == NoBreakSpace)) --end;
    Line line{first, end};
    for (size_t i = first; i < end; ++i) line.Width += _glyphs[i].Advance;
    return line;
}

std::vector<ShapedText::Glyph> ShapedText::LeftToRight(const Line& line) const {
    std::vector<Glyph> glyphs(_glyphs.data() + line.First, _glyphs.data() + line.End);
    for (const uint8_t level : {2, 1}) {
        const auto isEmbedded = [level](const Glyph& glyph) { return glyph.Level >= level; };
        for (auto run = glyphs.begin(); run != glyphs.end();) {
            run = std::find_if(run, glyphs.end(), isEmbedded);
            const auto end = std::find_if_not(run, glyphs.end(), isEmbedded);
            std::reverse(run, end);
            run = end;
        }
    }
    return glyphs;
}

}  // namespace Engine
