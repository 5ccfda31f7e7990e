#pragma once

#include "foundation/injection/service.h"

/// A state is a registered Service that implements its machine's marker interface and those of these that it needs.
/// Each class has one object, so a state sets itself up in Enter() and tidies up in Exit().
namespace Code {

struct IExitable {
    virtual ~IExitable() = default;
    virtual void Exit() = 0;
};

struct IState : virtual IExitable {
    virtual void Enter() = 0;
};

template <class Payload>
struct IPayloadedState : virtual IExitable {
    virtual void Enter(Payload payload) = 0;
};

struct IUpdatable {
    virtual ~IUpdatable() = default;
    virtual void Update() = 0;
};

struct IFixedUpdatable {
    virtual ~IFixedUpdatable() = default;
    virtual void FixedUpdate() = 0;
};

/// A state whose screen shows one of several parts, as a tab shows one of its sub-tabs.
struct ISegmentedState {
    virtual ~ISegmentedState() = default;
    /// The part on the screen now, for tools that tell where the game is; empty when there is none yet.
    virtual std::string ShownSegment() const = 0;
};

}  // namespace Code
