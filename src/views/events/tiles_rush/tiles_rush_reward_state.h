#pragma once

#include "content/configs/gift.h"
#include "meta/popup_state_machine.h"

namespace Code {

class AssetProvider;
class ClaimRewardViewController;
class CoinsAnimationController;
class ConfigsProvider;
class CurrencyProcessor;
class ExitViewMediator;
class PlayerDataController;
class RewardViewController;
class SceneObjectContainer;
class TileRushAnimView;
class TileRushCongratView;
class TilesRushController;
class ICurrency;
enum class PopupShowResult;

/// The tiles rush's popup at the gallery: the tiles gathered in the last levels fly to the card and fill its rewards,
/// and every filled reward is paid.
class TilesRushRewardState : public Service, public IPopupState, public IPayloadedState<Promise<PopupShowResult>> {
public:
    static constexpr const char* RewardPlace = "tiles_rush";
    static constexpr int MaxAnimations = 20;
    static constexpr float SoundDelay = 0.4f;

    void Enter(Promise<PopupShowResult> done) override;
    void Exit() override;

private:
    Promise<> Run();
    Promise<> FlyTiles(int amount);
    Promise<> ClaimRewards();
    Promise<> PlayReward(List<Ref<ICurrency>> rewards, GiftSize giftSize);
    Promise<> ShowCongratulation();
    void Close();

    SceneObjectContainer& _scene = Inject();
    AssetProvider& _assets = Inject();
    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    PopupStateMachine& _machine = Inject();
    CurrencyProcessor& _currency = Inject();
    CoinsAnimationController& _coinsAnimation = Inject();
    ClaimRewardViewController& _claimWindow = Inject();
    RewardViewController& _rewardViews = Inject();
    TilesRushController& _tilesRush = Inject();
    ExitViewMediator& _backKey = Inject();

    Promise<PopupShowResult> _done;
    Handle<TileRushAnimView> _animView;
    Handle<TileRushCongratView> _congratView;
    /// Of the tiles in flight, those that have reached the card.
    int _landedTiles = 0;
    Lifetime _visit;
};

}  // namespace Code
