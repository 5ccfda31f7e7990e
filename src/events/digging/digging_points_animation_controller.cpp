#include "events/digging/digging_points_animation_controller.h"

#include "engine/tween/tween.h"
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
    const auto landed = New<Promise<>>(std::exchange(_currentPromise, nullptr));
    const Ref<ICurrency> reward = std::exchange(_currentReward, nullptr);
    Fly(std::exchange(_currentView, nullptr), _scale, _pickaxeRt).Finally(this, [this, landed, reward] {
        if (reward) _currency.ReserveRemove(reward);
        PromiseExtensions::ResolveAndClear(*landed);
    });
}

namespace {

/// How far the flight bows off the straight line to its counter, in the canvas's units, and how smooth its curve is.
constexpr float FlightBow = 100;
constexpr int CurvePointsPerLeg = 10;
constexpr float FlightDuration = 0.55f;
constexpr float FlightGrowth = 0.3f;

Vector2 CatmullRom(Vector2 before, Vector2 from, Vector2 to, Vector2 after, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * from + (to - before) * t + (2.0f * before - 5.0f * from + 4.0f * to - after) * t2 +
                   (3.0f * from - before - 3.0f * to + after) * t3);
}

/// The points a flight passes through after `start`: a smooth curve through a point bowed `bow` to the right of the
/// middle of the straight way.
List<Vector2> FlightPath(Vector2 start, Vector2 end, float bow) {
    const Vector2 way = end - start;
    const float length = Length(way);
    const Vector2 side = length > 0.00001f ? Vector2(way.y, -way.x) / length : Vector2(0, 0);
    const std::array<Vector2, 3> points{start, (start + end) / 2.0f + bow * side, end};
    List<Vector2> path;
    for (int leg = 0; leg < 2; ++leg) {
        const Vector2 from = points[leg], to = points[leg + 1];
        const Vector2 before = leg == 0 ? 2.0f * from - to : points[leg - 1];
        const Vector2 after = leg == 1 ? 2.0f * to - from : points[leg + 2];
        for (int step = 1; step <= CurvePointsPerLeg; ++step) {
            path.Add(CatmullRom(before, from, to, after, static_cast<float>(step) / CurvePointsPerLeg));
        }
    }
    return path;
}

}  // namespace

/// The pickaxe rises above the windows where it stands, and swings round to the counter, rather than sliding
/// straight at it as other goods go to their bars.
Promise<> DiggingPointsAnimationController::Fly(Handle<IRewardView> view, float scale, Handle<Node> target) {
    const auto window = _scene.TryGetObject<AnimationWindow>();
    const auto claim = _scene.TryGetObject<ClaimRewardView>();
    if (!window || !claim || !view || !target) co_return;
    const Handle<Node> item = view->RectTransform();
    const Handle<Node> home = claim->RewardParentRect;
    const Vector2 start = item->Position();
    const Vector2 homePosition = home ? home->InverseTransformPoint(start) : start;
    const Vector2 anchor = item->AnchorMin();

    item->SetParent(window->Parent, Keep::World);
    item->SetAnchor({0, 0}).SetPosition(start);
    const Vector2 end = ScreenSpace::ToWorld(*item, ScreenSpace::CenterOf(*target));
    Tweens::Scale(item, scale, FlightGrowth);
    co_await Tweens::MoveAlong(item, FlightPath(start, end, FlightBow * window->RootScale().x), FlightDuration);

    if (!item || !home) co_return;
    item->SetParent(home);
    item->SetAnchor(anchor).SetLocalPosition(homePosition);
}

void DiggingPointsAnimationController::SetPickaxeRt(Handle<Node> target) {
    _pickaxeRt = target;
    if (!target) Release();
}

void DiggingPointsAnimationController::Release() {
    if (!_currentPromise) return;
    if (_currentReward) _currency.ReserveRemove(std::exchange(_currentReward, nullptr));
    _currentView = nullptr;
    PromiseExtensions::ResolveAndClear(_currentPromise);
}

}  // namespace Code
