#pragma once

#include "foundation/injection/service.h"

namespace Code {

struct LevelStartData;

/// Tells the player how few others win a hard level.
// UNFINISHED: the controller itself; the level flow calls these members
class MotivationController : public Service {
public:
    Event<> OnPopupClosed;

    bool CanShowStartMotivation(const Ref<LevelStartData>& data, float& winRate) const { return false; }
    Promise<> ShowStartMotivation(float winRate) { return Promise<>::Resolved(); }
};

}  // namespace Code
