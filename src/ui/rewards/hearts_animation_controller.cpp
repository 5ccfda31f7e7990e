#include "ui/rewards/hearts_animation_controller.h"

#include "ui/widgets/animation_window.h"

namespace Code {

REGISTER_SERVICE(HeartsAnimationController, IHeartsFlight);

Promise<> HeartsAnimationController::AnimateHearts(int amount, Vector2 position, Handle<Node> target,
                                                   Function<void(int)> reserve) {
    _target = target;
    _reserve = std::move(reserve);
    return Fly(amount, position, true, false, true);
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
