#pragma once

#include "content/configs/booster_type.h"
#include "content/configs/game_lost_offer_type.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "events/scheduled_event.h"

namespace Code {

class AnalyticsFacade;
class BannerAdsController;
class BoosterCurrency;
class ChainedOfferPopupView;
class ChainedOfferView;
class ConfigsProvider;
class ExitViewMediator;
class GameLostActiveOffers;
class GameStateMachine;
class HeartRestorer;
class LevelEndController;
class MetaStateMachine;
class OfferIngameWidget;
class RewardAnimator;
class TabMainButton;
enum class OfferViewAction;
enum class OfferViewReason;
struct ChainedOfferProgress;
struct ChainedPassOffer;
struct GameLostOffer;
struct PassOfferLink;

/// A chain of links, each free or priced, claimed strictly in order while a pass event runs. Of chains that are live
/// at once only the one that started first shows; one that waited gets its whole duration when it comes forward.
/// What has been claimed is saved, so the chain goes on where it was left.
class ChainedPassOfferEvent : public ScheduledEvent {
public:
    static constexpr float Scale = 1.5f;
    static constexpr float RewardFlyExtraDuration = 0.7f;
    /// However large a reward, so many icons fly at most; each then stands for a share of it.
    static constexpr int MaxFlyingIcons = 20;

    Ref<ChainedPassOffer> Data;

    Ref<EventDataModel> Model() const override;
    std::string GetPopupID() const override { return "chained_pass_offer_" + RemoteID; }
    int EndTimestamp() const override;
    bool IsExpired() const { return SecondsLeft() < 1; }
    bool AllLinksClaimed() const;

private:
    void OnStarted() override;
    void OnStopped() override;
    void OnEverySecond() override;
    void WriteCountdowns() override;
    void OnPopupPosition(WindowShowPosition position) override;
    void OnLevelBarsBuilt() override;

    ChainedOfferProgress* Progress() const;
    int ActivationStart() const;
    bool IsAnotherChainedOfferActive() const;
    bool IsPassEventRunning() const;
    /// While no pass event runs, or an earlier chain does, the chain hides from every place.
    bool IsShown() const;
    int FreeLinksCount() const;
    void UpdateTime();
    void UpdateViewTimers();

    void ShowGalleryBanner();
    void ShowIngameIcon();
    /// Its icon comes to the win screen, when it has none there yet.
    bool ShowsWinView() const;
    void SpawnWinView();
    void RemoveWinView();
    void CleanupViews();
    void OnGalleryOfferShow();
    void DisplayOfferPopup(std::string_view placement, OfferViewReason reason);

    Promise<PopupShowResult> ShowOfferPopup(WindowShowPosition position);
    Promise<> ShowPopupView(bool inOverlay);
    Promise<> ExitPopupView(PopupShowResult result);
    void ResolvePopupPromise(PopupShowResult result);
    void OnPopupExit();
    void OnLinkClicked(int linkIndex);

    Promise<Handle<Node>> SpawnNoLivesOffer(Handle<Node> panel);
    void RemoveNoLivesOffer();
    void NoHeartsClicked();

    Promise<> ClaimLink(int linkIndex, Vector2 start);
    Promise<> RunPurchasePresentation(int linkIndex, Vector2 start);
    Promise<> AnimateReward(const Ref<ICurrency>& good, Vector2 start);
    static bool CountsUpInBar(const Ref<ICurrency>& good);
    Promise<> AnimateGoldenTiles(int amount, Vector2 start);
    /// The gallery's tab while it stands on the screen; none in a level, or wherever the menu's tabs are hidden.
    Handle<TabMainButton> GalleryTabOnScreen() const;
    Promise<> AnimateBoosters(Ref<BoosterCurrency> good, Vector2 start, Vector2 target);
    /// One booster icon's flight, which lets its button show the `carried` boosters it brings once it lands.
    Promise<> FlyBooster(Sprite sprite, BoosterType type, int carried, Vector2 start, Vector2 target);
    /// One icon's flight on a bend from `start` to `target`, over `extra` seconds more than its length takes.
    Promise<> FlyIcon(const Sprite& sprite, Vector2 start, Vector2 target, float extra);

    void SendOfferWallAnalytics(OfferViewAction action, const PassOfferLink* link) const;

    GameLostActiveOffers& _lostOffers = Inject();
    GameStateMachine& _game = Inject();
    MetaStateMachine& _meta = Inject();
    LevelEndController& _levelEnd = Inject();
    RewardAnimator& _animator = Inject();
    ExitViewMediator& _exitMediator = Inject();
    AnalyticsFacade& _analytics = Inject();
    HeartRestorer& _heartRestorer = Inject();
    BannerAdsController& _banner = Inject();
    ConfigsProvider& _configs = Inject();

    Handle<ChainedOfferPopupView> _popupView;
    Handle<ChainedOfferView> _galleryView;
    Handle<ChainedOfferView> _noLivesView;
    Handle<OfferIngameWidget> _ingameView;
    Handle<OfferIngameWidget> _winView;
    Promise<PopupShowResult> _popupPromise;
    int _secondsLeft = 0;
    int _duration = 0;
    bool _blocked = false;
    bool _animating = false;
    bool _openedFromLoseScreen = false;
    std::string _lastPlacement;
    OfferViewReason _lastReason{};
};

}  // namespace Code
