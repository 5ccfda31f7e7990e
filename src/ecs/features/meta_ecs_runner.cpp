/*
 * Passes the level's lifecycle on to the game features.
 */
#include "ecs/features/meta_ecs_runner.h"

#include "ecs/contexts.h"
#include "ecs/features/game_features.h"

namespace Code {

REGISTER_SERVICE(MetaEcsRunner);

void MetaEcsRunner::Activate() {
    _gameFeatures.ActivateReactiveSystems();
}

void MetaEcsRunner::Initialize() {
    _gameFeatures.Initialize();
}

void MetaEcsRunner::Update() {
    _gameFeatures.Execute();
    _gameFeatures.Cleanup();
}

void MetaEcsRunner::Dispose() {
    // Reactive systems go off first, so teardown changes wake none; the contexts are emptied last,
    // because TearDown still reads their entities.
    _gameFeatures.DeactivateReactiveSystems();
    _gameFeatures.TearDown();
    _contexts.Reset();
}

}  // namespace Code
