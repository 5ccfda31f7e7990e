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
    /// The words of the banner over the panel. A league's result shows them only when it brings no gift, to say what
    /// the result is rather than cheer a prize; none, and a league's banner keeps the window's own, while any other
    /// panel goes without one.
    virtual std::string BannerTerm() const { return {}; }
    /// The back key goes on as the panel's button would, while it takes a tap. Whether it did.
    virtual bool TakeBackKey() { return false; }
};

}  // namespace Code
