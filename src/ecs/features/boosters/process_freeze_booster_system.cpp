/*
 * Runs the freeze from request to expiry. A use is paid for and adds its seconds to TimerFreeze,
 * and later frames count that down until the component is removed. The component's presence is
 * what marks a running freeze.
 */
#include "ecs/features/boosters/process_freeze_booster_system.h"

#include "content/configs/boosters_config.h"
#include "ecs/input_context.h"
#include "states/level/boosters/boosters_controller.h"
#include "views/level/boosters/booster_button_view.h"

namespace Code {

REGISTER_SERVICE(ProcessFreezeBoosterSystem);

void ProcessFreezeBoosterSystem::Execute() {
    if (_input.isFreezeBoosterUsed()) {
        Start();
    } else if (_input.hasTimerFreeze()) {
        CountDown();
    }
}

void ProcessFreezeBoosterSystem::Start() {
    // Cleared before the stock is checked, so a request without a booster is dropped rather than
    // tried again.
    _input.isFreezeBoosterUsed(false);
    if (!_boosters.HasBooster(BoosterType::Freeze)) return;
    _boosters.Spend(BoosterType::Freeze);
    // A second use extends the first: 4 seconds left and 10 new ones make 14.
    const float left = _input.hasTimerFreeze() ? _input.TimerFreeze() : 0;
    _input.ReplaceTimerFreeze(left + _boosters.ConfigOf(BoosterType::Freeze).FreezeSeconds);
    if (const auto button = _boosters.TryGetButton(BoosterType::Freeze)) {
        button->SetRemainingFill(1);
        button->SetTimer(TruncateToInt(_input.TimerFreeze()));
        button->ToggleTimer(true);
    }
}

void ProcessFreezeBoosterSystem::CountDown() {
    // The last tick may overshoot: 0.01 less 0.02 gives -0.01, shown as 0 on the next frame, which
    // hides the timer and removes the component.
    const float left = std::max(_input.TimerFreeze(), 0.0f);
    if (const auto button = _boosters.TryGetButton(BoosterType::Freeze)) {
        button->SetRemainingFill(left > 0 ? left / _boosters.ConfigOf(BoosterType::Freeze).FreezeSeconds : 0);
        button->SetTimer(TruncateToInt(left));
        button->ToggleTimer(left > 0);
    }
    if (left > 0) {
        _input.TimerFreeze() -= _input.Tick();
    } else {
        _input.RemoveTimerFreeze();
    }
}

}  // namespace Code
