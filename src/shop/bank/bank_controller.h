#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AnalyticsFacade;
class BankBundleView;
class BankEmptyHorizontalView;
class BankItemView;
class BankView;
class BannerAdsController;
class CoinsController;
class ConfigsProvider;
class CurrencyProcessor;
class ExitViewMediator;
class GameAssets;
class GameStateMachine;
class ICurrency;
class LevelContext;
class NoHeartsOffers;
class PlayerDataController;
class RewardAnimator;
class RewardedCoinsController;
class SceneObjectContainer;
class TicketsController;
class TimeProvider;
enum class BankEnterType;
enum class BankExitType;
enum class OfferViewAction;
struct BankBundle;

/// The coin shop: fills its window with cards, and grants what the player picks there.
class BankController : public Service {
public:
    static constexpr int MaxItemRow = 3;

    /// The bank never closes itself: whoever opened it answers this with `Dispose`.
    Event<> OnExit;

    void Initialize();
    /// Ignored while the window is open, as `Dispose` is while it is closed.
    void Setup(BankEnterType bankEnterType, bool scrollToBottom, bool notEnoughCurrencyEnter);
    void Dispose();
    bool IsInView() const { return _isInView; }

private:
    void UpdateGameLostOffers();

    void InitViews();
    void AddBundleCards();
    void AddItemCards();
    void RebuildBankView();
    /// Takes the window and its cards away once it has slid off, or at once for a bank opened again meanwhile.
    void FinishLeaving();
    void ClearViews();

    void CheckVisibleBundles();
    void ReportVisibleBundles();
    void SendOffer(const BankBundle& bundle, OfferViewAction action, int priority);

    void OnBundleClick(Handle<BankBundleView> card);
    void OnItemClick(Handle<BankItemView> card);
    void Grant(const Ref<ICurrency>& good, const std::string& price, Vector2 position);
    void LeaveWithPurchase();

    SceneObjectContainer& _sceneObjects = Inject();
    ConfigsProvider& _configs = Inject();
    GameAssets& _gameAssets = Inject();
    PlayerDataController& _playerData = Inject();
    TimeProvider& _time = Inject();
    CurrencyProcessor& _currency = Inject();
    CoinsController& _coins = Inject();
    TicketsController& _tickets = Inject();
    RewardedCoinsController& _rewardedCoins = Inject();
    NoHeartsOffers& _noHeartsOffers = Inject();
    BannerAdsController& _banner = Inject();
    AnalyticsFacade& _analytics = Inject();
    ExitViewMediator& _backKey = Inject();
    GameStateMachine& _gameStateMachine = Inject();
    LevelContext& _level = Inject();
    /// On demand, since the booster bar that it flies to can open the bank.
    IFactory<RewardAnimator>& _animator = Inject();

    bool _isInView = false;
    /// Closed, but still sliding away.
    bool _isLeaving = false;
    Handle<BankView> _bankView;
    BankEnterType _bankEnterType{};
    BankExitType _bankExitType{};
    bool _notEnoughCurrencyEnter = false;

    List<Handle<BankBundleView>> _bundleViews;
    List<Handle<BankItemView>> _itemViews;
    List<Handle<BankEmptyHorizontalView>> _emptyViews;
    HashSet<std::string> _seenBundles;
    float _dtPassed = 0;
};

}  // namespace Code
