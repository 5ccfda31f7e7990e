/*
 * Runs one visit to the fortune wheel, from showing the popup to resolving the promise its opener
 * waits on. Enter loads or reuses the view and fills the sectors. A press of spin picks and claims
 * the reward and sets the distances, and Update then turns the wheel frame by frame: fast,
 * slowing, then a short way back. After a delay the spin's promise resolves, and FinishSpin closes
 * the popup and shows the prize. Exit can resolve that same promise early, so both ways end in
 * FinishSpin. While _spinPromise is set, further spins and the home button are ignored.
 */
#include "views/events/wheel/wheel_state.h"

#include <cmath>

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "engine/core/time.h"
#include "events/wheel/wheel_controller.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/random/dependent_random.h"
#include "meta/skins/skins_controller.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/currency_view_data.h"
#include "playerdata/goods/goods.h"
#include "states/level/boosters/boosters_controller.h"
#include "ui/audio/audio_controller.h"
#include "ui/audio/haptics_controller.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/windows/containers.h"
#include "views/events/wheel/wheel_view.h"

namespace Code {

REGISTER_SERVICE(WheelState);

void WheelState::Enter(Promise<> closed) {
    _visit.Renew();
    _completePromise = std::move(closed);
    _spinning = false;
    _microSpinning = false;
    _totalRotate = 0;
    ShowView();
}

Promise<> WheelState::ShowView() {
    // The view is kept between visits, so a later one skips the load. It is checked again after
    // the wait, since a view that appeared meanwhile must not be doubled.
    if (!_wheelView) {
        const auto original = co_await _assets.LoadTemplate<WheelView>().While(_visit);
        if (!_wheelView) {
            _wheelView =
                ObjectPool::CreatePoolAndSpawn(original, _scene.TryGetObject<SpawnWindowsContainer>()->Transform());
        }
    }
    co_await SetupView().While(_visit);
}

Promise<> WheelState::SetupView() {
    const Handle<WheelView> view = _wheelView;
    view->Show();
    view->Enable();
    view->WheelRect->SetLocalRotation(0);
    view->DisableButton();
    view->SetClosable(true);

    const WheelConfig& config = *_configs.WheelConfig;
    for (int i = 0; i < config.Rewards.Count() && i < view->RewardItems.Count(); ++i) {
        const ChanceReward reward = SectorReward(i);
        view->RewardItems[i]->Reward = reward;
        const CurrencyViewData data = co_await _currency.GetViewData(reward.Reward);
        view->RewardItems[i]->Setup(reward, data, reward.OverrideCurrencyIcon);
    }

    // Comes after the sectors are filled: a full wheel enables the spin button here, and GetReward
    // reads the rewards the sectors hold.
    view->SetProgress(_wheel.Progress(), config.LevelsToSpin);
    view->OnHomeClick.Connect(_visit, [this] { OnHomeClick(); });
    view->OnSpinClick.Connect(_visit, [this] { OnSpinClick(); });
    // The back key goes home as the close button does; the prize window of a spin answers it first.
    _backKey.OnBack.Connect(_visit, [this] {
        if (!ExitViewMediator::IsPopupActive()) OnHomeClick();
    });
}

// Other kinds of reward pass unchanged. A skin sector takes the first listed skin that is in the
// shop and not yet available: of A, B and C, with A available and B not in the shop, it shows C.
// That skin keeps the sector's own chance, while RewardAfterSkin brings its own.
ChanceReward WheelState::SectorReward(int index) const {
    const WheelConfig& config = *_configs.WheelConfig;
    ChanceReward reward = config.Rewards[index];
    if (!reward.Reward || !reward.Reward.Is<SkinReward>()) return reward;

    for (const std::string& skinId : config.AvailableSkins) {
        if (_skins.IsInShop(skinId) && !_skins.IsSkinAvailable(skinId)) {
            reward.Reward = New<SkinReward>(skinId);
            return reward;
        }
    }
    return config.RewardAfterSkin;
}

WheelState::Choice WheelState::GetReward() {
    const List<Handle<WheelRewardItem>>& items = _wheelView->RewardItems;
    const List<int>& strictOrder = _configs.WheelConfig->StrictRewardsOrder;
    const int spinsMade = _wheel.SpinsMade();
    // With an order of {2, 5}, the first spin gives sector 2, the second sector 5, and the third
    // is rolled. An entry outside the wheel is rolled too.
    if (spinsMade >= 0 && spinsMade < strictOrder.Count()) {
        const int index = strictOrder[spinsMade];
        if (index >= 0 && index < items.Count()) return {index, items[index]->Reward};
    }

    // Sectors that cannot be won get a weight of 0 instead of being left out, so that the rolled
    // index is still the sector's index.
    _chanceBuffer.Clear();
    for (const Handle<WheelRewardItem>& item : items) {
        const Ref<ICurrency>& reward = item->Reward.Reward;
        float chance = item->Reward.Chance;
        if (const auto booster = reward.As<BoosterCurrency>()) {
            if (_boosters.IsBoosterLocked(CurrencyProcessor::GetBoosterType(booster))) chance = 0;
        } else if (const auto skin = reward.As<SkinReward>()) {
            if (!_skins.IsOpened(skin->SkinId())) chance = 0;
        }
        _chanceBuffer.Add(chance);
    }
    const int index = _random.Roll(Random, _chanceBuffer);
    return {index, items[index]->Reward};
}

void WheelState::OnSpinClick() {
    if (_spinPromise) return;
    _wheelView->DisableButton();
    // The wheel keeps the screen until its prize is shown.
    _wheelView->SetClosable(false);
    _spinning = true;
    _totalRotate = 0;

    const Choice choice = GetReward();
    const Ref<ICurrency>& reward = choice.Reward.Reward;
    reward->SetPlace(RewardPlace);
    _wheel.ClaimSpin(reward);

    const WheelConfig& config = *_configs.WheelConfig;

    _microRotate = Overshoot;
    _prevHaptic = -1;
    _slowDistance = config.SlowDistance;
    // Sector 3 with 5 full turns gives 3 * 45 + 5 * 360 + 3 = 1938 degrees; settling takes the
    // last 3 back, and the wheel rests at 1935, which is sector 3 under the pointer.
    _distance =
        static_cast<float>(choice.Index) * SectorAngle + static_cast<float>(config.WheelSpins) * Circle + Overshoot;
    _fastDistance = _distance - _slowDistance;
    _spinPromise = Promise<>::Pending();
    FinishSpin(choice);
}

/// Runs on past the state's exit, since the reward window follows the wheel.
Promise<> WheelState::FinishSpin(Choice choice) {
    // Waits on a copy, because Exit empties the member before it resolves the promise.
    co_await Promise<>(_spinPromise);
    _slowHide = true;
    // The reward window resolves it, not the exit.
    const Promise<> complete = std::exchange(_completePromise, nullptr);
    // A spin that another window cut short has left the machine already, and its prize waits for that window to
    // close: opened at once, it would stand behind it.
    if (_leaving) {
        co_await WaitUntil(this, [this] { return !_machine.IsOpen(); });
    } else {
        _machine.Dispose();
    }
    // The prize shows the picture its sector showed: the coin of a sector of coins, not the bag of a big win.
    const Sprite icon =
        WheelRewardItem::CurrencyIcon(choice.Reward.Reward->RewardType(), choice.Reward.OverrideCurrencyIcon);
    co_await _claimWindow.ShowRewardView(choice.Reward.Reward, icon ? icon : choice.Reward.OverrideCurrencyIcon, false);
    if (complete) complete.Resolve();
}

void WheelState::OnHomeClick() {
    if (_spinPromise) return;
    _machine.Dispose();
}

void WheelState::Update() {
    if (!_wheelView) return;
    const WheelConfig& config = *_configs.WheelConfig;
    const float deltaTime = Time::DeltaTime();

    if (_microSpinning) {
        if (_microRotate <= 0) {
            _microSpinning = false;
            // The last step back may go too far, and the excess is turned forward again: after 3.1
            // degrees back instead of 3, _microRotate is -0.1 and the wheel turns 0.1 forward.
            TurnWheel(-_microRotate);
            _microRotate = 0;
            PlaySfx();
            // The delay holds this spin's own promise, since Exit may finish the spin and empty
            // the member before the delay ends; the check then keeps it from being resolved twice.
            const Promise<> spin = _spinPromise;
            Delay(config.OpenDelay, TimeMode::Unscaled).Then(this, [spin] {
                if (spin.IsPending()) spin.Resolve();
            });
        } else {
            const float step = SettleSpeed * deltaTime;
            _microRotate -= step;
            TurnWheel(-step);
        }
    }

    if (!_spinning) return;
    float t = 0;
    // The speed falls evenly with distance over the slow stretch: with 1938 degrees to go and 360
    // of them slow, t is 0 up to 1578 and 0.5 at 1758, halfway between the two speeds.
    if (_totalRotate > _fastDistance) t = _slowDistance > 0 ? (_totalRotate - _fastDistance) / _slowDistance : 1;
    t = std::clamp(t, 0.0f, 1.0f);
    float step = (config.StartSpeed + t * (config.MinSpeed - config.StartSpeed)) * deltaTime;
    if (_totalRotate + step >= _distance) {
        step = _distance - _totalRotate;
        _spinning = false;
        _microSpinning = true;
    }
    // Ticks once for each new step of TapSoundDegree. At 30, the first frame ticks because 0
    // differs from -1, 29 degrees stays silent and 31 ticks again; a frame that crosses several
    // steps ticks once. Zero turns the ticks off.
    if (config.TapSoundDegree > 0) {
        const int tick = static_cast<int>(std::floor(_totalRotate / static_cast<float>(config.TapSoundDegree)));
        if (tick != _prevHaptic) {
            _prevHaptic = tick;
            PlaySfx();
        }
    }
    _totalRotate += step;
    TurnWheel(step);
}

/// Forward is clockwise.
void WheelState::TurnWheel(float degrees) {
    Node& wheel = *_wheelView->WheelRect;
    wheel.SetLocalRotation(wheel.LocalRotation() - degrees);
}

float WheelState::WheelAngle() const {
    return _wheelView ? -_wheelView->WheelRect->LocalRotation() : 0;
}

void WheelState::PlaySfx() {
    HapticsController::PlayHaptic(HapticType::Medium);
    _audio.PlaySfxClip(_configs.WheelConfig->SpinTapSound);
}

void WheelState::Exit() {
    _visit.End();
    _spinning = false;
    _microSpinning = false;
    // A spin has been paid when it starts: one cut short by another window shows its prize at once.
    if (const Promise<> spin = std::exchange(_spinPromise, nullptr); spin.IsPending()) {
        // FinishSpin has to resume inside Resolve to see this flag. By the time Resolve returns it
        // has also set _slowHide and taken _completePromise, so the lines below hide the view
        // slowly and leave the opener waiting for the prize window.
        _leaving = true;
        spin.Resolve();
        _leaving = false;
    }
    if (const Handle<WheelView> view = _wheelView) {
        const Promise<> hidden = std::exchange(_slowHide, false) ? view->SlowHide() : view->Hide();
        hidden.Then(view, [view] { view->Disable(); });
    }
    // Leaving without a spin, or by another way than a spin, lets the opener go on.
    if (const Promise<> complete = std::exchange(_completePromise, nullptr)) complete.Resolve();
}

}  // namespace Code
