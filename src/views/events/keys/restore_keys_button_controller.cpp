/*
 * Offers a lost key back during a level of the keys event, for a ticket or a rewarded ad. Each
 * tick shows or hides the plus button by whether a key can be restored, and a tap leads through
 * payment to GiveKey. That raises the heart count, which stands for the keys, saves it, and only
 * then plays the key's flight to the panel. A flag on the level marks the flight, and holds the
 * button in place until it ends.
 */
#include "views/events/keys/restore_keys_button_controller.h"

#include "content/configs/ad_placements.h"
#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "ecs/rules/ecs_utils.h"
#include "ecs/rules/game_variables.h"
#include "ecs/rules/level_state.h"
#include "engine/render/camera.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "ui/windows/floating_text_window.h"
#include "views/events/keys/common_keys_keys_panel_view.h"
#include "views/events/keys/common_keys_view_controller.h"
#include "views/events/keys/restore_keys_button_view.h"
#include "views/level/board/meta_camera_view.h"

namespace Code {
namespace {

constexpr RewardedPlacementType Placement = RewardedPlacementType::KeyRestore;

}  // namespace

REGISTER_SERVICE(RestoreKeysButtonController);

void RestoreKeysButtonController::Init() {
    // A flag left set would keep Hide from removing the button and GiveKey from playing a flight.
    _level.isRewardedKeysAnimating(false);
}

void RestoreKeysButtonController::Dispose() {
    _attempt.Renew();
    if (_button) ObjectPool::Recycle(std::exchange(_button, nullptr)->Self());
}

void RestoreKeysButtonController::Tick() {
    if (!EcsExtensions::IsCommonKeysEvent(_level)) return;
    if (CanRestore()) {
        Show();
    } else {
        Hide();
    }
    if (_button) _button->SetTicketMode(_playerData.HasTickets());
}

bool RestoreKeysButtonController::CanRestore() const {
    // The count is checked for before it is read; a full row has nothing to restore.
    return _level.hasHeartsRemaining() && _level.HeartsRemaining() < _level.HeartsMax() &&
           EcsUtils::CanStartLevelFinish(_level, _input, _cells);
}

// The plus stands at the end of the keys panel's keys, in the top row, where it covers nothing of the board.
void RestoreKeysButtonController::Show() {
    const Handle<CommonKeysKeysPanelView> panel = _keysView.KeysPanel;
    // This runs on every tick, so it does nothing once the button is there, and tries again next
    // tick while the panel is still loading.
    if (_button || !panel) return;
    _button = ObjectPool::CreatePoolAndSpawn<RestoreKeysButtonView>(panel->PlusSlot());
    _button->OnClick.Connect(this, &RestoreKeysButtonController::OnClick);
    panel->MakeRoomForPlus(true, RestoreKeysButtonView::SlideInDuration);
    _button->SlideIn();
}

void RestoreKeysButtonController::Hide() {
    // The key that fills the row makes CanRestore false at once, while its flight still starts
    // from this button; hiding waits for the flight to end.
    if (!_button || _level.isRewardedKeysAnimating()) return;
    // The member is emptied first, so Show can spawn a new button while this one is still sliding
    // out.
    const Handle<RestoreKeysButtonView> button = std::exchange(_button, nullptr);
    button->OnClick.Disconnect(this);
    button->SlideOut();
    ObjectPool::Recycle(button->Self(), 0.4f);
    if (const Handle<CommonKeysKeysPanelView> panel = _keysView.KeysPanel) {
        panel->MakeRoomForPlus(false, RestoreKeysButtonView::SlideOutDuration);
    }
}

void RestoreKeysButtonController::OnClick() {
    // The level may have changed since the tick that showed the button, so the condition is
    // checked again at the tap.
    if (_variables.ButtonsBlockedInEndState || !CanRestore()) return;
    if (_playerData.HasTickets()) {
        // The ticket goes first, so the save inside GiveKey comes after both the payment and the
        // key.
        PayWithTicket();
        GiveKey();
    } else if (_rewardedAds.AdReady(Placement)) {
        _rewardedAds.ShowRewardedAd(Placement).Then(_attempt, [this](bool isRewarded) {
            // The level may have ended while the ad was playing, and GiveKey writes to its
            // progress.
            if (isRewarded && _level.hasLevelProgress()) GiveKey();
        });
    } else {
        _scene.TryGetObject<FloatingTextWindow>()->ShowNoInternet(0.5f, 0.5f);
    }
}

void RestoreKeysButtonController::PayWithTicket() {
    const auto ticket = New<Ticket>(1, "ad_rewarded_key_event_ingame_restore");
    ticket->PlacementType = Placement;
    _currency.Remove(ticket);
    // The button's centre becomes a fraction of the camera's view, the same measure as the 0.5,
    // 0.5 given for the no-internet text.
    const Vector2 point =
        _variables.CameraView->PictureCamera().WorldToViewportPoint(_button->Self().WorldRect().Center());
    _scene.TryGetObject<FloatingTextWindow>()->ShowTicketUse(point.x, point.y);
}

Promise<> RestoreKeysButtonController::GiveKey() {
    const int keys = _level.HeartsRemaining() + 1;
    _level.ReplaceHeartsRemaining(keys);
    // The count is held twice, in the level's state and in the progress, and both must agree
    // before the save.
    _level.LevelProgress()->HeartsRemaining = keys;
    _playerData.Save(true);

    const Handle<CommonKeysKeysPanelView> panel = _keysView.KeysPanel;
    // The key is already counted and saved here, so leaving skips only its animation.
    if (_level.isRewardedKeysAnimating() || !panel || panel->GetFirstEmptyKeyIndex() < 0) co_return;
    if (_button) {
        _level.isRewardedKeysAnimating(true);
        co_await _button->AnimateKeyFlyTo(panel->GetKeyRectTransform(panel->GetFirstEmptyKeyIndex())).While(_attempt);
        _level.isRewardedKeysAnimating(false);
    }
    // The level or the panel may have gone during the flight.
    if (!_level.hasLevelData() || !panel) co_return;

    const int slot = panel->GetFirstEmptyKeyIndex();
    // The count may have changed during the flight as well. Going from 3 to 4 keys, the first
    // empty slot is 3, and 3 < 4 fills it; if a key was lost meanwhile, the count is 3 again and
    // the slot stays empty.
    if (slot >= 0 && slot < _level.HeartsRemaining()) {
        panel->RestoreKey(slot);
        RestoreKeysButtonView::PlayBounce(panel->GetKeyRectTransform(slot));
    }
    if (_button) _button->StartPulseDelayed();
}

}  // namespace Code
