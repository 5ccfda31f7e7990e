#pragma once

#include "foundation/injection/service.h"

namespace Code {

class ICurrency;
class IRewardView;

/// Flies claimed pickaxes into the counter of the digging window.
// UNFINISHED: the flight; until it has a target, pickaxes fly as any other reward does
class DiggingPointsAnimationController : public Service {
public:
    bool CanAnimate() const { return false; }
    Promise<> AnimatePickaxes(Handle<IRewardView>, Ref<ICurrency>, float) { return Promise<>::Resolved(); }
};

}  // namespace Code
