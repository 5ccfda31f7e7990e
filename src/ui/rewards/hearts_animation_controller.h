#pragma once

#include "ui/rewards/currency_flight_controller.h"

namespace Code {

/// Flies refilled hearts into the pill of the hearts, which counts up as they land.
class HeartsAnimationController : public CurrencyFlightController {
public:
    /// `reserve` holds back that many hearts from what the pill shows, and gives them back as they land.
    Promise<> AnimateHearts(int amount, Vector2 position, Handle<Node> target, Function<void(int)> reserve);

private:
    void UpdateReserved(int amount) override;
    Handle<Node> TargetIcon(bool isMainMenu) const override;
    Handle<FlyAnimationView> TakeIcon(const AnimationWindow& window) const override;

    Handle<Node> _target;
    Function<void(int)> _reserve;
};

}  // namespace Code
