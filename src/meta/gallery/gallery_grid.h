#pragma once

#include "foundation/injection/service.h"
#include "levels/level_utils_provider.h"
#include "meta/gallery/row_data.h"

namespace Code {

class GalleryView;
class LevelVisibleSender;

/// The grid's measures, in units of the canvas.
struct GalleryLayout {
    int Columns = 1;
    Vector2 Cell{0, 0};
    Vector2 Spacing{0, 0};
    float Top = 0;
    float Bottom = 0;
    float ViewportHeight = 0;

    /// From one row's top to the next one's.
    float Step() const { return Cell.y + Spacing.y; }
};

/// The gallery's levels, laid into rows. Only the rows near the viewport hold item views.
class GalleryGrid : public Service {
public:
    Event<Handle<GalleryItemView>> OnItemClick;

    Handle<GalleryView> View;
    List<GalleryLevelInfo> Levels;
    List<RowData> Rows;
    /// The rows must be tested against the viewport again.
    bool NeedLoad = false;
    /// Rows may be reported as seen.
    bool CanSendVisible = false;
    /// The scroll offset at the last test, which the next visit starts from.
    float LastPos = 0;
    /// The level whose card plays its completion if it is attached now.
    std::string CelebratedLevelId;

    GalleryLayout Layout() const;
    /// 0 at the top, and growing as the list scrolls down.
    float ScrollOffset() const;
    float MaxScrollOffset() const;
    void SetScrollOffset(float offset);
    void AllowScrolling(bool isAllowed);

    /// Lists the levels and lays out rows for them, all unattached.
    void InitViews();
    void ClearRowViews();
    /// Attaches the rows that have come into range and frees the others, but for the rows that a removal holds: the
    /// leaving rows and those closing their gap. The padding widens the range upward.
    void LoadVisibleViews(float additionalPadding = 0);
    /// Lets the provider drop the levels of the rows out of range that nothing else holds, sparing a screenful on
    /// each side of it for a short move: a glide across the grid reads the level of every row that it passes.
    void ReleaseLevelsLeftBehind();
    /// Fills the row's empty slots.
    void MakeVisibleRow(int rowIndex);

    void ForEachView(const auto& visit) const {
        for (const RowData& row : Rows) {
            if (!row.HasViews) continue;
            for (const auto& view : row.Views) {
                if (view) visit(*view);
            }
        }
    }

private:
    /// A card that waits for its level's data.
    struct GalleryLoadItem {
        Handle<GalleryItemView> View;
        std::string Id;
        int Generation = 0;
        bool New = false;
        bool Enter = false;
    };

    void ListLevels(const List<GalleryLevelInfo>& source);
    void SetupRowsArray();
    /// The free cards kept between visits: as many rows as fit the screen whole, and one more.
    int FreeViewsKept() const;
    void TopUpFreeViews();
    Handle<GalleryItemView> TakeView();
    void FreeView(Handle<GalleryItemView> view);
    void FreeViewsOf(RowData& row);
    bool ReportSeen(const RowData& row);
    Promise<> LoadData(GalleryLoadItem item);
    void SetViewStateOnLoad(const GalleryLoadItem& item, const Ref<LevelData>& level);

    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    AssetProvider& _assets = Inject();
    LevelUtilsProvider& _levelUtils = Inject();
    PremiumLevelsHelper& _premiumLevels = Inject();
    LevelVisibleSender& _visibleSender = Inject();

    List<Handle<GalleryItemView>> _freeViews;
};

}  // namespace Code
