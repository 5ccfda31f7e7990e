#pragma once

#include "ui/view.h"

namespace Code {

/// Marks the point of a bar at which an ad will show.
class AdMarkerView : public Behaviour {
public:
    void Build();
    void SetPosition(float xPos);
    void Disable();

private:
    Handle<CanvasGroup> _canvasGroup;
};

}  // namespace Code
