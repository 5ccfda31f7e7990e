#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/prelude.h"

namespace Code {

/// On a scene's root, lists the views that the scene offers to services.
class SceneContext : public Behaviour {
public:
    virtual List<Handle<Behaviour>> GetObjects() const = 0;
};

}  // namespace Code
