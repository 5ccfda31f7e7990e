/*
 * Plays the entrance of new levels at the head of the list, one frame per call. TryStart counts
 * them, marks their rows in the grid and opens the list below them; Advance may follow only if it
 * returned true. After a pause, Advance lowers two positions at different speeds: the faster
 * scrolls the list to its top, the slower drives GrowRow.
 */
#include "meta/gallery/gallery_reveal.h"

#include "engine/core/time.h"
#include "meta/gallery/gallery_grid.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

namespace Code {
namespace {

constexpr int MostRevealRows = 10;
constexpr float StartDelay = 0.6f;
constexpr float ScaleSpeed = 900;
constexpr float MoveSpeed = 1350;
constexpr float NewLevelAnimEndValue = -600;
constexpr float NewLevelAnimBreakOutValue = -700;

}  // namespace

REGISTER_SERVICE(GalleryReveal);

bool GalleryReveal::TryStart() {
    int count = 0;
    while (_grid.Levels.HasIndex(count) && _grid.Levels[count].NeedReveal) ++count;
    if (count == 0) return false;

    // Counted as seen and saved before the first frame, so a reveal cut short is not owed again.
    NewLevelHistory& history = _playerData.Model().NewLevelHistory;
    history.RevealsSeen = history.LevelsRevealed;
    _playerData.Save();

    const GalleryLayout layout = _grid.Layout();
    // Whole rows only: 7 new levels in 3 columns give 2 rows. One row is held back because the row
    // after the revealed ones sets the starting offset.
    _revealRowCount = std::min({count / layout.Columns, MostRevealRows, _grid.Rows.Count() - 1});
    for (int i = 0; i < _revealRowCount; ++i) _grid.Rows[i].IsNewAnimationReveal = true;

    _delay = 0;
    _animStartPos = _yPosForScale = _yPosForMove = _grid.Rows[_revealRowCount].MinPos - layout.Spacing.y / 2;
    _grid.SetScrollOffset(_animStartPos);
    _grid.LoadVisibleViews();
    return true;
}

bool GalleryReveal::Advance() {
    const float deltaTime = Time::DeltaTime();
    if (_delay <= StartDelay) {
        _delay += deltaTime;
        return true;
    }
    if (_yPosForScale <= NewLevelAnimEndValue) return false;

    _yPosForScale -= ScaleSpeed * deltaTime;
    _yPosForMove -= MoveSpeed * deltaTime;
    const float remaining = std::max(_yPosForMove, 0.f);
    const float progress = _animStartPos > 0 ? 1 - remaining / _animStartPos : 1;
    _grid.SetScrollOffset(Lerp(_animStartPos, 0.f, Evaluate(Ease::OutQuad, progress)));
    _grid.LoadVisibleViews(remaining);

    bool isWhole = true;
    // `&=` does not short-circuit, so later rows are still placed while an earlier one grows.
    for (int i = 0; i < _revealRowCount; ++i) isWhole &= GrowRow(i);
    // Below the end value, so the next call returns false.
    if (isWhole) _yPosForScale = NewLevelAnimBreakOutValue;
    return true;
}

/// A row starts when the one above is half shown, and its cards grow from left to right.
bool GalleryReveal::GrowRow(int index) {
    const GalleryLayout layout = _grid.Layout();
    const RowData& row = _grid.Rows[index];
    const float step = layout.Step();
    const float fallen = layout.Spacing.y / 2 + _grid.Rows[_revealRowCount - 1].MaxPos - _yPosForScale;
    // With rows one step apart from 0, this is fallen / step - (index + 1) / 2: row 0 starts after
    // half a step, row 1 after a whole one.
    const float progress = Clamp01((fallen - row.MinPos - step * (1 - index) / 2) / step);

    for (int column = 0; column < layout.Columns; ++column) {
        const Handle<GalleryItemView> view = row.Views[column];
        if (!view) continue;
        // The card keeps its final place on the screen while the list glides beneath it.
        view->Self().SetAnchoredY(-(_grid.ScrollOffset() + row.MinPos));
        // In 3 columns, progress 0.5 leaves the first card whole, the second halfway through its
        // easing and the third at zero.
        view->Self().SetLocalScale(Evaluate(Ease::OutBack, Clamp01(progress * layout.Columns - column)));
    }
    return progress >= 1;
}

}  // namespace Code
