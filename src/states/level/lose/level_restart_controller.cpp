#include "states/level/lose/level_restart_controller.h"

#include "content/assets/asset_provider.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/time/time_provider.h"
#include "levels/data/level_data.h"
#include "levels/level_start_data.h"
#include "levels/premium_levels_helper.h"
#include "levels/texture_utils.h"
#include "playerdata/hearts/energy_controller.h"
#include "states/level/level_start_controller.h"
#include "ui/settings/exit_view_mediator.h"
#include "views/level/lose/level_restart_view.h"

namespace Code {

REGISTER_SERVICE(LevelRestartController);

void LevelRestartController::Show(Ref<LevelStartData> payload, Action<> onLevelNoRestarted, Action<> onCustomRestart) {
    if (std::exchange(_isInView, true)) return;
    // The window lies over a tab, which leaves the back key to it.
    ExitViewMediator::HoldBackKey(true);
    _showing.Renew();
    _payload = std::move(payload);
    _onLevelNoRestarted = std::move(onLevelNoRestarted);
    _onCustomRestart = std::move(onCustomRestart);
    _payload->Premium = _premiumLevels.IsPremiumLevel(_payload->LevelId);
    ShowWindow().Catch(_showing, [this](const Error& error) {
        Log::Error(Format("Cannot show the finished level {0}: {1}", _payload->LevelId, error.Message()));
        CloseClick();
    });
}

void LevelRestartController::ShowCustomRestart(const std::string& levelId, Action<> onRestart) {
    const auto payload = New<LevelStartData>();
    payload->LevelId = levelId;
    Show(payload, {}, std::move(onRestart));
}

Promise<> LevelRestartController::ShowWindow() {
    const Ref<LevelData> level = co_await _assets.Load<LevelData>(_payload->LevelId).While(_showing);
    const Sprite pixelPicture = TextureUtils::GetTextureResult(*level).Sprite;
    const auto view = _levelRestartView = _scene.TryGetObject<LevelRestartView>();
    view->Enable();
    RefreshCost();
    _time.OnEverySecond.Connect(_showing, [this] { RefreshCost(); });
    _energy.OnShownChange.Connect(_showing, [this] { RefreshCost(); });
    co_await view->Show(*level, pixelPicture).While(_showing);

    view->OnRestartClick.Connect(_showing, [this] { EnterLevel(); });
    view->OnCloseClick.Connect(_showing, [this] { CloseClick(); });
    view->OnSwitchClick.Connect(_showing, [view] { view->SwitchPicture(); });
    // A window that the restart opens (the refill, the bank) answers the back key before this one.
    _backKey.OnBack.Connect(_showing, [this] {
        if (!ExitViewMediator::IsPopupActiveOverHold()) CloseClick();
    });
    if (level->Video) view->StartVideoLoop();
}

void LevelRestartController::EnterLevel() {
    if (const Action<> customRestart = std::exchange(_onCustomRestart, {})) {
        Close();
        return customRestart();
    }
    const auto started = Promise<>::Pending();
    started.Then(_showing, [this] { Close(); });
    _levelStart.RestartLevel(started, _payload);
}

/// Playing again takes what any start of the level takes; a caller's own restart starts no level of the flow's. A heart
/// that comes back while the window stands, or the refill bought from it, turns the tag back to the cost as it lands in
/// the pill over the tab, so that the two never disagree.
void LevelRestartController::RefreshCost() {
    if (!_levelRestartView) return;
    const int hearts = _onCustomRestart ? 0 : _levelStart.EnergyToStart(*_payload);
    _levelRestartView->SetRestartCost(hearts, hearts > 0 && !_energy.IsEnoughShownEnergy());
}

void LevelRestartController::CloseClick() {
    if (_onLevelNoRestarted) _onLevelNoRestarted();
    Close();
}

void LevelRestartController::Close() {
    if (!std::exchange(_isInView, false)) return;
    ExitViewMediator::HoldBackKey(false);
    _showing.End();
    const Handle<LevelRestartView> view = std::exchange(_levelRestartView, nullptr);
    if (!view) return;
    view->Hide().Then(view, [this, view] {
        if (!_levelRestartView) view->Release();
    });
}

}  // namespace Code
