#include "states/game/session_start_state.h"

#include "content/assets/remote_save_bundles_downloader.h"
#include "engine/render/drawable.h"
#include "events/achievements/achievements_controller.h"
#include "events/events_observer.h"
#include "events/lava/lava_event_controller.h"
#include "events/quests/secret_levels_listener.h"
#include "levels/premium_levels_helper.h"
#include "meta/calendar/calendar_levels_provider.h"
#include "meta/skins/skins_controller.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/tickets_controller.h"
#include "playerdata/hearts/energy_controller.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "states/game/meta_game_state.h"
#include "states/level/boosters/boosters_controller.h"
#include "states/level/continue_level_controller.h"
#include "ui/popups/popup_shower.h"

namespace Code {
namespace {

// How long the menu waits for the running events' assets, so that the first gallery opens with their cards.
constexpr int MostFramesForEvents = 120;

}  // namespace

REGISTER_SERVICE(SessionStartState);

void SessionStartState::Enter(bool restartAfterRemoteSave) {
    _popupShower.ResetEventPopupsLimit();
    StartSession(restartAfterRemoteSave);
}

Promise<> SessionStartState::StartSession(bool restartAfterRemoteSave) {
    if (restartAfterRemoteSave) {
        co_await _bundlesDownloader.DownloadIfNeeded();
        UpdateControllersAfterRemoteSave();
    }
    const Promise<PopupShowResult> asked = _popupShower.TryShowPopup(WindowShowPosition::SessionStart);
    // A window at the session's start is its first screen: the splash fades out over it.
    if (asked.IsPending()) Engine::Drawable::ReleasePicture();
    const PopupShowResult result = co_await asked;
    if (result != PopupShowResult::Continue) co_return;
    // The schedule loads an event a step a second: without this the gallery would open on the cards known so far
    // and rearrange itself in view as each event's card arrived, or left with its run.
    co_await _eventsObserver.LoadRunningEvents(MostFramesForEvents);
    EnterGame();
}

void SessionStartState::UpdateControllersAfterRemoteSave() {
    _lavaEvent.Initialize();
    _secretLevels.Initialize();
    _coins.Initialize();
    _calendarLevels.Initialize();
    _tickets.Initialize();
    _premiumLevels.Refresh();
    _boosters.InitStartBoosters();
    _skins.Init();
    _eventsObserver.RefreshEventsAfterRemoteSave();
    _energy.RestartAfterRemoteSave();
    // The achievements count into the records of the save they were built on: build them again on the new one, which
    // also counts in what it holds from before it had them.
    _achievements.Initialize();
}

void SessionStartState::EnterGame() {
    if (PlayerDataController::FirstLaunch()) _playerData.Model().FirstLaunch = false;
    const auto payload = New<MetaStatePayload>(FirstScreen());
    // A lava run that fell while the game was closed, or before its fall could be shown, shows it first.
    payload->ShowLavaAnimation = _lavaEvent.IsNeedFailAnim();
    _stateMachine.Enter<MetaGameState>(payload);
}

MetaStateType SessionStartState::FirstScreen() const {
    if (!_playerData.Model().TutorialLevelsCompleted) return MetaStateType::TutorialLevel;
    return _continueLevel.CanContinueLevelOnSessionStart() ? MetaStateType::FirstIncompleteLevel
                                                           : MetaStateType::GameLoad;
}

}  // namespace Code
