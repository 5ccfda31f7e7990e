/*
 * Decides whether a level's finish may begin, by combining flags of the level and input contexts
 * with one entity group of the board; it changes none of those flags itself.
 */
#include "ecs/rules/ecs_utils.h"

#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"

namespace Code::EcsUtils {

Group<LevelImageEntity>& ActiveMagnetGroup(LevelImageContext& cells) {
    return cells.GetGroup(
        LevelImageMatcher::AllOf(LevelImageMatcher::MagnetUnlockedArrow, LevelImageMatcher::MagnetArrowComboSound));
}

bool CanStartLevelFinish(const LevelContext& level, const InputContext& input, LevelImageContext& cells) {
    const bool isAnimating = input.isActiveCameraMovement() || level.isRewardedKeysAnimating() ||
                             input.isActiveComboRewardAnimations() || input.isAnimatingBlockZones();
    const bool isBoosterArmed = input.isProcessBombBooster() || input.isProcessHammerBooster() ||
                                input.isProcessMagnetBooster() || input.isProcessGlobalHintBooster();
    // The group is asked for last, so an earlier false skips it, and a single arrow left in it
    // holds the finish back.
    return !level.isLevelOver() && !isAnimating && !isBoosterArmed && ActiveMagnetGroup(cells).IsEmpty();
}

}  // namespace Code::EcsUtils
