#pragma once

#include "ui/view.h"

namespace Code {

/// A number of stars.
class StarsView : public Behaviour {
public:
    void Build();
    void SetStars(int stars);

private:
    Handle<Label> _starsText;
};

}  // namespace Code
