#pragma once

#include "ui/view.h"

namespace Code {

/// What covers the game while it loads, over which the start-up's windows are answered.
class LoadingCover : public Behaviour {
public:
    /// For the last window answered over the cover: resolves once it may go. True when the cover hands over to the
    /// first screen, whose held picture takes the window whole and fades it out with its dim, so that the first screen
    /// comes out of that dim; false, for it to go on its own, when the loading runs on long after the answer, or when
    /// no cover stands.
    static Promise<bool> LastWindowMayGo();

protected:
    virtual Promise<bool> WhenLastWindowMayGo() = 0;
};

}  // namespace Code
