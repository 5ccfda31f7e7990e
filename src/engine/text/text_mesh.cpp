/*
 * Lays out, shrinks and draws one label's text in stages that are cached and computed on demand.
 * Set stores the inputs and drops whatever they outdate. Fitted then picks a font size and line
 * breaks, PlacePieces turns those into positioned quads, and Draw sends them to the draw list.
 * Text measures stay in ems until a font size multiplies them, so one shaping serves each size
 * that is tried.
 */
#include "engine/text/text_mesh.h"

#include <algorithm>
#include <limits>

#include "engine/text/glyph_atlas.h"
#include "engine/text/inline_sprites.h"

namespace Engine {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();
constexpr float FitTolerance = 0.25f;
constexpr int FitSteps = 7;

// In ems. Capitals are centred in their line, and inline sprites on the capitals.
constexpr float LineHeight = Label::LineHeight;
constexpr float CapHeight = 0.7f;
constexpr float SpriteSize = 1.04f;
constexpr float Spread = static_cast<float>(Font::SpreadPixels) / Font::PixelsPerEm;

float HeightOf(const ShapedText::Block& block, float fontSize) {
    return static_cast<float>(block.Lines.size()) * LineHeight * fontSize;
}

// 0, a half or 1 for the three values of either alignment.
float ShareBefore(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

// An untinted sprite takes only the alpha of the label's colour, so it fades with the label but
// keeps its own hues. The style's alpha multiplies in last, so 51 of 255 leaves a fifth.
Color ColorOf(const StyledCharacter& style, Color color) {
    if (style.IsSprite() && !style.TintSprite && !InlineSprites::IsAlwaysTinted(style.Sprite)) {
        color = {1, 1, 1, color.A};
    } else if (style.Rgb) {
        color = Color::Hex(static_cast<int>(*style.Rgb), color.A);
    }
    color.A *= static_cast<float>(style.Alpha) / 255;
    return color;
}

}  // namespace

void TextMesh::Set(const std::string& prefix, const std::string& text, FontWeight weight, const Frame& frame) {
    if (prefix != _prefix || text != _text || weight != _weight) {
        // Shaping depends on the text and weight alone, so a change of frame skips it and redoes
        // only the later stages.
        _shaped = ShapedText(prefix + text, weight);
        _unbrokenWidth = _shaped.Wrap(Unbounded).Width;
        _prefix = prefix;
        _text = text;
        _weight = weight;
    } else if (frame == _frame) {
        return;
    }
    _frame = frame;
    _preferredHeight.reset();
    _fit.reset();
    _placed = false;
}

float TextMesh::PreferredHeight() {
    // Measured at the full font size, even where Fitted would settle on a smaller one.
    if (!_preferredHeight) _preferredHeight = HeightOf(At(_frame.FontSize).Block, _frame.FontSize);
    return *_preferredHeight;
}

TextMesh::Fit TextMesh::At(float fontSize) const {
    // Tests the frame's font size, not the one being tried, so the choice holds for the whole
    // search in Fitted. With 10 ems at size 20, a scale of 0.8 and a width of 160, the text stays
    // on one line and is left to shrink.
    const bool oneLine = _unbrokenWidth * _frame.FontSize * _frame.OneLineScale <= _frame.Area.Width() + FitTolerance;
    if (!_frame.Wraps || fontSize <= 0 || oneLine) return {fontSize, _shaped.Wrap(Unbounded)};
    const float width = _frame.Area.Width() / fontSize;
    return {fontSize, _frame.WrapsEvenly ? _shaped.WrapEvenly(width) : _shaped.WrapRunning(width)};
}

// A split word counts as not fitting, so Fitted tries smaller sizes before it accepts one.
bool TextMesh::Fits(const Fit& fit) const {
    // The capitals of a single line may use all of the height.
    const float leading = fit.Block.Lines.size() == 1 ? (LineHeight - 1) * fit.FontSize : 0;
    return !fit.Block.SplitsWord && fit.Block.Width * fit.FontSize <= _frame.Area.Width() + FitTolerance &&
           HeightOf(fit.Block, fit.FontSize) - leading <= _frame.Area.Height() + FitTolerance;
}

const TextMesh::Fit& TextMesh::Fitted() {
    if (_fit) return *_fit;
    _fit = At(_frame.FontSize);
    if (_frame.MinFontScale >= 1 || Fits(*_fit)) return *_fit;

    float tooLarge = _frame.FontSize;
    // The smallest size is taken untested, so it is the result when nothing larger fits.
    _fit = At(_frame.FontSize * _frame.MinFontScale);
    // Bisects between a size to keep and one that is too large. Seven halvings between 20 and 40
    // leave a gap of about 0.16.
    for (int step = 0; step < FitSteps; ++step) {
        Fit middle = At((_fit->FontSize + tooLarge) / 2);
        if (Fits(middle)) {
            _fit = std::move(middle);
        } else {
            tooLarge = middle.FontSize;
        }
    }
    return *_fit;
}

void TextMesh::PlacePieces() {
    _pieces.clear();
    _pages.clear();
    const auto& [fontSize, block] = Fitted();
    const Rect& area = _frame.Area;
    const float top =
        area.Max().y - (area.Height() - HeightOf(block, fontSize)) * ShareBefore(_frame.VerticalAlignment);
    // Half a line down is its middle, and half a capital further down is the baseline.
    float baseline = top - (LineHeight + CapHeight) / 2 * fontSize;
    for (const ShapedText::Line& line : block.Lines) {
        const float left = area.Min.x + (area.Width() - line.Width * fontSize) * ShareBefore(_frame.Alignment);
        PlaceLine(line, {left, baseline}, fontSize);
        baseline -= LineHeight * fontSize;
    }
    _placed = true;
}

void TextMesh::PlaceLine(const ShapedText::Line& line, Vector2 pen, float fontSize) {
    for (const ShapedText::Glyph& glyph : _shaped.LeftToRight(line)) {
        const auto placed = [&](const Rect& ems) {
            return Rect{pen + (ems.Min + Vector2(glyph.OffsetX, glyph.OffsetY)) * fontSize, ems.Size * fontSize};
        };
        const StyledCharacter& style = _shaped.CharacterOf(glyph);
        if (glyph.Face) {
            const GlyphAtlas::Entry& entry = GlyphAtlas::Shared().Find(*glyph.Face, glyph.Id);
            if (entry.Page) _pieces.push_back({entry.Page, entry.Uv, {}, placed(entry.Area), style});
            // Each page is listed once, since DrawGlyphs gathers all the quads of a page in one
            // go.
            if (entry.Page && std::ranges::count(_pages, entry.Page) == 0) _pages.push_back(entry.Page);
        } else if (const Sprite picture = InlineSprites::Find(style.Sprite)) {
            const Rect ems = Rect::Around({glyph.Advance / 2, CapHeight / 2}, Vector2(SpriteSize));
            _pieces.push_back({nullptr, {}, picture, placed(ems), style});
        }
        // Advances even when nothing was placed, so a glyph without a page still leaves its gap.
        pen.x += glyph.Advance * fontSize;
    }
}

// Colour is applied here and not kept in the pieces, so changing it needs no new layout.
void TextMesh::Draw(DrawList& list, const Material& style, Color color) {
    if (!_placed) PlacePieces();
    list.SetMaterial({});
    for (const Texture* page : _pages) DrawGlyphs(list, *page, style, color);
    for (const Piece& piece : _pieces) {
        if (piece.Picture) list.AddSprite(piece.Picture, piece.Area, ColorOf(piece.Style, color));
    }
}

void TextMesh::DrawGlyphs(DrawList& list, const Texture& page, const Material& style, Color color) {
    _quads.clear();
    for (const Piece& piece : _pieces) {
        if (piece.Page == &page) _quads.push_back({piece.Area, piece.Uv, ColorOf(piece.Style, color)});
    }
    // `_fit` is filled here, because PlacePieces calls Fitted and Set clears both together.
    list.AddGlyphs(page, _quads, style, _fit->FontSize, Spread);
}

}  // namespace Engine
