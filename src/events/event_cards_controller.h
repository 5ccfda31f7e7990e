#pragma once

#include "foundation/injection/service.h"

namespace Code {

class EventCardsContainer;
class SceneObjectContainer;
class TimeProvider;

/// Keeps the countdowns of the gallery's event cards running.
class EventCardsController : public Service {
public:
    void Initialize();
    void RefreshTimers();

private:
    SceneObjectContainer& _scene = Inject();
    TimeProvider& _timeProvider = Inject();
};

}  // namespace Code
