/*
 * Checks the arithmetic behind several level helpers: cutting a picture into parts, finding a
 * level's difficulty, colouring its preview and measuring the jumps between its cells. Each test
 * builds its own small input, but the difficulty test also writes to the static table of
 * LevelDifficultyInfo, which it has to empty again at its end.
 */
#include "content/configs/configs_provider.h"
#include "content/configs/game_difficulty_config.h"
#include "content/configs/level_difficulty_info.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "levels/level_data_extensions.h"
#include "levels/measurement/count_difficulty_work.h"
#include "levels/texture_utils.h"
#include "support/service_test.h"

namespace Code {
namespace {

using LevelHelpersTest = ServiceTest;

TEST_F(LevelHelpersTest, TheLastPieceOfASplitLevelTakesWhatIsLeft) {
    // Ten columns in three parts give 4, 4 and 2, and seven rows in two parts give 4 and 3. Part 4
    // is the second column of the second row, so it runs from (4, 4) up to but not including (8,
    // 7).
    const SplitLevelData split = LevelDataExtensions::GetSplitData({3, 2}, {10, 7});
    EXPECT_EQ(LevelDataExtensions::GetHorizontalSizeForImagePart(split, 2), 2);
    EXPECT_EQ(LevelDataExtensions::GetSplitLevelBounds(split, 4).Min, Vector2Int(4, 4));
    EXPECT_EQ(LevelDataExtensions::GetSplitLevelBounds(split, 4).Max, Vector2Int(8, 7));
}

// A patch may leave the bands and their data of different lengths: every level still finds data.
TEST_F(LevelHelpersTest, ALevelFindsTheDataOfItsBandOrOfTheLastBandThatHasSome) {
    ConfigsProvider& configs = Get<ConfigsProvider>();
    configs.GameDifficultyConfig = New<GameDifficultyConfig>();
    GameDifficultyConfig& config = *configs.GameDifficultyConfig;
    config.DifficultyParams = {{.Difficulty = 0}, {.Difficulty = 1}, {.Difficulty = 2}};
    config.DifficultyData = {{.Hearts = 3}, {.Hearts = 4}};
    LevelDifficultyInfo::LevelDifficulties() = {{"small", 0}, {"large", 2}, {"huge", 7}};

    const struct {
        std::string Level;
        int Index, Hearts;
    } cases[] = {{"small", 0, 3}, {"large", 2, 4}, {"huge", 2, 4}, {"unknown", 0, 3}};
    // "huge" asks for band 7 and is held to the last one, 2. Only two bands have data, so it takes
    // the 4 hearts of the second; a level not in the table counts as band 0.
    for (const auto& [level, index, hearts] : cases) {
        EXPECT_EQ(DataUtils::GetLevelDifficultyIndex(level, config), index) << level;
        EXPECT_EQ(DataUtils::GetLevelDifficulty(level, configs).Hearts, hearts) << level;
    }
    config.DifficultyData.Clear();
    config.DifficultyParams.Clear();
    EXPECT_EQ(DataUtils::GetLevelDifficultyIndex("huge", config), 0);
    EXPECT_EQ(DataUtils::GetLevelDifficulty("huge", configs).Hearts, 0);
    LevelDifficultyInfo::LevelDifficulties().Clear();
}

TEST_F(LevelHelpersTest, APreviewSaturatesOpaqueCellsAndSkipsTheRest) {
    LevelData level;
    level.Width = 1;
    level.Height = 2;
    level.CellIndices = {0, 1};
    // The first colour has an HSV saturation of 0.5; the expected one has the same hue and value
    // at full saturation. The second has alpha 254, one short of opaque, so its pixel stays clear.
    level.SourceColors = {Color::Bytes(200, 150, 100).Pack(), Color::Bytes(9, 9, 9, 254).Pack()};
    level.Saturation = 3;

    const TexturePtr preview = TextureUtils::GetTextureResult(level).Texture;
    EXPECT_EQ(preview->GetPixel(0, 0).Pack(), Color::Bytes(200, 100, 0).Pack());
    EXPECT_EQ(preview->GetPixel(0, 1).A, 0);
}

TEST_F(LevelHelpersTest, DifficultyCountsTheJumpsBetweenClusters) {
    constexpr uint8_t Right = 3;
    // Cells 0, 1 and 5, 6 form two clusters, and the step from 1 to 5 is the distance of 4.
    CountDifficultyWork work{{{7, 1, {0, 1, 5, 6}, {Right, Right, Right, Right}}}};
    work.DoWork();

    EXPECT_EQ(work.Data[0].TotalAreas, 2);
    EXPECT_EQ(work.Data[0].DistancesMedian, 4);
}

}  // namespace
}  // namespace Code
