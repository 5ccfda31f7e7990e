#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Closes small information bubbles on the first tap that begins after the one that opened them.
class PopupClickDetection : public Service, public ITickable {
public:
    /// Calls `hide` once, unless its owner is gone. Gives an id, never 0, for Remove().
    static int Add(const Owner& owner, const Action<>& hide);
    static void Remove(int id);

    void Tick() override;

private:
    bool _wasPressed = false;
};

}  // namespace Code
