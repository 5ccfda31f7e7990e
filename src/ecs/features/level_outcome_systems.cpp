/*
 * Takes a level out of play once it is lost or won, and readies the win screen while the last
 * arrows remain. All three systems work only while the board is in gameplay. The two checks hand
 * control on by entering another state, for a lost level, a further story part or the level's end.
 * The preparing system counts the same still locked arrows as the win check, but acts a few arrows
 * earlier and once per start.
 */
#include "ecs/features/level_outcome_systems.h"

#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "ecs/rules/ecs_utils.h"
#include "ecs/rules/level_state.h"
#include "engine/render/textures_ahead.h"
#include "engine/ui/image.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/level_type.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "states/level/lose/game_lost_state.h"
#include "states/level/merge_state_machine.h"
#include "states/level/story_next_state.h"
#include "states/level/win/level_end_state.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/story_animation_view.h"

namespace Code {

REGISTER_SERVICE(CheckLevelFailSystem);
REGISTER_SERVICE(ProcessLevelEndSystem);
REGISTER_SERVICE(PrepareWinScreenSystem);

void CheckLevelFailSystem::Execute() {
    if (!_board.IsInGameplay()) return;
    const LevelContext& level = _board.Level;
    // In timer mode only the clock decides, so zero hearts lose nothing there. In other modes
    // infinite lives hold off the loss even at zero hearts.
    const bool isLost = level.GameplayType() == LevelGameplayType::TimerMode
                            ? level.LevelTimer() <= 0
                            : !EcsExtensions::HasInfiniteLives(level) && level.HeartsRemaining() <= 0;
    if (isLost) _board.States.Enter<GameLostState>();
}

void ProcessLevelEndSystem::Initialize() {
    _board.Level.isLevelOver(false);
}

void ProcessLevelEndSystem::Execute() {
    // An empty group says only that every arrow is unlocked, so IsBusy holds the end back while a
    // magnet, a tutorial step or a travelling egg is unfinished. The test runs again on each
    // Execute, so none of them has to report its end.
    if (!_board.IsInGameplay() || !_lockedArrows.IsEmpty() || IsBusy()) return;
    if (_board.Level.hasStory() && !_board.Level.isStoryCompleted()) {
        _board.States.Enter<StoryNextState>(false);
    } else {
        _board.States.Enter<LevelEndState>(LevelEndPayload{.IsFastEnd = false});
    }
}

bool ProcessLevelEndSystem::IsBusy() const {
    return _board.Input.isAnimatingMagnet() || _tutorials.HasActiveSteps() || !_animatingEasterBaskets.IsEmpty() ||
           !EcsUtils::CanStartLevelFinish(_board.Level, _board.Input, _board.Cells);
}

void PrepareWinScreenSystem::Initialize() {
    _isPrepared = false;
    if (const auto view = _scene.TryGetObject<GameplayWinView>()) {
        // Pictures held since an earlier start are let go here, and the list stays empty until
        // arrows run low.
        if (const auto ahead = view->Self().Get<TexturesAhead>()) ahead->Textures.Clear();
    }
}

void PrepareWinScreenSystem::Execute() {
    if (_isPrepared || !_board.IsInGameplay() || _lockedArrows.Count() > ArrowsLeftToPrepare) return;
    // Set before the view is looked up, so a scene without one is not searched again until the
    // next Initialize. With the limit at 5, six locked arrows still wait and five let the work
    // begin.
    _isPrepared = true;
    const auto view = _scene.TryGetObject<GameplayWinView>();
    if (!view) return;
    Handle<TexturesAhead> ahead = view->Self().Get<TexturesAhead>();
    if (!ahead) ahead = &view->Self().Add<TexturesAhead>();
    ahead->Textures.Clear();
    // Nearly all of the screen is hidden during play, so all of it is asked for but the story's frame, which only a
    // story shows.
    const bool showsStory = _board.Level.hasStory();
    for (const auto& image : view->Self().GetAllInChildren<Image>()) {
        if (!showsStory && image->Self().GetInParents<StoryAnimationView>()) continue;
        const TexturePtr& texture = image->Sprite ? image->Sprite.Texture() : nullptr;
        // Several images may show one texture; it is held once.
        if (texture && !ahead->Textures.Contains(texture)) ahead->Textures.Add(texture);
    }
}

}  // namespace Code
