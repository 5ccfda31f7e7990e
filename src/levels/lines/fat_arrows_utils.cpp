/*
 * Works out how an arrow looks and how far the board reaches. SetArrowColor picks a base colour by
 * the configured mode, with CalculateColorScore as the judge when it looks for the best colour in
 * the picture, then passes it through AdjustArrowColor and stores it in the entity. Luminance and
 * the adjustments count in channels of 0 to 255, while the score takes saturation and value from
 * the Color's own channels. Nothing here keeps state: apart from the entity's colour, the
 * functions only return results.
 */
#include "levels/lines/fat_arrows_utils.h"

#include "levels/data/lines_gameplay_data.h"
#include "levels/lines/fat_arrows_context.h"

namespace Code::FatArrowsUtils {
namespace {

// The two weights add up to 1, so with channels from 0 to 1 a score also lies between 0 and 1.
constexpr float ScoreSaturationWeight = 0.6f;
constexpr float ScoreValueWeight = 0.4f;
constexpr float LuminanceVeryHighThreshold = 220;
constexpr float ScoreVeryHighLumaMultiplier = 0.3f;
constexpr float LuminanceHighThreshold = 200;
constexpr float ScoreHighLumaMultiplier = 0.7f;
constexpr float DarkenLuminanceThreshold = 200;
constexpr float MaxColorValue = 255;
constexpr float DarkenFactorMin = 0.9f;
constexpr float DarkenFactorMax = 0.7f;
/// Channels that add up to more than this are too light to read on the board.
constexpr int LightestSum = 720;

// Channels as plain ints, so that sums and differences can leave the range of a byte on the way;
// they must be back within 0 to 255 before ToColor.
struct Bytes {
    int R = 0, G = 0, B = 0, A = 255;

    static Bytes Of(Color color) {
        const std::uint32_t packed = color.Pack();
        return {static_cast<int>(packed & 0xFF), static_cast<int>(packed >> 8 & 0xFF),
                static_cast<int>(packed >> 16 & 0xFF), static_cast<int>(packed >> 24)};
    }
    static Bytes Unpack(std::uint32_t packed) {
        return {static_cast<int>(packed & 0xFF), static_cast<int>(packed >> 8 & 0xFF),
                static_cast<int>(packed >> 16 & 0xFF), static_cast<int>(packed >> 24)};
    }
    Color ToColor() const { return Color::Bytes(R, G, B, A); }
    int Sum() const { return R + G + B; }
};

}  // namespace

// Monochrome play overrides the configured tile mode.
bool ShouldUseDefaultTileSprite(const FatArrowsContext& context) {
    return context.MonochromeArrows || context.FatArrowsConfig->TileMode == FatArrowTileMode::Default;
}

// Bit n is set when the cell one step along Directions[n] is among the four neighbours, so the
// order of Directions fixes what a mask means. Neighbours along Directions[0] and Directions[1]
// give 1 + 2 = 3. A neighbour that does not touch the cell sets no bit, and one passed twice
// counts once.
int GetSegmentMask(Vector2Int position, Vector2Int neighborUp1, Vector2Int neighborUp2, Vector2Int neighborDown1,
                   Vector2Int neighborDown2) {
    int mask = 0;
    for (int bit = 0; bit < static_cast<int>(Directions.size()); ++bit) {
        const Vector2Int near = position + Directions[bit];
        if (near == neighborUp1 || near == neighborUp2 || near == neighborDown1 || near == neighborDown2) {
            mask |= 1 << bit;
        }
    }
    return mask;
}

// Rec. 709 weights put straight on the stored bytes, for a result from 0 to 255. Green weighs
// most: full green gives about 182, full red about 54.
float GetLuminance(Color bytes) {
    const Bytes c = Bytes::Of(bytes);
    return 0.2126f * static_cast<float>(c.R) + 0.7152f * static_cast<float>(c.G) + 0.0722f * static_cast<float>(c.B);
}

// Prefers strong, vivid colours but marks down those too light to stand out. Full red scores 1,
// while full yellow, with a luminance of about 237, falls to 0.21. Black has a value of 0 and gets
// a saturation of 0 instead of a division by zero.
float CalculateColorScore(Color color) {
    const float value = std::max({color.R, color.G, color.B});
    const float saturation = value == 0 ? 0 : (value - std::min({color.R, color.G, color.B})) / value;
    float score = ScoreSaturationWeight * saturation + ScoreValueWeight * value;
    const float luminance = GetLuminance(color);
    // Both tests hold above 220, so the multipliers combine there to 0.3 * 0.7 = 0.21.
    if (luminance > LuminanceVeryHighThreshold) score *= ScoreVeryHighLumaMultiplier;
    if (luminance > LuminanceHighThreshold) score *= ScoreHighLumaMultiplier;
    return score;
}

Color Darken(Color bytes) {
    const float luminance = GetLuminance(bytes);
    if (luminance <= DarkenLuminanceThreshold) return bytes;
    // Runs from 0 at the threshold to 1 at white, which takes the factor from 0.9 down to 0.7: a
    // luminance of 227.5 gives 0.8, and white comes out as 178 in each channel.
    const float t = Clamp01((luminance - DarkenLuminanceThreshold) / (MaxColorValue - DarkenLuminanceThreshold));
    const float factor = DarkenFactorMin + (DarkenFactorMax - DarkenFactorMin) * t;
    Bytes c = Bytes::Of(bytes);
    c.R = static_cast<int>(static_cast<float>(c.R) * factor);
    c.G = static_cast<int>(static_cast<float>(c.G) * factor);
    c.B = static_cast<int>(static_cast<float>(c.B) * factor);
    return c.ToColor();
}

// Only the brightening depends on mayBrighten; the limit on light colours holds for whichever base
// is passed in. It comes second so that it also catches a colour that brightening has lifted too
// far.
Color AdjustArrowColor(Color bytes, const FatArrowsContext& context, bool mayBrighten) {
    Bytes c = Bytes::Of(bytes);
    const FatArrowsConfig& config = *context.FatArrowsConfig;
    if (mayBrighten && config.Brighten) {
        const Bytes reference = Bytes::Of(config.ColorToCompareBrighten);
        if (c.Sum() < reference.Sum() || c.Sum() - reference.Sum() <= 29) {
            const int m =
                std::max({std::abs(c.R - reference.R), std::abs(c.G - reference.G), std::abs(c.B - reference.B)});
            // The same amount goes on all three channels, which keeps their differences, and it is
            // cut so that the highest stops at 255. With a reference of (100, 100, 100), the
            // colour (200, 40, 40) has m = 100 and an overflow of 45, so 55 is added: (255, 95,
            // 95).
            const int overflow = std::max(0, std::max({c.R, c.G, c.B}) + m - 255);
            const int add = std::max(0, m - overflow);
            c.R += add;
            c.G += add;
            c.B += add;
        }
    }
    if (const int sum = c.Sum(); sum > LightestSum) {
        // The whole excess comes off each channel, and at least 15: white, with a sum of 765,
        // loses 45 a channel and becomes 210, while a sum of 725 still loses 15 a channel.
        const int drop = std::max(sum - LightestSum, 15);
        c.R = std::max(c.R - drop, 0);
        c.G = std::max(c.G - drop, 0);
        c.B = std::max(c.B - drop, 0);
    }
    return c.ToColor();
}

void SetArrowColor(const FatArrowsContext& context, FatArrowEntity& entity) {
    const FatArrowsConfig& config = *context.FatArrowsConfig;
    const std::span<const vec2int> cells = context.Cells(entity.ArrowIndex);
    // Needs one entry per board cell; at() throws where the picture's colours run short.
    const auto colorAt = [&](vec2int cell) { return context.Colors.at(context.CellIndex({cell.x, cell.y})); };
    const bool hasPicture = !context.GameplayData->Colors.IsEmpty();

    // Stays in force where a mode finds nothing to choose from, such as an empty colour list or an
    // arrow without cells.
    Color base = config.DefaultArrowColor;
    bool mayBrighten = false;
    if (context.MonochromeArrows) {
        base = config.MonochromeArrowColor;
    } else if (!hasPicture || config.ColorMode == ArrowColorMode::FromConfig) {
        base = config.DefaultArrowColor;
    } else if (config.ColorMode == ArrowColorMode::FromColorList && !config.ColorList.IsEmpty()) {
        // Both indices wrap around: with 3 sets, index 7 takes set 1, and with 4 colours in it,
        // arrow 11 takes colour 3.
        const BgAndColorsList& set = config.ColorList[context.ColorListIndex % config.ColorList.Count()];
        if (!set.ArrowColors.IsEmpty()) base = set.ArrowColors[entity.ArrowIndex % set.ArrowColors.Count()];
        mayBrighten = true;
    } else if (config.ColorMode == ArrowColorMode::BrightestColor && !cells.empty()) {
        std::uint32_t best = colorAt(cells.front());
        float bestScore = CalculateColorScore(Color::Unpack(best));
        for (const vec2int cell : cells) {
            const std::uint32_t color = colorAt(cell);
            if (color >> 24 == 0) continue;
            const float score = CalculateColorScore(Color::Unpack(color));
            // Only a higher score replaces the best one, so on a tie the cell nearer the tail
            // keeps its place.
            if (score > bestScore) std::tie(best, bestScore) = std::tuple(color, score);
        }
        base = Color::Unpack(best);
        mayBrighten = true;
    } else if (config.ColorMode == ArrowColorMode::AverageColor && !cells.empty()) {
        Bytes sum;
        for (const vec2int cell : cells) {
            const Bytes color = Bytes::Unpack(colorAt(cell));
            if (color.A == 0) continue;
            sum.R += color.R;
            sum.G += color.G;
            sum.B += color.B;
        }
        const int length = static_cast<int>(cells.size());
        // The sums pass 255 before this division: six cells with a red of 250 add up to 1500 and
        // come back to 250.
        base = Bytes{sum.R / length, sum.G / length, sum.B / length, 255}.ToColor();
        mayBrighten = true;
    }
    entity.Color = AdjustArrowColor(base, context, mayBrighten);
}

Rect GetLevelRect(const Lines::LinesGameplayData& levelData) {
    // An empty level has no first cell to start from and gets an empty rect.
    if (levelData.Positions.IsEmpty()) return {};
    Vector2Int min = {levelData.Positions.First().x, levelData.Positions.First().y};
    Vector2Int max = min;
    for (const vec2int cell : levelData.Positions) {
        min = {std::min(min.x, cell.x), std::min(min.y, cell.y)};
        max = {std::max(max.x, cell.x), std::max(max.y, cell.y)};
    }
    // The real positions are taken as the cells' middles, so half a sprite is added on each side
    // to take in the outermost cells whole.
    return Rect::Between(GetRealPosition(min) - ArrowSpriteSize * 0.5f, GetRealPosition(max) + ArrowSpriteSize * 0.5f);
}

}  // namespace Code::FatArrowsUtils
