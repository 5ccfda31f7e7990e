#pragma once

#include "engine/scene/node.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class BannerAdsController;
class CoinsController;
class ConfigsProvider;
class EnergyController;
class GameLostOfferSelector;
class GameLostView;
class GameVariables;
class LosePanel;
class PiggyBankController;
class RestorePayment;
class SceneObjectContainer;
class TicketsController;
struct GameLostOffer;

/// Where the panel and the offer of one loss stand.
struct GameLostStateData {
    /// The positions have been worked out.
    bool Initialized = false;
    Handle<Node> ContainerRect;
    Handle<Node> Offer;
    Handle<Node> MainView;
    Vector2 MainViewAnchoredPos{0, 0};
    Vector2 OfferAnchoredPos{0, 0};
    /// How much shorter the first panel is made, and each that takes its place after it, so that it and the offer
    /// under it stand whole between the stock and the banner.
    float Shortened = 0;
};

/// The lose screen of any kind of level: puts up the backdrop with its counters and its offer, and places the panels.
class GameLostScreen : public Service {
public:
    GameLostStateData StateData;

    /// Resolves as the window starts to show. `Close` cancels it. The stock of hearts shows where `showsEnergy`.
    Promise<Handle<GameLostView>> Open(bool showsEnergy);
    void Close();

    /// Places a restore panel: in the middle, or above the offer. Call it once the panel has its size.
    void ApplyGameLostView(LosePanel& mainView);
    /// Places the restart panel, and slides the offer to below it.
    void PlaceRestartView(const LosePanel& restartView, float heightOffset);
    void SlideOfferBack();
    /// Clears the way for a window that opens over the lose screen.
    void StepAside();
    /// Brings the whole board into the room that such a window leaves between its ends, `top` and `bottom` being the
    /// shares of the window's height that it covers there, as the window grows in: the level stays in sight under
    /// the window's dim rather than behind its card. A board shown small already is not drawn closer.
    void ShowBoardBetween(float top, float bottom);
    /// The room that the level keeps at the window's foot, for the banner, in the canvas's units.
    float KeptFoot() const;

private:
    void AttachCounters(bool showsEnergy);
    void ToggleCombo(bool isShown, float duration);
    /// The boosters under the board stay readable under the dim, unless the panel and its offer, the offer's foot
    /// standing at `offerY`, reach down over them and would cut them: then they go until the screen closes.
    void KeepBoostersClear(float offerY);
    /// The level's own buttons: the boosters, the way out, the coins and the settings.
    void TakeLevelTaps(bool isTaking);
    Promise<> SpawnOffer();
    /// Pops the offer in with the first panel placed above it.
    void EnterOffer();
    float PanelYAboveOffer(const Node& panel) const;
    float OfferYBelow(const Node& panel) const;
    /// How much taller the panel, the offer under it and their lips stand than the room above the banner.
    float Overflow(const Node& panel) const;
    void SlideOffer(float y);

    ConfigsProvider& _configs = Inject();
    AssetProvider& _assets = Inject();
    SceneObjectContainer& _scene = Inject();
    GameVariables& _variables = Inject();
    CoinsController& _coins = Inject();
    TicketsController& _tickets = Inject();
    EnergyController& _energy = Inject();
    GameLostOfferSelector& _offerSelector = Inject();
    PiggyBankController& _piggy = Inject();
    BannerAdsController& _banner = Inject();
    RestorePayment& _payment = Inject();

    Handle<GameLostView> _view;
    Ref<GameLostOffer> _shownOffer;
    bool _isOfferIn = false;
    bool _boostersAside = false;
    Lifetime _showing;
};

}  // namespace Code
