#include "meta/gallery/gallery_grid.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/currency_config.h"
#include "content/configs/game_config.h"
#include "content/configs/premium_levels_config.h"
#include "engine/assets/parse_ahead.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/pools/object_pool.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "levels/premium_levels_helper.h"
#include "meta/gallery/gallery_item_utils.h"
#include "meta/gallery/gallery_rows_utils.h"
#include "meta/gallery/gallery_view.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/level_visible_sender.h"

namespace Code {
namespace {

/// So much of a row may be cut off while it still counts as seen.
constexpr float VisibleSlack = 12.5f;

}  // namespace

REGISTER_SERVICE(GalleryGrid);

GalleryLayout GalleryGrid::Layout() const {
    const GridLayoutGroup& grid = *View->LayoutGroup;
    return {.Columns = grid.ConstraintCount,
            .Cell = grid.CellSize,
            .Spacing = grid.Spacing,
            .Top = grid.Padding.Top,
            .Bottom = grid.Padding.Bottom,
            .ViewportHeight = View->ScrollRectTransform->Height()};
}

float GalleryGrid::ScrollOffset() const {
    return View->GalleryContent->AnchoredPosition().y;
}

float GalleryGrid::MaxScrollOffset() const {
    return std::max(View->GalleryContent->Height() - View->ScrollRectTransform->Height(), 0.f);
}

void GalleryGrid::SetScrollOffset(float offset) {
    View->GalleryContent->SetAnchoredY(offset);
}

void GalleryGrid::AllowScrolling(bool isAllowed) {
    View->GalleryScrollRect->SetEnabled(isAllowed);
}

void GalleryGrid::InitViews() {
    _premiumLevels.Refresh();
    TopUpFreeViews();

    const List<GalleryLevelInfo>& newLevels = _levelUtils.ActiveNewLevels();
    const List<GalleryLevelInfo> mainLevels =
        _configs.GameConfig->GetLevels().Select([](const std::string& id) { return GalleryLevelInfo{id}; });
    Levels.Clear();
    ListLevels(newLevels);
    ListLevels(mainLevels);
    _playerData.Model().ActiveMainLevelsCount = newLevels.Count() + mainLevels.Count();
    _playerData.Save();

    SetupRowsArray();
}

/// Leaves out the levels that have left with their rows, and those that have not been downloaded. A removed level is
/// left out on its own, since the gallery's rows need not keep step with a source list cut into rows of the row's
/// width: a level missing its download shifts every row after it, and as the new levels are listed before the main
/// ones, every main row straddles two of the main list's whenever the active new levels do not fill whole rows. A
/// finished row left out only where it filled one of the list's rows would come back after every removal.
void GalleryGrid::ListLevels(const List<GalleryLevelInfo>& source) {
    const bool rowsEnabled = GalleryRowsUtils::RowsEnabled(_playerData, _configs);
    const HashSet<std::string>& rowed = _playerData.Model().RowedLevels;
    for (const GalleryLevelInfo& level : source) {
        if (rowsEnabled && rowed.Contains(level.Id)) continue;
        if (_assets.IsAssetAvailableOffline(level.Id)) Levels.Add(level);
    }
}

void GalleryGrid::SetupRowsArray() {
    const GalleryLayout layout = Layout();
    const int rowCount = (Levels.Count() + layout.Columns - 1) / layout.Columns;
    ClearRowViews();
    Rows.Resize(rowCount);
    for (int i = 0; i < rowCount; ++i) {
        Rows[i].MinPos = layout.Top + i * layout.Step();
        Rows[i].MaxPos = Rows[i].MinPos + layout.Step();
        Rows[i].Views.Resize(layout.Columns);
    }
    View->SetContentHeight(layout.Top + layout.Bottom + rowCount * layout.Step() - layout.Spacing.y);
}

int GalleryGrid::FreeViewsKept() const {
    const GalleryLayout layout = Layout();
    const int wholeRows = FloorToInt((layout.ViewportHeight - layout.Top + layout.Spacing.y) / layout.Step());
    return layout.Columns * (wholeRows + 1);
}

void GalleryGrid::TopUpFreeViews() {
    _freeViews.RemoveAll([](const auto& view) { return !view; });
    while (_freeViews.Count() < FreeViewsKept()) FreeView(View->GetItemView());
}

Handle<GalleryItemView> GalleryGrid::TakeView() {
    const Handle<GalleryItemView> view = _freeViews.IsEmpty() ? View->GetItemView() : _freeViews.RemoveFirst();
    GalleryItemUtils::ResetView(view, _configs.GameConfig->GalleryIconsType, View->GalleryContent);
    view->SetActive(true);
    return view;
}

void GalleryGrid::FreeView(Handle<GalleryItemView> view) {
    GalleryItemUtils::ResetView(view, _configs.GameConfig->GalleryIconsType, View->GalleryContent);
    view->SetActive(false);
    _freeViews.Add(view);
}

void GalleryGrid::FreeViewsOf(RowData& row) {
    for (Handle<GalleryItemView>& slot : row.Views) {
        if (slot) FreeView(std::exchange(slot, nullptr));
    }
    row.HasViews = false;
}

void GalleryGrid::ClearRowViews() {
    for (RowData& row : Rows) {
        FreeViewsOf(row);
        row.InLoadRange = row.InVisibleRange = row.NeedClear = row.IsClosingGap = row.IsNewAnimationReveal = false;
    }
    // A reveal holds every row from the top of the list down to the screen's foot at once, three times what a still
    // list needs: the cards beyond what is kept go back to the pool, where the my-works screen takes them too.
    if (!View) return;
    const int kept = FreeViewsKept();
    while (_freeViews.Count() > kept) ObjectPool::Recycle(_freeViews.RemoveLast());
}

void GalleryGrid::LoadVisibleViews(float additionalPadding) {
    const GalleryLayout layout = Layout();
    const float top = ScrollOffset();
    const float bottom = top + layout.ViewportHeight;
    const auto isInRange = [&](const RowData& row) {
        return row.MaxPos >= top - layout.Step() - additionalPadding && row.MinPos <= bottom + layout.Step();
    };
    // The levels of the rows that come in are parsed on the workers while the first of them are read.
    std::vector<std::string> coming;
    for (int i = 0; i < Rows.Count(); ++i) {
        if (Rows[i].InLoadRange || Rows[i].NeedClear || Rows[i].IsClosingGap || !isInRange(Rows[i])) continue;
        for (int column = 0; column < layout.Columns; ++column) {
            const int position = i * layout.Columns + column;
            if (Levels.HasIndex(position)) coming.push_back(Levels[position].Id);
        }
    }
    Engine::ParseAheadUnread<LevelData>(coming);
    for (int i = 0; i < Rows.Count(); ++i) {
        RowData& row = Rows[i];
        const bool isWhollyVisible = row.MinPos + VisibleSlack >= top && row.MaxPos - VisibleSlack <= bottom;
        row.InVisibleRange = isWhollyVisible && (row.InVisibleRange || (CanSendVisible && ReportSeen(row)));

        // A leaving row, whose cards may be in flight, and a row closing its gap stay as the removal left them until
        // the list is rebuilt without the leaving rows; a leaving row is not brought back either.
        const bool inRange = isInRange(row);
        if (inRange == row.InLoadRange || row.NeedClear || row.IsClosingGap) continue;
        row.InLoadRange = inRange;
        if (inRange) {
            MakeVisibleRow(i);
        } else {
            FreeViewsOf(row);
        }
    }
    LastPos = top;
}

void GalleryGrid::ReleaseLevelsLeftBehind() {
    const GalleryLayout layout = Layout();
    if (layout.Columns <= 0) return;
    const float top = ScrollOffset() - layout.Step() - layout.ViewportHeight;
    const float bottom = ScrollOffset() + layout.Step() + 2 * layout.ViewportHeight;
    const auto isSpared = [&](int row) {
        return Rows.HasIndex(row) && (Rows[row].InLoadRange || (Rows[row].MaxPos >= top && Rows[row].MinPos <= bottom));
    };
    List<std::string> left;
    for (int position = 0; position < Levels.Count(); ++position) {
        if (!isSpared(position / layout.Columns)) left.Add(Levels[position].Id);
    }
    _assets.ReleaseUnusedLevels(left);
}

bool GalleryGrid::ReportSeen(const RowData& row) {
    return row.Views.All([](const auto& view) { return view && view->LevelData; }) &&
           row.Views.All([this](const auto& view) { return _visibleSender.Send(view->LevelData->id, "gallery"); });
}

void GalleryGrid::MakeVisibleRow(int rowIndex) {
    const GalleryLayout layout = Layout();
    RowData& row = Rows[rowIndex];
    for (int column = 0; column < layout.Columns; ++column) {
        const int position = rowIndex * layout.Columns + column;
        if (!Levels.HasIndex(position) || row.Views[column]) continue;

        const Handle<GalleryItemView> view = row.Views[column] = TakeView();
        row.HasViews = true;
        const float x = (column - (layout.Columns - 1) / 2.f) * (layout.Cell.x + layout.Spacing.x);
        view->Self()
            .SetAnchor({0.5f, 1})
            .SetPivot({0.5f, 1})
            .SetSize(layout.Cell)
            .SetAnchoredPosition({x, -row.MinPos});
        if (row.IsNewAnimationReveal) view->Self().SetLocalScale(0);

        const GalleryLevelInfo& level = Levels[position];
        LoadData({view, level.Id, view->Generation, level.IsNew, level.Id == CelebratedLevelId});
    }
}

Promise<> GalleryGrid::LoadData(GalleryLoadItem item) {
    const Ref<LevelData> level = co_await _assets.Load<LevelData>(item.Id);
    if (!item.View || item.View->Generation != item.Generation) co_return;
    SetViewStateOnLoad(item, level);
    NeedLoad = true;
}

void GalleryGrid::SetViewStateOnLoad(const GalleryLoadItem& item, const Ref<LevelData>& level) {
    const PlayerModel& model = _playerData.Model();
    const Ref<LevelProgress> progress = model.LevelProgress.GetOr(item.Id);
    item.View->OnClick.Connect(this, OnItemClick);
    GalleryItemUtils::SetViewState(
        item.View, {.Fill = progress ? LevelUtilsProvider::GetFillFromProgress(*progress) : 0,
                    .HasProgress = static_cast<bool>(progress),
                    .IsCompleted = model.CompletedLevels.Contains(item.Id),
                    .IsPremium = _configs.PremiumLevelsConfig->Enabled && _premiumLevels.IsPremiumLevel(item.Id),
                    .ShowAnimOnEnter = item.Enter,
                    .IsNew = item.New,
                    .ShowsResume = true,
                    .HasTickets = _playerData.HasTickets(),
                    .TicketIcon = _configs.CurrencyConfig->TicketIcon,
                    .Difficulty = DataUtils::GetLevelDifficulty(*level, _configs),
                    .LevelData = level});
}

}  // namespace Code
