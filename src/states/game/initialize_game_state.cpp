/*
 * Runs the second half of the start: content first, then the services that need awaiting, then
 * those that start in a plain call, and at last the session. Initialize is the coroutine that
 * leads through it, set going by Enter and left to run by itself, while Update keeps the download
 * and the splash progress on show. The splash is hidden only after its windows have gone and its
 * progress has been seen whole, just before SessionStartState is entered.
 */
#include "states/game/initialize_game_state.h"

#include "content/assets/downloaded_bundles_checker.h"
#include "content/remote/remote_config_wrapper.h"
#include "events/achievements/achievements_controller.h"
#include "events/events_observer.h"
#include "events/lava/lava_event_controller.h"
#include "events/quests/secret_levels_listener.h"
#include "events/tiles_rush/tiles_rush_controller.h"
#include "events/wheel/wheel_controller.h"
#include "levels/premium_levels_helper.h"
#include "meta/calendar/calendar_levels_provider.h"
#include "meta/collections/collections_controller.h"
#include "meta/collections/collections_unlocked_controller.h"
#include "meta/skins/skins_controller.h"
#include "meta/stories/stories_unlocked_controller.h"
#include "platform/preferences.h"
#include "playerdata/goods/coins_config_flag_checker.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/tickets_controller.h"
#include "playerdata/hearts/energy_controller.h"
#include "playerdata/player_data_controller.h"
#include "playerdata/rewards/remote_rewards_controller.h"
#include "playerdata/rewards/return_bonus_controller.h"
#include "playerdata/timestamp_writer.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "scripted/tutorials/tutorial_hand_animator.h"
#include "sdks/ads/sound_reset_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "sdks/services/appsflyer_conversion_data.h"
#include "shop/bank/bank_controller.h"
#include "shop/piggy/piggy_bank_controller.h"
#include "states/game/required_bundles_downloader.h"
#include "states/game/session_start_state.h"
#include "states/game/splash_progress.h"
#include "states/level/boosters/boosters_controller.h"
#include "states/level/golden_tile_skin_controller.h"
#include "ui/audio/audio_controller.h"
#include "ui/audio/audio_pool.h"
#include "ui/audio/background_audio_controller.h"
#include "ui/audio/haptics_controller.h"
#include "ui/notifications/local_notifications_aggregator.h"
#include "ui/notifications/local_notifications_permissions_handler.h"
#include "ui/notifications/local_notifications_scheduler.h"
#include "ui/notifications/notifications_pause_handler.h"
#include "ui/popups/rate_us_view_controller.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/splash/splash_view.h"
#include "views/events/event_cards_presenter.h"

namespace Code {
namespace {

// The key under which the device remembers that the first login was reported; renaming it would
// send the event again for existing players.
constexpr const char* FirstTimeLoginSent = "FirstTimeLoginSent";

void SendFirstLogin() {
    if (Platform::Preferences::GetInt(FirstTimeLoginSent) > 0) return;
    // Written before the event is sent, so a later start can't report it twice.
    Platform::Preferences::SetInt(FirstTimeLoginSent, 1);
    AnalyticsFacade::SendFirstLogin();
}

}  // namespace

REGISTER_SERVICE(InitializeGameState);

void InitializeGameState::Enter() {
    AnalyticsFacade::SendTechnical("InitializeGameState_enter");
    _progress.View()->SetDownloading(false);
    Initialize();
}

void InitializeGameState::Update() {
    // The downloader goes first, so the splash shows what it has just reported in the same frame.
    _bundlesDownloader.ShowProgress();
    _progress.Show();
}

void InitializeGameState::Exit() {
    AnalyticsFacade::SendTechnical("InitializeGameState_exit");
}

Promise<> InitializeGameState::Initialize() {
    AnalyticsFacade::SendLoadingStarted();
    // The progress carries on from the loading state and is not reset here. Counting a bare
    // Advance as one step, this state makes 13 (2+1, 1, 4+1+2, 1+1) after the 7 of the loading
    // state, 20 in all. A step added or dropped in either state changes that sum.
    _progress.Advance(2);
    AppsflyerConversionData::Load();
    _progress.Advance();
    _returnBonus.CheckAbsence();

    co_await PrepareContent();
    co_await StartServices();
    SendFirstLogin();
    _progress.Advance();
    CompleteInitialization();
    _progress.Advance();

    // A window answered just now is seen to its end, rather than stopped under the splash's last picture.
    co_await _progress.WindowsGone();
    co_await _progress.SeenWhole();
    StartGame();
    // Comes after the session start has been asked for, unlike the other services, which start
    // behind the splash.
    _exitView.Initialize();
    AnalyticsFacade::SendTechnical("init_finish");
}

// The checker decides what is needed, the downloader acts on it, and only when that has finished
// is everything downloaded marked as cached.
Promise<> InitializeGameState::PrepareContent() {
    const NeedDownloadState need = co_await _bundlesChecker.CheckNeedDownload();
    AnalyticsFacade::SendTechnical("asset_bundles_init_finish");
    co_await _bundlesDownloader.InitDownloadModeIfNeeded(need);
    _progress.Advance();
    co_await _bundlesChecker.MarkAllDownloadedAsCached();
}

// The player data takes its config values before any controller here starts. The tutorials wait
// for the remote config, which in turn waits for the whole side-by-side group.
Promise<> InitializeGameState::StartServices() {
    _playerData.InitializeConfigValues();
    _haptics.Initialize();
    _coins.Initialize();
    _eventsObserver.Initialize();
    _progress.Advance(4);

    co_await StartSideBySide();
    _progress.Advance();
    co_await _remoteConfig.Initialize();
    _tutorials.Initialize();
    _progress.Advance(2);
}

// Nine services start together and finish in no set order, so none of them may count on another
// being ready. One that does belongs before or after this call.
Promise<> InitializeGameState::StartSideBySide() {
    return Promises::All({
        _audioPool.Initialize(),
        _audio.Initialize(),
        _backgroundAudio.Initialize(),
        _calendarLevels.Initialize(),
        _tutorialHand.Initialize(),
        _notificationsScheduler.Initialize(),
        _notificationsPermissions.Initialize(),
        _notificationsAggregator.Initialize(),
        _lavaEvent.Initialize(),
    });
}

// Holds no co_await, so it runs from top to bottom without giving up the frame, and each service
// can count on those above it having been called. Anything that has to wait belongs in
// StartServices.
void InitializeGameState::CompleteInitialization() {
    _returnBonus.Initialize();
    _timestampWriter.Init();
    _secretLevels.Initialize();
    _boosters.SetActiveBoosters();
    // Assets that the start can do without are queued only now, after the required download has
    // been awaited.
    _bundlesChecker.EnqueueNotRequiredAssets();
    _achievements.Initialize();
    _tickets.Initialize();
    _tilesRush.Initialize();
    _wheel.Initialize();
    _bank.Initialize();
    _piggyBank.Initialize();
    _premiumLevels.Init();
    _notificationsPause.SetInitialized();
    _eventCards.Initialize();
    // The boosters are set up in two parts, the active ones above and the start ones here, with
    // other services started in between.
    _boosters.InitStartBoosters();
    _skins.Init();
    _goldenTileSkin.Initialize();
    _rateUs.Init();
    _storiesUnlocked.Init();
    _soundReset.Initialize();
    _collections.Initialize();
    // After the collections: it takes note of those open already.
    _collectionsUnlocked.Init();
    _coinsConfigFlag.Init();
    _energy.Initialize();
    _remoteRewards.Initialize();
}

void InitializeGameState::StartGame() {
    // The splash goes before the session start is entered, so this must stay behind the waits in
    // Initialize.
    _progress.Hide();
    AnalyticsFacade::SendLoadingFinished();
    _stateMachine.Enter<SessionStartState>();
}

}  // namespace Code
