#pragma once

#include "levels/level_kinds.h"

namespace Code {

class CollectionsController;
class CollectionsUnlockedController;
class PlayerDataController;

/// The collections' side of the catalogue: the levels left in the acquired ones, and the collections that a win opens.
class CollectionLevels : public Service, public ILevelSource, public ILevelWinFollower {
public:
    void AddIncompleteLevels(int amount, List<GetFirstLevelResult>& results) const override;
    void FollowLevelWin() override;

private:
    PlayerDataController& _playerData = Inject();
    CollectionsUnlockedController& _unlocked = Inject();
    /// On demand, since collections depend on the catalogue.
    IFactory<CollectionsController>& _collections = Inject();
};

}  // namespace Code
