/*
 * Draws a travel event's energy as a row of pooled units and plays their loss, hops, shield and
 * return from endless energy. The panel picks the units and each unit runs its own tweens; the
 * shield belongs to the first unit alone. Loss, hop and growing in share one tween field, so that
 * a new one can stop the last or give way to it. SpawnHearts has to come before calls that should
 * show on units, and Dispose returns them to the pool.
 */
#include "views/events/travel/event_energy_panel_view.h"

#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"
#include "ui/kit/lives.h"
#include "views/level/hud/infinite_heart_view.h"

namespace Code {
namespace {

constexpr float BarWidth = 420;
constexpr float PunchDuration = 0.45f;
// In the proportions of a heart and its shield.
constexpr float ShieldSide = 100;
const Vector2 IconSize{72, 72};
const Vector2 ShieldedIconSize{46, 46};

}  // namespace

REGISTER_TEMPLATE(EventEnergyItemView);
REGISTER_TEMPLATE(EventEnergyPanelView);

void EventEnergyItemView::Build() {
    Kit::Place(this).Size(Side).Pivot(0.5f, 0.5f);
    // The life shield stands over the first unit as it does over the first heart: the same shield, with the bolt
    // drawn smaller inside it.
    _shield = Kit::Icon(this, "ui/hud/shield", ShieldSide);
    _break.Build(*this, ShieldSide);
    _icon = Kit::Icon(this, Lives::Picture(LivesKind::Energy), IconSize.x);
    // Punches and hops scale the bolt around its middle instead of a corner.
    _icon->Self().SetPivot({0.5f, 0.5f});
}

void EventEnergyItemView::Init() {
    // A punch or hop of the last use would go on scaling the bolt, and a loss still playing would empty it at its end.
    _scaleTween.Kill();
    _taking = false;
    _break.Reset();
    SetShieldSpriteInstant(false);
    _icon->Self().SetLocalScale(1);
}

void EventEnergyItemView::SetState(bool isFull) {
    _isFull = isFull;
    Lives::Show(*_icon, LivesKind::Energy, isFull);
}

void EventEnergyItemView::SetShieldSpriteInstant(bool shieldActive) {
    _shield->SetEnabled(shieldActive);
    _shield->Self().SetLocalScale(1);
    // The shield changes the bolt's size, 72 or 46, and not its scale, which stays free for the
    // punches and hops.
    _icon->Self().SetSizeDelta(shieldActive ? ShieldedIconSize : IconSize);
}

Promise<> EventEnergyItemView::AnimateTakeHeart() {
    // A tween stopped halfway can leave the bolt at any scale, so it is put back to 1 before the
    // punch.
    _scaleTween.Kill();
    _icon->Self().SetLocalScale(1);
    // For the length of the punch the unit is still drawn full and IsFull stays true, but IsSpent
    // already answers true, so Take does not spend it twice.
    _taking = true;
    _scaleTween =
        Tweens::PunchScale(_icon->Self(), 0.4f, PunchDuration, 0, 1).SetLink(CurrentUse()).OnComplete(this, [this] {
            _taking = false;
            SetState(false);
        });
    return _scaleTween;
}

void EventEnergyItemView::AnimateKept(float delay) {
    // One still growing in, or being spent, keeps its own scaling.
    if (_scaleTween.IsActive()) return;
    _icon->Self().SetLocalScale(1);
    _scaleTween = Lives::HopKept(_icon->Self(), delay, CurrentUse());
}

Tween EventEnergyItemView::AnimateActivate() {
    _scaleTween.Kill();
    // The bolt grows from nothing to 1.1 in 0.4 and settles at 1 in 0.2, so it takes 0.6 to stand.
    _icon->Self().SetLocalScale(0);
    _scaleTween = Tweens::Sequence(CurrentUse())
                      .Append(Tweens::Scale(_icon->Self(), 1.1f, 0.4f))
                      .Append(Tweens::Scale(_icon->Self(), 1, 0.2f));
    return _scaleTween;
}

void EventEnergyItemView::AnimateHeartDefence() {
    _break.Play();
}

Promise<> EventEnergyItemView::AnimateShieldActivate() {
    _shield->SetEnabled(true);
    _break.Grow(_shield->Self(), PunchDuration);
    // Resizing and punching run side by side, one on the size and one on the scale, so they do not
    // overwrite each other. The promise follows the punch, which lasts as long as the resizing.
    Tweens::Resize(_icon->Self(), ShieldedIconSize, PunchDuration).SetLink(CurrentUse());
    return Tweens::PunchScale(_icon->Self(), -0.4f, PunchDuration, 0, 1).SetLink(CurrentUse());
}

Promise<> EventEnergyItemView::AnimateShieldReturnToDefault() {
    // The shield goes at once, while the bolt takes the punch's time to grow back to full size.
    _shield->SetEnabled(false);
    Tweens::Resize(_icon->Self(), IconSize, PunchDuration).SetLink(CurrentUse());
    return Tweens::PunchScale(_icon->Self(), -0.4f, PunchDuration, 0, 1).SetLink(CurrentUse());
}

void EventEnergyPanelView::Build() {
    Kit::Place(this).Size(BarWidth, EventEnergyItemView::Side);
    _heartsGroup = Kit::Group(this, "Energy").Size(BarWidth, EventEnergyItemView::Side);
    _infiniteHeartView = Kit::View<InfiniteHeartView>(this).Hidden();
    _infiniteHeartView->SetKind(LivesKind::Energy);
}

void EventEnergyPanelView::SpawnHearts(int active, int total) {
    const auto original = Template<EventEnergyItemView>::Default();
    ObjectPool::CreatePool(original, total);
    // A pooled unit may still carry the scale, shield or loss of its last use, so each is reset
    // before FillHearts gives it its state.
    for (int i = 0; i < total; ++i) _views.Add(ObjectPool::Spawn(original, _heartsGroup))->Init();
    FillHearts(active);
    Rebuild();
}

void EventEnergyPanelView::FillHearts(int active) {
    // With 3 active of 5, units 0 to 2 are full and 3 and 4 are spent. Zero or less empties the
    // row, and more than the row holds fills it.
    for (int i = 0; i < _views.Count(); ++i) _views[i]->SetState(i < active);
}

void EventEnergyPanelView::SetIsInfinite(bool infinite) {
    _heartsGroup->SetActive(!infinite);
    _infiniteHeartView->SetActive(infinite);
    _infiniteHeartView->ToggleTimer(infinite, true);
    if (infinite) _infiniteHeartView->SetIconScale(1);
    Rebuild();
}

void EventEnergyPanelView::SetInfiniteHeartsTimer(std::string_view time) {
    _infiniteHeartView->SetTimer(time);
}

void EventEnergyPanelView::AnimateHeartsSwitch() {
    _switch.Kill();
    _switch =
        Tweens::Sequence(this).Append(_infiniteHeartView->AnimateInfiniteHeartsDeactivate()).AppendCallback([this] {
            // The units' group is inactive during endless energy, so it has to be shown before the
            // units grow in.
            SetIsInfinite(false);
            for (const auto& item : _views) item->AnimateActivate();
        });
}

void EventEnergyPanelView::Rebuild() {
    // Each unit takes 84 + 8 = 92. Five make a row of 460, with centres from -184 to 184, and the
    // group shrinks to 420 / 460, about 0.91, to fit the bar. Four need 368, so the scale stays 1;
    // a short row is never enlarged.
    const float side = EventEnergyItemView::Side + 8;
    const float rowWidth = side * static_cast<float>(_views.Count());
    float x = (side - rowWidth) / 2;
    for (const auto& item : _views) {
        item->Self().SetAnchoredPosition({x, 0});
        x += side;
    }
    _heartsGroup->SetLocalScale(BarWidth / std::max(BarWidth, rowWidth));
}

void EventEnergyPanelView::Dispose() {
    // The switch's callback walks the units, so it is stopped before they return to the pool.
    _switch.Kill();
    ObjectPool::RecycleAll(_views);
}

Promise<> EventEnergyPanelView::Take(int heartIndex) {
    // An index outside the row resolves at once, so a caller that waits for the loss can go on.
    if (!_views.HasIndex(heartIndex)) return Promise<>::Resolved();
    if (!_views[heartIndex]->IsSpent()) return _views[heartIndex]->AnimateTakeHeart();
    // Taken again in the moments after its loss, the mistake costs nothing: the units still held hop.
    for (int index = 0; index < heartIndex; ++index)
        _views[index]->AnimateKept(Lives::KeptHopsBetween * static_cast<float>(index));
    return Promise<>::Resolved();
}

Promise<> EventEnergyPanelView::AnimateShieldReturnToDefault() {
    // With no units there is nothing to animate, and the promise is resolved already.
    return _views.IsEmpty() ? Promise<>::Resolved() : _views.First()->AnimateShieldReturnToDefault();
}

Promise<> EventEnergyPanelView::AnimateShieldActivate() {
    return _views.IsEmpty() ? Promise<>::Resolved() : _views.First()->AnimateShieldActivate();
}

void EventEnergyPanelView::AnimateHeartDefence() {
    if (!_views.IsEmpty()) _views.First()->AnimateHeartDefence();
}

}  // namespace Code
