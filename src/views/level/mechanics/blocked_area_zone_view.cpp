/*
 * Covers a locked area with one pooled cloud per tile and puts a tap counter near its middle.
 * Setup must come first, since the counter, the unlock animation and the geometry all work from
 * the tile positions it stores. UpdateCounter then counts down, and PlayUnlockAnimation removes
 * the counter before the clouds lift. Dispose gives the cells and the view back to the pool.
 */
#include "views/level/mechanics/blocked_area_zone_view.h"

#include "engine/text/label.h"
#include "engine/text/world_label.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/grid_mean.h"
#include "ui/kit/theme.h"
#include "views/level/mechanics/blocked_area_cell_view.h"

namespace Code {
namespace {

constexpr float CounterUpdateDuration = 0.5f;
constexpr float CounterShowDuration = 0.5f;
constexpr float CounterScaleDuration = 0.4f;
constexpr float PerRowDelay = 0.15f;
constexpr float LeastRowDelay = 0.05f;
constexpr float RowScaleUpDuration = 0.25f;
constexpr float RowScaleDownDuration = 0.35f;
constexpr float BorderFadeDuration = 0.1f;

// Lasts 0.6 seconds: the cell swells to 1.25 in the first 0.25, then grows to 1.75 while the cloud
// fades over the other 0.35. The rims are inserted at 0 and are gone after 0.1, before the cloud
// starts to fade.
Tween Lift(BlockedAreaCellView& cell) {
    const Tween lift = Tweens::Sequence(&cell)
                           .Append(Tweens::Scale(cell.Self(), 1.25f, RowScaleUpDuration))
                           .Append(Tweens::Scale(cell.Self(), 1.75f, RowScaleDownDuration))
                           .Join(Tweens::Fade(cell.Cloud, 0, RowScaleDownDuration));
    for (const auto& border : cell.Borders) lift.Insert(0, Tweens::Fade(border, 0, BorderFadeDuration));
    return lift;
}

}  // namespace

REGISTER_TEMPLATE(BlockedAreaZoneView);

void BlockedAreaZoneView::Build() {
    _counterRoot = Self().AddChild("Counter");
    _counterBg = _counterRoot->Add<SpriteRenderer>();
    _counterBg->SortingOrder = CounterOrder;

    WorldLabel& number = _counterRoot->AddChild("Number").SetLocalPosition({0, 0.04f}).Add<WorldLabel>();
    number.SortingOrder = CounterOrder + 1;
    _counterText = number.Label();
    _counterText->FontSize = 0.72f;
    _counterText->Color = Theme::White;
    _counterText->SetUnderlayColor(Theme::Blue.Lip);
}

void BlockedAreaZoneView::Setup(const List<Vector2Int>& tilePositions, int unlockCount, const Sprite& cloud,
                                const List<Sprite>& borders, const Sprite& counterBg, bool visible) {
    _cellPositions = tilePositions;
    for (const Vector2Int tile : tilePositions) {
        List<bool> endsHere;
        // A rim is shown where the neighbour on that side is not part of the area. With tiles (0,
        // 0) and (1, 0), the first has no right rim and the second no left one.
        for (const Vector2Int side : BlockedAreaCellView::Sides) endsHere.Add(!tilePositions.Contains(tile + side));
        // Cells are added in the order of the positions. PlayUnlockAnimation relies on both lists
        // sharing an index.
        const auto cell = _cells.Add(ObjectPool::CreatePoolAndSpawn<BlockedAreaCellView>(Self()));
        // The scale is set because a cell that was lifted before went back to the pool at 1.75.
        cell->Self().SetLocalPosition(tile).SetLocalScale(1);
        cell->Setup(cloud, borders, endsHere);
        // Lower rows lie in front: tile (3, 2) gets 2000 + 3 - 20 = 1983, and tile (3, 1) below it
        // gets 1993.
        const int order = CloudBaseOrder + tile.x - 10 * tile.y;
        cell->SetSortingOrder(order, order + 1);
    }
    _counterRoot->SetLocalPosition(CounterPosition()).SetLocalScale(1);
    _counterBg->SetSprite(counterBg);
    _visible = visible;
    ShowCount(unlockCount);
}

// The middle of a bent area may lie outside it.
Vector2 BlockedAreaZoneView::CounterPosition() const {
    const Vector2 center = GetCenter();
    // Taking the minimum of an empty range is undefined, so an empty area has to leave here.
    if (_cellPositions.IsEmpty()) return center;
    // For tiles (0, 0) and (4, 0) the mean is (2, 0), which is 2 away from both, so the counter
    // goes to the first of them, (0, 0). A mean within 1 of a tile is kept.
    const Vector2 nearest = std::ranges::min(_cellPositions, {}, [&](Vector2 tile) { return Distance(tile, center); });
    return Distance(nearest, center) <= 1 ? center : nearest;
}

void BlockedAreaZoneView::ShowCount(int count) {
    _currentCounterValue = count;
    _counterText->SetText(_visible ? ToString(count) : "?");
}

void BlockedAreaZoneView::UpdateCounter(int currentTaps, int unlockCount, bool visible) {
    const int remaining = std::max(0, unlockCount - currentTaps);
    // The exchange stores the new flag before the comparison, so ShowCount already sees it, and a
    // change of visibility alone is enough to get past this return.
    if (std::exchange(_visible, visible) == visible && remaining == _currentCounterValue) return;
    _counterTween.Kill();
    // ShowCount records each number it shows. A countdown that is killed halfway therefore leaves
    // its last shown number as the start of the next one.
    _counterTween = Tweens::Count(this, _currentCounterValue, remaining, CounterUpdateDuration,
                                  [this](int count) { ShowCount(count); });
}

void BlockedAreaZoneView::ShowCounterAnimated() {
    _counterRoot->SetLocalScale(0);
    _showTween = Tweens::Scale(_counterRoot, 1, CounterShowDuration).SetEase(Ease::OutBack);
}

// Rows are the distinct heights of the tiles, sorted from high to low, and a cell's delay follows
// from the index of its row. Gaps between rows cost no time, as a height without tiles has no
// entry.
Promise<> BlockedAreaZoneView::PlayUnlockAnimation(float maxAnimationDuration, Action<> onTileDisappear) {
    HashSet<int> heights;
    for (const Vector2Int tile : _cellPositions) heights.Add(tile.y);
    List<int> rows = heights.ToList();
    rows.Sort(std::greater());
    const float spare = maxAnimationDuration - RowScaleUpDuration - RowScaleDownDuration;
    // Spreads the time left after one lift over the rows. With a maximum of 1 second, 0.4 is
    // spare: four rows start 0.1 apart, ten rows would get 0.04 and are held at 0.05, and two rows
    // would get 0.2 and are held at 0.15.
    const float rowDelay = std::clamp(spare / std::max(rows.Count(), 1), LeastRowDelay, PerRowDelay);

    _sequence.Kill();
    // The appearing tween drives the same scale as the shrinking below, so it has to end first.
    _showTween.Kill(true);
    _sequence =
        Tweens::Sequence(this).Append(Tweens::Scale(_counterRoot, 0, CounterScaleDuration).SetEase(Ease::InBack));
    for (int i = 0; i < _cells.Count(); ++i) {
        _sequence.Insert(CounterScaleDuration + rowDelay * rows.IndexOf(_cellPositions[i].y), Lift(*_cells[i]));
    }
    // The callback runs once, when the whole sequence completes, and not for each tile. Without
    // cells it isn't called.
    if (onTileDisappear && !_cells.IsEmpty()) _sequence.OnComplete(this, onTileDisappear);
    return _sequence;
}

void BlockedAreaZoneView::Dispose() {
    // Tweens stop before the cells are recycled, or they would go on changing cells that the pool
    // may hand out again.
    for (const Tween& tween : {_sequence, _counterTween, _showTween}) tween.Kill();
    ObjectPool::RecycleAll(_cells);
    _cellPositions.Clear();
    ObjectPool::Recycle(Self());
}

Vector2 BlockedAreaZoneView::GetCenter() const {
    return PositionExtensions::Mean(_cellPositions);
}

Vector2 BlockedAreaZoneView::GetSize() const {
    return GetBounds().Size;
}

Rect BlockedAreaZoneView::GetBounds() const {
    // Without tiles both corners stay at (0, 0), which gives a rectangle of 1 by 1 around the
    // origin.
    Vector2Int min = _cellPositions.GetOr(0, {0, 0});
    Vector2Int max = min;
    for (const Vector2Int tile : _cellPositions) {
        min = glm::min(min, tile);
        max = glm::max(max, tile);
    }
    // Tiles are centred on their positions, hence the half on each side: tiles (1, 1) and (3, 2)
    // give (0.5, 0.5) to (3.5, 2.5), a size of 3 by 2.
    return Rect::Between(Vector2(min) - 0.5f, Vector2(max) + 0.5f);
}

}  // namespace Code
