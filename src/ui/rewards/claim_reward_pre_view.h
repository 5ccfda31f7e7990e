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
    /// The words of the banner over a result that brings no gift, which says what the result is rather than cheering
    /// a prize; none, and the banner keeps the window's own.
    virtual std::string BannerTerm() const { return {}; }
};

}  // namespace Code
