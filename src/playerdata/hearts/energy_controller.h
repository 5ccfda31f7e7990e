#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "foundation/injection/service.h"
#include "sdks/analytics/economy_events.h"

namespace Code {

class AssetProvider;
class BankController;
class CoinsController;
class ConfigsProvider;
class CurrencyProcessor;
class EnergyPanelView;
class EnergyRestoreView;
class ExitViewMediator;
class IHeartsFlight;
class PlayerDataController;
class RewardedAdsController;
class SceneObjectContainer;
class TicketsController;
class TimeProvider;
struct EnergyConfig;

enum class EnergyViewPosition { MainMenu, Lose, Refill, COUNT };

/// The stock of hearts that starting a level spends: takes them, restores them over time, and sells refills.
/// These are not the lives inside a level.
class EnergyController : public Service {
public:
    /// Starts the hearts, now or whenever the config switches them on.
    void Initialize();
    /// Picks the hearts up from the record that has replaced the live one.
    void RestartAfterRemoteSave();

    bool IsEnabled() const { return _isInitialized; }
    bool IsEnoughEnergy() const;
    /// Whether the hearts in the pills, less those still flying into them, pay for a start: what a cost's tag beside
    /// a pill says, so that it turns as the hearts land rather than as they are granted.
    bool IsEnoughShownEnergy() const;
    /// The pills' count has changed: hearts spent, restored or landed.
    Event<> OnShownChange;
    /// Seconds until the next heart.
    int GetEnergyRestoreTimeRemaining() const;
    std::string GetRestartDescription() const;
    /// The same price, said as what is missing: a restart with too few hearts opens the refill before it begins.
    std::string GetRestartShortfallDescription() const;

    /// An empty handle clears the position.
    void SetView(EnergyViewPosition position, Handle<EnergyPanelView> view);
    /// While a lose screen shows its pill: the room it keeps at the window's foot, as for a banner, in pixels. The
    /// refill window opened from that pill stands its card just above it, below the lose panel's title.
    std::function<float()> LoseScreenFoot;

    /// Takes a level's price and shows it over the tapped card; or opens the refill window and returns false.
    bool TryStartLevel(Handle<Node> itemTransform = nullptr, const Node* screen = nullptr);
    /// When hearts are short, opens the refill window and returns true. The promise then tells whether they came.
    /// Over the lost level the window's card stands low, just above the room that the level keeps at the window's
    /// foot, `foot` high, as for a banner.
    bool TryShowRestartRestorePanel(Promise<bool> promise, float foot);
    /// The refill window has come up over a lost level, its bar and its card covering those shares of the window's
    /// height above and below, so that the board can be shown in the room between them.
    Event<float, float> OnRestartRefillPlaced;
    void OpenRestorePopup(EnergyEnterType enterType);

private:
    const EnergyConfig& Config() const;
    /// Where the sign of the hearts a start spent rises, in screen pixels: at the tapped card, or else in the level's
    /// bars.
    Vector2 SpentSignPlace(Handle<Node> itemTransform) const;
    int MissingEnergy() const;

    void StartWhenEnabled();
    void Start();
    void StartRestore();
    void StopRestore();
    void EnergyRestore();
    void LoseEnergy(int price);
    /// Adds hearts and flies them from a screen position into the pill on show.
    void RestoreEnergy(int amount, Vector2 from);
    void AnswerRestart(bool isRefilled);
    /// Resolves as the last heart lands, at once when none flies.
    Promise<> FlyHearts(int amount, Vector2 from);
    void UpdateViews();
    /// The pills' countdowns alone, written again in the language's units.
    void WriteTimers();
    /// The time to the next heart, written whole, and the wait it counts down, so that the pill can lay itself out for
    /// the longest such time.
    void WriteTimer(EnergyPanelView& view) const;
    void OnPanelClick();

    // The refill window
    void ShowRestoreView(Handle<EnergyRestoreView> view);
    /// Resolves once the window has hidden.
    Promise<> CloseRestoreView();
    void HideCoveredHearts(Node& hearts, bool isHidden);
    /// As the player closes it: a restart waiting for hearts is refused.
    void Close();
    void UpdateAdItem();
    void UpdatePriceItem();
    void RefillByCoins();
    Promise<> RefillByAd();
    void OpenBank(bool notEnoughCurrency);
    void OnBankExit();
    void OnBackKey();

    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    TimeProvider& _time = Inject();
    AssetProvider& _assets = Inject();
    SceneObjectContainer& _scene = Inject();
    CurrencyProcessor& _currency = Inject();
    CoinsController& _coins = Inject();
    TicketsController& _tickets = Inject();
    RewardedAdsController& _rewardedAds = Inject();
    BankController& _bank = Inject();
    ExitViewMediator& _backKey = Inject();
    IHeartsFlight& _heartsFlight = Inject();

    /// Hearts on their way to a pill, which it does not show yet.
    int _heartsInFlight = 0;
    /// The count the pills showed last.
    int _lastShown = -1;
    bool _isInitialized = false;
    bool _isRestoreActive = false;
    /// The refill window is loading.
    bool _isClicked = false;
    Promise<bool> _restartPromise;
    float _restartFoot = 0;
    EnergyEnterType _lastEnterType{};
    List<Handle<EnergyPanelView>> _views =
        List<Handle<EnergyPanelView>>::Filled(static_cast<int>(EnergyViewPosition::COUNT));
    Handle<EnergyRestoreView> _restoreView;
    /// The screen's pill that the open window's own stands over.
    Handle<Node> _coveredHearts;
    /// Owns the handlers of the open refill window.
    Lifetime _showing;
};

}  // namespace Code
