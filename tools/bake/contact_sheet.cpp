#include "contact_sheet.h"

#include <cmath>

#include "engine/core/serialize.h"
#include "levels/generator/grid.h"

namespace Bake {
namespace {

constexpr int SheetWidth = 2000;
constexpr int CardPitch = 110;

/// SVG for a square of 100 by 100.
struct Card {
    std::string Drawing;
    std::string Caption;
};

void DrawSheet(const Bakery& bakery, const std::vector<Card>& cards, const std::string& file) {
    if (cards.empty()) throw std::runtime_error("there is nothing to draw");
    const int columns = static_cast<int>(std::ceil(std::sqrt(1.3 * static_cast<double>(cards.size()))));
    const int rows = (static_cast<int>(cards.size()) + columns - 1) / columns;
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">)"
                                  R"(<rect width="100%" height="100%" fill="#D9DFF2"/>)",
                                  columns * CardPitch, rows * CardPitch);
    for (int index = 0; const Card& card : cards) {
        svg += fmt::format(
            R"svg(<g transform="translate({} {})">{})svg"
            R"(<text x="50" y="107" font-size="7" font-family="sans-serif" text-anchor="middle">{}</text></g>)",
            index % columns * CardPitch + 5, index / columns * CardPitch, card.Drawing, card.Caption);
        ++index;
    }
    const Picture sheet = bakery.Pictures.Compose({file, "", svg + "</svg>"});
    RenderSvgToPng(sheet.Svg(), SheetWidth, SheetWidth * rows / columns, file);
}

std::string DrawPicture(const std::string& key, float opacity) {
    return fmt::format(R"(<use href="{}" width="100" height="100" opacity="{}"/>)", key, opacity);
}

/// In cells, with y upward.
std::string DrawBoard(const Code::LevelData& level) {
    const Code::GridSize grid{level.Width, level.Height};
    std::string svg;
    const auto addLine = [&](const auto& indices, std::string_view style) {
        svg += R"(<polyline fill="none" stroke-linecap="round" stroke-linejoin="round" points=")";
        for (const int index : indices)
            svg += fmt::format("{0},{1} {0},{1} ", grid.CellAt(index).x, grid.CellAt(index).y);
        svg += fmt::format(R"(" {}/>)", style);
    };
    const auto addDots = [&](const auto& indices, std::string_view style) {
        for (const int index : indices) addLine(std::array{index}, style);
    };

    for (int index = 0; index < level.SourceColors.Count(); ++index) {
        const std::uint32_t color = level.SourceColors[index];
        if (color == 0) continue;
        svg += fmt::format(R"svg(<rect x="{}" y="{}" width="0.88" height="0.88" fill="rgb({},{},{})"/>)svg",
                           grid.CellAt(index).x - 0.44, grid.CellAt(index).y - 0.44, color & 0xFF, color >> 8 & 0xFF,
                           color >> 16 & 0xFF);
    }
    for (const Code::CellLink& link : level.Links) {
        addLine(link.LinkedCells.Select([&](int id) { return level.CellIndices[id]; }),
                R"(stroke="#000" stroke-width="0.3")");
    }
    for (const Code::LongArrow& arrow : level.LongArrows) {
        addLine(arrow.Positions.Select([&](auto cell) { return grid.IndexOf(cell); }),
                R"(stroke="#00F" stroke-width="0.3")");
    }
    addDots(level.EasterBasketIndices, R"(stroke="#000" stroke-width="1")");
    addDots(level.EasterEggsIndices, R"(stroke="#F0F" stroke-width="0.7")");
    addDots(level.BlockedAreaIndices, R"(stroke="#0FF" stroke-width="0.6")");
    return svg;
}

Card LevelCard(const BakedLevel& baked) {
    const auto level = Engine::FromJson<Code::LevelData>(ReadFile(baked.File));
    const auto [top, bottom, left, right] = level.AlphaOffsets;
    const double scale = 100.0 / level.Size;
    return {
        fmt::format(R"svg({}<g transform="translate(0 100) scale({} {}) translate({} {})">{}</g>)svg",
                    DrawPicture(baked.Recipe.Picture, 0.3f), scale, -scale, left + 0.5, bottom + 0.5, DrawBoard(level)),
        fmt::format("{} {}/{}", level.id, baked.Summary.Cells, baked.Summary.Waves)};
}

}  // namespace

void DrawLevelSheet(const Bakery& bakery, const std::vector<BakedLevel>& levels, const std::string& file) {
    std::vector<Card> cards;
    std::ranges::transform(levels, std::back_inserter(cards), LevelCard);
    DrawSheet(bakery, cards, file);
}

void DrawPictureSheet(const Bakery& bakery, const std::vector<std::string>& keys, const std::string& file) {
    std::vector<Card> cards;
    for (const std::string& key : keys) cards.push_back({DrawPicture(key, 1), key});
    DrawSheet(bakery, cards, file);
}

}  // namespace Bake
