/*
 * Takes one level from its entry to its end. Enter renews the visit, saves what is needed to
 * resume the level and starts Run, which goes through the start popup, the loading, the set-up and
 * an interstitial before it hands over to GameplayStartState. Run's waits are tied to the visit,
 * which Exit ends, and its errors go to AbandonLevel. Three flags record how far the level got,
 * and Exit reads and clears them to undo just that much.
 */
#include "states/game/main_game_state.h"

#include "content/assets/asset_provider.h"
#include "content/configs/ad_placements.h"
#include "content/configs/configs_provider.h"
#include "content/configs/window_show_position.h"
#include "content/data/golden_tile_skin.h"
#include "content/data/hard_secret_skin.h"
#include "content/data/level_collection.h"
#include "content/data/long_arrow_skin.h"
#include "content/data/story.h"
#include "ecs/features/meta_ecs_runner.h"
#include "ecs/level_context.h"
#include "engine/render/drawable.h"
#include "events/book/book_event.h"
#include "events/common/common_event.h"
#include "events/keys/common_keys_event.h"
#include "events/tournament/tournament_event.h"
#include "events/travel/travel_event.h"
#include "levels/data/level_data.h"
#include "levels/level_start_data.h"
#include "levels/level_timer_controller.h"
#include "levels/level_utils_provider.h"
#include "meta/gallery/gallery_view_helper.h"
#include "platform/memory.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/banner_ads_controller.h"
#include "sdks/ads/interstitial_ads_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "states/game/level_screen.h"
#include "states/game/meta_game_state.h"
#include "states/game/meta_state_payload.h"
#include "states/level/boosters/booster_ad_controller.h"
#include "states/level/boosters/boosters_controller.h"
#include "states/level/gameplay_start_state.h"
#include "states/level/golden_tile_skin_controller.h"
#include "states/level/level_initializer.h"
#include "states/level/level_tap_chain_controller.h"
#include "states/level/quick_solve_controller.h"
#include "ui/popups/popup_shower.h"
#include "views/events/keys/common_keys_view_controller.h"
#include "views/events/keys/restore_keys_button_controller.h"
#include "views/events/travel/event_energy_view_controller.h"

namespace Code {

REGISTER_SERVICE(MainGameState);

namespace {

/// The id of the collection, story or event that a level is played for; empty when there is none.
std::string OwnerIdOf(const LevelStartData& start) {
    // The order decides when more than one owner is set: a level with both a collection and a
    // common event is remembered under the collection's id.
    if (start.Collection) return start.Collection->ID();
    if (start.Story) return start.Story->ID();
    if (start.TournamentEvent) return start.TournamentEvent->RemoteID;
    if (start.TravelEvent) return start.TravelEvent->RemoteID;
    if (start.BookEvent) return start.BookEvent->RemoteID;
    if (start.CommonKeysEvent) return start.CommonKeysEvent->RemoteID;
    if (start.CommonEvent) return start.CommonEvent->RemoteID;
    return {};
}

}  // namespace

void MainGameState::Enter(Ref<LevelStartData> payload) {
    Payload = std::move(payload);
    _visit.Renew();
    // Set before Run starts, as Exit relies on it to know that the picture of the previous screen
    // may still be up.
    _buildsLevel = true;
    RememberLevel();
    const Owner visit = _visit;
    // An error thrown on the way, such as a missing level in LoadLevel, ends in AbandonLevel and
    // so back in the menu.
    Run(visit).Catch(visit, [this](const Error& error) { AbandonLevel(error); });
}

void MainGameState::RememberLevel() {
    PlayerModel& model = _playerData.Model();
    // Written and saved before anything loads, so that a session cut short during the load still
    // knows its level. AbandonLevel clears the id again when the load fails.
    model.ContinueLevelId = Payload->LevelId;
    model.ContinueLevelType = Payload->Type;
    model.ContinueStoryIndex = Payload->StoryIndex;
    model.ContinuePlaymodeId = OwnerIdOf(*Payload);
    _gallery.Resolve<GalleryViewHelper>()->NoteLevelStarted(*Payload);
    model.SavedSecretRefreshTime = model.DailyQuestRefreshTime;
    _playerData.Save();
}

Promise<> MainGameState::Run(Owner visit) {
    // The popup is started here but awaited further down, so that the code can tell in between
    // whether it is really waiting for the player.
    const Promise<PopupShowResult> asked = _popups.TryShowPopup(WindowShowPosition::LevelStart);
    // A window that comes up before the level shows over what is there; otherwise the screen the level was entered
    // from stays until the level stands whole.
    if (asked.IsPending()) Engine::Drawable::ReleasePicture();
    const PopupShowResult popups = co_await asked.While(visit);
    // Any other result ends the run before anything is loaded. `_levelIsLoading` and
    // `_isInitialized` are both still false then, so Exit leaves the runner and the screen alone.
    if (popups != PopupShowResult::Continue) {
        Engine::Drawable::ReleasePicture();
        co_return;
    }

    co_await LoadLevel(visit);
    InitializeGame();
    // From here on Exit no longer has a picture to release.
    _buildsLevel = false;
    Engine::Drawable::ReleasePicture();

    // The level already stands behind the ad, but its first phase is entered only after the wait
    // for the ad is over.
    co_await _interstitials.ShowAd(InterstitialPlacementType::LevelStart).While(visit);
    _screen.ShowSettingsButton();
    _banner.SetCanShowBanner(true);
    _machine.Enter<GameplayStartState>(Payload);
}

Promise<> MainGameState::LoadLevel(Owner visit) {
    _screen.Prepare(_levels.LevelIsNotTutorialOrCompleted(Payload->LevelId));
    _runner.Activate();
    // Raised as soon as the runner is active, so that an exit during the waits below still
    // disposes it.
    _levelIsLoading = true;
    AnalyticsFacade::SetLevelInitialized(false);

    if (Payload->TravelEvent) _level.ReplaceEnergyConfig(_configs.TravelEnergyConfig);
    // The three loads run side by side. All of them have to finish before StartLevel, so that it
    // finds their results in `_level` and the payload.
    co_await Promises::All({LoadGoldenTileSkin(), LoadStoryLevels(), LoadBookSkin()}).While(visit);

    const Ref<LevelData> data = co_await _assets.Load<LevelData>(Payload->LevelId).While(visit);
    if (!data) throw std::runtime_error("There is no level " + Payload->LevelId);
    co_await _levelInitializer.StartLevel(Payload, data).While(visit);
    // The levels played before this one, and those the meta screens read on the way here, are read again if needed.
    _assets.ReleaseUnusedLevels();
}

Promise<> MainGameState::LoadGoldenTileSkin() {
    _level.ReplaceGoldTileSkin(co_await _assets.Load<GoldenTileSkin>(_goldenTileSkin.ActiveSkin).While(_visit));
}

Promise<> MainGameState::LoadStoryLevels() {
    if (!Payload->Story) co_return;
    // Select starts the load of each story level before the first is awaited; Collect then waits
    // for them together.
    const auto loads =
        Payload->Story->Levels.Select([this](const std::string& id) { return _assets.Load<LevelData>(id); });
    _level.ReplaceStoryLevels(co_await Promises::Collect(loads).While(_visit));
}

Promise<> MainGameState::LoadBookSkin() {
    // Kept by its own reference: if another Enter replaces Payload during the load, the skin still
    // goes to the level it was loaded for.
    const Ref<LevelStartData> start = Payload;
    if (!start->BookEvent) co_return;

    const Ref<BookEventData> book = start->BookEvent->Data;
    if (book->EventMechanic == EventMechanic::LongArrows) {
        start->LongArrowSkin = co_await _assets.Load<LongArrowSkinBase>(book->LongArrowSkinId);
    } else if (book->EventMechanic == EventMechanic::HardSecret) {
        const Ref<HardSecretSkin> skin = co_await _assets.Load<HardSecretSkin>(book->HardSecretSkinId);
        start->HardSecretData.Sprites = skin->HardSecretSprites;
        start->HardSecretData.ParticleView = skin->SecretParticleView;
    }
}

/// The level is forgotten too, or every launch would try it again.
void MainGameState::AbandonLevel(const Error& error) {
    Engine::Drawable::ReleasePicture();
    Log::Exception(error);
    _playerData.Model().ContinueLevelId.clear();
    _playerData.Save();
    // The gallery is asked for outright, since FirstIncompleteLevel would make the menu look for a
    // level to continue straight away.
    _game.Enter<MetaGameState>(New<MetaStatePayload>(MetaStatePayload{.Type = MetaStateType::Gallery}));
}

void MainGameState::InitializeGame() {
    _runner.Initialize();
    _screen.SetUp(*Payload);
    // The two flags change over together. Before this point Exit only disposes the runner; after
    // it, Exit takes the whole level down.
    _levelIsLoading = false;
    _isInitialized = true;

    _levelTimer.ActivateTimer();
    InitializeBoosters();
    _screen.ShowBars();
    _quickSolve.Start();
    _tapChain.Init();

    AnalyticsFacade::SetCanGatherLevelFinish(true);
    _analytics.SendLevelStart(Payload->StoryNextStage);
    _interstitials.SetInLevelAdDelay(true);
    _playerData.Save(true);
}

void MainGameState::InitializeBoosters() {
    // The views are spawned first, since the calls after it set their state and prices.
    _boosters.SpawnBoosterViews(_level.GameplayType());
    _boosters.EnableDefaultViewsState();
    _boosters.InitViews();
    _boosters.InitBoostersPrice();
    _boosters.SubscribeTickets();
    _boosterAds.InitBoostersAds();
    _boosters.SetTutorialLocked();
}

void MainGameState::Update() {
    // Frames also come while the level is still loading, when the runner and the views are not
    // ready to be updated.
    if (!_isInitialized) return;
    _runner.Update();
    _screen.MakeRoomForBanner();
    _restoreKeysButton.Tick();
}

void MainGameState::Exit() {
    // Ended before anything is taken down, so that a Run still waiting does not go on to build a
    // level that was left.
    _visit.End();
    // Left before it stood whole; a level that follows this one keeps the picture of this one until it stands.
    if (std::exchange(_buildsLevel, false)) Engine::Drawable::ReleasePicture();
    // From here to the flag checks the steps run however far the level got.
    _banner.SetCanShowBanner(false);
    _interstitials.SetInLevelAdDelay(false);
    _boosterAds.Unsubscribe();
    _boosters.UnsubscribeTickets();
    _eventEnergyView.Dispose();
    _keysView.Dispose();
    _quickSolve.Stop();

    // The runner is disposed once on either path. Left during the load, the flags are true and
    // false: it goes here and the next line returns. Left during play they are false and true, and
    // it goes at the end.
    if (std::exchange(_levelIsLoading, false)) _runner.Dispose();
    if (!std::exchange(_isInitialized, false)) return;

    AnalyticsFacade::SetCanGatherLevelFinish(true);
    AnalyticsFacade::SetLevelInitialized(false);
    // The order mirrors the set-up backwards: the phases were entered last and go first, then the
    // tap chain and the screen, and the runner that was initialized first goes last.
    _machine.Dispose();
    _tapChain.Dispose();
    _screen.TearDown();
    _runner.Dispose();
    Platform::Memory::ReturnFreedSoon();
}

}  // namespace Code
