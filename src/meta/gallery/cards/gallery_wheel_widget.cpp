/*
 * Keeps the wheel's widget in step with whether the wheel is enabled. Enter starts a check that
 * runs every second and spawns the widget or removes it. Spawning loads a template first, so the
 * conditions are tested again after the wait. A tap opens the wheel popup, and the widget's
 * progress is refreshed when that closes.
 */
#include "meta/gallery/cards/gallery_wheel_widget.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/wheel_config.h"
#include "events/wheel/wheel_controller.h"
#include "foundation/pools/object_pool.h"
#include "foundation/time/time_provider.h"
#include "meta/gallery/gallery_view.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "ui/popups/popup_shower.h"
#include "views/events/wheel/wheel_mini_widget.h"
#include "views/events/wheel/wheel_state.h"

namespace Code {

REGISTER_SERVICE(GalleryWheelWidget);

void GalleryWheelWidget::Enter(Handle<GalleryView> view) {
    _view = view;
    _visit.Renew();
    _timeProvider.OnEverySecond.Connect(_visit, [this] { FollowWheel(); });
    FollowWheel();
}

void GalleryWheelWidget::Exit() {
    _visit.End();
}

bool GalleryWheelWidget::IsWheelActive() const {
    return _wheel.Resolve<WheelController>()->IsEnabled();
}

void GalleryWheelWidget::FollowWheel() {
    if (!IsWheelActive()) return Remove();
    if (!_widget) Spawn();
}

Promise<> GalleryWheelWidget::Spawn() {
    const auto original = co_await _assets.LoadTemplate<WheelMiniWidget>().While(_visit);
    // The check calls Spawn every second while there is no widget, so a slow load can leave
    // several calls waiting. The first to finish spawns, and the rest stop here.
    if (_widget || !IsWheelActive()) co_return;
    _widget = ObjectPool::CreatePoolAndSpawn(original);
    _view->AddMiniWidget(_widget);
    _widget->OnClick.Connect(_widget->CurrentUse(), [this] { OpenWheelView(); });
    Refresh();
}

void GalleryWheelWidget::Remove() {
    if (!_widget || !_view) return;
    _view->RemoveMiniWidget(_widget);
    _widget->KillTween();
    _widget->Reset();
    // Clearing the handle lets the next check spawn a new widget if the wheel is active again.
    ObjectPool::Recycle(std::exchange(_widget, nullptr));
}

void GalleryWheelWidget::Refresh() {
    const WheelConfig& config = *_configs.WheelConfig;
    _widget->Reset();
    _widget->Rotate(config.WidgetRotateDuration, config.WidgetPauseDuration);
    _widget->SetProgress(_playerData.Model().WheelProgress, config.LevelsToSpin);
}

Promise<> GalleryWheelWidget::OpenWheelView() {
    if (_inPopup || _popups.HoldsMenu() || !IsWheelActive()) co_return;
    _inPopup = true;
    const Promise<> closed = Promise<>::Pending();
    _popupMachine.Enter<WheelState>(closed);
    co_await closed.Finally(this, [this] { _inPopup = false; });
    // The widget may have been removed while the popup was open.
    if (_widget) Refresh();
}

}  // namespace Code
