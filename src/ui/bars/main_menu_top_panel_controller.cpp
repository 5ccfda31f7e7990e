/*
 * Ties the menu's top bar to the counters, the settings and the bank while the menu is up. Init
 * finds the bar, hands its views to the controllers of coins, tickets and energy, and connects the
 * taps; Dispose takes the taps off again. Opening the settings is a coroutine that lasts as long
 * as their window does, and ends by bringing the gallery in line with a changed row removal
 * setting.
 */
#include "ui/bars/main_menu_top_panel_controller.h"

#include "engine/ui/canvas.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "meta/gallery/gallery_view_helper.h"
#include "meta/meta_state_machine.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/tickets_controller.h"
#include "playerdata/hearts/energy_controller.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/economy_events.h"
#include "shop/bank/bank_controller.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/bars/tickets_bar_view.h"
#include "ui/bars/top_bar_containers.h"
#include "ui/bars/top_panel_view.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/settings/settings_view_controller.h"

namespace Code {

REGISTER_SERVICE(MainMenuTopPanelController);

void MainMenuTopPanelController::Init() {
    TopPanelView = _sceneObjects.TryGetObject<Code::TopPanelView>();
    Code::TopPanelView& bar = *TopPanelView;
    _coins.SetView(CoinsViewPosition::MainMenu, bar.CoinsView);
    _tickets.SetView(TicketsViewPosition::MainMenu, bar.TicketsView);
    _energy.SetView(EnergyViewPosition::MainMenu, bar.EnergyPanelView);
    bar.SetTopButtonsFast();

    bar.OnSettingsClick.Connect(this, &MainMenuTopPanelController::OpenSettings);
    bar.CoinsView->OnClick.Connect(this, &MainMenuTopPanelController::OpenBank);
    bar.TicketsView->OnClick.Connect(this, &MainMenuTopPanelController::OpenBank);
    _bank.OnExit.Connect(this, &MainMenuTopPanelController::CloseBank);

    bar.ToggleCanvasGroup(true);
    // Read once for each Init: a change in whether energy is enabled shows here at the next one.
    bar.EnergyPanelGo->SetActive(_energy.IsEnabled());
}

// Without a bar, only the bank's side is undone. The handle to the bar is kept, not cleared.
void MainMenuTopPanelController::Dispose() {
    if (TopPanelView) {
        TopPanelView->ToggleCanvasGroup(false);
        TopPanelView->OnSettingsClick.Disconnect(this);
        TopPanelView->CoinsView->OnClick.Disconnect(this);
        TopPanelView->TicketsView->OnClick.Disconnect(this);
    }
    _bank.OnExit.Disconnect(this);
    // A bank still open as the menu goes, which a tap under it as it slid in has left, would have no close left.
    if (_bank.IsInView()) _bank.Dispose();
}

void MainMenuTopPanelController::ResetPanelPosition() {
    if (TopPanelView) TopPanelView->MoveRect->SetAnchoredPosition({0, 0});
}

// Leaves the bar where it is unless the bar and both containers are found, whichever way it is to
// move.
void MainMenuTopPanelController::SetViewParent(bool isOverlay) {
    const auto overlay = _sceneObjects.TryGetObject<SkinShopOverlayContainer>();
    const auto home = _sceneObjects.TryGetObject<MainMenuTopBarContainer>();
    if (!TopPanelView || !overlay || !home) return;
    TopPanelView->Transform()->SetParent(isOverlay ? overlay->Transform() : home->Transform());
    // Last among its siblings, the bar is drawn over whatever else the container holds.
    TopPanelView->Transform()->SetAsLastSibling();
    // At home the bar's canvas sorts by an order of its own. In the overlay it gives that up, so
    // that its place among the siblings counts.
    TopPanelView->GetCanvas()->OverrideSorting = !isOverlay;
}

Promise<> MainMenuTopPanelController::OpenSettings() {
    if (MetaGameInputBlocker::StateTransitionBlocked() || _settings.IsSettingsOpened()) co_return;
    // Taken before the window opens, to compare with on closing. A setting switched on and off
    // again counts as unchanged, and the gallery is left alone.
    const bool rowRemoveEnabled = _playerData.IsRowRemoveEnabled();
    const auto closed = Promise<>::Pending();
    _settings.ShowView(SettingsEnterType::MainMenu);
    _settings.SetShowingPromise(closed);
    ExitViewMediator::SetPopupActive(true);
    _backKey.OnBack.Connect(this, "back", [this] { _settings.OnBackKey(); });

    // Nothing below runs until the promise handed to the settings is resolved; till then the back
    // key goes to them.
    co_await closed;
    ExitViewMediator::SetPopupActive(false);
    _backKey.OnBack.Disconnect(this);
    if (_playerData.IsRowRemoveEnabled() != rowRemoveEnabled) co_await ApplyRowRemoval();
}

Promise<> MainMenuTopPanelController::ApplyRowRemoval() {
    // In any other state of the menu, the change is not applied from here.
    if (!_menu.IsIn<GalleryState>()) co_return;
    const Ref<GalleryViewHelper> gallery = _gallery.Resolve<GalleryViewHelper>();
    // Settings that stood over the gallery's entrance, as an event that ended under them closed its window to it, let
    // the entrance end first: it removes rows or reveals levels, and its list is the one the change applies to.
    co_await gallery->AtRest();
    // Waited for, so that the view is refreshed only after the rows have been dealt with.
    co_await gallery->ProcessRemoveRows();
    gallery->UpdateGalleryView();
}

void MainMenuTopPanelController::OpenBank() {
    if (!MetaGameInputBlocker::StateTransitionBlocked()) _bank.Setup(BankEnterType::MainMenu, false, false);
}

void MainMenuTopPanelController::CloseBank() {
    _bank.Dispose();
}

}  // namespace Code
