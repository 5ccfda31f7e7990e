#pragma once

#include "engine/tween/tween.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class BankController;
class BannerAdsController;
class CoinsAnimationController;
class CoinsController;
class ConfigsProvider;
class CurrencyProcessor;
class GameStateMachine;
class ICurrency;
class MainMenuTopPanelController;
class PlayerDataController;
class RewardedAdsController;
class SceneObjectContainer;
class ScriptableEventsFactory;
class SkinShopItemView;
class SkinShopView;
class SkinsController;
class TicketsController;
class TimeProvider;
struct ShopSkinData;

/// How the skin shop was opened: as a tab, or from the settings in the menu or in a level.
NAMED_ENUM(SkinShopEnterType, MainMenu, MainMenuSettings, GameplaySettings);

/// Builds the skin shop's cards, and buys and selects skins, however the shop was opened.
class SkinShopMediator : public Service {
public:
    struct SkinInfo {
        std::string SkinId;
        /// None for a gifted skin.
        const ShopSkinData* Data = nullptr;
        bool isGift = false;
    };

    void SetupView(SkinShopEnterType enterType);
    void CreateViews();
    /// Only when a card has an ad price: keeps those cards in step with ads and tickets.
    void Subscribe();
    void EnableView();
    Promise<> ShowAnimation(bool isShow);
    void DisableView();
    void DisposeViews();
    void SetViewParent(SkinShopEnterType enterType, SkinShopView& view);

    void OnBuyClick(Handle<SkinShopItemView> itemView);
    void SkinPurchased(Handle<SkinShopItemView> itemView);
    void OnSelectClick(Handle<SkinShopItemView> itemView);
    void OnTicketsUpdate(int tickets);
    void OnEverySecond();

    const List<Handle<SkinShopItemView>>& Views() const { return _views; }

private:
    void Pay(Handle<SkinShopItemView> itemView, const Ref<ICurrency>& price);
    void CloseBank();
    /// Coin prices grey while the player cannot pay them.
    void ShowPayablePrices();

    SceneObjectContainer& _scene = Inject();
    PlayerDataController& _playerData = Inject();
    CurrencyProcessor& _currency = Inject();
    CoinsController& _coins = Inject();
    CoinsAnimationController& _coinsAnimation = Inject();
    RewardedAdsController& _rewardedAds = Inject();
    BannerAdsController& _bannerAds = Inject();
    BankController& _bank = Inject();
    TicketsController& _tickets = Inject();
    TimeProvider& _time = Inject();
    GameStateMachine& _game = Inject();
    AssetProvider& _assets = Inject();
    ConfigsProvider& _configs = Inject();
    ScriptableEventsFactory& _factory = Inject();
    MainMenuTopPanelController& _topPanel = Inject();
    SkinsController& _skins = Inject();

    List<Handle<SkinShopItemView>> _views;
    List<Handle<SkinShopItemView>> _adViews;
    List<SkinInfo> _skinsBuffer;
    Handle<SkinShopItemView> _selectedView;
    Tween _disposeTween;
    SkinShopEnterType _enterType{};
    bool _sentAdOpp = false;
    bool _hasOpenedBank = false;
};

}  // namespace Code
