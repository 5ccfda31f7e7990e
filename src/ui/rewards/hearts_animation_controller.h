#pragma once

#include "playerdata/hearts/hearts_flight.h"
#include "ui/rewards/currency_flight_controller.h"

namespace Code {

/// Flies refilled hearts into the pill of the hearts, which counts up as they land.
class HeartsAnimationController : public CurrencyFlightController, public IHeartsFlight {
public:
    Promise<> AnimateHearts(int amount, Vector2 position, Handle<Node> target, Function<void(int)> reserve) override;

private:
    void UpdateReserved(int amount) override;
    Handle<Node> TargetIcon(bool isMainMenu) const override;
    Handle<FlyAnimationView> TakeIcon(const AnimationWindow& window) const override;

    Handle<Node> _target;
    Function<void(int)> _reserve;
};

}  // namespace Code
