#pragma once

#include <array>

#include "engine/render/sprite.h"
#include "engine/world/video_clip.h"
#include "levels/data/arrow_direction.h"
#include "levels/data/data_model.h"
#include "levels/data/halloween_ingredient.h"
#include "levels/data/level_tag.h"
#include "levels/data/lines_gameplay_data.h"
#include "levels/data/vec2int.h"

namespace Code {

/// The cells of one big arrow, by unique id.
struct CellLink {
    List<int> LinkedCells;

    RECORD(LinkedCells);
};

/// An arrow over several cells, listed from head to tail. An end whose direction is `None` cannot be tapped.
struct LongArrow {
    ArrowDirection HeadDirection = ArrowDirection::None;
    ArrowDirection TailDirection = ArrowDirection::None;
    List<vec2int> Positions;
    bool IsStraightArrow = false;

    RECORD(HeadDirection, TailDirection, Positions, IsStraightArrow);
};

/// A level, as the baker makes it. Cell `x`, `y` has the index `x + y * Width`, and row 0 is the bottom one.
/// An arrow's unique id is its position in `CellIndices`.
struct LevelData : DataModel, IRenderable {
    Sprite MainSprite;
    VideoClip Video;  ///< shown in place of the picture after the win, if there is one
    Sprite CollectionsSprite;
    HashSet<LevelTag> Tags;
    bool IsCollectionsLevel = false;
    int Moves = 0;

    bool CustomSpritePosition = false;
    float CustomSpriteScale = 0;
    Vector2 CustomSpriteOffset{0, 0};
    float CustomSpriteYWinMult = 1;

    List<short> CellIndices;
    List<std::uint8_t> CellArrowDirections;
    List<std::uint32_t> SourceColors;  ///< by cell index; red in the lowest byte, and 0 for no colour
    List<short> EasterBasketIndices;   ///< basket after basket, each starting with its anchor
    List<short> EasterEggsIndices;
    List<HalloweenIngredientType> HalloweenIngredients;
    List<HalloweenIngredientPlacement> HalloweenIngredientPlacements;
    List<short> BlockedAreaIndices;  ///< area after area
    List<CellLink> Links;

    int Width = 0;
    int Height = 0;
    int Size = 0;                       ///< cells across the whole picture
    std::uint8_t Alphaclip = 100;       ///< how opaque the picture must be over a cell for it to get an arrow
    std::array<int, 4> AlphaOffsets{};  ///< cells of picture above, below, left and right of the board
    bool CanWin = true;
    int RowsWithSpace = 0;
    int ColumnsWithSpace = 0;

    bool UseEasterBaskets = false;
    int EasterBasketsCount = 0;
    Vector2Int EasterBasketSize{0, 0};
    int EasterBasketFillCount = 0;
    int EasterBasketExplodeRadius = 0;
    int EasterBasketNotIntersectRadius = 0;

    bool UseBlockedAreas = false;
    List<int> BlockedAreaSizes;
    List<float> BlockedAreaSizesPercent;
    List<int> BlockedAreaUnlockCounts;
    float ZoneDifficultyPercent = 0;

    List<LongArrow> LongArrows;
    Ref<Lines::LinesGameplayData> LinesData;

    bool CustomStartZoom = false;
    float StartZoom = 0;
    float Contrast = 0;
    float Saturation = 1;
    int UniqueColors = -1;

    DERIVED_RECORD(DataModel, MainSprite, Video, CollectionsSprite, Tags, IsCollectionsLevel, Moves,
                   CustomSpritePosition, CustomSpriteScale, CustomSpriteOffset, CustomSpriteYWinMult, CellIndices,
                   CellArrowDirections, SourceColors, EasterBasketIndices, EasterEggsIndices, HalloweenIngredients,
                   HalloweenIngredientPlacements, BlockedAreaIndices, Links, Width, Height, Size, Alphaclip,
                   AlphaOffsets, CanWin, RowsWithSpace, ColumnsWithSpace, UseEasterBaskets, EasterBasketsCount,
                   EasterBasketSize, EasterBasketFillCount, EasterBasketExplodeRadius, EasterBasketNotIntersectRadius,
                   UseBlockedAreas, BlockedAreaSizes, BlockedAreaSizesPercent, BlockedAreaUnlockCounts,
                   ZoneDifficultyPercent, LongArrows, LinesData, CustomStartZoom, StartZoom, Contrast, Saturation,
                   UniqueColors);

    Sprite Icon() const override { return MainSprite; }
    bool IsLinesLevel() const { return LinesData && LinesData->ArrowCount > 0; }

    /// Allows a tenth more moves than there are arrows.
    void InitMovesInternal();
    /// How many different colours the cells have. It is only counted once.
    int GetUniqueColors();
};

}  // namespace Code
