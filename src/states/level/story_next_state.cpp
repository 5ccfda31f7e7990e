/*
 * Takes a story from one won stage to the next, or to the win screen after the last. A stage that
 * is not the last is first recorded as complete; then a fast end starts the next level directly,
 * while the normal path shows an ad, zooms out, animates the points and advances the progress bar.
 * The old picture is then taken out of the level and kept here until the next level has been
 * entered, when it is recycled.
 */
#include "states/level/story_next_state.h"

#include "content/configs/ad_placements.h"
#include "content/configs/sound_clip.h"
#include "content/data/story.h"
#include "ecs/level_context.h"
#include "ecs/rules/game_variables.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "levels/level_complete_listener.h"
#include "levels/level_start_data.h"
#include "levels/level_utils_provider.h"
#include "sdks/ads/interstitial_ads_controller.h"
#include "states/level/level_initializer.h"
#include "states/level/level_start_controller.h"
#include "states/level/win/level_end_anim_utils.h"
#include "states/level/win/level_end_state.h"
#include "ui/audio/audio_controller.h"
#include "views/level/board/level_bg_image.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/story_progress_bar.h"

namespace Code {

REGISTER_SERVICE(StoryNextState);

namespace {
constexpr float ZoomOutDuration = 1.8f;
constexpr float ZoomOutMargin = 1.2f * 1.2f;
/// How far left of the next board, in cells, the view of the old picture ends.
constexpr float SlideGap = 10;
}  // namespace

void StoryNextState::Enter(bool fast) {
    _visit.Renew();
    // Indices start at 0, so the last stage is StoryLength - 1. It leaves before CompleteStage and
    // is not recorded here.
    if (_level.story().Index == LevelUtilsProvider::StoryLength - 1) {
        _level.isStoryCompleted(true);
        _machine.Enter<LevelEndState>(LevelEndPayload{.IsFastEnd = fast});
        return;
    }

    CompleteStage();
    if (fast) {
        _levelStart.TryPlayLevel(NextStage());
    } else {
        SlideTo(NextStage());
    }
}

void StoryNextState::CompleteStage() {
    _level.isLevelOver(true);
    _audio.PlaySfxClip(SoundType::StageWin);
    _completion.CompleteLevel(_level.LevelData(), DataUtils::RunningLevel(_level), _level.LevelProgress(),
                              _level.HeartsMax() == _level.HeartsRemaining(), _level.isInfiniteHearts(), true);
}

Ref<LevelStartData> StoryNextState::NextStage() const {
    const auto stage = New<LevelStartData>();
    stage->Type = LevelType::Story;
    stage->StartSource = "story_continue";
    stage->Story = _level.CurrentStory();
    stage->StoryNextStage = true;
    stage->StoryIndex = _level.story().Index + 1;
    // Uses the index raised just above. It stays within the story because Enter has already turned
    // the last stage away.
    stage->LevelId = stage->Story->Levels[stage->StoryIndex];
    return stage;
}

Promise<> StoryNextState::SlideTo(Ref<LevelStartData> stage) {
    const Owner visit = _visit;
    // Connected before the next level is started, so that its entry is not missed. The fast path
    // keeps no picture and needs no handler.
    _levelInitializer.OnLevelEntered.Connect(this, &StoryNextState::OnLevelStart);
    co_await _interstitials.ShowAd(InterstitialPlacementType::StoryNextStage).While(visit);
    co_await ZoomOut().While(visit);
    co_await Tweens::DelayedCall(visit, LevelEndAnimUtils::SimpleAnimatePointsAndGetDuration(_level, _cells));
    co_await _scene.TryGetObject<GameplayBarsView>()->StoryProgressBar->ShowNext(stage->StoryIndex).While(visit);

    // Has to come before the next level starts, while the level context still holds the old
    // picture.
    HandOverPicture();
    stage->IgnoreCost = true;
    _levelStart.TryPlayLevel(stage);
}

Promise<> StoryNextState::ZoomOut() {
    if (!_level.hasLevelBgImage()) return Promise<>::Resolved();

    // The longer side decides the size: a 20 by 30 level gives 30 * 1.44 = 43.2.
    const float size = static_cast<float>(std::max(_level.LevelSize().x, _level.LevelSize().y)) * ZoomOutMargin;
    const LevelData& board = *_level.LevelData();
    // Cells sit at whole coordinates from 0, so the middle of a board 10 wide is (10 - 1) / 2 =
    // 4.5.
    Vector2 centre = Vector2(board.Width - 1, board.Height - 1) / 2.0f;
    centre.y += size * (_variables.SafeAreaTop - _variables.SafeAreaBottom);

    const auto camera = _scene.TryGetObject<MetaCameraView>();
    // The move is not awaited, but it lasts as long as the size tween returned below, so waiting
    // for that one covers both.
    Tweens::Move(camera->PictureCameraTransform(), centre, ZoomOutDuration).SetLink(_visit);
    return camera->TweenCameraSize(size, ZoomOutDuration).SetLink(_visit);
}

/// Moves the camera and the won picture aside together, so that the next stage can slide in from the right.
void StoryNextState::HandOverPicture() {
    if (!_level.hasLevelBgImage()) return;
    _prevBgImage = _level.LevelBgImage();
    _prevBgImage->SetSortToTop();
    _level.RemoveLevelBgImage();

    Camera& camera = _scene.TryGetObject<MetaCameraView>()->PictureCamera();
    // Puts the right edge of the view at -SlideGap. With an aspect of 0.5, a size of 40 and the
    // camera at x 4.5, the shift is -10 - 20 - 4.5 = -34.5; the camera lands at -30 and its view
    // ends at -30 + 20 = -10.
    const Vector2 shift{-SlideGap - camera.Aspect() * camera.OrthographicSize - camera.Self().Position().x, 0};
    // Both nodes get the same shift, so the picture does not appear to move on screen.
    for (Node* node : {&camera.Self(), &_prevBgImage->Self()}) node->SetPosition(node->Position() + shift);
}

void StoryNextState::OnLevelStart() {
    ObjectPool::Recycle(std::exchange(_prevBgImage, nullptr));
    // Dropped after one use, so levels entered later do not call this until another slide connects
    // it.
    _levelInitializer.OnLevelEntered.Disconnect(this);
}

}  // namespace Code
