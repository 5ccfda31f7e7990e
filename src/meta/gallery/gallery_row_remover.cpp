#include "meta/gallery/gallery_row_remover.h"

#include <utility>

#include "content/assets/asset_provider.h"
#include "engine/core/time.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "meta/gallery/gallery_grid.h"
#include "meta/gallery/gallery_row_animation_view.h"
#include "meta/gallery/gallery_row_tutor_state.h"
#include "meta/gallery/gallery_rows_utils.h"
#include "meta/gallery/gallery_view.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "ui/audio/haptics_controller.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/bars/tab_main_button.h"
#include "ui/windows/containers.h"

namespace Code {
namespace {

/// More than fill the viewport.
constexpr int MostMovedRows = 5;
constexpr float GatherDistance = 120;
constexpr float FlightInterval = 0.2f;

/// The cards of a row, from left to right: three on a phone, more on a wide window.
List<Handle<Node>> CardsOf(const RowData& row) {
    List<Handle<Node>> cards;
    for (const Handle<GalleryItemView>& view : row.Views) cards.Add(view->Self());
    return cards;
}

}  // namespace

REGISTER_SERVICE(GalleryRowRemover);

Promise<> GalleryRowRemover::ProcessRemoveRows() {
    if (!GalleryRowsUtils::RowsEnabled(_playerData, _configs)) co_return;
    if (!_playerData.Model().HasSeenGalleryRowWindow) {
        const Promise<> explained = Promise<>::Pending();
        _popupMachine.Enter<GalleryRowTutorState>(explained);
        co_await explained.While(_removal);
    }
    co_await FullRowRemove();
}

bool GalleryRowRemover::IsFull(int rowIndex) const {
    const int columns = _grid.Layout().Columns;
    const HashSet<std::string>& completed = _playerData.Model().CompletedLevels;
    for (int i = rowIndex * columns; i < (rowIndex + 1) * columns; ++i) {
        if (!_grid.Levels.HasIndex(i) || !completed.Contains(_grid.Levels[i].Id)) return false;
    }
    return true;
}

RemoveRowResult GalleryRowRemover::FindFullRows() const {
    RemoveRowResult full;
    for (int row = 0; row < _grid.Rows.Count(); ++row) {
        if (IsFull(row) && full.RemovedRows++ == 0) full.FirstRow = row;
    }
    return full;
}

RemoveRowResult GalleryRowRemover::RemoveRow() {
    PlayerModel& model = _playerData.Model();
    const int columns = _grid.Layout().Columns;
    for (int row = 0; row < _grid.Rows.Count(); ++row) {
        if (!IsFull(row)) continue;
        _grid.Rows[row].NeedClear = true;
        bool isNewlyRemoved = false;
        for (int i = 0; i < columns; ++i) isNewlyRemoved |= model.RowedLevels.Add(_grid.Levels[row * columns + i].Id);
        if (isNewlyRemoved) ++model.RowRemoveAnimationsSeen;
    }
    return FindFullRows();
}

GalleryRowRemover::GapMove GalleryRowRemover::ChooseMove(const RemoveRowResult& full) const {
    if (_grid.Rows.Count() - full.RemovedRows <= MostMovedRows) return GapMove::FewRows;
    return ScrollOffsetFor(full) >= _grid.MaxScrollOffset() ? GapMove::Bottom : GapMove::Default;
}

float GalleryRowRemover::EndWithout(const RemoveRowResult& full) const {
    return std::max(_grid.MaxScrollOffset() - full.RemovedRows * _grid.Layout().Step(), 0.f);
}

float GalleryRowRemover::ScrollOffsetFor(const RemoveRowResult& full) const {
    if (_grid.Rows.Count() - full.RemovedRows <= MostMovedRows) return 0;
    const float atRow = _grid.Rows[full.FirstRow].MinPos - _grid.Layout().Spacing.y;
    if (atRow >= _grid.MaxScrollOffset()) return _grid.MaxScrollOffset();
    // No further down than the list without the rows reaches, so that the rebuilt list need not draw back to its new
    // foot under the rows that have just settled. That holds while the row is still seen whole there; otherwise the
    // list stands at the row, and slides back to the new foot as the gap closes.
    const float endWithout = EndWithout(full);
    if (atRow <= endWithout) return atRow;
    const bool isSeenAtEnd = _grid.Rows[full.FirstRow].MaxPos <= endWithout + _grid.Layout().ViewportHeight;
    return isSeenAtEnd ? endWithout : atRow;
}

void GalleryRowRemover::SetScrollToRemoveRow() {
    const RemoveRowResult full = FindFullRows();
    if (full.RemovedRows > 0) ScrollToRemoval(full);
}

float GalleryRowRemover::ScrollToRemoval(const RemoveRowResult& full) {
    const float offset = ScrollOffsetFor(full);
    _grid.SetScrollOffset(offset);
    // The rows that a slide back to the new foot brings into sight are there before it starts.
    _grid.LoadVisibleViews(std::max(offset - EndWithout(full), 0.f));
    return offset;
}

Promise<> GalleryRowRemover::FullRowRemove() {
    const RemoveRowResult removed = FindFullRows();
    if (removed.RemovedRows == 0) co_return;
    const GapMove move = ChooseMove(removed);
    // The rows are in place before they are marked: from then on the grid leaves them to the removal.
    const float offset = ScrollToRemoval(removed);
    RemoveRow();
    // Decided once, from where the list was put: the player's scrolling would fight the list's own move.
    std::optional<float> slideTo;
    if (move == GapMove::Default && offset > EndWithout(removed) + 0.5f) slideTo = EndWithout(removed);
    if (move == GapMove::Bottom || slideTo) _grid.AllowScrolling(false);

    try {
        const auto overlay = co_await _assets.LoadTemplate<GalleryRowAnimationView>().While(_removal);
        // A flying card leaves the list where it stands on the screen, which a tab still sliding in has not reached.
        if (_grid.View->IsSliding()) co_await WaitUntil(_removal, [this] { return !_grid.View->IsSliding(); });
        _activeRowAnimationView =
            ObjectPool::CreatePoolAndSpawn(overlay, _scene.TryGetObject<SpawnOverlaysContainer>()->RectTransform);
        co_await Animate(removed, move, slideTo);
    } catch (...) {
        if (Error::Current().IsCancellation()) throw;
        Log::Exception(Error::Current());
    }
    KillRowRemoveAnimations();
    _grid.AllowScrolling(true);
}

void GalleryRowRemover::KillRowRemoveAnimations() {
    _removal.Renew();
    ObjectPool::RecycleAll(_rowRemoveFlyItems);
    ObjectPool::Recycle(std::exchange(_activeRowAnimationView, nullptr));
}

/// Rows outside the viewport just vanish with the rebuild.
Tween GalleryRowRemover::Animate(const RemoveRowResult& removed, GapMove move, std::optional<float> slideTo) {
    const float top = _grid.ScrollOffset();
    const float bottom = top + _grid.Layout().ViewportHeight;
    // Every row on show leaves at once, so that the rows that stay close the gap as soon as one row would. The first
    // to fly says where it goes, while it gathers and until its cards are on their way.
    bool isCaptioned = false;
    for (const RowData& row : _grid.Rows) {
        if (!row.NeedClear || row.MinPos > bottom || row.MaxPos < top) continue;
        if (row.Views.Any([](const auto& view) { return !view; })) continue;
        if (row.MaxPos > bottom) {
            DropRow(row);
            continue;
        }
        FlyRow(row);
        if (!std::exchange(isCaptioned, true)) CaptionRow(row);
    }
    return CloseGap(removed, move, slideTo);
}

/// For a row that is partly behind the bottom bar already.
void GalleryRowRemover::DropRow(const RowData& row) {
    const List<Handle<Node>> cards = CardsOf(row);
    const Tween sequence = Tweens::Sequence(_removal)
                               .Insert(0, Tweens::AnchorMoveX(cards.First(), -GatherDistance, 1))
                               .Insert(0, Tweens::AnchorMoveX(cards.Last(), GatherDistance, 1));
    for (const Handle<Node>& card : cards) {
        sequence.Insert(1, Tweens::Scale(card, 0, 1)).Insert(1, Tweens::AnchorMoveY(card, -500, 1).SetRelative());
    }
}

void GalleryRowRemover::CaptionRow(const RowData& row) {
    const List<Handle<Node>> cards = CardsOf(row);
    const Rect first = cards.First()->WorldRect(), last = cards.Last()->WorldRect();
    const Vector2 top((first.Min.x + last.Max().x) / 2, std::max(first.Max().y, last.Max().y));
    _activeRowAnimationView->ShowCaption(top, 1 + FlightInterval);
}

void GalleryRowRemover::FlyRow(const RowData& row) {
    const Handle<GalleryRowItem> carrier = _rowRemoveFlyItems.Add(_activeRowAnimationView->GetFlyItem());
    const Handle<Node> worksButton = _scene.TryGetObject<BottomPanelView>()->MyWorksButton->Self();
    const Vector2 target = carrier->Self().InverseTransformPoint(worksButton->Position()) + Vector2(0, 50);

    const List<Handle<Node>> cards = CardsOf(row);
    for (const Handle<Node>& card : cards) card->SetParent(carrier->Self(), Keep::World);
    const Tween sequence = Tweens::Sequence(_removal)
                               .Insert(0, Tweens::AnchorMoveX(cards.First(), GatherDistance, 1).SetRelative())
                               .Insert(0, Tweens::AnchorMoveX(cards.Last(), -GatherDistance, 1).SetRelative());

    // They fly from the right.
    float start = 1;
    for (int i = cards.Count() - 1; i >= 0; --i) {
        const Handle<Node>& card = cards[i];
        const Tween shrinking = Tweens::Scale(card, 0.15f, 1).OnComplete(card, [card] {
            HapticsController::PlayHaptic(HapticType::Light);
            card->SetLocalScale(0);
        });
        sequence.Insert(start, Tweens::Rotate(card, -45, 1)).Join(Tweens::LocalMove(card, target, 1)).Join(shrinking);
        start += FlightInterval;
    }
    sequence.OnComplete(worksButton, [worksButton] {
        Tweens::Kill(worksButton, true);
        Tweens::PunchScale(worksButton, 0.15f, 0.3f, 0, 1);
    });
}

/// Moves the rows that stay to where the rebuilt list will show them.
Tween GalleryRowRemover::CloseGap(const RemoveRowResult& removed, GapMove move, std::optional<float> slideTo) {
    const int direction = move == GapMove::Bottom ? -1 : 1;
    int place = removed.FirstRow;
    if (move == GapMove::FewRows) place = 0;
    if (move == GapMove::Bottom) place = _grid.Rows.Count() - 1;

    const Tween sequence = Tweens::Sequence(_removal).AppendInterval(2.5f);
    if (slideTo) sequence.Insert(1, Tweens::AnchorMoveY(_grid.View->GalleryContent, *slideTo, 1.5f));
    for (int row = place, moved = 0; _grid.Rows.HasIndex(row) && moved < MostMovedRows; row += direction) {
        if (_grid.Rows[row].NeedClear) continue;
        _grid.Rows[row].IsClosingGap = true;
        _grid.MakeVisibleRow(row);
        for (const auto& view : _grid.Rows[row].Views) {
            if (view) sequence.Insert(1, Tweens::AnchorMoveY(view->Self(), -_grid.Rows[place].MinPos, 1.5f));
        }
        place += direction;
        ++moved;
    }
    return sequence;
}

}  // namespace Code
