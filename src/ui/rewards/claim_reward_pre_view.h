#pragma once

#include "ui/view.h"

namespace Code {

/// A panel with a competition's result, which the claim window shows before its gift.
class ClaimRewardPreView : public Behaviour {
public:
    /// The player goes on.
    Event<> OnClick;

    virtual void Show() = 0;
    virtual Promise<> Hide() = 0;
};

}  // namespace Code
