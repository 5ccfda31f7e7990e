#include <gmock/gmock.h>

#include "levels/data/lines_gameplay_data.h"
#include "levels/lines/fat_arrows_code.h"
#include "levels/lines/fat_arrows_utils.h"
#include "levels/lines/lines_levels_table.h"

using namespace Code;

namespace {

std::array<int, 4> BytesOf(Color color) {
    const std::uint32_t packed = color.Pack();
    return {static_cast<int>(packed & 0xFF), static_cast<int>(packed >> 8 & 0xFF),
            static_cast<int>(packed >> 16 & 0xFF), static_cast<int>(packed >> 24)};
}

/// A 3 x 3 board: arrow 0 along the bottom row pointing right, arrow 1 up the middle column into row 2.
Ref<FatArrowsContext> Board() {
    const Ref<FatArrowsContext> made = New<FatArrowsContext>();
    FatArrowsContext& context = *made;
    context.FatArrowsConfig = New<FatArrowsConfig>();
    const auto data = New<Lines::LinesGameplayData>();
    data->LevelWidth = data->LevelHeight = 3;
    data->ArrowCount = 2;
    data->HeadDirections = {3, 0};
    data->ArrowLengths = {2, 2};
    data->ElementOffsets = {0, 2};
    data->Positions = {{0, 0}, {1, 0}, {1, 1}, {1, 2}};
    context.GameplayData = data;
    context.Entities.resize(2);
    context.ArrowIndicesOnGrid.assign(9, -1);
    for (int arrow = 0; arrow < 2; ++arrow) {
        context.Entities[arrow].ArrowIndex = arrow;
        for (const vec2int cell : context.Cells(arrow)) context.ArrowIndicesOnGrid[cell.x + cell.y * 3] = arrow;
    }
    return made;
}

TEST(LinesRules, AWayOutIsBlockedByAnyArrowStillOnTheBoardIncludingItsOwn) {
    const Ref<FatArrowsContext> board = Board();
    FatArrowsContext& context = *board;
    using FatArrowsPositionExtensions::CheckIfBlocked;
    EXPECT_TRUE(CheckIfBlocked({2, 0}, ArrowDirection::Right, context).CanUnlock);
    const BlockCheckResult left = CheckIfBlocked({0, 1}, ArrowDirection::Right, context);
    EXPECT_FALSE(left.CanUnlock);
    EXPECT_EQ(left.BlockedPos, Vector2Int(1, 1));
    EXPECT_FALSE(CheckIfBlocked({1, 1}, ArrowDirection::Down, context).CanUnlock) << "its own body";
    context.Entities[1].ArrowUnlocked = true;
    EXPECT_TRUE(CheckIfBlocked({0, 1}, ArrowDirection::Right, context).CanUnlock) << "a freed arrow blocks nothing";
}

TEST(LinesRules, VeryLightArrowsAreSoftenedAndBrighteningStaysInRange) {
    const Ref<FatArrowsContext> board = Board();
    FatArrowsContext& context = *board;
    const std::vector<std::pair<Color, std::array<int, 4>>> cases = {
        {Color::Bytes(255, 255, 255), {210, 210, 210, 255}},
        {Color::Bytes(250, 240, 235), {235, 225, 220, 255}},
        {Color::Bytes(120, 60, 30), {120, 60, 30, 255}},
    };
    for (const auto& [color, expected] : cases) {
        EXPECT_EQ(BytesOf(FatArrowsUtils::AdjustArrowColor(color, context, false)), expected);
    }
    context.FatArrowsConfig->Brighten = true;
    context.FatArrowsConfig->ColorToCompareBrighten = Color::Bytes(40, 40, 60);
    const auto brightened = BytesOf(FatArrowsUtils::AdjustArrowColor(Color::Bytes(30, 250, 20), context, true));
    EXPECT_LE(*std::ranges::max_element(brightened), 255);
    EXPECT_EQ(BytesOf(FatArrowsUtils::AdjustArrowColor(Color::Bytes(255, 20, 20), context, true)),
              (std::array{255, 20, 20, 255}))
        << "a channel already full leaves no room";
    EXPECT_EQ(BytesOf(FatArrowsUtils::Darken(Color::Bytes(100, 100, 100))), (std::array{100, 100, 100, 255}));
}

TEST(LinesRules, AShapeMaskMarksTheNeighboursAlongTheArrow) {
    using FatArrowsUtils::GetSegmentMask;
    const Vector2Int none = FatArrowsUtils::NoNeighbour;
    EXPECT_EQ(GetSegmentMask({5, 5}, {4, 5}, none, {5, 6}, none), 1 << 3 | 1 << 1);
    EXPECT_EQ(GetSegmentMask({5, 5}, {5, 4}, {6, 4}, none, none), 1 << 6 | 1 << 7);
    EXPECT_EQ(GetSegmentMask({5, 5}, none, none, none, none), 0);
}

TEST(LinesRules, ATargetIsTakenWithinTheTable) {
    Lines::LinesLevelsTable table;
    Lines::LinesLevelTarget target{1, 1, 1};
    EXPECT_FALSE(table.TryGetTarget(3, target));
    EXPECT_EQ(target.Arrows, 0);
    table.Targets = {{100, 10, 0.5f}, {200, 20, 0.4f}, {300, 30, 0.3f}};
    for (const auto& [number, arrows] : std::vector<std::pair<int, int>>{{-2, 10}, {0, 10}, {2, 20}, {9, 30}}) {
        EXPECT_TRUE(table.TryGetTarget(number, target));
        EXPECT_EQ(target.Arrows, arrows) << number;
    }
    EXPECT_EQ(Lines::LinesGenerationSettings::Default().MaxAttempts, 2000);
}

}  // namespace
