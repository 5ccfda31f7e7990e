#pragma once

#include "engine/scene/node.h"
#include "foundation/injection/service.h"

namespace Code {

class AnalyticsFacade;
class AssetProvider;
class ConfigsProvider;
class CurrencyProcessor;
class GameAssets;
class GameLostActiveOffers;
class GameVariables;
class HeartRestorer;
class LevelContext;
class NoHeartsOfferCurrencyView;
class PlayerDataController;
class RewardAnimator;
enum class OfferViewAction;
struct GameLostOffer;
struct NoHeartsOfferData;

/// The bank's bundles for the lose screen. Taking one grants its goods and returns the player to the level.
class NoHeartsOffers : public Service {
public:
    /// Registers the offers when the config has switched them on, and removes them when it has switched them off.
    void FollowConfig();

private:
    void AddOffers();
    Promise<Handle<Node>> SpawnOfferView(Ref<GameLostOffer> offer, Handle<Node> parent, Ref<NoHeartsOfferData> data);
    void RemoveOfferView();
    Promise<> OnGameLostOfferClick(Ref<NoHeartsOfferData> data);
    void SendOffer(const NoHeartsOfferData& data, OfferViewAction action, int priority);

    ConfigsProvider& _configs = Inject();
    GameAssets& _gameAssets = Inject();
    AssetProvider& _assets = Inject();
    PlayerDataController& _playerData = Inject();
    CurrencyProcessor& _currency = Inject();
    GameLostActiveOffers& _activeOffers = Inject();
    GameVariables& _variables = Inject();
    LevelContext& _level = Inject();
    AnalyticsFacade& _analytics = Inject();
    /// On demand, since what these two work with can open the bank.
    IFactory<RewardAnimator>& _animator = Inject();
    IFactory<HeartRestorer>& _restorer = Inject();

    bool _offersWereActive = false;
    Handle<NoHeartsOfferCurrencyView> _spawnedView;
};

}  // namespace Code
