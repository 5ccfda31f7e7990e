#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// An action with work to do each frame while it waits.
class IActionTick {
public:
    virtual ~IActionTick() = default;
    virtual void Tick() = 0;
};

/// Ticks the running actions, which are single services and so outlive their entries. A change to the list during a
/// frame's pass counts from the next one.
class ActionsTickController : public Service, public ITickable {
public:
    void Add(IActionTick& tick) { _tickables.Add(&tick); }
    void Remove(IActionTick& tick) { _tickables.Remove(&tick); }
    void Tick() override;

private:
    List<IActionTick*> _tickables;
    List<IActionTick*> _buffer;
};

}  // namespace Code
