#include "content/assets/asset_provider.h"
#include "content/configs/ad_placements.h"
#include "content/configs/energy_config.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/screen_space.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "foundation/pools/object_pool.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/goods/tickets_controller.h"
#include "playerdata/hearts/energy_controller.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "shop/bank/bank_controller.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/widgets/ad_button.h"
#include "ui/windows/containers.h"
#include "ui/windows/floating_text_window.h"
#include "views/level/lose/energy_panel_view.h"
#include "views/level/lose/energy_restore_view.h"

namespace Code {
namespace {

constexpr const char* Place = "energy_resore";  // as the analytics know it
constexpr RewardedPlacementType Placement = RewardedPlacementType::EnergyRestore;

}  // namespace

void EnergyController::OpenRestorePopup(EnergyEnterType enterType) {
    if (_isClicked || _restoreView) return;
    _lastEnterType = enterType;
    if (MissingEnergy() == 0) return;

    _isClicked = true;
    _assets.LoadTemplate<EnergyRestoreView>()
        .Finally(this, [this] { _isClicked = false; })
        .Then(this, [this](const Template<EnergyRestoreView>& window) {
            const auto overlays = _scene.TryGetObject<SpawnOverlaysContainer>();
            ShowRestoreView(ObjectPool::CreatePoolAndSpawn(window, overlays->RectTransform));
        });
}

void EnergyController::ShowRestoreView(Handle<EnergyRestoreView> view) {
    _restoreView = view;
    _showing.Renew();
    view->Enable();
    const bool overLevel = _lastEnterType == EnergyEnterType::LevelRestart;
    // Over the lose screen the card stands low as it does over the lost level, so that the lose panel's title, which
    // may take two lines, reads whole above it.
    const Handle<EnergyPanelView> losePill = _views[static_cast<int>(EnergyViewPosition::Lose)];
    const bool overLoseScreen = LoseScreenFoot && losePill && CanvasWalk::IsOnShow(losePill->Self());
    view->StandLow(overLevel        ? std::optional(_restartFoot)
                   : overLoseScreen ? std::optional(LoseScreenFoot())
                                    : std::nullopt);
    // The window's bar takes the places of the counters of the screen it opens on: the lose screen's, which differ
    // from the menu's, or else the menu's.
    // A screen without hearts of its own in its bar, such as an event's window, keeps the menu's pill hidden: the
    // window's own then stands beside the coins, in the room that the bar's buttons leave, instead of over a button
    // in the menu pill's place.
    const auto cover = [&](EnergyViewPosition hearts, CoinsViewPosition coins, TicketsViewPosition tickets) {
        const Handle<EnergyPanelView> heartsView = _views[static_cast<int>(hearts)];
        const Handle<CoinsBarView> coinsView = _coins.CoinViews[static_cast<int>(coins)];
        if (!heartsView || !coinsView) return false;
        const bool isCovered = CanvasWalk::IsOnShow(heartsView->Self());
        view->CoverBar({heartsView, isCovered, _tickets.TicketViews[tickets], coinsView});
        // Over the lose screen the window's pill stands alone: the tag that the covered stock wears above it does not
        // show through beside it.
        if (isCovered && hearts == EnergyViewPosition::Lose) HideCoveredHearts(heartsView->Self(), true);
        return true;
    };
    if (!cover(EnergyViewPosition::Lose, CoinsViewPosition::LoseScreen, TicketsViewPosition::LoseScreen)) {
        cover(EnergyViewPosition::MainMenu, CoinsViewPosition::MainMenu, TicketsViewPosition::MainMenu);
    }
    view->Show();
    if (overLevel) {
        const auto [top, bottom] = view->CoveredEnds();
        OnRestartRefillPlaced.Raise(top, bottom);
    }
    SetView(EnergyViewPosition::Refill, view->EnergyPanelView);
    _coins.SetView(CoinsViewPosition::EnergyRefill, view->CoinsBarView);
    _tickets.SetView(TicketsViewPosition::EnergyRefill, view->TicketsView);

    view->CoinsBarView->OnClick.Connect(_showing, [this] { OpenBank(false); });
    view->AdItem->OnClick.Connect(_showing, [this] { RefillByAd(); });
    view->PriceItem->OnClick.Connect(_showing, [this] { RefillByCoins(); });
    view->OnCloseClick.Connect(_showing, [this] { Close(); });
    ExitViewMediator::HoldBackKey(true);
    _backKey.OnBack.Connect(_showing, [this] { OnBackKey(); });
    _tickets.OnUpdate.Connect(_showing, [this] { UpdateAdItem(); });
    _rewardedAds.OnRewardedReady.Connect(_showing, [this] { UpdateAdItem(); });

    AnalyticsFacade::SendAdOpportunity();
    AnalyticsFacade::SendEnergyPopup(_lastEnterType, EnergyResultType::Open);
    UpdateAdItem();
    UpdatePriceItem();
}

void EnergyController::HideCoveredHearts(Node& hearts, bool isHidden) {
    const Handle<CanvasGroup> group = hearts.Get<CanvasGroup>();
    (group ? *group : hearts.Add<CanvasGroup>()).Alpha = isHidden ? 0 : 1;
    if (isHidden) _coveredHearts = hearts;
}

Promise<> EnergyController::CloseRestoreView() {
    const Handle<EnergyRestoreView> view = std::exchange(_restoreView, nullptr);
    if (!view) return Promise<>::Resolved();
    _showing.End();
    ExitViewMediator::HoldBackKey(false);
    SetView(EnergyViewPosition::Refill, nullptr);
    _coins.SetView(CoinsViewPosition::EnergyRefill, nullptr);
    _tickets.SetView(TicketsViewPosition::EnergyRefill, nullptr);
    if (const Handle<Node> covered = std::exchange(_coveredHearts, nullptr)) HideCoveredHearts(*covered, false);
    const Promise<> hidden = view->Hide();
    hidden.Then(view, [view] { ObjectPool::Recycle(view); });
    return hidden;
}

void EnergyController::Close() {
    // A restart that waited for hearts is refused once the window has gone, so that it closes over the lose screen it
    // opened on rather than over the menu that the refusal leads to. The refusal is the close's own: hearts that fall
    // due while the window hides do not turn it into a restart.
    const Promise<bool> restart = std::exchange(_restartPromise, {});
    CloseRestoreView().Then(this, [restart] {
        if (restart) restart.Resolve(false);
    });
}

/// The back key closes the window as its close button does, unless the bank lies over it.
void EnergyController::OnBackKey() {
    if (!_bank.IsInView()) Close();
}

void EnergyController::UpdateAdItem() {
    if (!_restoreView) return;
    const bool canPay = _playerData.HasTickets() || _rewardedAds.AdReady(Placement);
    _restoreView->AdButton->SetInteractable(canPay && MissingEnergy() >= Config().AdRestoreAmount);
    _restoreView->SetAdOffer(_playerData.HasTickets(), Config().AdRestoreAmount);
}

void EnergyController::UpdatePriceItem() {
    if (!_restoreView) return;
    const PlayerModel& model = _playerData.Model();
    const int price = Config().CoinSinglePrice * MissingEnergy();
    _restoreView->SetCoinOffer(model.EnergyFreeClaimed ? std::optional(price) : std::nullopt, MissingEnergy(),
                               Config().MaxEnergy, !model.EnergyFreeClaimed || model.Coins >= price);
}

void EnergyController::RefillByCoins() {
    if (std::exchange(_playerData.Model().EnergyFreeClaimed, true)) {
        const auto price = New<Coins>(Config().CoinSinglePrice * MissingEnergy(), Place);
        if (!_currency.IsEnough(price)) {
            if (!MetaGameInputBlocker::StateTransitionBlocked()) OpenBank(true);
            return;
        }
        _currency.Remove(price);
        AnalyticsFacade::SendEnergyPopup(_lastEnterType, EnergyResultType::Soft);
    }
    RestoreEnergy(MissingEnergy(), ScreenSpace::CenterOf(_restoreView->PriceItem->Self()));
}

Promise<> EnergyController::RefillByAd() {
    if (MissingEnergy() < Config().AdRestoreAmount) co_return;

    const auto floatingText = _scene.TryGetObject<FloatingTextWindow>();
    const Vector2 point = _restoreView->AdButton->Self().Position() / Screen::Size();
    if (_playerData.HasTickets()) {
        const auto ticket = New<Ticket>(1, RewardedPlacementsNames::PlacementIds.At(Placement));
        ticket->PlacementType = Placement;
        _currency.Remove(ticket);
        floatingText->ShowTicketUse(point.x, point.y);
    } else if (_rewardedAds.AdReady(Placement)) {
        _restoreView->AdButton->SetInteractable(false);
        if (!co_await _rewardedAds.ShowRewardedAd(Placement)) co_return UpdateAdItem();
    } else {
        co_return floatingText->ShowNoInternet(point.x, point.y);
    }
    AnalyticsFacade::SendEnergyPopup(_lastEnterType, EnergyResultType::Ad);
    const Vector2 from = _restoreView ? ScreenSpace::CenterOf(_restoreView->AdItem->Self()) : Screen::Size() / 2.f;
    RestoreEnergy(Config().AdRestoreAmount, from);
}

void EnergyController::OpenBank(bool notEnoughCurrency) {
    _bank.OnExit.Connect(this, &EnergyController::OnBankExit);
    _bank.Setup(BankEnterType::EnergyRestore, false, notEnoughCurrency);
}

void EnergyController::OnBankExit() {
    _bank.OnExit.Disconnect(this);
    _bank.Dispose();
}

}  // namespace Code
