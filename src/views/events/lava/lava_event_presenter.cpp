/*
 * Spawns the lava event's card, popup and matchmaking window, and hands the run's window and the
 * menu over to the state machines. Templates load asynchronously, so what was true before a wait
 * is looked up again after it. The card and the start popup outlive the calls that spawn them and
 * are kept in fields, while the matchmaking window belongs to one call and goes back to its pool
 * after its fade.
 */
#include "views/events/lava/lava_event_presenter.h"

#include "content/assets/asset_provider.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "meta/gallery/gallery_view.h"
#include "meta/meta_state_machine.h"
#include "playerdata/goods/goods.h"
#include "states/game/game_state_machine.h"
#include "states/game/meta_game_state.h"
#include "states/game/meta_state_payload.h"
#include "ui/popups/popup_shower.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/windows/containers.h"
#include "views/events/event_popup_presenter.h"
#include "views/events/lava/lava_card_view.h"
#include "views/events/lava/lava_claim_reward_view_controller.h"
#include "views/events/lava/lava_event_find_players_view.h"
#include "views/events/lava/lava_event_main_state.h"
#include "views/events/lava/lava_event_popup_view.h"

namespace Code {

REGISTER_SERVICE(LavaEventPresenter, ILavaEventScreens);

// The gallery card

Promise<> LavaEventPresenter::SpawnCard(bool show, Function<LavaCardFace()> face) {
    // A call that comes while the template still loads does nothing; the call already under way
    // spawns the card.
    if (_isCardSpawning) co_return;
    RemoveCard();
    if (!show || !_scene.TryGetObject<GalleryView>()) co_return;

    _isCardSpawning = true;
    const auto original = co_await _assets.LoadTemplate<LavaCardView>();
    _isCardSpawning = false;
    // Looked up again, because the gallery may have gone while the template loaded.
    const auto gallery = _scene.TryGetObject<GalleryView>();
    if (!gallery || _card) co_return;
    _card = ObjectPool::CreatePoolAndSpawn(original, gallery->WidgetContent);
    _card->OnClick.Connect(_card->CurrentUse(), [this] {
        if (!_popups.HoldsMenu()) OnCardClick.Raise();
    });
    // Asked for only after the load, so that the card shows the event as it stands now and not as
    // it stood at the call.
    const LavaCardFace shown = face();
    ShowCard(shown);
    // `ShowCard` sets the time for the active and restart states alone, so this covers the locked
    // and start ones and a face without a state.
    _card->UpdateTime(shown.Time);
    gallery->AddTopScrollView(_card);
}

void LavaEventPresenter::RemoveCard() {
    // Emptied first, so that a second call finds nothing to remove and the card is recycled once.
    const Handle<LavaCardView> card = std::exchange(_card, nullptr);
    if (!card) return;
    // Without a gallery there is no list to leave, but the card still goes back to its pool.
    if (const auto gallery = _scene.TryGetObject<GalleryView>()) gallery->RemoveTopScrollView(card);
    ObjectPool::Recycle(card);
}

void LavaEventPresenter::ShowCard(const LavaCardFace& face) {
    if (!_card || !face.State) return;
    _card->Setup(*face.State);
    switch (*face.State) {
        case LavaCardState::Locked: _card->SetLevelsLocked(face.LevelsLocked); break;
        case LavaCardState::Active:
            _card->UpdateTime(face.Time);
            _card->SetCoins(face.Coins);
            _card->SetLevelProgress(face.LevelsCompleted, face.LevelsToComplete);
            break;
        case LavaCardState::Restart:
            _card->UpdateTime(face.Time);
            _card->SetCoins(face.Coins);
            break;
        case LavaCardState::Start: _card->SetCoins(face.Coins); break;
    }
}

void LavaEventPresenter::SetCardTime(const std::string& time) {
    if (_card) _card->UpdateTime(time);
}

void LavaEventPresenter::SetCardLevelProgress(int current, int max) {
    if (_card) _card->SetLevelProgress(current, max);
}

// Popups

Promise<bool> LavaEventPresenter::ShowStartPopup(int levels, int coins) {
    CloseStartPopup();
    const Handle<EventPopupView> spawned = co_await _popupPresenter.Spawn(NameOf<LavaEventPopupView>(), this);
    const Handle<LavaEventPopupView> view = spawned.As<LavaEventPopupView>();
    _startPopup = view;
    view->Setup(levels, coins);
    OnStartPopupOpened.Raise();
    const bool isPlay = co_await _popupPresenter.Present(view, {});
    // While this call waited, `CloseStartPopup` may have emptied the field, or a later call may
    // have put a newer popup there, which must stay.
    if (_startPopup == view) _startPopup = nullptr;
    co_return isPlay;
}

void LavaEventPresenter::CloseStartPopup() {
    if (const Handle<LavaEventPopupView> view = std::exchange(_startPopup, nullptr)) view->ForceDispose();
}

Promise<> LavaEventPresenter::ShowMatchmaking(int coins, int players, Function<List<PlayerIconData>(int)> drawCrowd) {
    const auto original = co_await _assets.LoadTemplate<LavaEventFindPlayersView>();
    const Handle<LavaEventFindPlayersView> view =
        ObjectPool::CreatePoolAndSpawn(original, _scene.TryGetObject<SpawnWindowsContainer>()->Transform());
    // Drawn after the spawn, because the view itself says how many players it has room for.
    const List<PlayerIconData> crowd = drawCrowd(view->PlayersAmount());
    view->Enable();
    // The window stands in front of the menu, so the back key is its own and does not ask to leave the game.
    Lifetime listening;
    ExitViewMediator::SetPopupActive(true);
    _exitMediator.OnBack.Connect(listening, [view] { view->OnBack(); });
    co_await view->Show(coins, players, crowd);
    // The back key lets go of the view before the view is recycled.
    listening.End();
    ExitViewMediator::SetPopupActive(false);
    // The start popup stays open until the matchmaking has been shown to its end.
    CloseStartPopup();
    // The run's window opens under the window while it fades.
    view->Faded().Then(view, [view] {
        // Nothing waits for this: the method's promise is fulfilled while the fade may still run,
        // and the view is recycled when it ends.
        view->Disable();
        ObjectPool::Recycle(view);
    });
}

Promise<> LavaEventPresenter::ShowPrize(Ref<Coins> prize, int prizeCount, int sharedPlayers) {
    return _claimView.ShowReward(std::move(prize), prizeCount, sharedPlayers);
}

// Screens

bool LavaEventPresenter::OpenMainWindow(Ref<LavaEventProgress> progress, Promise<> progressPromise) {
    // The promise is passed on without a wait, so the window can be entered before the progress is
    // complete.
    return _menu.Enter<LavaEventMainState>(LavaEventPayload{.Progress = progress, .ProgressPromise = progressPromise});
}

void LavaEventPresenter::EnterMenu(Ref<MetaStatePayload> payload) {
    _game.Enter<MetaGameState>(payload);
}

}  // namespace Code
