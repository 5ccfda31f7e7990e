/*
 * Lays pictures, levels or screenshots out in a grid as SVG text and renders it to a PNG. Levels
 * and pictures first become cards 100 units square, which one shared routine places; that text
 * goes through the bakery's Compose before it is rendered. Screenshots take a path of their own:
 * the SVG holds just their captions, and the files go to the renderer as a list of placed
 * pictures. Both paths refuse an empty list, because the column count would be zero and is divided
 * by.
 */
#include "contact_sheet.h"

#include <cmath>
#include <filesystem>

#include "engine/core/serialize.h"
#include "levels/generator/grid.h"

namespace Bake {
namespace {

constexpr int SheetWidth = 2000;
// A card is 100 units wide, so this leaves 10 units between neighbours, and the same strip below
// each card holds its caption.
constexpr int CardPitch = 110;

/// SVG for a square of 100 by 100.
struct Card {
    std::string Drawing;
    std::string Caption;
};

// The factor 1.3 makes the grid wider than it is tall. Ten cards give the root of 13, about 3.6,
// so 4 columns and 3 rows, and a sheet of 2000 by 1500 pixels.
void DrawSheet(const Bakery& bakery, const std::vector<Card>& cards, const std::string& file) {
    if (cards.empty()) throw std::runtime_error("there is nothing to draw");
    const int columns = static_cast<int>(std::ceil(std::sqrt(1.3 * static_cast<double>(cards.size()))));
    const int rows = (static_cast<int>(cards.size()) + columns - 1) / columns;
    // Sized as drawn, so that a sheet of many cards is no larger than a picture may be.
    const int height = SheetWidth * rows / columns;
    std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}">)"
                    R"(<rect width="100%" height="100%" fill="#D9DFF2"/>)",
                    SheetWidth, height, columns * CardPitch, rows * CardPitch);
    for (int index = 0; const Card& card : cards) {
        // The shift of 5 centres a card across its pitch. Downwards there is no shift, so the
        // spare 10 units all lie under the card, where the caption's baseline sits at 107. Drawing
        // and caption go in as they are, so both must already be valid SVG text.
        svg += fmt::format(
            R"svg(<g transform="translate({} {})">{})svg"
            R"(<text x="50" y="107" font-size="7" font-family="sans-serif" text-anchor="middle">{}</text></g>)",
            index % columns * CardPitch + 5, index / columns * CardPitch, card.Drawing, card.Caption);
        ++index;
    }
    const Picture sheet = bakery.Pictures.Compose({file, "", svg + "</svg>"});
    RenderSvgToPng(sheet.Svg(), SheetWidth, height, file);
}

std::string DrawPicture(const std::string& key, float opacity) {
    return fmt::format(R"(<use href="{}" width="100" height="100" opacity="{}"/>)", key, opacity);
}

/// In cells, with y upward.
std::string DrawBoard(const Code::LevelData& level) {
    const Code::GridSize grid{level.Width, level.Height};
    std::string svg;
    // Each point is written twice. A line of a single cell then still has a segment, of zero
    // length, which the round caps turn into a visible dot; addDots relies on this.
    const auto addLine = [&](const auto& indices, std::string_view style) {
        svg += R"(<polyline fill="none" stroke-linecap="round" stroke-linejoin="round" points=")";
        for (const int index : indices)
            svg += fmt::format("{0},{1} {0},{1} ", grid.CellAt(index).x, grid.CellAt(index).y);
        svg += fmt::format(R"(" {}/>)", style);
    };
    // Gives each cell a line of its own, so that neighbouring cells are not joined as they are in
    // a link.
    const auto addDots = [&](const auto& indices, std::string_view style) {
        for (const int index : indices) addLine(std::array{index}, style);
    };

    for (int index = 0; index < level.SourceColors.Count(); ++index) {
        const std::uint32_t color = level.SourceColors[index];
        // Zero marks a cell that is not part of the level, while the other colours hold red in the
        // lowest byte: 0x0000FF is drawn as rgb(255,0,0). The square of 0.88 is centred on the
        // cell and leaves a thin gap to the next.
        if (color == 0) continue;
        svg += fmt::format(R"svg(<rect x="{}" y="{}" width="0.88" height="0.88" fill="rgb({},{},{})"/>)svg",
                           grid.CellAt(index).x - 0.44, grid.CellAt(index).y - 0.44, color & 0xFF, color >> 8 & 0xFF,
                           color >> 16 & 0xFF);
    }
    for (const Code::CellLink& link : level.Links) {
        // A link names its cells by their position in CellIndices, so each id is translated to a
        // grid index first. Long arrows hold cell coordinates instead and go through IndexOf.
        addLine(link.LinkedCells.Select([&](int id) { return level.CellIndices[id]; }),
                R"(stroke="#000" stroke-width="0.3")");
    }
    for (const Code::LongArrow& arrow : level.LongArrows) {
        addLine(arrow.Positions.Select([&](auto cell) { return grid.IndexOf(cell); }),
                R"(stroke="#00F" stroke-width="0.3")");
    }
    // Later marks cover earlier ones. The basket dots are the widest, so an egg or area dot on the
    // same cell leaves a black rim.
    addDots(level.EasterBasketIndices, R"(stroke="#000" stroke-width="1")");
    addDots(level.EasterEggsIndices, R"(stroke="#F0F" stroke-width="0.7")");
    addDots(level.BlockedAreaIndices, R"(stroke="#0FF" stroke-width="0.6")");
    return svg;
}

// The transforms apply from right to left: shift by the margins and half a cell, scale the level
// to 100 units while turning y upside down, then move it down by 100. With a Size of 20 and no
// margins the scale is 5, and the centre of cell (0, 0) lands at (2.5, 97.5), the bottom left. The
// caption gives the id, then cells and waves.
Card LevelCard(const BakedLevel& baked) {
    const auto level = Engine::FromJson<Code::LevelData>(ReadFile(baked.File));
    const auto [top, bottom, left, right] = level.AlphaOffsets;
    const double scale = 100.0 / level.Size;
    return {
        fmt::format(R"svg({}<g transform="translate(0 100) scale({} {}) translate({} {})">{}</g>)svg",
                    DrawPicture(baked.Recipe.Picture, 0.3f), scale, -scale, left + 0.5, bottom + 0.5, DrawBoard(level)),
        fmt::format("{} {}/{}", level.id, baked.Summary.Cells, baked.Summary.Waves)};
}

/// The width and height that a PNG file's header gives.
std::pair<int, int> PngSize(const std::string& bytes) {
    // PNG numbers are big-endian. The casts to unsigned char keep a byte above 127 from being
    // sign-extended over the others; 00 00 04 38 gives 1080.
    const auto word = [&](std::size_t at) {
        return static_cast<int>(
            static_cast<unsigned char>(bytes[at]) << 24 | static_cast<unsigned char>(bytes[at + 1]) << 16 |
            static_cast<unsigned char>(bytes[at + 2]) << 8 | static_cast<unsigned char>(bytes[at + 3]));
    };
    // The height ends at byte 24, so shorter input must be refused before the words are read. The
    // comparison starts at 1 because the signature's first byte is not a letter.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) throw std::runtime_error("not a PNG file");
    return {word(16), word(20)};
}

}  // namespace

void DrawShotSheet(const std::vector<std::string>& shots, const std::string& file) {
    constexpr int Columns = 8;
    constexpr int ShotWidth = 300;
    constexpr int Gap = 16;
    constexpr int Caption = 36;
    if (shots.empty()) throw std::runtime_error("there is nothing to draw");

    // The tallest screenshot, once scaled to the common width, sets the height for all rows: 1080
    // by 1920 becomes 300 by 533. A width of zero counts as one, to avoid a division by zero.
    int shotHeight = 0;
    for (const std::string& shot : shots) {
        const auto [width, height] = PngSize(ReadFile(shot));
        shotHeight = std::max(shotHeight, ShotWidth * height / std::max(width, 1));
    }
    // With fewer than eight shots the sheet shrinks to fit them instead of keeping empty columns.
    const int columns = std::min(Columns, static_cast<int>(shots.size()));
    const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
    const int pitchX = ShotWidth + Gap;
    const int pitchY = shotHeight + Caption + Gap;
    // Each pitch includes the gap after its shot, and the extra one is the margin before the
    // first. Three shots make 3 * 316 + 16 = 964 pixels.
    const int width = columns * pitchX + Gap;
    const int height = rows * pitchY + Gap;
    std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" width="{0}" height="{1}">)"
                    R"(<rect width="100%" height="100%" fill="#D9DFF2"/>)",
                    width, height);
    std::vector<PlacedPicture> pictures;
    for (int index = 0; const std::string& shot : shots) {
        const int x = Gap + index % columns * pitchX;
        const int y = Gap + index / columns * pitchY;
        pictures.push_back(
            {shot, static_cast<double>(x), static_cast<double>(y), ShotWidth, static_cast<double>(shotHeight)});
        // The baseline lies 26 pixels below the picture, inside the 36 kept for the caption.
        svg += fmt::format(R"(<text x="{}" y="{}" font-size="22" font-family="sans-serif" text-anchor="middle" )"
                           R"(fill="#232A4D">{}</text>)",
                           x + ShotWidth / 2, y + shotHeight + 26, std::filesystem::path(shot).stem().string());
        ++index;
    }
    RenderSheetToPng(svg + "</svg>", pictures, width, height, file);
}

void DrawLevelSheet(const Bakery& bakery, const std::vector<BakedLevel>& levels, const std::string& file) {
    std::vector<Card> cards;
    std::ranges::transform(levels, std::back_inserter(cards), LevelCard);
    DrawSheet(bakery, cards, file);
}

void DrawPictureSheet(const Bakery& bakery, const std::vector<std::string>& keys, const std::string& file) {
    std::vector<Card> cards;
    cards.reserve(keys.size());
    for (const std::string& key : keys) cards.push_back({DrawPicture(key, 1), key});
    DrawSheet(bakery, cards, file);
}

}  // namespace Bake
