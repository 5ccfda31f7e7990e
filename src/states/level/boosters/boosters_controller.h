#pragma once

#include "engine/render/sprite.h"
#include "foundation/injection/service.h"

namespace Engine {
class Node;
}

namespace Code {

enum class BoosterType;
enum class LevelGameplayType;
enum class MagnetSide;
enum class RewardedPlacementType;
class AnalyticsFacade;
class AudioController;
class BoosterAdController;
class BoosterButtonView;
class BoosterCurrency;
class BoostersView;
class CoinsController;
class ConfigsProvider;
class CurrencyProcessor;
class ICurrency;
class InputContext;
class LevelContext;
class LevelImageContext;
class MergeStateMachine;
class PlayerDataController;
class RewardedAdsController;
class SceneObjectContainer;
class ScriptableEventsFactory;
class TicketsController;
class TutorialController;
struct BoosterConfigData;

/// Runs the booster bar. A tap never changes the board: it is checked, paid for if the player owns none, and left as a
/// request in the Input context. The system that serves the request spends the booster.
class BoostersController : public Service {
public:
    /// How far over a booster's button its words stand, in world units; the shield's own config raises its own.
    static constexpr float TextOffsetY = 0.5f;

    /// A tap has raised its request, which may still be cancelled.
    Event<BoosterType> OnBoosterUsed;

    BoostersController();

    void SetActiveBoosters();
    /// Grants each type's start amount, once for a player.
    void InitStartBoosters();

    // The start of a level calls these.
    void SpawnBoosterViews(LevelGameplayType gameplayType);
    void EnableDefaultViewsState();
    void InitViews();
    void InitBoostersPrice();
    void SubscribeTickets();
    void UnsubscribeTickets();
    /// A booster looks locked until its tutorial has shown it.
    void SetTutorialLocked();
    /// Its button looks locked, without its count, until the lesson's gift reaches it, as it does from the start of the
    /// level that the lesson is given in: a lesson that comes during play finds the button open.
    void HoldForTutorialGift(BoosterType type);
    /// The gift's picture stands on the button: the button looks open under it, the picture standing in for its own,
    /// and opens once the flight ends. Its count comes in once the picture's own has gone, that many seconds on.
    void ShowTutorialGiftLanded(BoosterType type, float countAfter);
    void SetTutorialUnlocked(BoosterType type);

    /// The bar takes taps between these two.
    void Subscribe();
    void Unsubscribe();

    void UseBooster(BoosterType type);
    void MagnetSideClicked(MagnetSide side);
    /// Pulls to the first side that the level has not used yet.
    bool TryUseFreeMagnet();
    /// Leaves an armed hammer, magnet or bomb, at no cost.
    void CancelBoosterUse();
    bool CancelLocked() const { return _cancelLocked; }
    void SetLockCancel(bool isLocked) { _cancelLocked = isLocked; }
    void NotifyBoosterUsed(BoosterType type) { OnBoosterUsed.Raise(type); }
    /// Takes one from the inventory.
    void Spend(BoosterType type);

    bool IsBoosterUseBlockedByOtherBooster() const;
    bool IsBoosterLocked(BoosterType type) const;
    /// A wrong move has cost a heart though the player holds a shield: once a level, the shield's button says that it
    /// keeps the last heart, which is what it does.
    void ExplainLifeDefense();
    bool HasBooster(BoosterType type) const;
    /// How many the player holds for the bar's button: what no move in play has reserved yet.
    int AmountOf(BoosterType type) const;
    bool IsBoosterUnlockedAndHasAmount(BoosterType type) const;
    /// A coin price may rise with each purchase in a level.
    Ref<ICurrency> GetBoosterPrice(BoosterType type) const;
    /// Pays for a booster that costs an ad, with a ticket if there is one. True when that took the tap.
    bool WatchBoosterAd(BoosterType type);
    static RewardedPlacementType GetPlacementType(BoosterType type);

    const BoosterConfigData& ConfigOf(BoosterType type) const;
    const List<Vector2Int>& GetDeltaPattern() const;
    float GetBombDelay() const;
    float GetMagnetDelay() const;
    float GetMagnetZoomOutDuration() const;

    /// Each of these three may give none.
    Handle<BoostersView> Bar() const;
    Handle<BoosterButtonView> TryGetButton(BoosterType type) const;
    Sprite TryGetBoosterSprite(BoosterType type) const;
    void UpdateSingleView(bool instant, BoosterType type, bool init);
    void SetAdButtonActive(BoosterType type, bool isReady);
    void PunchViewAmount(BoosterType type);
    /// Flies a granted reward from a screen point to its button, or in the menu to the gallery's tab.
    Promise<> AnimateBooster(Ref<BoosterCurrency> reward, Vector2 start, bool isMainMenu);

private:
    static constexpr int MaxAnimations = 20;
    static constexpr float SoundDelay = 0.4f;
    static constexpr const char* InitPlace = "game_start";

    bool IsRefused(BoosterType type) const;
    void RaiseRequest(BoosterType type);
    void UseLifeDefense();
    void CheckArrowDirectionsForMagnet();
    MagnetSide GetFreeMagnetSide() const;

    bool IsBoosterAdPrice(BoosterType type) const;
    bool TrySpendBooster(BoosterType type);
    bool TryBuyBooster(BoosterType type);
    void PayWithTicket(BoosterType type);
    void Grant(BoosterType type, int amount, std::string_view place);
    void GrantPurchase(BoosterType type, std::string_view place);
    void CountBoosterUsed(BoosterType type);

    void UpdateViews() { UpdateViewsInternal(false); }
    /// A paid magnet's side is picked, and its pull waits for the bar.
    bool IsMagnetPullDue() const;
    /// The hearts bar wears a shield while the player owns one, also one bought during the level.
    void FollowShieldStock();
    void PutShieldOnHearts();
    void OnTicketsUpdate(int) { UpdateViews(); }
    void UpdateViewsInternal(bool init);
    void UpdateBoosterView(bool instant, BoosterType type, bool init);
    void ShowPrice(BoosterType type);
    /// Greys each coin price that the coins on the counter do not cover, and greens it as they come.
    void ShowPayablePrices();
    void ReportAdOpportunity();
    void SetBoosterLockedText(BoosterType type);
    /// Tells the player when the booster is locked.
    bool CheckLockedBooster(BoosterType type);
    bool IsBoosterTutorialLocked(BoosterType type) const;
    std::optional<Vector2> ViewportPointAbove(BoosterType type, float offsetY = TextOffsetY) const;
    /// Over the booster's button, raised by `offsetY` world units.
    void ShowText(BoosterType type, std::string_view text, float scale = 1, float offsetY = TextOffsetY);
    /// What the shield does, at its own height and scale over its button; its other words stand as any booster's.
    void ShowLifeDefenseHint();
    /// With a `hold`, it first pops up at `start` and waits there.
    Promise<> FlyIcon(BoosterType type, int amount, Vector2 start, Vector2 target, float hold);

    SceneObjectContainer& _scene = Inject();
    InputContext& _input = Inject();
    LevelContext& _level = Inject();
    LevelImageContext& _cells = Inject();
    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    CurrencyProcessor& _currencies = Inject();
    TicketsController& _tickets = Inject();
    CoinsController& _coins = Inject();
    ScriptableEventsFactory& _conditions = Inject();
    MergeStateMachine& _states = Inject();
    AudioController& _audio = Inject();
    AnalyticsFacade& _analytics = Inject();
    RewardedAdsController& _ads = Inject();
    BoosterAdController& _boosterAds = Inject();
    TutorialController& _lessons = Inject();

    bool _cancelLocked = false;
    bool _lifeDefenseExplained = false;
    bool _addingReward = false;
    bool _lastHadAds = false;
    bool _lasSent = false;
};

}  // namespace Code
