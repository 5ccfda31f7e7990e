#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Connects grants of travel energy with whichever window shows that energy.
class EnergyAnimationMediator : public Service {
public:
    bool IsHasActiveViews() const { return OnAnimate.HasHandlers(); }
    /// Stays pending when nobody listens: ask `IsHasActiveViews` first.
    Promise<> Animate(int amount, Vector2 position);
    void ReserveBeforeAdd() { OnReserveBefore.Raise(); }
    void ReserveAfterAdd() { OnReserveAfter.Raise(); }

    /// The listener resolves the promise when its flight ends.
    Event<int, Vector2, Promise<>> OnAnimate;
    Event<> OnReserveBefore;
    Event<> OnReserveAfter;
};

}  // namespace Code
