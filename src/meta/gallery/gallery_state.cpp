#include "meta/gallery/gallery_state.h"

#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "engine/core/time.h"
#include "engine/render/drawable.h"
#include "events/achievements/achievements_plates_controller.h"
#include "events/quests/secret_levels_listener.h"
#include "events/tiles_rush/tiles_rush_controller.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "foundation/utils/promise_extensions.h"
#include "levels/level_utils_provider.h"
#include "meta/gallery/cards/gallery_daily_card.h"
#include "meta/gallery/cards/gallery_wheel_widget.h"
#include "meta/gallery/gallery_state_enter_provider.h"
#include "meta/gallery/gallery_view.h"
#include "meta/gallery/gallery_view_helper.h"
#include "meta/popup_state_machine.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "states/game/meta_game_state.h"
#include "states/level/level_start_controller.h"
#include "ui/bars/bottom_buttons_state_provider.h"
#include "ui/bars/main_menu_top_panel_controller.h"
#include "ui/popups/popup_shower.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "ui/rewards/coins_animation_controller.h"
#include "ui/rewards/hearts_animation_controller.h"
#include "ui/rewards/tickets_animation_controller.h"
#include "ui/settings/settings_view_controller.h"

namespace Code {
namespace {

/// A flight lasts about a second; the menu is never held longer than a few for one.
constexpr float LongestLanding = 4;
/// With no window to come, the menu takes taps as soon as the icons are in; a window waits for the counter to settle.
constexpr float SettledCounterHold = CurrencyFlightController::SettledHold;

void HoldMenu(bool isHeld) {
    MetaGameInputBlocker::SetTransitionBlocked(isHeld, MetaGameInputBlockSource::GalleryPopups);
}

}  // namespace

REGISTER_SERVICE(GalleryState);

void GalleryState::Enter() {
    _isInState = true;
    _isFirstVisit = !std::exchange(_visited, true);
    // Back before the page had gone: the cards that only the gallery shows are still in the carousel.
    _leaving.End();
    _prevTopCardIndex = -1;
    _galleryView = _scene.TryGetObject<GalleryView>();
    _galleryView->SetCardOrderList(_configs.GameConfig->CardsOrder);
    _galleryView->OnOpening.Raise();
    _levels.RefreshNewLevels();
    _levels.LoadAssetsOnDayUpdate();

    EnterTab(BottomState::Gallery, "gallery");
    _wheelWidget.Enter(_galleryView);
    ShowDailyQuests();
    const Promise<> entrance = _grid.Enter();
    _dailyCard.Enter(_galleryView);
    SetUpCarousel();
    FlyReservedCoins();
    // The plates drop once the won picture is on its card and the won coins are in the bar: with a popup to come,
    // before it, and else once the visit has settled.
    _settled = Promise<>::Pending();
    _achievementPlates.ShowAchievementPlates(_settled);

    _popups.BeforePopup = [this](PopupViewType next) { return LandFlights(next); };
    _isEntering = true;
    HoldEntrance(true);
    SettleEntrance(entrance).Finally(_visit, [this] { FinishEntry(); });
}

/// The popups of the visit wait for the won coins to land too: the counter counts them up in sight, and the flight is
/// not cut short under a window's dim. Nor do they take the screen from a window that stands over the gallery, such as
/// the wheel in mid-spin, the prize window that it leaves behind or the skin shop over the settings: they wait for it
/// to close, and the menu is that window's meanwhile, since its way out, like the shop's back in the bar, takes no tap
/// while the menu is held.
Promise<> GalleryState::SettleEntrance(Promise<> entrance) {
    co_await entrance.While(_visit);
    co_await Land({_coinsAnimation.Landed()}).While(_visit);
    // Nor do its lessons and popups come in over a picture of the screen before that still fades away above it: they
    // would stand crisp in front of what is fading.
    if (Engine::Drawable::ShowsPicture()) co_await WaitUntil(_visit, [] { return !Engine::Drawable::ShowsPicture(); });
    if (!_popupMachine.IsOpen()) co_return;
    HoldEntrance(false);
    co_await WaitUntil(_visit, [this] { return !_popupMachine.IsOpen() && !_claimWindow.IsOpen(); });
    HoldEntrance(true);
}

void GalleryState::HoldEntrance(bool isHeld) {
    if (std::exchange(_entranceHoldsMenu, isHeld) != isHeld) HoldMenu(isHeld);
}

void GalleryState::FinishEntry() {
    _isEntering = false;
    // The popups' chain lets the menu go once they are over.
    _entranceHoldsMenu = false;
    _enterProvider.Invoke();
    ShowPopups();
}

void GalleryState::ShowPopups() {
    _popups.TryShowPopup(WindowShowPosition::GalleryEntered).Finally(this, [this] {
        HoldMenu(false);
        PromiseExtensions::ResolveAndClear(_settled);
        if (!_isInState || !_galleryView) return;
        FlyWaitingCoins();
    });
}

/// The tiles rush flies the level's coins and tiles with its reward when its popup has its turn; before any other
/// popup the coins fly first, and it opens once they are in the bar, so that the counter never lags the balance
/// behind a window, nor do the coins cross its face. So does every later popup of the chain, after the flights that
/// the one before it set off.
Promise<> GalleryState::LandFlights(PopupViewType next) {
    if (!_isInState) co_return;
    if (next != PopupViewType::TileRushRewards) FlyWaitingCoins();
    // A frame on, so that a flight set off in this one, as the window before closed, is waited for too.
    co_await Tweens::DelayedCall(this, 0);
    co_await Land({_coinsAnimation.Landed(), _ticketsAnimation.Landed(), _heartsAnimation.Landed()});
    if (const float held = _landedAt + SettledCounterHold - Time::Now(); held > 0) co_await Delay(held);
    // On every visit but the run's first, the medal plates of the visit come first: a popup that leads on, as an
    // event's invitation does, would take them away with the gallery before the player had seen them. What greets the
    // player as the game starts, such as an update window or the day's invitations, keeps its place before them.
    if (_isInState && !_isFirstVisit) co_await _achievementPlates.TakeTurnBeforePopup();
}

Promise<> GalleryState::Land(List<Promise<>> flights) {
    if (flights.All([](const Promise<>& landed) { return landed.IsResolved(); })) co_return;
    co_await Promises::Race({Promises::All(flights), Delay(LongestLanding)});
    _landedAt = Time::Now();
}

/// The coins kept back for the tiles rush's window, when another popup has taken the visit's turn, fly in as the
/// won picture's: from its card, from the grid's edge on its side once the grid has gone back from it, or from the
/// works tab that its finished row went into, rather than out of the middle of the page over a card that has nothing
/// to do with them.
void GalleryState::FlyWaitingCoins() {
    if (!_isInState || !_galleryView || _coinsAnimation.StoredAmount() <= 0) return;
    _coinsAnimation.AnimateReservedCoins(_grid.WonCardSpot().value_or(_galleryView->CoinsSpawnRt->Position()));
}

void GalleryState::Exit() {
    _isInState = false;
    _popups.BeforePopup = nullptr;
    ExitTab();
    _isEntering = false;
    HoldEntrance(false);
    if (_galleryView) _galleryView->StopCardAnim();
    _dailyCard.Exit();
    _grid.Exit(MetaGameState::QuickExit());
    _achievementPlates.DisposePlateViews();
    PromiseExtensions::ResolveAndClear(_settled);
    _wheelWidget.Exit();
    TakeOutGalleryCards();
    _topPanel.ResetPanelPosition();
}

/// The cards that stand only in the gallery, the wheel's and the daily quests', leave its carousel once the page has
/// gone, so that the cards beside them keep their places while it slides away, as the grid's rows under them do.
void GalleryState::TakeOutGalleryCards() {
    const auto takeOut = [this] {
        _leaving.End();
        _wheelWidget.Remove();
        _secretLevels.Resolve<SecretLevelsListener>()->SetMainScreenVisible(false);
    };
    if (!_galleryView || !_galleryView->IsEnabled()) return takeOut();
    _leaving.Renew();
    _galleryView->OnClosed.Connect(_leaving, "gallery closed", takeOut);
}

void GalleryState::OnBackButton() {
    if (!_popupMachine.IsOpen()) TabState::OnBackButton();
}

void GalleryState::ShowDailyQuests() {
    const auto quests = _secretLevels.Resolve<SecretLevelsListener>();
    quests->RefreshLastSeenValues();
    quests->SetMainScreenVisible(true);
    quests->SetQuestsInMainScreen();
    // The card's secret level waits, as the gallery's other ways into a level do, until the menu is let go.
    quests->OnSecretLevelStart.Connect(_visit, "secret level start", [this] {
        if (!_popups.HoldsMenu() && !_popupMachine.IsOpen()) _levelStart.PlaySecretLevel("gallery", true);
    });
}

void GalleryState::SetUpCarousel() {
    const GameConfig& config = *_configs.GameConfig;
    _galleryView->SortTopViews();
    _galleryView->OnTopViewsSort.Connect(_visit, "top views sort", [this] { _prevTopCardIndex = -1; });
    _galleryView->MoveParams = {.MinViews = config.CardMoveMinViews,
                                .Delay = config.CardMoveDelay,
                                .FirstCardDelay = config.FirstCardDelay,
                                .Duration = config.CardMoveDuration,
                                .Enabled = config.IsCardMoveEnabled};
    _grid.SortAndRebuildAndZoom();
    _galleryView->ResetWidgetsIsShowed();
}

/// The tiles rush flies them itself, with its reward, if its popup has its turn in this visit.
void GalleryState::FlyReservedCoins() {
    if (_tilesRush.Resolve<TilesRushController>()->IsTileRewardStateReady()) return;
    _coinsAnimation.AnimateReservedCoins(_galleryView->CoinsSpawnRt->Position());
}

void GalleryState::Update() {
    if (!_isInState) return;
    _grid.Tick();
    if (!_galleryView) return;
    // What has come while the gallery was open, such as an event that ended with gifts unpaid, shows its popup as soon
    // as the gallery is idle, as it would at the next entry.
    if (!_isEntering && !_popups.ShowingPopups && !_popupMachine.IsOpen() && !_claimWindow.IsOpen() &&
        _popups.TakeRequest(WindowShowPosition::GalleryEntered)) {
        HoldMenu(true);
        ShowPopups();
    }
    // Nor does it turn behind a popup or under a lesson, which the player reads while its cards would slip by.
    _galleryView->AutoScrollBlocked =
        _popupMachine.IsOpen() || _popups.ShowingPopups || _settings.IsSettingsOpened() || _tutorials.HasActiveSteps();
    FollowCarousel();
}

void GalleryState::FollowCarousel() {
    const float scrolled = -_galleryView->WidgetContent->AnchoredPosition().x;
    const int index = scrolled > 0 ? _galleryView->GetTopCardIndex(scrolled + _galleryView->CarouselWidth() / 2) : 0;
    _galleryView->SetBannerCircles(index);
    if (std::exchange(_prevTopCardIndex, index) == index) return;

    const auto card = _galleryView->GetWidgetByIndex(index);
    if (card && !card->IsWasShowed()) card->ShowInvoke();
}

}  // namespace Code
