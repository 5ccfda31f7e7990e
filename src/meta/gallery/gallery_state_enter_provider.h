#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Tells the tutorials that the gallery has been entered: after its animations and before its popups.
class GalleryStateEnterProvider : public Service {
public:
    Event<> OnEntered;

    void Invoke() { OnEntered.Raise(); }
};

}  // namespace Code
