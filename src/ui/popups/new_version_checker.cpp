/*
 * Records the installed version in the player's data, then compares it with what remote
 * configuration asks for. If the build is not current, an update window is shown over the splash
 * popups, and the returned promise resolves when that window is done. Showing, clicking and
 * closing are each reported to analytics.
 */
#include "ui/popups/new_version_checker.h"

#include "content/assets/asset_provider.h"
#include "content/remote/remote_config_wrapper.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/build_info.h"
#include "platform/build_settings.h"
#include "platform/desktop.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "ui/popups/update_window.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/windows/containers.h"

namespace Code {
namespace {

void Report(NewVersionWindowAction action, const BuildVersionStatus& status) {
    AnalyticsFacade::SendUpdatePopUp(action, status.Status == VersionStatus::CriticalUpdate, status.Builds.MinimumBuild,
                                     status.Builds.RecommendedBuild);
}

}  // namespace

REGISTER_SERVICE(NewVersionChecker, INewVersionPrompt);

Promise<> NewVersionChecker::CheckNewVersion() {
    // Runs before the status is looked at, so the version is recorded even when no window follows.
    RecordVersion();
    const BuildVersionStatus status = _remoteConfig.GetBuildVersionStatus();
    return status.Status == VersionStatus::Actual ? Promise<>::Resolved() : AskToUpdate(status);
}

void NewVersionChecker::RecordVersion() {
    PlayerModel& player = _playerData.Model();
    const std::string version = Platform::BuildSettings::Get("version");
    const std::string previous = player.CurrentVersion;
    // The old version must be read before it is overwritten below. Going from 1.2 to 1.3 reports
    // 1.2, an unchanged version reports nothing, and a player with no recorded version reports the
    // current one.
    if (previous != version) AnalyticsFacade::SendVersionUpdate(previous.empty() ? version : previous);
    player.CurrentVersion = version;
    player.CurrentBuild = BuildInfo::GetBuildNumber();
}

// The status is taken by value because the coroutine goes on after CheckNewVersion has returned
// and its local is gone.
Promise<> NewVersionChecker::AskToUpdate(BuildVersionStatus status) {
    Report(NewVersionWindowAction::show, status);
    const auto original = co_await _assets.LoadTemplate<UpdateWindow>();
    const auto window = ObjectPool::CreatePoolAndSpawn(original, _splashPopups.Root);
    // This handler does not close the window; the coroutine goes on waiting for ShowWindow.
    window->OnUpdate.Connect(this, "update", [this, status] {
        Report(NewVersionWindowAction::click_update, status);
        Platform::Desktop::OpenUrl(_remoteConfig.GetApplicationUrl());
    });

    // The window stands in front of whatever the game opens meanwhile, and so does its hold on the back key.
    const Owner showing = window->CurrentUse();
    _backKey.OnBackInFront.Connect(showing, [window] {
        if (window) window->TryClose();
    });
    co_await window->ShowWindow(status.Status == VersionStatus::CriticalUpdate);
    _backKey.OnBackInFront.Disconnect(showing);
    Report(NewVersionWindowAction::close, status);
    // The handle is checked again, as the window may have gone during the wait.
    if (window) window->Clear();
}

}  // namespace Code
