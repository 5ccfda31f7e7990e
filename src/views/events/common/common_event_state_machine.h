#pragma once

#include "foundation/states/state_machine.h"

namespace Code {

class CommonEvent;
class CommonEventHeaderView;
struct CommonEventProgress;

struct CommonEventPayload {
    Ref<CommonEvent> Event{};
    Ref<CommonEventProgress> Progress{};
    std::string EnterType{};
};

struct CommonEventStatePayload {
    CommonEventPayload CommonEventData;
    Handle<CommonEventHeaderView> HeaderView;
    bool ReturnedViaCompletingLevel = false;
    /// Claims the gift of that tier if it is due, and resolves when no reward screen is left open.
    Function<Promise<>(int)> ClaimGiftFunction;
};

/// Marks the two bodies of the common event's window: the grid and the road.
struct ICommonEventState {};

class CommonEventStateMachine : public StateMachine<ICommonEventState> {};

}  // namespace Code
