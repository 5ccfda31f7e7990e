#pragma once

#include "foundation/injection/service.h"

namespace Code {

class LevelContext;
class LevelReports;
class PlayerDataController;

/// Keeps a ready-made "level_finish" in the preferences while a level runs, so that a level cut short by closing the
/// game is reported at the next start.
class UnsentLevelFinish : public Service {
public:
    /// Sends what the previous run left, and from then on follows the writes of the save until the game quits.
    void Start();

private:
    void OnPlayerModelWrite();
    void OnQuitting();
    bool IsLevelUnfinished() const;

    PlayerDataController& _playerData = Inject();
    LevelContext& _level = Inject();
    LevelReports& _reports = Inject();
};

}  // namespace Code
