#pragma once

#include "foundation/injection/service.h"

namespace Code {

class PlayerDataController;
class TimeProvider;

/// Keeps the last second in which the game ran in the player record, for the return bonus. It asks for no save.
class TimestampWriter : public Service {
public:
    void Init();

private:
    void Write();

    TimeProvider& _timeProvider = Inject();
    PlayerDataController& _playerData = Inject();
};

}  // namespace Code
