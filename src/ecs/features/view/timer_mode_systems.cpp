/*
 * Drives the clock of timed levels and the effects around it. Each run of the clock takes the
 * input tick, books it as spent and either as frozen or off the time left, then redraws the clock
 * and the waiting note. Other systems animate collected timer cells and answer requests to show
 * time won or lost. Both kinds of text go through one coroutine, which loads its template first
 * and so may finish after the request is gone.
 */
#include "ecs/features/view/timer_mode_systems.h"

#include "content/assets/asset_provider.h"
#include "content/configs/boosters_config.h"
#include "content/configs/configs_provider.h"
#include "content/configs/timer_mode_config.h"
#include "ecs/level_context.h"
#include "ecs/rules/level_state.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/number_extensions.h"
#include "playerdata/model/level_progress.h"
#include "views/level/board/fly_timer_text_view.h"
#include "views/level/board/level_arrow_view.h"
#include "views/level/hud/game_timer_view.h"
#include "views/level/hud/gameplay_bars_view.h"

namespace Code {

REGISTER_SERVICE(UpdateLevelTimerSystem);
REGISTER_SERVICE(AnimateTimerCellClickedSystem);
REGISTER_SERVICE(ShowTimerModeTimeAddedTextSystem);
REGISTER_SERVICE(ShowTimerModeTimeRemovedSystem);

void UpdateLevelTimerSystem::ShowTime(GameTimerView& view, float seconds, const InputContext& input,
                                      const ConfigsProvider& configs) {
    // The fill is the share of the freeze still left: 4 seconds of a 10 second freeze give 0.4.
    // Seconds are cut, not rounded, so 9.9 shows as 9.
    const bool isFrozen = input.hasTimerFreeze();
    const float fill =
        isFrozen ? input.TimerFreeze() / configs.BoostersConfig->DataOf(BoosterType::Freeze).FreezeSeconds : 0;
    view.SetTimer(TruncateToInt(seconds), isFrozen, configs.TimerModeConfig->RedTimerThreshholdSeconds, fill);
}

void UpdateLevelTimerSystem::Initialize() {
    _view = _scene.TryGetObject<GameTimerView>();
    _bars = _scene.TryGetObject<GameplayBarsView>();
    const bool isTimed = _board.Level.GameplayType() == LevelGameplayType::TimerMode;
    _view->SetActive(isTimed);
    // Execute returns early in a level without a clock, so the note has to be hidden here. The
    // bars may be missing from the scene.
    if (_bars && !isTimed) _bars->ShowClockWaiting(false);
}

void UpdateLevelTimerSystem::Execute() {
    LevelContext& level = _board.Level;
    if (!_board.IsInGameplay() || level.GameplayType() != LevelGameplayType::TimerMode) return;
    LevelProgress& progress = *level.LevelProgress();
    // Before the clock has started the step is zero, yet the rest still runs, so that the display
    // and the note stay current.
    const float step = progress.TimerStarted ? _board.Input.Tick() : 0;
    progress.TimeSpent += step;
    // TimeSpent counts frozen time as well. During a freeze a tick of 0.02 adds 0.02 to both
    // totals and leaves the level timer alone.
    if (_board.Input.hasTimerFreeze()) {
        progress.TimeFrozen += step;
    } else {
        EcsExtensions::RemoveTimeFromLevelTimer(level, step);
    }
    ShowTime(*_view, level.LevelTimer(), _board.Input, _board.Configs);
    _view->SetWaiting(!progress.TimerStarted);
    // The note that the clock waits for the first move gives way to the combo bar as soon as a booster is used or
    // the bar has anything to show, as after a bomb opened cells: the clock itself still waits for the first tap.
    const bool boosted = progress.BombBoostersUsed + progress.MagnetBoostersUsed + progress.HammerBoosterUsed +
                             progress.HintBoostersUsed + progress.GlobalHintBoostersUsed >
                         0;
    const bool chainShows = progress.ChainIndex > 0 || progress.TapChainAmount > 0;
    // A freeze counts no use, but its own countdown stands beside the clock while it runs.
    const bool frozen = _board.Input.hasTimerFreeze();
    if (_bars) {
        // TimeSpent is tested beside TimerStarted, so a clock that is not started but has already
        // run brings no note back.
        _bars->ShowClockWaiting(!progress.TimerStarted && progress.TimeSpent == 0 && !boosted && !chainShows &&
                                !frozen);
    }
}

bool AnimateTimerCellClickedSystem::Filter(Handle<LevelImageEntity> cell) const {
    return cell->hasLevelArrowView() && cell->isTimerCell() && cell->isDataArrow();
}

void AnimateTimerCellClickedSystem::React(const List<Handle<LevelImageEntity>>& cells) {
    for (const auto& cell : cells) {
        // While this flag is set, CleanupArrowViewsAfterAnimationSystem leaves the view alone. It
        // has to be cleared when the punch ends, or the view would not be recycled until the level
        // is torn down.
        cell->isViewAnimating(true);
        LevelArrowView& view = *cell->LevelArrowView();
        view.KillTrail();
        view.PunchViewToZero(_board.Input, !cell->isDisablePunchText()).Then(cell, [cell] {
            cell->isViewAnimating(false);
        });
    }
}

// Position, sign and colour are passed by value, because the coroutine can outlive both the call
// and the request they came from.
Promise<> TimerTextSystem::ShowText(Vector2 position, std::string sign, float seconds, Color color,
                                    float durationMult) {
    const auto original = co_await _assets.LoadTemplate<FlyTimerTextView>();
    // Tested after the load, since the level may have ended in the meantime; the text is then
    // dropped.
    const bool levelIsRunning = _input.hasTick();
    if (!levelIsRunning) co_return;
    const std::string text = sign + NumberExtensions::ToTimerShortest(TruncateToInt(seconds));
    ObjectPool::CreatePoolAndSpawn(original)->ShowText(position, text, 1, color, durationMult);
}

void ShowTimerModeTimeAddedTextSystem::Execute() {
    for (const auto request : _requests) {
        const TimerModeConfig& config = *_configs.TimerModeConfig;
        ShowText(request->ShowTimerModeTimeAdded(), "+", config.SecondsGainForGoldTile, config.BlueTextColor, 0);
        // Destroyed without waiting for the text, so each request is shown once.
        request->Destroy();
    }
}

void ShowTimerModeTimeRemovedSystem::Execute() {
    for (const auto request : _requests) {
        const TimerModeConfig& config = *_configs.TimerModeConfig;
        ShowText(request->ShowTimerModeTimeRemoved(), "-", config.MissTimePenalty, config.RedTextColor, 0.5f);
        request->Destroy();
        // The clock flashes at once, while the text may still be loading. Without a clock in the
        // scene only the text appears.
        if (const Handle<GameTimerView> clock = _scene.TryGetObject<GameTimerView>())
            clock->FlashPenalty(TruncateToInt(config.MissTimePenalty));
    }
}

}  // namespace Code
