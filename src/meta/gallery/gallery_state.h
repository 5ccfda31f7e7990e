#pragma once

#include <limits>

#include "content/configs/view_kinds.h"
#include "meta/tab_state.h"

namespace Code {

class AchievementsPlatesController;
class ClaimRewardViewController;
class CoinsAnimationController;
class ConfigsProvider;
class GalleryDailyCard;
class GalleryStateEnterProvider;
class GalleryView;
class GalleryViewHelper;
class GalleryWheelWidget;
class HeartsAnimationController;
class LevelStartController;
class LevelUtilsProvider;
class MainMenuTopPanelController;
class PopupShower;
class PopupStateMachine;
class SecretLevelsListener;
class SettingsViewController;
class TicketsAnimationController;
class TilesRushController;
class TutorialController;

/// The gallery tab, the menu's home. It holds the menu still until its entrance and its popups are over.
class GalleryState : public TabState, public IState, public IUpdatable {
public:
    bool IsInState() const { return _isInState; }

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    void OnBackButton() override;
    void ShowDailyQuests();
    void TakeOutGalleryCards();
    void SetUpCarousel();
    void FlyReservedCoins();
    /// Resolves when the popup `next` may open over the gallery.
    Promise<> LandFlights(PopupViewType next);
    /// Waits for the flights under way to land, at once when none is under way, and notes when they did.
    Promise<> Land(List<Promise<>> flights);
    /// Flies the coins kept back for the menu, if any are.
    void FlyWaitingCoins();
    Promise<> SettleEntrance(Promise<> entrance);
    /// Takes or lets go the entrance's hold on the menu, once for each change.
    void HoldEntrance(bool isHeld);
    void FinishEntry();
    /// The popups due at the gallery, after which the menu is let go.
    void ShowPopups();
    void FollowCarousel();

    ConfigsProvider& _configs = Inject();
    LevelUtilsProvider& _levels = Inject();
    PopupStateMachine& _popupMachine = Inject();
    PopupShower& _popups = Inject();
    GalleryStateEnterProvider& _enterProvider = Inject();
    GalleryViewHelper& _grid = Inject();
    GalleryDailyCard& _dailyCard = Inject();
    GalleryWheelWidget& _wheelWidget = Inject();
    LevelStartController& _levelStart = Inject();
    CoinsAnimationController& _coinsAnimation = Inject();
    TicketsAnimationController& _ticketsAnimation = Inject();
    HeartsAnimationController& _heartsAnimation = Inject();
    ClaimRewardViewController& _claimWindow = Inject();
    AchievementsPlatesController& _achievementPlates = Inject();
    SettingsViewController& _settings = Inject();
    TutorialController& _tutorials = Inject();
    MainMenuTopPanelController& _topPanel = Inject();
    /// On demand, since they watch the gallery in turn.
    IFactory<SecretLevelsListener>& _secretLevels = Inject();
    IFactory<TilesRushController>& _tilesRush = Inject();

    Handle<GalleryView> _galleryView;
    /// From leaving the gallery until its page has gone, or it is entered again.
    Lifetime _leaving;
    bool _isInState = false;
    /// The entry animations are playing, and the popups of the entry have not had their turn yet.
    bool _isEntering = false;
    /// The entrance holds the menu: from the entry until the popups take the hold over, but for the time a window
    /// over the gallery has it.
    bool _entranceHoldsMenu = false;
    /// Resolves once the entry animations and the popups of the entry are over.
    Promise<> _settled;
    /// The gallery has been shown in this run; this visit is the run's first.
    bool _visited = false;
    bool _isFirstVisit = false;
    /// When the last flights into the bars landed, on the game's clock.
    float _landedAt = -std::numeric_limits<float>::infinity();
    int _prevTopCardIndex = -1;
};

}  // namespace Code
