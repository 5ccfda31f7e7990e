#include "ecs/features/gameinput/wrong_move_systems.h"

#include <algorithm>
#include <utility>

#include "content/configs/booster_type.h"
#include "ecs/rules/arrow_moves.h"
#include "ecs/rules/level_state.h"
#include "events/travel/travel_event.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/utils/tween_extensions.h"
#include "levels/level_type.h"
#include "playerdata/goods/booster_utils.h"
#include "states/level/boosters/boosters_controller.h"
#include "ui/audio/audio_controller.h"
#include "ui/audio/haptics_controller.h"
#include "views/events/keys/common_keys_keys_panel_view.h"
#include "views/events/keys/common_keys_view_controller.h"
#include "views/events/travel/event_energy_panel_view.h"
#include "views/events/travel/event_energy_view_controller.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/hearts_bar_view.h"

namespace Code {
namespace {

IHeartsBar* HeartsBarOf(const SceneObjectContainer& scene) {
    const auto bars = scene.TryGetObject<GameplayBarsView>();
    return bars ? bars->HeartsBarView.Get() : nullptr;
}

}  // namespace

REGISTER_SERVICE(ProcessWrongMoveSystem);
REGISTER_SERVICE(ProcessShieldActiveSystem);
REGISTER_SERVICE(EndEndlessEnergySystem);
REGISTER_SERVICE(CleanupTakeHeartDelaySystem);

void ProcessWrongMoveSystem::React(const List<Handle<InputEntity>>&) {
    const bool isShielded = _board.Input.WrongMoveRequest();
    _board.Input.RemoveWrongMoveRequest();
    _board.Input.isInputAvailable(false);

    const Tween shake = TweenExtensions::Shake(_board.CameraView().PictureCameraTransform());
    shake.OnComplete(&_board, &BoardServices::ResumeInput);
    EcsExtensions::AddTweenToManualUpdate(_board.Tweeners, shake, true);
    if (IHeartsBar* bar = GetActiveBar()) AnimateBar(*bar, isShielded);
    // The shield keeps only the last heart, so a player who holds one and still loses a heart is told so. Where
    // wrong moves cost no heart at all, there is nothing to tell.
    const LevelContext& level = _board.Level;
    const bool costsHearts = level.GameplayType() == LevelGameplayType::Regular &&
                             !EcsExtensions::IsCommonKeysEvent(level) && !EcsExtensions::IsEventEnergy(level) &&
                             !EcsExtensions::HasInfiniteLives(level);
    if (!isShielded && costsHearts && level.HeartsRemaining() > 0) _boosters.ExplainLifeDefense();

    _board.Audio.PlaySfxClip(isShielded ? SoundType::LifeDefense : SoundType::WrongMove);
    HapticsController::PlayHaptic(isShielded ? _board.Audio.GetLifeDefenseHaptic()
                                             : _board.Audio.GetWrongArrowClickHaptic());
}

IHeartsBar* ProcessWrongMoveSystem::GetActiveBar() const {
    if (EcsExtensions::IsCommonKeysEvent(_board.Level)) return _keysView.KeysPanel.Get();
    if (EcsExtensions::IsEventEnergy(_board.Level)) return _energyView.EnergyPanel().Get();
    return HeartsBarOf(_scene);
}

void ProcessWrongMoveSystem::AnimateBar(IHeartsBar& bar, bool isShielded) const {
    if (!isShielded) {
        bar.Take(_board.Level.HeartsRemaining());
        return;
    }
    bar.AnimateHeartDefence();
    if (_board.Level.isShieldDefenceActive()) {
        bar.AnimateShieldActivate();
    } else {
        bar.AnimateShieldReturnToDefault();
    }
}

// Not while the shield's button waits for its lesson: the lesson brings it in, and the heart puts it on once the
// lesson has opened the button.
void ProcessShieldActiveSystem::React(const List<Handle<LevelEntity>>&) {
    if (!_level.isShieldDefenceActive() || BoosterUtils::DataOf(BoosterType::LifeDefense).TutorialLocked) return;
    const Handle<EventEnergyPanelView> panel =
        EcsExtensions::IsEventEnergy(_level) ? _energyView.EnergyPanel() : Handle<EventEnergyPanelView>();
    if (panel) {
        panel->AnimateShieldActivate();
    } else if (IHeartsBar* bar = HeartsBarOf(_scene)) {
        bar->AnimateShieldActivate();
    }
}

void EndEndlessEnergySystem::Initialize() {
    _isEndless = EcsExtensions::IsEventEnergy(_level) && EcsExtensions::IsEventInfiniteEnergy(_level);
}

void EndEndlessEnergySystem::Execute() {
    if (!EcsExtensions::IsEventEnergy(_level)) return;
    const bool isEndless = EcsExtensions::IsEventInfiniteEnergy(_level);
    // Endless energy may begin while the level is under way, and again after it ended: each of its ends is seen.
    const bool wasEndless = std::exchange(_isEndless, isEndless);
    if (isEndless || !wasEndless) return;
    const int lives = std::max(_level.TravelEvent()->GetEnergy().first, 1);
    _level.ReplaceHeartsRemaining(lives);
    _energyView.ShowEnergy(lives);
}

void CleanupTakeHeartDelaySystem::Execute() {
    for (const auto grace : _expired) grace->isCleanup(true);
}

}  // namespace Code
