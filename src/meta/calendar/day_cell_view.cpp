#include "meta/calendar/day_cell_view.h"

#include "levels/position_extensions.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr Color ActiveColor = Theme::Ink;
constexpr Color InactiveColor = Theme::Muted;
constexpr Color SelectedColor = Theme::White;
constexpr Color BoughtColor = Theme::Green.Lip;
constexpr float IconSize = 112;
/// A day that can be played stands on a tile of its own, which turns blue when it is chosen; one still to come is its
/// number on a faint flat ground. The tiles fill their cells, however wide the grid has made them.
constexpr float TileInset = 8;
constexpr float TileRadius = 36;
constexpr float TileLip = 8;
constexpr float MarkSize = 50;
constexpr float AdMarkSize = 40;

}  // namespace

REGISTER_TEMPLATE(DayCellView);

void DayCellView::Build() {
    Kit::Place(this).Size(Size);
    _button = Kit::BareButton(this, "Day").Fill();
    _innerGo = Kit::Group(_button->Body, "Inner").Fill();
    // A day that can be played is a raised tile, to be pressed; one still to come lies flat and faint.
    _aheadGo = Kit::Rounded(_innerGo, Theme::Ground.WithAlpha(0.6f), TileRadius).Named("Ahead").Fill(TileInset);
    _tile = Kit::Group(_innerGo, "Tile").Fill(TileInset);
    Kit::Raise(_tile, Theme::Mist, TileRadius, TileLip);
    _selectCircleGo = Kit::Rounded(_innerGo, Theme::Blue, TileRadius).Fill(TileInset);
    _selectRectGo = Kit::Outline(_innerGo, Theme::Blue, TileRadius).Fill(TileInset);
    // Around the tile, clear of the chosen day's frame, which keeps to the tile's edge.
    _todayGo = Kit::Outline(_innerGo, Theme::Green, TileRadius + TileInset).Named("Today").Fill();
    _progress = Kit::Ring(_innerGo, Size - 20, Theme::Green).Pivot(0.5f, 0.5f);

    _iconsRect = Kit::Group(_innerGo, "Icons").Size(IconSize).Pivot(0.5f, 0.5f);
    _tempIconGo = Kit::Circle(_iconsRect, IconSize - 24, Theme::Line);
    const auto icon = Kit::Icon(_iconsRect, {}, IconSize);
    _icon = icon;
    IconRect = icon.Root;
    _text = Kit::Text(_innerGo, {}, Theme::Strong.Sized(54)).Fill();
    // The corner tells at a glance what the number does not: today's free play, a won day, a day still locked.
    _boughtIconObj = Kit::Icon(_innerGo, "glyph/gift-fill", 40, Theme::Green).At(44, 44).Pivot(0.5f, 0.5f);
    const auto done = Kit::Circle(_innerGo, MarkSize, Theme::Green).Named("Done").Top(2).Right(2);
    Kit::Icon(done, "glyph/check-bold", MarkSize * 0.6f);
    _doneMark = done.Root;
    _lockMark = Kit::Icon(_innerGo, "glyph/lock-simple-fill", MarkSize * 0.7f, Theme::Muted)
                    .Named("Lock")
                    .Top(14)
                    .Right(14)
                    .Root;
    // Smaller than the others, as most of a month may wear it.
    const auto ad = Kit::Circle(_innerGo, AdMarkSize, Theme::Violet).Named("Ad").Top(8).Right(8);
    Kit::Icon(ad, "glyph/play-fill", AdMarkSize * 0.5f);
    _adMark = ad.Root;
}

void DayCellView::Awake() {
    _button->OnClick.Connect(this, [this] { OnClick.Raise(Self().Get<DayCellView>()); });
}

void DayCellView::Clear() {
    StopAnim();
    ClearEvents();
    LevelId.clear();
    HasProgress = false;
    LevelDate = {};
    IsCompleted = false;
    LevelIsPlayable = false;
    LevelLoaded = false;
}

void DayCellView::ClearEvents() {
    OnClick.Clear();
}

void DayCellView::StopAnim() {
    _animation.Kill();
    // A shake cut short leaves the day where it belongs.
    _innerGo->SetAnchoredPosition({0, 0});
}

void DayCellView::SetSelectedState(bool isSelected) {
    _boughtIconObj->SetActive(false);
    _selectCircleGo->SetActive(false);
    _selectRectGo->SetActive(false);
    for (const Handle<Node> node : {_selectCircleGo, _selectRectGo, _iconsRect, Handle<Node>(_progress->Self())})
        node->SetLocalScale(1);
    PaintRing(isSelected);
    // In a locked calendar no day stands out as one to press: the notice under the month says what opens them.
    const bool hasTile = !IsLocked && (LevelIsPlayable || IsCompleted);
    _tile->SetActive(hasTile);
    _aheadGo->SetActive(!hasTile);
    _lockMark->SetActive(!hasTile && !IsLocked);
    _todayGo->SetActive(!IsLocked && IsBought && LevelIsPlayable);
    _doneMark->SetActive(IsCompleted);
    _adMark->SetActive(!IsLocked && PlaysByAd && LevelIsPlayable && !IsBought && !IsCompleted && !HasProgress);

    Color color = InactiveColor;
    if (IsLocked) {
        // Chosen or not, it stays as faint as a day still to come.
    } else if (isSelected) {
        color = SelectedColor;
        const bool framesPicture = IsCompleted && !HasProgress;
        (framesPicture ? _selectRectGo : _selectCircleGo)->SetActive(true);
    } else if (LevelIsPlayable) {
        color = ActiveColor;
        if (IsBought && !HasProgress && !IsCompleted) {
            color = BoughtColor;
            _boughtIconObj->SetActive(true);
            _boughtIconObj->SetLocalScale(1);
        }
    }
    CurrentCachedColor = color;
    _text->Color = color;
}

void DayCellView::PaintRing(bool isSelected) {
    _progress->Track->Color = isSelected ? Theme::White.WithAlpha(0.45f) : Theme::Line;
    _progress->Fill->Color = isSelected ? Theme::White : Theme::Green;
}

void DayCellView::SetWholeViewVisible(bool isVisible) {
    _innerGo->SetActive(isVisible);
    _button->Interactable = isVisible;
}

void DayCellView::ToggleTmpIcon(bool isVisible) {
    _tempIconGo->SetActive(isVisible);
}

void DayCellView::ToggleLevelIcon(bool isVisible) {
    _icon->Self().SetActive(isVisible);
}

void DayCellView::SetLevelIcon(const Sprite& picture) {
    _icon->Sprite = picture;
}

void DayCellView::SetTextActive(bool isActive) {
    _text->Self().SetActive(isActive);
}

void DayCellView::SetDate(int monthDay) {
    _text->SetText(std::to_string(monthDay));
}

void DayCellView::SetFill(float fill) {
    _progress->Fill->FillAmount = fill;
}

void DayCellView::SetProgressObjectsState(bool isVisible) {
    _progress->Self().SetActive(isVisible);
}

// A level's picture may reach past its board; here all of it keeps inside the tile, whatever its shape.
void DayCellView::UpdateSize(Vector2 size) {
    IconRect->SetSize(PositionExtensions::FitWhole(_icon->Sprite, size, IconSize));
}

void DayCellView::Shake() {
    StopAnim();
    _animation = Tweens::ShakePosition(_innerGo, 0.35f, {14, 0}, 18, 0);
}

void DayCellView::ShowCompletionFirstPart() {
    StopAnim();
    _iconsRect->SetLocalScale(0);
    ToggleTmpIcon(false);
    ToggleLevelIcon(false);
    SetTextActive(true);
    SetSelectedState(true);
    // The mark comes with the picture, once it has landed.
    _doneMark->SetActive(false);
    SetFill(1);
    SetProgressObjectsState(true);

    const Handle<Node> ring = _progress->Self();
    _animation = Tweens::Sequence(this)
                     .AppendInterval(0.3f)
                     .Append(Tweens::PunchScale(ring, 0.3f, 0.2f, 0, 1))
                     .Join(Tweens::PunchScale(_selectCircleGo, 0.3f, 0.2f, 10, 1))
                     .Append(Tweens::Scale(ring, 0, 0.5f))
                     .Join(Tweens::Scale(_selectCircleGo, 0, 0.5f));
}

void DayCellView::ShowCompletionLastPart() {
    StopAnim();
    const Handle<Node> frame = HasProgress || !IsCompleted ? _selectCircleGo : _selectRectGo;
    ToggleLevelIcon(true);
    SetTextActive(false);
    SetSelectedState(true);
    SetProgressObjectsState(false);

    _animation = Tweens::Sequence(this)
                     .Append(Tweens::Scale(_iconsRect, 1.3f, 0.5f))
                     .Join(Tweens::Scale(frame, 1.3f, 0.5f))
                     .Append(Tweens::Scale(_iconsRect, 1, 0.15f))
                     .Join(Tweens::Scale(frame, 1, 0.15f));
}

}  // namespace Code
