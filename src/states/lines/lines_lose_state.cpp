/*
 * Runs the stay after a lost Lines game: the player gets hearts back for a price or an ad, or
 * gives up and restarts. Enter opens the lose screen and then the no-hearts panel, which the
 * restart panel replaces and can bring back. Both ways of paying end in RestoreHearts, which
 * resumes the same board, while a confirmed restart enters the level anew or goes to the menu. The
 * coroutines and button handlers are bound to `_visit`, which Enter renews and Exit ends, and
 * `_leaving` lets only the first way out go through.
 */
#include "states/lines/lines_lose_state.h"

#include "content/assets/asset_provider.h"
#include "content/configs/ad_placements.h"
#include "content/configs/configs_provider.h"
#include "content/configs/game_difficulty_config.h"
#include "ecs/rules/game_variables.h"
#include "events/lines/lines_event.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "levels/lines/fat_arrows_context.h"
#include "levels/lines/fat_arrows_context_container.h"
#include "levels/lines/lines_level_progress.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/hearts/heart_restorer.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/interstitial_ads_controller.h"
#include "sdks/analytics/level_events.h"
#include "states/game/game_state_machine.h"
#include "states/game/meta_game_state.h"
#include "states/game/meta_state_payload.h"
#include "states/level/lose/game_lost_offers.h"
#include "states/level/lose/game_lost_screen.h"
#include "states/level/lose/restore_payment.h"
#include "states/lines/lines_game_state.h"
#include "states/lines/lines_gameplay_state.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/hearts_bar_view.h"
#include "views/level/lose/game_lost_view.h"
#include "views/level/lose/no_hearts_restart_view.h"
#include "views/level/lose/no_hearts_view.h"

namespace Code {

REGISTER_SERVICE(LinesLoseState);

namespace {

/// A table that a patch has emptied leaves the ad, as on the picture's lose screen.
HeartRestoreData PriceEntry(const GameDifficultyConfig& config, int restoresUsed) {
    const List<HeartRestoreData>& prices = config.RestartPriceData;
    // Must come before the clamp: with no entries its upper bound would be -1, below the lower
    // one, which std::clamp doesn't allow.
    if (prices.IsEmpty()) return {.Price = nullptr, .CanWatchAd = true};
    // The last entry serves all further restores: with three entries, 0, 1 and 2 restores used
    // pick entries 0, 1 and 2, and 5 picks entry 2 again.
    return prices[std::clamp(restoresUsed, 0, prices.Count() - 1)];
}

}  // namespace

// The number of hearts to add, not the new total. Of 3 hearts, AllHearts gives 3 and OneHeart
// gives 1; a total below 1 is returned as it is, so that OneHeart never gives more than the total.
int LinesLoseState::HeartsOf(HeartRestoreType type, int totalHearts) {
    switch (type) {
        case HeartRestoreType::AllHearts: return totalHearts;
        case HeartRestoreType::OneHeart: return totalHearts < 1 ? totalHearts : 1;
        default: throw std::invalid_argument("restoreType");
    }
}

void LinesLoseState::Enter() {
    _visit.Renew();
    _inState = true;
    // RestoreHearts and OnRestartConfirm leave this true and Exit doesn't clear it, so without the
    // reset a second loss would find its buttons dead.
    _leaving = false;
    if (const Ref<FatArrowsContext> context = _container.Context) {
        context->IsInputAvailable = context->CanProcessInput = false;
    }
    _variables.ButtonsBlockedInEndState = false;
    _variables.OfferHeartsRestore =
        HeartsOf(_configs.GameDifficultyConfig->NoHeartsOfferHeartRestore, _linesGame.TotalHearts());
    // The callback holds `this`, so Exit replaces it with an empty one. It leads into the same
    // RestoreHearts as the panel's own buttons.
    _heartRestorer.SetRestoreOverride(
        [this](HeartRestoreType type, RestoreHeartType kind, int price) { RestoreHearts(type, kind, price); });
    _playerData.Save(true);
    const Owner visit = _visit;
    Open(visit).Catch(visit, [](const Error& error) { Log::Exception(error); });
}

Promise<> LinesLoseState::Open(Owner visit) {
    const Handle<GameLostView> screen = co_await _screen.Open(false).While(visit);
    // Read only once the screen has opened, so that the history takes the offer as it stands then.
    if (_variables.GameLostOfferShown && _variables.CurrentGameLostOffer) {
        if (const Ref<FatArrowsContext> context = _container.Context; context && context->LevelProgress) {
            context->LevelProgress->LoseOfferHistory.Add(_variables.CurrentGameLostOffer->HistoryID);
        }
    }
    (void)screen;
    co_await ShowNoHeartsView(visit);
}

Promise<> LinesLoseState::ShowNoHeartsView(Owner visit) {
    const Ref<FatArrowsContext> context = _container.Context;
    const GameDifficultyConfig& config = *_configs.GameDifficultyConfig;
    const HeartRestoreData entry = PriceEntry(config, context ? context->LevelProgress->HeartsRestoreUsed : 0);
    const bool priceActive = config.PriceHeartRestoreEnabled && static_cast<bool>(entry.Price);
    // With price restores switched off the ad is offered whatever the entry says. With them on,
    // the entry decides: one without a price but with CanWatchAd leaves the ad alone.
    const bool adActive = !config.PriceHeartRestoreEnabled || entry.CanWatchAd;

    const auto original = co_await _assets.LoadTemplate<NoHeartsView>().While(visit);
    std::string priceLabel;
    if (priceActive) priceLabel = (co_await _currency.GetViewData(entry.Price).While(visit)).Label;
    // Checked after the awaits, since the panel is spawned under this rect and can't be placed
    // without it.
    if (!_screen.StateData.ContainerRect) co_return;

    _noHeartsView = ObjectPool::CreatePoolAndSpawn(original, _screen.StateData.ContainerRect);
    _noHeartsView->SetGiveUpGoesHome(IsOfGoneEvent());
    _noHeartsView->SetButtonStates(priceActive, adActive);
    _noHeartsView->SetPriceRestoreAmount(HeartsOf(config.PriceRestoreType, _linesGame.TotalHearts()), priceLabel);
    _noHeartsView->SetAdRestoreAmount(HeartsOf(config.HeartsAdRestore, _linesGame.TotalHearts()));
    _payment.Attach(_noHeartsView, priceActive ? entry.Price : nullptr);
    const Promise<> popIn = _noHeartsView->PopIn();
    _screen.ApplyGameLostView(*_noHeartsView);
    co_await popIn.While(visit);

    // Read again after the pop-in, during which the panel may have been dismissed and the field
    // emptied. Connecting only now also means that taps during the pop-in reach no handler here.
    const Handle<NoHeartsView> shown = _noHeartsView;
    if (!shown) co_return;
    shown->OnHeartRestore.Connect(visit, "restore", [this](RestoreHeartType kind) { OnHeartRestore(kind); });
    shown->OnRestart.Connect(visit, "restart", [this] { OnRestartClick(); });
}

Promise<> LinesLoseState::OnHeartRestore(RestoreHeartType kind) {
    if (_variables.ButtonsBlockedInEndState || _leaving) co_return;
    const GameDifficultyConfig& config = *_configs.GameDifficultyConfig;
    if (kind == RestoreHeartType::Ad) {
        const Owner visit = _visit;
        if (co_await _payment.PayWithAd().While(visit)) RestoreHearts(config.HeartsAdRestore, kind, 1);
    } else if (kind == RestoreHeartType::Price) {
        const Ref<FatArrowsContext> context = _container.Context;
        // Looked up by the same count as when the panel was built, and only a restore raises that
        // count, so the entry charged is the one whose price was shown.
        const HeartRestoreData entry = PriceEntry(config, context ? context->LevelProgress->HeartsRestoreUsed : 0);
        if (entry.Price && _payment.PayPrice(entry.Price)) {
            RestoreHearts(config.PriceRestoreType, kind, entry.Price->Amount());
        }
    } else {
        throw std::invalid_argument("restoreType");
    }
}

void LinesLoseState::RestoreHearts(HeartRestoreType type, RestoreHeartType kind, int price) {
    const Ref<FatArrowsContext> context = _container.Context;
    // An ad, a payment and the override can each arrive here, even late. Only the first one during
    // the stay adds hearts; a second would add them twice.
    if (!_inState || _leaving || !context) return;
    _leaving = true;
    const int amount = HeartsOf(type, _linesGame.TotalHearts());
    LinesLevelProgress& progress = *context->LevelProgress;
    // Computed before the progress is raised below: with 0 left and 3 given both end at 3, whereas
    // after the raise the context would get 6.
    context->Hearts = progress.HeartsRemaining + amount;
    context->HeartsChanged = context->ProcessingLostGame = context->GameLost = context->WaitingForGameLost = false;
    progress.HeartsRemaining += amount;
    // Moves PriceEntry on to the next entry for the next loss on this progress.
    ++progress.HeartsRestoreUsed;
    _playerData.Save(true);
    _linesGame.SendHeartsRestore(kind, amount, price);
    if (const auto bars = _scene.TryGetObject<GameplayBarsView>()) {
        bars->HeartsBarView->GiveBack(context->Hearts, _linesGame.TotalHearts(), amount);
    }
    _machine.Enter<LinesGameplayState>();
}

void LinesLoseState::OnRestartClick() {
    if (_variables.ButtonsBlockedInEndState || _leaving) return;
    // Emptied before the dismissal, so that HidePanels can't dismiss the same panel again.
    if (const auto view = std::exchange(_noHeartsView, nullptr)) {
        _payment.Detach();
        view->Dismiss();
    }
    const Owner visit = _visit;
    ShowRestartView(visit).Catch(visit, [](const Error& error) { Log::Exception(error); });
}

Promise<> LinesLoseState::ShowRestartView(Owner visit) {
    const auto original = co_await _assets.LoadTemplate<NoHeartsRestartView>().While(visit);
    if (!_screen.StateData.ContainerRect) co_return;
    _restartView = ObjectPool::CreatePoolAndSpawn(original, _screen.StateData.ContainerRect);
    // Handed over empty, so this state adds no descriptions of its own; the offset that comes back
    // goes to PlaceRestartView.
    _additionalDescriptions.Clear();
    const float offset = _restartView->SetAdditionalDescriptions(_additionalDescriptions);
    _restartView->SetBottomText(IsOfGoneEvent());
    _restartView->SetLosesPicture(false);
    const Promise<> popIn = _restartView->PopIn();
    _screen.PlaceRestartView(*_restartView, offset);
    co_await popIn.While(visit);
    const Handle<NoHeartsRestartView> shown = _restartView;
    if (!shown) co_return;
    shown->OnRestart.Connect(visit, "restart", [this] { OnRestartConfirm(); });
    shown->OnBack.Connect(visit, "back", [this] { OnRestartBack(); });
}

void LinesLoseState::OnRestartBack() {
    if (_variables.ButtonsBlockedInEndState || _leaving) return;
    _screen.SlideOfferBack();
    if (const auto view = std::exchange(_restartView, nullptr)) view->Dismiss();
    const Owner visit = _visit;
    ShowNoHeartsView(visit).Catch(visit, [](const Error& error) { Log::Exception(error); });
}

Promise<> LinesLoseState::OnRestartConfirm() {
    if (_variables.ButtonsBlockedInEndState || _leaving || !_linesGame.Payload) co_return;
    // Set before the ad is awaited, so that no restore or second tap can leave the state while it
    // plays.
    _leaving = true;
    const Owner visit = _visit;
    const LinesLevelPayload payload = *_linesGame.Payload;
    // A level of an event that has gone is not begun again: nothing is left to play it for.
    if (IsOfGoneEvent()) {
        _linesGame.SendLevelFinish(LevelEndType::Lose, 0);
        _game.Enter<MetaGameState>(New<MetaStatePayload>(MetaStatePayload{.Type = MetaStateType::Gallery}));
        co_return;
    }
    co_await _interstitials.ShowAd(InterstitialPlacementType::LevelNoHeartsRestart).While(visit);
    _linesGame.SendLevelFinish(LevelEndType::Lose, 0);
    // Progress is shared through the reference, so the copied payload still reaches it. Fewer than
    // 1 heart makes LinesInitState::InitGameData reset the progress, unless hearts are infinite,
    // so the board starts with all its arrows and full hearts.
    if (payload.Progress) payload.Progress->HeartsRemaining = 0;
    _game.Enter<LinesGameState>(payload);
}

// False for a level without an event, which can thus be restarted at any time.
bool LinesLoseState::IsOfGoneEvent() const {
    return _linesGame.Payload && _linesGame.Payload->Event && _linesGame.Payload->Event->HasEnded();
}

void LinesLoseState::HidePanels() {
    _payment.Detach();
    if (const auto view = std::exchange(_noHeartsView, nullptr)) view->Dismiss();
    if (const auto view = std::exchange(_restartView, nullptr)) view->Dismiss();
}

void LinesLoseState::Exit() {
    _inState = false;
    // Ended before the panels go, so that no coroutine bound to this stay carries on with a panel
    // dismissed below.
    _visit.End();
    _heartRestorer.SetRestoreOverride({});
    HidePanels();
    _screen.Close();
}

}  // namespace Code
