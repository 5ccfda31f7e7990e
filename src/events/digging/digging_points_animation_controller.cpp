/*
 * Holds back the flight of won pickaxes until the field changes. AnimatePickaxes stores the view,
 * the reward, the scale and a pending promise; OnChangeField takes them out and flies them to the
 * node given to SetPickaxeRt. Whether the flight ends or Release cuts the wait short, the reward's
 * reserve is removed first and the promise resolved after it.
 */
#include "events/digging/digging_points_animation_controller.h"

#include "engine/ui/screen_space.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/utils/promise_extensions.h"
#include "playerdata/goods/currency_processor.h"
#include "ui/rewards/claim_reward_view.h"
#include "ui/rewards/reward_view.h"
#include "ui/widgets/animation_window.h"

namespace Code {

REGISTER_SERVICE(DiggingPointsAnimationController);

Promise<> DiggingPointsAnimationController::AnimatePickaxes(Handle<IRewardView> view, Ref<ICurrency> reward,
                                                            float scale) {
    if (!_pickaxeRt) {
        Log::Error("[DiggingPointsAnimationController] Can not animate");
        return Promise<>::Resolved();
    }
    if (!_scene.TryGetObject<AnimationWindow>()) return Promise<>::Resolved();
    // A flight still waiting is replaced: it lands where it stands.
    Release();
    _currentPromise = Promise<>::Pending();
    _currentView = view;
    _currentReward = std::move(reward);
    _scale = scale;
    return _currentPromise.Then(this, [this] { OnAnimationEnd.Raise(); });
}

void DiggingPointsAnimationController::OnChangeField() {
    if (!_currentPromise || !_currentView || !_pickaxeRt) return;
    // The promise moves into a shared holder because the callback outlives this call. With the
    // fields emptied before takeoff, a cleared target finds nothing to release, so the reserve is
    // removed once per flight.
    const auto landed = New<Promise<>>(std::exchange(_currentPromise, nullptr));
    const Ref<ICurrency> reward = std::exchange(_currentReward, nullptr);
    Fly(std::exchange(_currentView, nullptr), _scale, _pickaxeRt).Finally(this, [this, landed, reward] {
        if (reward) _currency.ReserveRemove(reward);
        PromiseExtensions::ResolveAndClear(*landed);
    });
}

namespace {

/// A pickaxe swings round to its counter on a bowed way, and lands a little quicker than other goods slide straight to
/// their bars.
constexpr FlightCourse PickaxeCourse{.Duration = 0.55f, .Bow = 100};

}  // namespace

// A missing window, view or target gives a resolved promise, so the Finally in OnChangeField still
// runs and the caller is not left waiting.
Promise<> DiggingPointsAnimationController::Fly(Handle<IRewardView> view, float scale, Handle<Node> target) {
    const auto window = _scene.TryGetObject<AnimationWindow>();
    const auto claim = _scene.TryGetObject<ClaimRewardView>();
    if (!window || !claim || !view || !target) return Promise<>::Resolved();
    return view->FlyReward(ScreenSpace::CenterOf(*target), window->RootScale(), scale, window->Parent,
                           claim->RewardParentRect, PickaxeCourse);
}

void DiggingPointsAnimationController::SetPickaxeRt(Handle<Node> target) {
    _pickaxeRt = target;
    if (!target) Release();
}

// A flight already in the air has left _currentPromise empty, so nothing happens to it here.
void DiggingPointsAnimationController::Release() {
    if (!_currentPromise) return;
    if (_currentReward) _currency.ReserveRemove(std::exchange(_currentReward, nullptr));
    _currentView = nullptr;
    PromiseExtensions::ResolveAndClear(_currentPromise);
}

}  // namespace Code
