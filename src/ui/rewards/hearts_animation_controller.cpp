#include "ui/rewards/hearts_animation_controller.h"

#include "engine/core/time.h"
#include "ui/widgets/animation_window.h"

namespace Code {

REGISTER_SERVICE(HeartsAnimationController, IHeartsFlight);

Promise<> HeartsAnimationController::AnimateHearts(int amount, Vector2 position, Handle<Node> target,
                                                   Function<void(int)> reserve) {
    _target = target;
    _reserve = std::move(reserve);
    // What waits for the hearts, such as the restart that they were bought for, goes on once the pill has stood full
    // in sight a moment, rather than taking its heart in the frame in which the last of them lands.
    const Promise<> flight = Fly(amount, position, true, false, true);
    if (flight.IsResolved()) return flight;
    return flight.Then(this, [] { return Delay(SettledHold); });
}

void HeartsAnimationController::UpdateReserved(int amount) {
    if (_reserve) _reserve(amount);
}

Handle<Node> HeartsAnimationController::TargetIcon(bool) const {
    return _target;
}

Handle<FlyAnimationView> HeartsAnimationController::TakeIcon(const AnimationWindow& window) const {
    return window.GetHeartView();
}

}  // namespace Code
