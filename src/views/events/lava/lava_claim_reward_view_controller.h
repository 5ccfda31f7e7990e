#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class Coins;
class ExitViewMediator;
class LavaClaimRewardView;
class RewardViewController;
class SceneObjectContainer;

/// The window in which a won lava race pays its share of the prize.
class LavaClaimRewardViewController : public Service {
public:
    /// Resolves once the player has claimed the coins. While one is open, that one's promise is given.
    Promise<> ShowReward(Ref<Coins> reward, int prizeCount, int sharedPlayers);

private:
    Promise<> Open(int prizeCount, int sharedPlayers);
    Promise<> OnClaimClick();
    void Dispose();

    SceneObjectContainer& _scene = Inject();
    AssetProvider& _assets = Inject();
    RewardViewController& _rewardViews = Inject();
    ExitViewMediator& _backKey = Inject();

    Handle<LavaClaimRewardView> _view;
    Ref<Coins> _reward;
    Promise<> _promise;
    bool _holdsBackKey = false;
};

}  // namespace Code
