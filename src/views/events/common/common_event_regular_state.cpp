/*
 * Runs a scrolling grid of event levels that gives cards from a pool just to the cells in sight.
 * Entering starts an asynchronous load, which computes a position for each level, sets the opening
 * scroll and then follows scroll changes. The cell list is the shared state: layout fills it,
 * scrolling attaches and recycles its cards, and leaving empties it for the next visit. A tapped
 * card leads to a level start or to the restart window.
 */
#include "views/events/common/common_event_regular_state.h"

#include "engine/ui/scroll_rect.h"
#include "events/common/common_event.h"
#include "levels/level_start_data.h"
#include "states/level/level_start_controller.h"
#include "states/level/lose/level_restart_controller.h"
#include "views/events/common/common_event_gallery_item_view.h"
#include "views/events/common/common_event_header_view.h"
#include "views/events/common/common_event_regular_view.h"
#include "views/events/common/event_level_items.h"
#include "views/events/event_info_view.h"
#include "views/events/event_window_session.h"

namespace Code {
namespace {

using Grid = CommonEventRegularView;
constexpr Vector2 Step{GalleryItemView::Width + Grid::Spacing, GalleryItemView::Height + Grid::Spacing};
constexpr int PoolSize = 10;

}  // namespace

REGISTER_SERVICE(CommonEventRegularState);

void CommonEventRegularState::Enter(CommonEventStatePayload payload) {
    _payload = std::move(payload);
    _payload.HeaderView->OnInfoClick.Connect(_session.Visit(), [this] { ShowInfo(); });
    LoadView();
    _session.BlockDuring(MetaGameInputBlockSource::CommonEventEnter,
                         _popupShower.TryShowPopup(WindowShowPosition::EventEntered));
}

// The load may not have finished by now, so the view can still be null. Cards go back before the
// grid that holds them.
void CommonEventRegularState::Exit() {
    for (const EventViewScrollData& cell : std::exchange(_scrollData, {})) EventLevelItems::Recycle(cell.View);
    if (_view) ObjectPool::Recycle(std::exchange(_view, nullptr)->Self());
}

Promise<> CommonEventRegularState::LoadView() {
    const auto original = co_await _assets.LoadTemplate<Grid>().While(_session.Visit());
    _view = ObjectPool::CreatePoolAndSpawn(original, _payload.HeaderView->ContentRt);
    ObjectPool::CreatePool(Template<CommonEventGalleryItemView>::Default(), PoolSize);
    // Layout comes before the opening position is worked out: that search reads the cells, and the
    // clamp needs the content's height.
    LayOutCells();

    ScrollRect& scroll = *_view->ScrollView;
    const float end = std::max(0.f, scroll.Content->Height() - scroll.Self().Height());
    scroll.StopMovement();
    scroll.Content->SetAnchoredY(std::clamp(OpeningPosition(), 0.f, end));
    scroll.OnValueChanged.Connect(_session.Visit(), [this] { RefreshVisibleCells(); });
    // The handler is connected after the scroll is placed, so the first cards are filled by this
    // direct call.
    RefreshVisibleCells();
}

void CommonEventRegularState::LayOutCells() {
    float height = 0;
    for (const std::string& levelId : _payload.CommonEventData.Event->LevelIds()) {
        // The count before adding is the new cell's index. With three columns, index 4 gives row
        // 1, column 1 and an x of 0; columns 0 and 2 lie one step to either side.
        const int row = _scrollData.Count() / Grid::Columns;
        const int column = _scrollData.Count() % Grid::Columns;
        _scrollData.Add({row * Step.y, (column - (Grid::Columns - 1) / 2.f) * Step.x, levelId});
        height = (row + 1) * Step.y;
    }
    _view->ScrollView->Content->SetHeight(height);
}

void CommonEventRegularState::ShowInfo() {
    if (MetaGameInputBlocker::IsInputBlocked()) return;
    const std::string title = _payload.CommonEventData.Event->Data->TitleTerm;
    _session.ShowInfo("GridEventInfoView", [title](EventInfoView& view) { view.SetTitle(title); });
}

// Coming back from a won level restores the saved scroll; otherwise the first level not completed
// sets it, or 0 when all are. A first-row cell gives -27, which the caller clamps to 0.
float CommonEventRegularState::OpeningPosition() const {
    if (_payload.ReturnedViaCompletingLevel) return _lastAnchoredPos;
    const auto& completed = _payload.CommonEventData.Progress->CompletedLevels;
    const auto* next = _scrollData.Find([&](const auto& cell) { return !completed.Contains(cell.LevelId); });
    return next ? next->YMin - Grid::Spacing : 0;
}

void CommonEventRegularState::RefreshVisibleCells() {
    const float top = _view->ScrollView->Content->AnchoredPosition().y;
    const float bottom = top + _view->ScrollView->Self().Height();
    for (EventViewScrollData& cell : _scrollData) {
        // Touching an edge counts as visible. Cells already without a card pass null to the
        // recycling below.
        const bool isVisible = cell.YMin + GalleryItemView::Height >= top && cell.YMin <= bottom;
        if (isVisible && !cell.View) Attach(cell);
        if (!isVisible) EventLevelItems::Recycle(std::exchange(cell.View, nullptr));
    }
}

void CommonEventRegularState::Attach(EventViewScrollData& cell) {
    const auto item = cell.View =
        ObjectPool::CreatePoolAndSpawn<CommonEventGalleryItemView>(_view->ScrollView->Content);
    // Content is measured downwards from its top, so y is negated, and half a height leads from
    // the cell's top to its middle.
    item->Self().SetAnchor({0.5f, 1}).SetAnchoredPosition({cell.XPos, -cell.YMin - GalleryItemView::Height / 2});
    item->OnClick.Connect(this, "click", [this, item] { StartLevel(*item); });

    const CommonEventProgress& progress = *_payload.CommonEventData.Progress;
    _items.Fill(item, cell.LevelId, progress.CompletedLevels.Contains(cell.LevelId),
                progress.LevelProgress.GetOr(cell.LevelId), _payload.CommonEventData.Event->EndTimestamp());
}

void CommonEventRegularState::StartLevel(const CommonEventGalleryItemView& item) {
    if (MetaGameInputBlocker::IsInputBlocked()) return;
    const Ref<LevelStartData> start = _items.StartDataOf(item, LevelType::CommonEvent);
    start->CommonEvent = _payload.CommonEventData.Event;
    // Saved before the branch, so that both routes can return to this scroll position.
    _lastAnchoredPos = _view->ScrollView->Content->AnchoredPosition().y;

    // A won picture of an ended event offers no replay: the gate sends it to the gallery, and charges nothing.
    if (item.Completed && !item.HasProgress && !LevelStartController::IsOfGoneEvent(*start)) {
        _levelRestart.Show(start, [] {});
    } else {
        _levelStart.TryPlayLevel(start);
    }
}

}  // namespace Code
