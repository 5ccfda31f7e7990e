#include "ecs/features/boosters/hint_systems.h"

#include <utility>

#include "content/configs/boosters_config.h"
#include "content/configs/configs_provider.h"
#include "content/configs/merge_field_config.h"
#include "ecs/level_context.h"
#include "ecs/rules/arrow_moves.h"
#include "ecs/rules/arrow_paths.h"
#include "ecs/rules/camera_rules.h"
#include "ecs/rules/game_variables.h"
#include "engine/core/random.h"
#include "foundation/injection/scene_object_container.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/player_data_controller.h"
#include "states/level/boosters/boosters_controller.h"
#include "ui/widgets/camera_extensions.h"
#include "views/level/board/level_arrow_view.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/boosters/booster_button_view.h"
#include "views/level/boosters/boosters_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/global_hint_timer_view.h"

namespace Code {
namespace {

constexpr float HintZoomSize = 7.75f;
// The camera does not bother with a smaller change than these.
constexpr float LeastMove = 0.5f;
constexpr float LeastZoom = 0.3f;

GlobalHintTimerView& PlateIn(const SceneObjectContainer& scene) {
    return *scene.TryGetObject<GameplayBarsView>()->GlobalHintTimerView;
}

}  // namespace

REGISTER_SERVICE(ProcessHintBoosterSystem);
REGISTER_SERVICE(ProcessHintedArrowsSystems);
REGISTER_SERVICE(ProcessGlobalHintArrowClickedSystem);
REGISTER_SERVICE(ProcessGlobalHintBoosterSystem);
REGISTER_SERVICE(ProcessGlobalHintTimerSystem);
REGISTER_SERVICE(ShowBoostersHeldSystem);

void HideLastHintMark(InputContext& input, LevelImageContext& cells) {
    if (!input.hasLastHintPosition()) return;
    const auto shown = cells.GetEntityWithGridPosition(input.LastHintPosition());
    if (shown && shown->hasLevelArrowView() && shown->LevelArrowView()) shown->LevelArrowView()->HideHintMark();
}

void ProcessHintBoosterSystem::Execute() {
    if (!_board.Input.isHintBoosterUsed()) return;
    _board.Input.isHintBoosterUsed(false);
    if (_board.Input.isHintBoosterIsAnimating()) return;
    const auto arrow = ChooseArrow();
    if (!arrow) return;

    _board.Level.LevelProgress()->TimerStarted = false;
    _boosters.Spend(BoosterType::Hint);
    // The mark that the last hint left goes: one arrow is shown at a time.
    HideLastHintMark(_board.Input, _board.Cells);
    _board.Input.ReplaceLastHintPosition(arrow->GridPosition());
    SetCameraToHint(*arrow);
    ++_board.Level.LevelProgress()->HintBoostersUsed;
    _board.PlayerData.Save();
}

Handle<LevelImageEntity> ProcessHintBoosterSystem::ChooseArrow() const {
    const auto candidates = _group.GetEntities();
    const int start = Random::Range(0, candidates.Count());
    Handle<LevelImageEntity> longArrow;
    for (int i = 0; i < candidates.Count(); ++i) {
        const auto arrow = candidates[(start + i) % candidates.Count()];
        if (!EcsExtensions::CanArrowMove(*arrow, _board.Level, _board.Cells)) continue;
        if (!arrow->hasLongArrow()) return arrow;
        longArrow = arrow;
    }
    return longArrow;
}

void ProcessHintBoosterSystem::SetCameraToHint(const LevelImageEntity& arrow) {
    const MergeFieldConfig& config = *_board.Configs.FieldConfig;
    MetaCameraView& camera = _board.CameraView();
    LevelArrowView& view = *arrow.LevelArrowView();
    // A view of the hint's size around the arrow, kept to the picture, or of the size the camera stands at where that
    // is near enough, resting there as any view of the board does with the arrow and the tiles around it between the
    // bars, and the board cut between its lines where it goes on past the view, so that nothing moves it on once the
    // hint is over. The camera glides and zooms there together, and a camera that zooms goes all the way there, as the
    // place it rests at cuts the board between its lines only at that size; one that stands near enough at its size
    // stays, and only the arrow blinks.
    // Weighed where it will rest: a board that all but fits across may keep a side whole, as the magnet's view does,
    // rather than stand on its middle with a sliver of a column at each side, until the view moves.
    const CameraPlacement onArrow = CameraExtensions::GetCameraPos(_variables, HintZoomSize, view.Self().Position());
    const bool zooms = std::abs(HintZoomSize - camera.CameraSize()) > LeastZoom;
    const bool heldSide = std::exchange(_variables.HoldsSide, true);
    const CameraPlacement target = CameraRules::FramedAbout(
        _variables, {onArrow.Position, zooms ? onArrow.Size : camera.CameraSize()}, arrow.GridPosition());
    _variables.HoldsSide = heldSide;
    const float move = Distance(camera.PictureCameraTransform().Position(), target.Position);
    const Tween hint = Tweens::Sequence(this);
    constexpr float Hair = 1e-3f;
    const bool moves = move > LeastMove || (zooms && move > Hair);
    if (moves) {
        SequenceState(true);
        hint.Append(Tweens::Move(camera.PictureCameraTransform(), target.Position, config.MoveDuration)
                        .SetEase(config.EaseType));
    }
    if (zooms) {
        SequenceState(true);
        hint.Join(camera.TweenCameraSize(target.Size, config.MoveDuration).SetEase(config.EaseType));
    }
    hint.Append(view.AnimateHint()).OnComplete(this, [this, target, framed = moves || zooms] {
        if (framed) {
            _variables.SideHeldAt = target.Position;
            _variables.SideHeldSize = target.Size;
            _variables.HoldsSide = true;
        }
        SequenceState(false);
    });
    EcsExtensions::AddTweenToManualUpdate(_board.Tweeners, hint, true);
}

void ProcessHintBoosterSystem::SequenceState(bool isStart) {
    InputContext& input = _board.Input;
    if (isStart) {
        input.isInputAvailable(false);
    } else {
        _board.ResumeInput();
    }
    input.isHintBoosterIsAnimating(isStart);
    input.ReplaceProcessHintedArrowsColor(input.isGlobalHintActive());
}

void ProcessHintedArrowsSystems::Execute() {
    if (!_board.Input.hasProcessHintedArrowsColor()) return;
    const bool isHinted = _board.Input.ProcessHintedArrowsColor();
    if (isHinted) {
        EcsExtensions::FillHintedArrowsList(_hintArrows, _group, _board.Level, _board.Cells);
        if (_hintArrows.IsEmpty()) return;
    } else {
        _hintArrows = _group.GetEntities();
    }
    for (const auto& arrow : _hintArrows) {
        // The body of a long arrow has no path to be blocked, but cannot be tapped either.
        if (arrow->hasLevelArrowView() && !arrow->isLongArrowLink())
            arrow->LevelArrowView()->AnimateChangeToHintColor(isHinted);
    }
    _board.Input.RemoveProcessHintedArrowsColor();
}

void ProcessGlobalHintArrowClickedSystem::React(const List<Handle<InputEntity>>&) {
    if (_input.isGlobalHintActive()) _input.ReplaceProcessHintedArrowsColor(true);
}

void ProcessGlobalHintBoosterSystem::Execute() {
    InputContext& input = _board.Input;
    if (!input.isProcessGlobalHintBooster() || input.isGlobalHintBoosterAnimating()) return;
    input.isProcessGlobalHintBooster(false);
    if (!_board.Level.hasLevelData() || !_boosters.IsBoosterUnlockedAndHasAmount(BoosterType::GlobalHint)) return;

    input.ReplaceProcessHintedArrowsColor(true);
    _boosters.Spend(BoosterType::GlobalHint);
    ++_board.Level.LevelProgress()->GlobalHintBoostersUsed;
    _board.PlayerData.Save();
    if (const auto button = _boosters.TryGetButton(BoosterType::GlobalHint)) {
        button->SetRemainingFill(1);
        button->TogglePrice(false, false, false, true);
        button->ToggleAmount(false, true);
    }

    const float seconds = _boosters.ConfigOf(BoosterType::GlobalHint).GlobalHintSeconds;
    input.ReplaceGlobalHintTimer(seconds, seconds);
    PlateIn(_scene).ActivateGlobalBoosterView(true, false);
    PlateIn(_scene).SetTimerText(CeilToInt(seconds));
    input.isGlobalHintActive(true);
}

void ProcessGlobalHintTimerSystem::Execute() {
    if (!_input.isGlobalHintActive() || !_input.isInputAvailable()) return;
    if (_input.hasGlobalHintTimer()) return UpdateTimer();
    End(false);
    _input.ReplaceProcessHintedArrowsColor(false);
}

void ProcessGlobalHintTimerSystem::TearDown() {
    if (_input.isGlobalHintActive()) End(true);
}

void ProcessGlobalHintTimerSystem::UpdateTimer() {
    const float total = _input.globalHintTimer().Max;
    const float left = _input.globalHintTimer().Current - _input.Tick();
    if (left <= 0) {
        _input.RemoveGlobalHintTimer();
        return;
    }
    _input.ReplaceGlobalHintTimer(left, total);

    const int loops = _boosters.ConfigOf(BoosterType::GlobalHint).GlobalHintLoopsForAnimation;
    if (left <= loops && !std::exchange(_isAnimating, true)) PlateIn(_scene).AnimateGlobalHintBar(loops);
    if (const auto button = _boosters.TryGetButton(BoosterType::GlobalHint)) button->SetRemainingFill(left / total);
    PlateIn(_scene).SetTimerText(CeilToInt(left));
}

void ProcessGlobalHintTimerSystem::End(bool isInstant) {
    _isAnimating = false;
    _input.isGlobalHintActive(false);
    _boosters.UpdateSingleView(isInstant, BoosterType::GlobalHint, false);
    PlateIn(_scene).DisableCanvasGroup(isInstant);
}

void ShowBoostersHeldSystem::Execute() {
    const bool isHeld = _input.isHintBoosterIsAnimating() || _input.isProcessGlobalHintBooster() ||
                        _input.isGlobalHintBoosterAnimating() || _input.isGlobalHintActive();
    if (isHeld == _isHeld) return;
    _isHeld = isHeld;
    if (const auto bar = _boosters.Bar()) bar->ToggleHeld(isHeld);
}

}  // namespace Code
