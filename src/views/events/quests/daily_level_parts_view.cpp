/*
 * Shows a picture as a grid of pooled pieces, each locked, playable or revealed, with border lines
 * where it meets its neighbours. SetPieces lays out the grid and appends each piece to _views,
 * which the later calls walk or index by piece number. Three faders over the same area, for the
 * main image, the pixels and the lock, are switched through their alpha. Clear gives the pieces
 * back to the pool and stops the glow.
 */
#include "views/events/quests/daily_level_parts_view.h"

#include "foundation/pools/object_pool.h"
#include "levels/level_data_extensions.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float BorderWidth = 6;

}  // namespace

REGISTER_TEMPLATE(DailyLevelPieceView);
REGISTER_TEMPLATE(DailyLevelPartsView);

// A piece

void DailyLevelPieceView::Build() {
    const auto piece = Kit::Place(this).Size(100).Pivot(0.5f, 0.5f);
    _button = Kit::TapArea(piece, "Piece");
    _image = Kit::Icon(piece).Fill();
    _image->PreserveAspect = true;
    _playableGo = Kit::Rounded(piece, Theme::Green.WithAlpha(0.35f), 12).Fill();
    // Shade and icon share one group, so that a single switch shows or hides the whole lock.
    const auto lock = Kit::Group(piece, "Lock").Fill();
    _lockGo = lock;
    Kit::Solid(lock, Theme::Muted).Fill();
    Kit::Icon(lock, "emoji/locked", 60);
    _topBorder = Kit::Solid(piece, Theme::White).FillWidth().Height(BorderWidth).Top();
    _leftBorder = Kit::Solid(piece, Theme::White).FillHeight().Width(BorderWidth).Left();
    _rightBorder = Kit::Solid(piece, Theme::White).FillHeight().Width(BorderWidth).Right();
    _bottomBorder = Kit::Solid(piece, Theme::White).FillWidth().Height(BorderWidth).Bottom();
}

void DailyLevelPieceView::Awake() {
    // Passes the button's taps on to the piece's own event. Clear empties only that outer event,
    // not this link.
    _button->OnClick.Connect(this, OnClick);
}

void DailyLevelPieceView::SetBlockedState(PieceViewState state) {
    switch (state) {
        case PieceViewState::Blocked:
        case PieceViewState::Playable:
        case PieceViewState::Unlocked:
            // The three layers exclude one another: each state switches on exactly one and
            // switches off the other two.
            _lockGo->SetActive(state == PieceViewState::Blocked);
            _image->SetActive(state == PieceViewState::Unlocked);
            _playableGo->SetActive(state == PieceViewState::Playable);
            return;
    }
}

/// The borders drawn are the piece's inner edges.
void DailyLevelPieceView::UpdateBorderView(ViewBorderType type) {
    using enum ViewBorderType;
    // Top, left, right, bottom.
    static const Dictionary<ViewBorderType, std::array<bool, 4>> shown{
        {Disabled, {false, false, false, false}}, {TopLeftCorner, {false, false, true, true}},
        {TopEdge, {false, true, true, true}},     {TopRightCorner, {false, true, false, true}},
        {LeftEdge, {true, false, true, true}},    {Center, {true, true, true, true}},
        {RightEdge, {true, true, false, true}},   {BottomLeftCorner, {true, false, true, false}},
        {BottomEdge, {true, true, true, false}},  {BottomRightCorner, {true, true, false, false}},
    };
    // For example, TopLeftCorner gives false, false, true, true: only the right and bottom lines
    // are drawn, towards the neighbours on those sides.
    const std::array<bool, 4> borders = shown.GetOr(type);
    _topBorder->SetActive(borders[0]);
    _leftBorder->SetActive(borders[1]);
    _rightBorder->SetActive(borders[2]);
    _bottomBorder->SetActive(borders[3]);
}

std::array<bool, 4> DailyLevelPieceView::ShownBorders() const {
    return {_topBorder->ActiveSelf(), _leftBorder->ActiveSelf(), _rightBorder->ActiveSelf(),
            _bottomBorder->ActiveSelf()};
}

void DailyLevelPieceView::ToggleBorders(bool isOn) {
    // Switching off draws no lines but leaves BorderType as it is, so switching on again can
    // restore them.
    UpdateBorderView(isOn ? BorderType : ViewBorderType::Disabled);
}

void DailyLevelPieceView::HideLock() {
    _lockGo->SetActive(false);
}

// The picture

ViewBorderType DailyLevelPartsView::GetBorderType(int x, int y, int maxX, int maxY) {
    using enum ViewBorderType;
    // y grows upwards, so y == 0 is the bottom row. In a 3 by 3 grid the piece at (2, 1) fails the
    // tests for the first column and for the bottom right corner, is in the last column but not in
    // the last row, and so becomes RightEdge.
    const bool lastX = x == maxX - 1;
    const bool lastY = y == maxY - 1;
    if (x == 0 && y == 0) return maxX == 1 && maxY == 1 ? Center : BottomLeftCorner;
    if (x == 0) return lastY ? TopLeftCorner : LeftEdge;
    if (lastX && y == 0) return BottomRightCorner;
    if (lastX) return lastY ? TopRightCorner : RightEdge;
    if (y == 0) return BottomEdge;
    return lastY ? TopEdge : Center;
}

void DailyLevelPartsView::Build() {
    const auto window = Kit::Window(this);
    _rootCanvasGroup = window.With<CanvasGroup>();
    const auto main = Kit::Group(window, "Main").Size(900).Pivot(0.5f, 0.5f);
    _mainTransform = main;
    _mainCanvasGroup = Kit::Fader(main, "MainImage").Fill();
    _pixelCanvasGroup = Kit::Fader(main, "Pixels").Fill();
    _lockCanvasGroup = Kit::Fader(main, "Lock").Fill();
    _layoutContainer = Kit::Group(main, "Pieces").Fill();
    _glowGo = Kit::Glow(main, 1100);
}

void DailyLevelPartsView::Awake() {
    // SetPieces spawns its pieces from this pool.
    ObjectPool::CreatePool(Template<DailyLevelPieceView>::Default(), 4);
    // Agrees with _isUnlocked, which starts as true.
    _lockCanvasGroup->Alpha = 0;
    Disable();
}

// Pieces are appended to _views, so a piece's number equals its index there only if the list is
// empty at the start. Call Clear before laying out another picture, or the earlier pieces stay on
// screen.
void DailyLevelPartsView::SetPieces(Vector2Int split, Vector2Int size, const HashSet<int>& completedParts,
                                    const List<Sprite>& sprites, int currentPart, bool clickable) {
    // A split below one in either direction shows the whole picture as a single piece.
    if (split.x < 1 || split.y < 1) split = {1, 1};
    const SplitLevelData parts = LevelDataExtensions::GetSplitData(split, size);
    const Vector2 room = _layoutContainer->Size();
    // The smaller ratio keeps cells square and fits the whole level in. With room for 900 by 900
    // and a level of 30 by 45 cells, the ratios are 30 and 20, so a cell is 20. The picture is
    // then 600 by 900, and its origin (150, 0) centres it.
    const float cell = std::min(room.x / static_cast<float>(size.x), room.y / static_cast<float>(size.y));
    const Vector2 origin = (room - Vector2(size) * cell) * 0.5f;

    for (int row = 0; row < split.y; ++row) {
        for (int column = 0; column < split.x; ++column) {
            const int number = row * split.x + column;
            const Handle<DailyLevelPieceView> piece =
                ObjectPool::Spawn(Template<DailyLevelPieceView>::Default(), _layoutContainer);
            const Vector2 cells{LevelDataExtensions::GetHorizontalSizeForImagePart(parts, column),
                                LevelDataExtensions::GetVerticalSizeForImagePart(parts, row)};
            piece->Self().SetPivot({0.5f, 0.5f}).SetAnchor({0, 0}).SetSizeDelta(cells * cell);
            const Vector2 corner{static_cast<float>(column * parts.Horizontal),
                                 static_cast<float>(row * parts.Vertical)};
            // The anchor is the container's lower left corner and the pivot the piece's middle, so
            // this is the position of its centre. With cells of 20, an origin at 150 and parts 10
            // cells wide, column 1 lies at 150 + (10 + 5) * 20 = 450.
            piece->Self().SetAnchoredPosition(origin + (corner + cells * 0.5f) * cell);
            piece->Image()->Sprite = sprites.GetOr(number);

            const bool completed = completedParts.Contains(number);
            // Playable is tested first, so a clickable current piece shows as playable even if its
            // number is among the completed ones.
            piece->SetBlockedState(clickable && number == currentPart ? PieceViewState::Playable
                                   : completed                        ? PieceViewState::Unlocked
                                                                      : PieceViewState::Blocked);
            // The type is stored for completed pieces too, although they are drawn without lines
            // here; ToggleBorders works from the stored type.
            piece->SetBorders(GetBorderType(column, row, split.x, split.y));
            piece->UpdateBorderView(completed ? ViewBorderType::Disabled : piece->BorderType);
            _views.Add(piece);
        }
    }
}

void DailyLevelPartsView::SetUnlockedState(bool unlocked) {
    // Remembered because SetMainImageActive brings the pixels back only for an unlocked picture.
    _isUnlocked = unlocked;
    _lockCanvasGroup->Alpha = unlocked ? 0.0f : 1.0f;
    _pixelCanvasGroup->Alpha = unlocked ? 1.0f : 0.0f;
}

void DailyLevelPartsView::SetMainImageActive(bool active) {
    if (active) {
        _mainCanvasGroup->Alpha = 1;
        _pixelCanvasGroup->Alpha = 0;
    } else if (_isUnlocked) {
        // While the picture is locked, switching the main image off changes nothing, so the lock
        // is not replaced by pixels.
        _mainCanvasGroup->Alpha = 0;
        _lockCanvasGroup->Alpha = 0;
        _pixelCanvasGroup->Alpha = 1;
    }
}

void DailyLevelPartsView::SetSinglePieceEnabled(int index) {
    // An index without a piece gives an empty handle, and the call does nothing.
    const Handle<DailyLevelPieceView> piece = _views.GetOr(index);
    if (!piece) return;
    piece->SetBlockedState(PieceViewState::Unlocked);
    // Changes the stored type only; lines already drawn stay until the next ToggleBorders, which
    // then draws none for this piece.
    piece->SetBorders(ViewBorderType::Disabled);
}

void DailyLevelPartsView::ToggleBorders(bool isOn) {
    for (const auto& piece : _views) piece->ToggleBorders(isOn);
}

void DailyLevelPartsView::Clear() {
    // Pooled pieces are used again, so listeners left on them would answer taps in the next
    // picture.
    for (const auto& piece : _views) piece->OnClick.Clear();
    ObjectPool::RecycleAll(_views);
    DeactivateGlow();
}

void DailyLevelPartsView::DeactivateGlow() {
    _glowGo->SetActive(false);
    // Both tweens are stopped along with the glow, so neither keeps running after the pieces are
    // cleared.
    _glowSequence.Kill();
    _zoomSequence.Kill();
}

}  // namespace Code
