#pragma once

#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/condition.h"

namespace Code {

/// A condition that reads the player's record.
template <class T>
class PlayerCondition : public Condition<T> {
protected:
    const PlayerModel& Model() const { return _playerData.Model(); }

    PlayerDataController& _playerData = Inject();
};

}  // namespace Code
