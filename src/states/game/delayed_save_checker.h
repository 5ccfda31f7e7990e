#pragma once

#include "foundation/injection/service.h"

namespace Code {

class GameStateMachine;
class MergeStateMachine;
class MetaStateMachine;
class PlayerDataController;
class PopupShower;
class TutorialController;

/// Lets a waiting record, from the cloud or from a reward, replace the live one at a moment when nothing is going on,
/// and then starts the session again from it.
class DelayedSaveChecker : public Service, public ITickable {
public:
    void Tick() override;

private:
    bool IsQuietMoment() const;

    PlayerDataController& _playerData = Inject();
    GameStateMachine& _gameStateMachine = Inject();
    MetaStateMachine& _menu = Inject();
    MergeStateMachine& _levelMachine = Inject();
    PopupShower& _popups = Inject();
    TutorialController& _tutorials = Inject();
};

}  // namespace Code
