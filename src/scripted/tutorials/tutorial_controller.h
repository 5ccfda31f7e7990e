#pragma once

#include "foundation/injection/service.h"

namespace Code {

struct IScriptableActionData;

/// Plays the tutorials, step by step.
class TutorialController : public Service {
public:
    void Initialize();
    // UNFINISHED: no step runs yet
    bool HasActiveSteps() const { return false; }

    // UNFINISHED: a level's start plays actions of its own through these
    void StartCustomActions() {}
    Promise<> PlayAction(Ref<IScriptableActionData> action) { return Promise<>::Resolved(); }
    void EndCustomActions() {}
};

}  // namespace Code
