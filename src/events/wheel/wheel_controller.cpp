/*
 * Counts completed levels toward a spin and pays out the spin's reward. A check each second
 * compares the config and its condition with the current state, and connects or disconnects the
 * level and popup handlers when the answer changes. The count and the number of spins live in the
 * player model. A request from the win screen is kept as a flag until the gallery is entered,
 * where it becomes one popup in the queue.
 */
#include "events/wheel/wheel_controller.h"

#include "content/configs/configs_provider.h"
#include "content/configs/wheel_config.h"
#include "events/wheel/wheel_screens.h"
#include "foundation/time/time_provider.h"
#include "levels/level_utils_provider.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/scriptable_events_extensions.h"
#include "sdks/analytics/feature_events.h"
#include "states/game/meta_state_payload.h"
#include "ui/popups/popup_shower.h"

namespace Code {

REGISTER_SERVICE(WheelController);

void WheelController::Initialize() {
    _time.OnEverySecond.Connect(this, &WheelController::CheckActive);
    // Checked at once, so that an enabled wheel does not miss what happens before the first tick.
    CheckActive();
}

bool WheelController::ShouldBeActive() const {
    const WheelConfig& config = *_configs.WheelConfig;
    if (!config.Enabled) return false;
    // Built anew on every check, so that a patched condition takes effect.
    return ScriptableEventsExtensions::CheckCondition(config.Condition, _scripted);
}

// Connects and disconnects on a change of state alone; without the comparison with _active, the
// handlers would be connected anew every second.
void WheelController::CheckActive() {
    const bool shouldBeActive = ShouldBeActive();
    if (shouldBeActive && !_active) {
        _levels.OnPreNotRestartComplete.Connect(this, &WheelController::OnLevelCompleted);
        _popups.OnPositionTriggered.Connect(this, &WheelController::OnPopupPosition);
        _active = true;
    } else if (!shouldBeActive && _active) {
        _levels.OnPreNotRestartComplete.Disconnect(this, &WheelController::OnLevelCompleted);
        _popups.OnPositionTriggered.Disconnect(this, &WheelController::OnPopupPosition);
        _active = false;
    }

    // A patch may have lowered the number of levels a spin takes.
    const int levelsToSpin = _configs.WheelConfig->LevelsToSpin;
    int& progress = _playerData.Model().WheelProgress;
    // Changes the model without saving it. With 5 levels counted and LevelsToSpin lowered to 3,
    // the count becomes 3 and the wheel is full.
    if (progress > levelsToSpin) progress = levelsToSpin;
}

void WheelController::OnLevelCompleted() {
    if (!_active) return;
    const int levelsToSpin = _configs.WheelConfig->LevelsToSpin;
    PlayerModel& model = _playerData.Model();
    // Steps first and takes the step back if the wheel was already full. With LevelsToSpin at 3, a
    // count of 2 becomes 3 and is reported; the next level makes it 4, which goes back to 3
    // without a report.
    if (++model.WheelProgress > levelsToSpin) {
        model.WheelProgress = levelsToSpin;
    } else {
        // The spin being filled is not in WheelClaimedAmount yet, hence the 1 added; ClaimSpin()
        // counts it before reporting, so the steps and their spin carry the same number.
        FeatureEvents::SendFortuneWheel(WheelAction::Increment, model.WheelProgress, levelsToSpin,
                                        model.WheelClaimedAmount + 1, nullptr);
    }
    _playerData.Save();
}

void WheelController::OnPopupPosition(WindowShowPosition position) {
    // While the wheel is inactive or the position is another one, the flag stays set and the
    // request waits.
    if (!_active || position != WindowShowPosition::GalleryEntered || !_needShowPopup) return;
    // Dropped before the popup is queued, so one request opens the wheel once.
    _needShowPopup = false;
    _popups.Enqueue({.Position = position,
                     .Function = [this](WindowShowPosition at) { return OpenWheelViewPopupPromise(at); },
                     .Type = PopupViewType::WheelRewards,
                     .StringID = "wheel_rewards"});
}

int WheelController::Progress() const {
    return _playerData.Model().WheelProgress;
}

int WheelController::SpinsMade() const {
    return _playerData.Model().WheelClaimedAmount;
}

// Expects a full wheel: the count goes to 0 whatever it was, with no levels carried over.
void WheelController::ClaimSpin(const Ref<ICurrency>& reward) {
    _currency.Add(reward);
    _currency.ReserveAdd(reward);

    PlayerModel& model = _playerData.Model();
    model.WheelProgress = 0;
    ++model.WheelClaimedAmount;
    _playerData.Save(true);
    FeatureEvents::SendFortuneWheel(WheelAction::Spin, model.WheelProgress, _configs.WheelConfig->LevelsToSpin,
                                    model.WheelClaimedAmount, reward);
    // Raised last, so listeners find the wheel emptied and the spin counted.
    InvokeOnWheelSpin();
}

Promise<PopupShowResult> WheelController::OpenWheelViewPopupPromise(WindowShowPosition) {
    // Holds the popup queue until the wheel is done, and then lets it go on.
    co_await _screens.OpenWheel();
    co_return PopupShowResult::Continue;
}

void WheelController::OpenFromWinWheelView() {
    // Set before the menu is entered, because entering the gallery is what reads it.
    _needShowPopup = true;
    _screens.EnterMenu(New<MetaStatePayload>(MetaStatePayload{.Type = MetaStateType::Gallery}));
}

}  // namespace Code
