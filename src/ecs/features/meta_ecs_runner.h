#pragma once

#include "foundation/injection/service.h"

namespace Code {

class Contexts;
class GameFeatures;

/// Runs the simulation of an arrow level. The same systems serve every level.
class MetaEcsRunner : public Service {
public:
    /// Before the level's entities are made, so that the reactive systems see them.
    void Activate();
    /// Once they are there.
    void Initialize();
    void Update();
    /// Ends every animation, returns every view and empties the contexts.
    void Dispose();

private:
    GameFeatures& _gameFeatures = Inject();
    Contexts& _contexts = Inject();
};

}  // namespace Code
