/*
 * Lays out a level's hearts in a fixed width and passes losses, arrivals and shield effects on to
 * them. SpawnHearts fills `_views` from the pool, and the index in that list is the heart's place
 * from the left, with the held hearts first. Rebuild works out every position and the scale from
 * the list's length and the alignment, so it runs again whenever either changes. SetIsInfinite
 * swaps the row for the endless heart without recycling the row.
 */
#include "views/level/hud/hearts_bar_view.h"

#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"
#include "ui/kit/lives.h"
#include "views/level/hud/heart_view.h"
#include "views/level/hud/hud_metrics.h"
#include "views/level/hud/infinite_heart_view.h"

namespace Code {

namespace {
constexpr float BarWidth = HudMetrics::LivesWidth;
}

void HeartsBarView::Build() {
    Kit::Place(this).Size(BarWidth, HeartView::Side);
    _heartsGroup = Kit::Group(this, "Hearts").Size(BarWidth, HeartView::Side);
    _infiniteHeartView = Kit::View<InfiniteHeartView>(this).Hidden();
}

void HeartsBarView::SpawnHearts(int active, int total) {
    const auto heartTemplate = Template<HeartView>::Default();
    ObjectPool::CreatePool(heartTemplate, total);
    for (int i = 0; i < total; ++i) {
        const Handle<HeartView> heart = _views.Add(ObjectPool::Spawn(heartTemplate, _heartsGroup));
        heart->Init();
        heart->SetHeartSprite(i < active ? HeartState::Regular : HeartState::Empty);
    }
    Rebuild();
}

void HeartsBarView::AnimateArrivals(int first, int end) {
    constexpr float FirstArrives = 0.2f;
    constexpr float Between = 0.12f;
    // Clamped before the delays are worked out, so the first heart that exists still starts at 0.2
    // s.
    first = std::max(first, 0);
    for (int index = first; index < std::min(end, _views.Count()); ++index) {
        _views[index]->Arrive(FirstArrives + Between * static_cast<float>(index - first));
    }
}

void HeartsBarView::GiveBack(int hearts, int total, int given) {
    // SpawnHearts adds to `_views`, so the old row has to go first. With 3 hearts left and 2
    // given, hearts 1 and 2 then arrive after 0.2 s and 0.32 s.
    Dispose();
    SpawnHearts(hearts, total);
    AnimateArrivals(hearts - given, hearts);
}

void HeartsBarView::Dispose() {
    ObjectPool::RecycleAll(_views);
}

void HeartsBarView::SetIsInfinite(bool infinite, bool isTutorialInfinite) {
    _heartsGroup->SetActive(!infinite);
    _infiniteHeartView->SetActive(infinite);
    _infiniteHeartView->ToggleTimer(infinite && !isTutorialInfinite, true);
    // AnimateInfiniteHeartsDeactivate leaves the icon at scale 0, so it would be unseen without
    // this.
    if (infinite) _infiniteHeartView->SetIconScale(1);
    Rebuild();
}

void HeartsBarView::Rebuild() {
    const float rowWidth = HeartView::Side * static_cast<float>(_views.Count());
    // Only a row wider than the bar shrinks: three hearts take 312 of 400 and keep scale 1, while
    // five take 520 and get 400 / 520, about 0.77.
    const float scale = BarWidth / std::max(BarWidth, rowWidth);
    // Lined up from the left, the row starts at the bar's edge, in the group's units before it is scaled down.
    float x = _isAlignedLeft ? (HeartView::Side - BarWidth / scale) / 2 : (HeartView::Side - rowWidth) / 2;
    for (const Handle<HeartView>& heart : _views) {
        heart->Self().SetAnchoredPosition({x, 0});
        x += HeartView::Side;
    }
    _heartsGroup->SetLocalScale(scale);
    _infiniteHeartView->Self().SetAnchoredX(_isAlignedLeft ? (Theme::TouchSize - BarWidth) / 2 : 0);
}

void HeartsBarView::SetAlignedLeft(bool alignedLeft) {
    _isAlignedLeft = alignedLeft;
    Rebuild();
}

// Moments after a heart was lost a wrong move costs none, and asks for that same heart again: the hearts still held hop
// one after another, so that the player sees the move pass them by.
Promise<> HeartsBarView::Take(int heartIndex) {
    // With no heart at this index there is nothing to play, and a resolved promise keeps the
    // caller from waiting.
    if (!_views.HasIndex(heartIndex)) return Promise<>::Resolved();
    if (!_views[heartIndex]->IsSpent()) return _views[heartIndex]->AnimateTakeHeart();
    for (int index = 0; index < heartIndex; ++index)
        _views[index]->AnimateKept(Lives::KeptHopsBetween * static_cast<float>(index));
    return Promise<>::Resolved();
}

bool HeartsBarView::IsLosingHeart() const {
    return _views.Any([](const Handle<HeartView>& heart) { return heart && heart->IsLosing(); });
}

Promise<> HeartsBarView::AnimateShieldReturnToDefault() {
    // The shield effects play on the first heart alone; an empty row answers with a resolved
    // promise, so a caller still moves on.
    return _views.IsEmpty() ? Promise<>::Resolved() : _views.First()->AnimateShieldReturnToDefault();
}

Promise<> HeartsBarView::AnimateShieldActivate() {
    return _views.IsEmpty() ? Promise<>::Resolved() : _views.First()->AnimateShieldActivate();
}

void HeartsBarView::AnimateHeartDefence() {
    if (!_views.IsEmpty()) _views.First()->AnimateHeartDefence();
}

}  // namespace Code
