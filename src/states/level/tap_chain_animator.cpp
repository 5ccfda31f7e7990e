/*
 * Shows a combo reward in one of two ways. A currency opens the claim window and then a popup, and
 * the returned promise waits for both. A reward of cells sends pooled views from the bar to the
 * board: here the promise covers the bar's own animations, while the flights run on by themselves
 * and end in Land, which refreshes the cell. Launch, landing and StopFlights share one list of the
 * views in the air.
 */
#include "states/level/tap_chain_animator.h"

#include "content/configs/configs_provider.h"
#include "content/configs/gift.h"
#include "content/configs/timer_mode_config.h"
#include "content/configs/window_show_position.h"
#include "ecs/level_image_context.h"
#include "engine/render/camera.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/bezier.h"
#include "states/level/floating_text_field_controller.h"
#include "ui/popups/popup_shower.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "views/level/board/fly_golden_cell_view.h"
#include "views/level/hud/gameplay_bars_view.h"

namespace Code {

REGISTER_SERVICE(TapChainAnimator);

namespace {

/// The height of a flying timer, as a share of the screen's.
constexpr float TimerIconShare = 111.0f / 2436;
constexpr float GrowDuration = 0.5f;

/// A gentle arc that bulges to one side.
class FlightPath {
public:
    FlightPath(Vector2 start, Vector2 end, float bulge) : _start(start), _end(end) {
        const Vector2 back = Normalized(start - end);
        // The sign flips with the direction, so the arc sags downwards either way: from (0, 0) to
        // (10, 0) the side is (0, -bulge), and from (10, 0) back to (0, 0) it is (0, -bulge)
        // again.
        _side = Vector2(-back.y, back.x) * (start.x < end.x ? bulge : -bulge);
    }

    Vector2 At(float t) const { return Bezier::CubicLerp(_start, _start + _side, _end + _side, _end, t); }

    float Length() const {
        constexpr float step = 0.01f;
        float length = 0;
        for (float chord = 1; chord < 100; ++chord) length += Distance(At((chord - 1) * step), At(chord * step));
        return length;
    }

private:
    Vector2 _start;
    Vector2 _end;
    Vector2 _side;
};

}  // namespace

Promise<> TapChainAnimator::Play(const ChainAnimation& animation, bool hideIcon) {
    return animation.Good ? AnimateGood(animation.Good) : AnimateCellModifierReward(animation, hideIcon);
}

void TapChainAnimator::StopFlights() {
    ObjectPool::RecycleAll(_flyViews);
}

Promise<> TapChainAnimator::AnimateGood(Ref<ICurrency> good) {
    const Vector2 origin = Camera::Main()->WorldToScreenPoint(Bar().RewardIconRectPosition());
    const auto claims = _claimWindow.Resolve<ClaimRewardViewController>();
    if (const auto bars = _scene.TryGetObject<GameplayBarsView>()) claims->SetNextOrigin(bars->ComboOrigin());
    co_await claims->ShowRewardView({good}, origin, GiftSize::Medium, true);
    co_await _popups.TryShowPopup(WindowShowPosition::BoxOpen);
}

Promise<> TapChainAnimator::AnimateCellModifierReward(const ChainAnimation& animation, bool hideIcon) {
    int order = 0;
    for (const auto& cell : animation.Placed.Cells) {
        // A cell that is gone by now takes no number, so the orders run 1, 2, 3 without a gap.
        if (cell) AnimateModifier(animation.Type, cell, ++order);
    }

    const int paidAtOnce = animation.Placed.InstantModifiers;
    List<Promise<>> steps;
    if (paidAtOnce > 0) {
        Bar().SetModifierAmount(paidAtOnce);
        steps.Add(Bar().ShowInstantGoldProgress());
    }
    if (hideIcon) steps.Add(Bar().HideIcon(paidAtOnce > 0));
    return Promises::All(steps);
}

void TapChainAnimator::AnimateModifier(ModifierType type, Handle<LevelImageEntity> cell, int order) {
    const float cameraSize = Camera::Main()->OrthographicSize;
    const FlightPath path(Bar().RewardIconRectPosition(), Vector2(cell->GridPosition()), 0.1f * cameraSize);
    const Handle<FlyGoldenCellView> view =
        _flyViews.Add(ObjectPool::CreatePoolAndSpawn(Bar().GoldenViewTemplate, nullptr, path.At(0)));

    const bool isTimer = type == ModifierType::Timer;
    const Sprite icon = isTimer ? _configs.TimerModeConfig->TimerCellSprite : Sprite();
    view->SetOrder(order);
    view->SetSprite(icon);
    // Wanted height in the world over the sprite's own height. With a camera size of 10 the timer
    // should be about 0.91 units tall; a sprite of 200 pixels at 100 per unit is 2 units tall, so
    // its scale is about 0.46.
    if (icon) view->SetSpriteScale(2 * cameraSize * TimerIconShare * icon.PixelsPerUnit() / icon.PixelSize().y);

    // Time grows with the path, so near and far cells are reached at about the same speed. A
    // timer's path of 10 units takes 0.5, just as long as the growth; on a shorter one it lands
    // before it is full size.
    const float duration = path.Length() * (isTimer ? 0.05f : 0.1f);
    Tweens::Scale(view->Self().SetLocalScale(0), 1, GrowDuration).SetEase(Ease::OutBack).SetLink(view->CurrentUse());
    Tweens::Value(view->CurrentUse(), 0, 1, duration, [view, path](float t) { view->Self().SetPosition(path.At(t)); })
        .SetEase(Ease::Linear)
        .OnComplete(this, [this, view, cell] { Land(view, cell); });
}

void TapChainAnimator::Land(Handle<FlyGoldenCellView> view, Handle<LevelImageEntity> cell) {
    view->ClearTrail();
    // Off the list before it goes back to the pool, or StopFlights could recycle a view that
    // already serves another flight.
    _flyViews.Remove(view);
    ObjectPool::Recycle(view);

    if (!cell || !cell->hasLevelArrowView()) return;
    // The player was quicker than the flight.
    if (cell->isUnlockedArrow() && cell->isGoldenArrow())
        _floatingText.SpawnGoldenCellText(Vector2(cell->GridPosition()));
    // The cell's state was changed when the reward was placed; asking for the refresh here lets
    // its look change as the flight arrives.
    cell->isNeedRefreshView(true);
}

LevelTapChainBarView& TapChainAnimator::Bar() const {
    return *_scene.TryGetObject<LevelTapChainBarView>();
}

}  // namespace Code
