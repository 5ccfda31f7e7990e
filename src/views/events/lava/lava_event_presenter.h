/*
 * Declares the service that stands between the event's controller and its views: the controller
 * sees `ILavaEventScreens` alone. Calls that load or wait answer with a promise, while the other
 * card calls act at once on the card held here.
 */
#pragma once

#include "events/lava/lava_event_screens.h"
#include "foundation/injection/service.h"

namespace Code {

// Declared ahead, as references and handles need no more here, which spares the includers these
// headers.
class AssetProvider;
class EventPopupPresenter;
class ExitViewMediator;
class GameStateMachine;
class LavaCardView;
class LavaClaimRewardViewController;
class LavaEventPopupView;
class MetaStateMachine;
class PopupShower;
class SceneObjectContainer;

/// Puts the lava event on screen as its controller asks: the card in the gallery, the start popup, the matchmaking,
/// the prize window and the race's window.
class LavaEventPresenter : public Service, public ILavaEventScreens {
public:
    Promise<> SpawnCard(bool show, Function<LavaCardFace()> face) override;
    void RemoveCard() override;
    void ShowCard(const LavaCardFace& face) override;
    void SetCardTime(const std::string& time) override;
    void SetCardLevelProgress(int current, int max) override;

    Promise<bool> ShowStartPopup(int levels, int coins) override;
    void CloseStartPopup() override;
    Promise<> ShowMatchmaking(int coins, int players, Function<List<PlayerIconData>(int)> drawCrowd) override;
    Promise<> ShowPrize(Ref<Coins> prize, int prizeCount, int sharedPlayers) override;

    bool OpenMainWindow(Ref<LavaEventProgress> progress, Promise<> progressPromise) override;
    void EnterMenu(Ref<MetaStatePayload> payload) override;

private:
    AssetProvider& _assets = Inject();
    SceneObjectContainer& _scene = Inject();
    EventPopupPresenter& _popupPresenter = Inject();
    ExitViewMediator& _exitMediator = Inject();
    LavaClaimRewardViewController& _claimView = Inject();
    MetaStateMachine& _menu = Inject();
    GameStateMachine& _game = Inject();
    PopupShower& _popups = Inject();

    // Empty while the gallery shows no card; updates to the card then do nothing.
    Handle<LavaCardView> _card;
    // Set while the card's template loads, when `_card` is still empty and cannot tell that a card
    // is coming.
    bool _isCardSpawning = false;
    // Set once the popup has spawned, and emptied when it is closed or answered.
    Handle<LavaEventPopupView> _startPopup;
};

}  // namespace Code
