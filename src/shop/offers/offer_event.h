#pragma once

#include "content/configs/game_lost_offer_type.h"
#include "events/scheduled_event.h"
#include "shop/offers/offer_view_base.h"

namespace Code {

class AnalyticsFacade;
class ConfigsProvider;
class ExitViewMediator;
class GameVariables;
class GameLostActiveOffers;
class GameStateMachine;
class HeartRestorer;
class LevelContext;
class LevelEndController;
class MetaStateMachine;
class OfferIngameWidget;
class OffersContainerView;
class RewardAnimator;
enum class OfferViewAction;
enum class OfferViewReason;
struct AdvertisedOffer;
struct GameLostOffer;

/// What the offers that sell one bundle share. While one runs it is advertised in up to four places: a popup queued
/// at the positions of its data (or opened from an icon), a card in the gallery's carousel, an icon above the board
/// (and perhaps on the win screen), and a banner on the lose screen. Buying in any of them pays the price, grants the
/// goods as they fly to their counters, and ends the offer.
class OfferEvent : public ScheduledEvent {
public:
    std::string GetPopupID() const override { return PopupPrefix() + RemoteID; }

protected:
    virtual const AdvertisedOffer& Offer() const = 0;
    virtual std::string PopupPrefix() const = 0;
    virtual GameLostOfferType LostOfferType() const = 0;
    /// The key of the template for that place.
    virtual std::string ViewKey(OfferViewType type) const = 0;
    virtual void SetupView(OfferViewBase& view, OfferViewType type) = 0;
    virtual Sprite IconSprite() const = 0;
    /// In the order of granting. Those that can fly to a counter do.
    virtual List<Ref<ICurrency>> Goods() const = 0;
    virtual bool IconShowsDiscount() const { return false; }
    virtual bool ShowsWinIcon() const { return false; }
    /// Whether the card reports each time the carousel brings it to the front.
    virtual bool ReportsCardShows() const { return false; }
    /// Whether the popup stays open while a purchase is under way.
    virtual bool HoldsPopupWhileBuying() const { return false; }
    /// After a purchase on the lose screen: gives the lives back and returns to the level.
    virtual void RestoreAfterLoseScreenPurchase();
    virtual void OnPurchased() {}

    void SendOffer(OfferViewAction action, int priority) const;
    void SendOffer(OfferViewAction action) const;

    ConfigsProvider& _configs = Inject();
    HeartRestorer& _heartRestorer = Inject();

private:
    void OnStarted() override;
    void OnStopped() override;
    void OnEverySecond() override;
    void WriteCountdowns() override;
    void OnPopupPosition(WindowShowPosition position) override;
    void OnLevelBarsBuilt() override;

    void UpdateTime();
    void UpdateViewTimers();
    /// Coins come and go while a view is up: its price greys while it cannot be paid.
    void UpdateViewPrices();
    void ProcessGalleryOfferView();
    void ProcessIngameOfferView();

    Promise<PopupShowResult> ShowOfferPopup(WindowShowPosition position);
    Promise<> ShowPopupView();
    Promise<> ExitPopupView(PopupShowResult result);
    void OnPopupBuy();
    void OnPopupExit();
    void OnBackButton();

    Promise<> ShowGalleryOfferView();
    void OnGalleryOfferBuy();
    void OnGalleryOfferOpen();
    void OnGalleryOfferShow();
    void DisableGalleryOfferView();

    void SpawnIngameView();
    void IngameViewOnClick();
    void SpawnWinView();
    void RemoveWinView();
    Handle<OffersContainerView> LevelOffersColumn() const;
    Handle<OffersContainerView> WinOffersColumn() const;

    Promise<Handle<Node>> SpawnNoLivesOffer(Ref<GameLostOffer> record, Handle<Node> panel);
    void RemoveNoLivesOffer();
    void OnNoHeartsBuy();
    void ReleaseLoseScreen();

    Promise<Handle<OfferViewBase>> SpawnView(OfferViewType type, Handle<Node> parent);
    Promise<bool> CurrencyOfferBuy(Vector2 from);

    GameLostActiveOffers& _lostOffers = Inject();
    GameStateMachine& _game = Inject();
    MetaStateMachine& _meta = Inject();
    LevelContext& _level = Inject();
    LevelEndController& _levelEnd = Inject();
    RewardAnimator& _animator = Inject();
    ExitViewMediator& _exitMediator = Inject();
    AnalyticsFacade& _analytics = Inject();
    GameVariables& _variables = Inject();

    Handle<OfferViewBase> _popupView;
    Handle<OfferViewBase> _galleryView;
    Handle<OfferViewBase> _noLivesView;
    Handle<OfferIngameWidget> _ingameView;
    Handle<OfferIngameWidget> _winView;
    /// The lose screen that the banner stands on, while it does.
    Owner _noLivesScreen;
    Promise<PopupShowResult> _popupPromise;
    int _secondsLeft = 0;
    bool _buyInProgress = false;
    bool _purchased = false;
    bool _popupOpening = false;
    bool _spawningCard = false;
    /// A purchase from the banner holds the lose screen's buttons.
    bool _holdsLoseScreen = false;
    OfferViewReason _lastReason{};
    std::string _lastPlacement;
};

}  // namespace Code
