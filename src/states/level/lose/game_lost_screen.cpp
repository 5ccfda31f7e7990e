#include "states/level/lose/game_lost_screen.h"

#include <algorithm>

#include "content/assets/asset_provider.h"
#include "content/configs/bank_config.h"
#include "content/configs/configs_provider.h"
#include "ecs/rules/camera_rules.h"
#include "ecs/rules/game_variables.h"
#include "engine/core/time.h"
#include "engine/ui/screen_space.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/tickets_controller.h"
#include "playerdata/hearts/energy_controller.h"
#include "sdks/ads/banner_ads_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "shop/piggy/piggy_bank_controller.h"
#include "states/level/lose/game_lost_offers.h"
#include "states/level/lose/restore_payment.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/kit/buttons.h"
#include "ui/kit/theme.h"
#include "ui/widgets/camera_extensions.h"
#include "ui/windows/containers.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_windows_utils.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/boosters/boosters_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/hearts_bar_view.h"
#include "views/level/hud/in_game_overlay_top_panel_view.h"
#include "views/level/lose/energy_panel_view.h"
#include "views/level/lose/game_lost_view.h"
#include "views/level/lose/lose_panel.h"

namespace Code {
namespace {

constexpr float TopMarginWithOffer = 401 + GameLostView::StockLowered + GameLostView::StockClearance;
constexpr float OfferGap = 46;
constexpr float OfferSlideDuration = 0.3f;
/// The offer pops in under the panel once the panel has mostly grown, so that the two never grow out of step.
constexpr float OfferEntryDelay = 0.2f;

}  // namespace

REGISTER_SERVICE(GameLostScreen);

Promise<Handle<GameLostView>> GameLostScreen::Open(bool showsEnergy) {
    _showing.Renew();
    StateData = {};
    _variables.ButtonsBlockedInEndState = false;
    // The level is over from its last heart's loss: what stands around the board no longer answers, though it stays
    // in sight until the dim comes.
    TakeLevelTaps(false);

    const auto window = co_await _assets.LoadTemplate<GameLostView>().While(_showing);
    _view = ObjectPool::CreatePoolAndSpawn(window, _scene.TryGetObject<SpawnOverlaysContainer>()->RectTransform);
    StateData.ContainerRect = _view->ViewsParent;
    AttachCounters(showsEnergy);
    co_await SpawnOffer();
    // The last heart's loss plays out in the bar, swelling and greying, before the window dims the level over it.
    if (const auto bars = _scene.TryGetObject<GameplayBarsView>()) {
        const Handle<HeartsBarView> hearts = bars->HeartsBarView;
        co_await WaitUntil(_showing, [hearts] { return !hearts || !hearts->IsLosingHeart(); });
    }

    AnalyticsFacade::SendAdOpportunity();
    _view->Enable();
    // The stock of hearts and the tickets take the combo bar's row, and the piggy its left: the bar and the offers'
    // icons go as the dim comes, so that the level never stands bare before it. The board and its boosters stay,
    // readable under the dim.
    ToggleCombo(false, UiWindow::ShowDuration);
    _view->Show();
    co_return _view;
}

void GameLostScreen::AttachCounters(bool showsEnergy) {
    if (const auto bars = _scene.TryGetObject<GameplayBarsView>()) {
        _view->LieOverCoinsAt(bars->CoinsBarView->Self().AnchoredPosition().x);
    }
    _coins.SetView(CoinsViewPosition::LoseScreen, _view->CoinsView);
    // Its plus leads to the bank, as the coins do everywhere, and the lose screen waits under it.
    _view->CoinsView->OnClick.Connect(_showing, [this] { _payment.OpenBank(); });
    _tickets.SetView(TicketsViewPosition::LoseScreen, _view->TicketsView);
    _piggy.SetLoseScreenParent(_view->LeftWidgetsParent);
    // The piggy's window stands alone in front, as the hearts' does.
    _piggy.OnOverLoseScreen.Connect(_showing,
                                    [view = _view](bool isOver) { isOver ? view->StepAside() : view->StepBack(); });
    _view->EnergyPanelView->SetActive(showsEnergy);
    _view->SetStockTagged(showsEnergy);
    if (showsEnergy) _energy.SetView(EnergyViewPosition::Lose, _view->EnergyPanelView);
    _energy.LoseScreenFoot = [this] { return KeptFoot(); };
}

void GameLostScreen::ToggleCombo(bool isShown, float duration) {
    if (const auto bars = _scene.TryGetObject<GameplayBarsView>()) {
        bars->ToggleCombo(isShown, duration);
        bars->ToggleOffers(isShown, duration);
    }
}

void GameLostScreen::TakeLevelTaps(bool isTaking) {
    if (const auto boosters = _scene.TryGetObject<BoostersView>()) boosters->TakeTaps(isTaking);
    if (const auto bars = _scene.TryGetObject<GameplayBarsView>()) bars->TakeTaps(isTaking);
    if (const auto top = _scene.TryGetObject<InGameOverlayTopPanelView>()) top->TakeTaps(isTaking);
}

void GameLostScreen::KeepBoostersClear(float offerY) {
    if (!_view || !StateData.Offer || _boostersAside) return;
    const auto boosters = _scene.TryGetObject<BoostersView>();
    if (!boosters || !boosters->Panel) return;
    // Where the ground under the pair ends, at full size: the room that the panels fill grows in with the dim.
    const Node& room = *_view->Panel->Parent();
    const float foot = offerY - StateData.Offer->Height() / 2 - GameLostView::PairGroundMargin;
    const float footOnScreen = ScreenSpace::FromLocal(room, {0, room.LocalRect().Center().y + foot}).y;
    if (footOnScreen > ScreenSpace::RectOf(*boosters->Panel).Max().y) return;
    _boostersAside = true;
    boosters->StepAside(true, UiWindow::ShowDuration);
}

Promise<> GameLostScreen::SpawnOffer() {
    if (_configs.BankConfig->IsNoHeartsOffersEnabled) {
        _shownOffer = _variables.CurrentGameLostOffer = _offerSelector.GetCurrentOffer(_variables.CurrentGameLostOffer);
    }
    _variables.GameLostOfferShown = static_cast<bool>(_shownOffer);
    if (!_shownOffer) co_return;

    StateData.Offer = co_await _shownOffer->CreateViewFunction(_shownOffer, _view->Panel).While(_showing);
    _isOfferIn = false;
    // An offer that has nothing left to sell makes no view.
    if (!StateData.Offer) co_return;
    // It waits, unseen, for the first panel to come up above it.
    StateData.Offer->SetLocalScale(0);
}

void GameLostScreen::EnterOffer() {
    if (!StateData.Offer || std::exchange(_isOfferIn, true)) return;
    Tweens::Scale(StateData.Offer, 1, UiWindow::ShowDuration)
        .SetEase(UiWindowsUtils::ShowEase)
        .SetDelay(OfferEntryDelay);
    // Its price takes presses once the card looks whole, as the panels' buttons do, and not a press begun before; and
    // as all of the card is for sale, once the player has seen it stand.
    Kit::HoldPressesWhileGrowing(*StateData.Offer, UiWindow::ShowDuration, UiWindowsUtils::ShowEase, OfferEntryDelay);
    Kit::HoldPaidPresses(*StateData.Offer, OfferEntryDelay + UiWindow::ShowDuration);
}

void GameLostScreen::Close() {
    _showing.End();
    TakeLevelTaps(true);
    const Ref<GameLostOffer> offer = std::exchange(_shownOffer, nullptr);
    const Handle<GameLostView> view = std::exchange(_view, nullptr);
    if (!view) return;

    _coins.SetView(CoinsViewPosition::LoseScreen, nullptr);
    _tickets.SetView(TicketsViewPosition::LoseScreen, nullptr);
    _energy.SetView(EnergyViewPosition::Lose, nullptr);
    _energy.LoseScreenFoot = nullptr;
    // They come back as the dim lifts.
    ToggleCombo(true, UiWindow::HideDuration);
    if (std::exchange(_boostersAside, false)) {
        if (const auto boosters = _scene.TryGetObject<BoostersView>())
            boosters->StepAside(false, UiWindow::HideDuration);
    }
    view->Hide().Then(view, [this, view, offer] {
        if (offer) offer->CleanupViewFunction(offer);
        // The piggy's button fades with the screen, unless a new lose screen has already taken it.
        if (!_view) _piggy.SetLoseScreenParent(nullptr);
        view->Disable();
        ObjectPool::Recycle(view);
    });
}

void GameLostScreen::ApplyGameLostView(LosePanel& mainView) {
    Node& panel = mainView.Self();
    StateData.MainView = panel;
    if (!std::exchange(StateData.Initialized, true) && StateData.Offer) {
        // A title or a description that takes more lines in one language makes the panel taller: it gives up the room
        // it can spare rather than push the offer under the banner.
        // A pooled panel may come shortened for an earlier language: it is measured at its full height.
        mainView.Shorten(0);
        StateData.Shortened = mainView.Shorten(std::max(0.0f, Overflow(panel)));
        StateData.MainViewAnchoredPos.y = PanelYAboveOffer(panel);
        panel.SetAnchoredPosition(StateData.MainViewAnchoredPos);
        StateData.OfferAnchoredPos.y = OfferYBelow(panel);
        StateData.Offer->SetAnchoredPosition(StateData.OfferAnchoredPos);
        KeepBoostersClear(StateData.OfferAnchoredPos.y);
    } else {
        mainView.Shorten(StateData.Shortened);
    }
    panel.SetAnchoredPosition(StateData.MainViewAnchoredPos);
    EnterOffer();
}

void GameLostScreen::PlaceRestartView(const LosePanel& restartView, float heightOffset) {
    Node& panel = restartView.Self();
    // A panel made taller by its lines rises into the room above it, unless the stock of hearts or the piggy stands
    // there: then the offer under it moves down instead.
    const float rise = _view && _view->RowUnderTopIsTaken() ? 0 : heightOffset;
    panel.SetAnchoredPosition({0, StateData.Offer ? rise + PanelYAboveOffer(panel) : 0});
    if (StateData.Offer) {
        SlideOffer(OfferYBelow(panel));
        KeepBoostersClear(OfferYBelow(panel));
    }
    EnterOffer();
}

void GameLostScreen::SlideOfferBack() {
    if (StateData.Offer) SlideOffer(StateData.OfferAnchoredPos.y);
}

void GameLostScreen::StepAside() {
    if (_view) _view->StepAside();
}

void GameLostScreen::ShowBoardBetween(float top, float bottom) {
    const Handle<MetaCameraView> camera = _variables.CameraView;
    if (!camera || !camera->Self().ActiveInHierarchy()) return;
    const CameraPlacement view = CameraRules::WholeBoardBetween(_variables, top, bottom, camera->CameraSize());
    Node& place = camera->PictureCameraTransform();
    Tweens::Kill(place);
    Tweens::Move(place, view.Position, UiWindow::ShowDuration).SetEase(Ease::OutCubic).SetUnscaled();
    Tweens::Kill(camera);
    camera->TweenCameraSize(view.Size, UiWindow::ShowDuration).SetEase(Ease::OutCubic).SetUnscaled();
}

float GameLostScreen::KeptFoot() const {
    return std::max(_banner.RoomPixelHeight(), _banner.GetBannerPixelHeight());
}

float GameLostScreen::PanelYAboveOffer(const Node& panel) const {
    return (StateData.ContainerRect->Height() - panel.Height()) / 2 - TopMarginWithOffer;
}

float GameLostScreen::Overflow(const Node& panel) const {
    const float banner = KeptFoot();
    const float room = StateData.ContainerRect->Height() - TopMarginWithOffer - banner - Theme::Margin;
    return panel.Height() + OfferGap + StateData.Offer->Height() + Theme::Lip - room;
}

float GameLostScreen::OfferYBelow(const Node& panel) const {
    return panel.AnchoredPosition().y - (panel.Height() + StateData.Offer->Height()) / 2 - OfferGap;
}

void GameLostScreen::SlideOffer(float y) {
    Tweens::Kill(StateData.Offer);
    // An entry that was still running ends grown.
    if (_isOfferIn) StateData.Offer->SetLocalScale(1);
    Tweens::AnchorMoveY(StateData.Offer, y, OfferSlideDuration);
}

}  // namespace Code
