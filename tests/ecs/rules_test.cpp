/*
 * Checks level rules by calling them directly on contexts filled by hand: the level timer and its
 * copy in the progress, what holds back a level's finish, the clearing of game variables, and when
 * an ingredient is available. Each test builds its own contexts, so nothing passes from one to
 * another.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/ecs_utils.h"
#include "ecs/rules/game_variables.h"
#include "ecs/rules/ingredients.h"
#include "ecs/rules/level_state.h"
#include "levels/data/level_data.h"
#include "playerdata/model/level_progress.h"

namespace Code {
namespace {

TEST(LevelState, TimerStopsAtZeroAndIsKeptInTheProgress) {
    LevelContext level;
    const auto progress = New<LevelProgress>();
    level.ReplaceLevelProgress(progress);
    EcsExtensions::SetLevelTimer(level, 3);
    // Taking 5 from 3 stops at 0 instead of -2, so the 4 added next give exactly 4. TimeAdded
    // holds those 4 and leaves out the 3 set at the start.
    EcsExtensions::RemoveTimeFromLevelTimer(level, 5);
    EXPECT_EQ(progress->TimeRemaining, 0);
    EcsExtensions::AddTimeToLevelTimer(level, 4);
    EXPECT_EQ(level.LevelTimer(), 4);
    EXPECT_EQ(progress->TimeRemaining, 4);
    EXPECT_EQ(progress->TimeAdded, 4);
}

TEST(LevelState, FinishWaitsForBoostersOpeningAreasAndPulledArrows) {
    LevelContext level;
    InputContext input;
    LevelImageContext cells;
    const auto canFinish = [&] { return EcsUtils::CanStartLevelFinish(level, input, cells); };
    // Quick solve asks only this, and a win that begins while an area opens is left with the camera on the area.
    const std::function<void(bool)> busy[] = {
        [&](bool on) { input.isProcessHammerBooster(on); },
        [&](bool on) { input.isAnimatingBlockZones(on); },
    };
    for (const auto& set : busy) {
        set(true);
        EXPECT_FALSE(canFinish());
        set(false);
    }
    // The entity alone does not hold the finish back; its unlocked flag does.
    const auto pulled = cells.CreateEntity()->AddMagnetArrowComboSound(0);
    EXPECT_TRUE(canFinish());
    pulled->isMagnetUnlockedArrow(true);
    EXPECT_FALSE(canFinish());
}

TEST(LevelState, GoldenTilesDoNotCarryOverToTheNextLevel) {
    GameVariables variables;
    variables.GodlenCoinsClicked = 5;
    variables.Clear();
    EXPECT_EQ(variables.GodlenCoinsClicked, 0);
}

TEST(Ingredients, NeedAFreeSideThatIsNotTheirOwn) {
    LevelData data;
    data.Width = 4;
    data.Height = 3;
    LevelImageContext cells;
    for (int index = 0; index < 12; ++index) cells.CreateEntity()->AddGridPosition({index % 4, index / 4});
    // Cells are given by index, x + 4 * y here: 5 is (1, 1) and 6 is (2, 1).
    const HalloweenIngredientPlacement bat{HalloweenIngredientType::Bat, {5, 6}};

    EXPECT_TRUE(EcsExtensions::IsAvailable({HalloweenIngredientType::Frog, {0}}, data, cells));
    cells.GetEntityWithGridPosition({1, 1})->isUnlockedArrow(true);
    EXPECT_FALSE(EcsExtensions::IsAvailable(bat, data, cells));
    // Cell (2, 2) borders the bat's (2, 1) from outside, while (1, 1), unlocked before, is one of
    // the bat's own cells and frees no side.
    cells.GetEntityWithGridPosition({2, 2})->isUnlockedArrow(true);
    EXPECT_TRUE(EcsExtensions::IsAvailable(bat, data, cells));
}

}  // namespace
}  // namespace Code
