/*
 * Starts the bar's slide when a booster's mode flag changes. React asks the concrete system for
 * its tween, hands that to the manual tween update and has the resulting entity marked. The hammer
 * and bomb systems do not strike while such a marked slide exists.
 */
#include "ecs/features/boosters/booster_mode_systems.h"

#include "ecs/level_context.h"
#include "ecs/rules/arrow_moves.h"
#include "ecs/tweeners_context.h"
#include "states/level/boosters/boosters_controller.h"
#include "views/level/boosters/boosters_view.h"

namespace Code {

REGISTER_SERVICE(ProcessHammerBoosterClickedSystem);
REGISTER_SERVICE(ProcessBombBoosterClickedSystem);
REGISTER_SERVICE(ProcessMagnetBoosterClickedSystem);

void BoosterModeSystem::React(const List<Handle<InputEntity>>&) {
    const auto bar = _boosters.Bar();
    // With no bar on screen, or no tween from it, nothing is marked, and so the booster has no
    // slide to wait for.
    if (const Tween slide = bar ? Animate(*bar) : Tween()) {
        Mark(*EcsExtensions::AddTweenToManualUpdate(_board.Tweeners, slide));
    }
}

Tween ProcessHammerBoosterClickedSystem::Animate(BoostersView& bar) {
    // The flag has already changed when this runs, so its present value tells the bar whether to
    // slide in or out.
    return bar.AnimateBoostersOnHammerClicked(_board.Input.isProcessHammerBooster(), _board.Level.isLevelOver());
}

void ProcessHammerBoosterClickedSystem::Mark(TweenersEntity& slide) {
    slide.isHammerUiAnimationInProcess(true);
}

Tween ProcessBombBoosterClickedSystem::Animate(BoostersView& bar) {
    return bar.AnimateBoostersOnBombClicked(_board.Input.isProcessBombBooster(), _board.Level.isLevelOver());
}

void ProcessBombBoosterClickedSystem::Mark(TweenersEntity& slide) {
    slide.isBombUiAnimationInProcess(true);
}

Tween ProcessMagnetBoosterClickedSystem::Animate(BoostersView& bar) {
    return bar.AnimateBoostersOnMagnetClicked(_board.Input.isProcessMagnetBoosterUi());
}

void ProcessMagnetBoosterClickedSystem::Mark(TweenersEntity& slide) {
    slide.isMagnetUiAnimationInProcess(true);
}

}  // namespace Code
