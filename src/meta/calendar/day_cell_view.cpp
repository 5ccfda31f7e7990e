#include "meta/calendar/day_cell_view.h"

#include "levels/position_extensions.h"
#include "ui/kit/kit.h"
#include "ui/kit/landmark.h"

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

struct MarkMeasures {
    float Size;
    /// From the cell's top right corner.
    float Inset;
    /// The glyph's share of the disc.
    float Glyph;
};

/// A glyph on a disc in the cell's corner.
Handle<Node> CircleMark(Handle<Node> cell, std::string_view name, MarkMeasures measures, Color color,
                        const char* glyph) {
    const auto mark = Kit::Circle(cell, measures.Size, color).Named(name).Top(measures.Inset).Right(measures.Inset);
    Kit::Icon(mark, glyph, measures.Size * measures.Glyph);
    return mark.Root;
}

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
    _iconsRect = Kit::Group(_innerGo, "Icons").Size(IconSize).Pivot(0.5f, 0.5f);
    const auto icon = Kit::Icon(_iconsRect, {}, IconSize);
    _icon = icon;
    IconRect = icon.Root;
    // The day just won is what the player looks at as its picture lands and settles, however small the icons stand
    // as they grow in: its whole tile, frame and check too, is the moment's point.
    _landing = Kit::Group(_innerGo, "Landing").Fill(TileInset).Root;
    Kit::MarkLandmark(*_landing);
    _landing->Get<Landmark>()->SeenWhole = true;
    _landing->SetActive(false);
    _text = Kit::Text(_innerGo, {}, Theme::Strong.Sized(54)).Fill();
}

// A calendar's months wait in their pool with every day of them, and most days show few of their marks: each part
// below is made when its day first shows it, in its place among the day's layers, and kept for the day's next uses.

void DayCellView::Layer(Node& part, std::initializer_list<Handle<Node>> below) {
    int index = 0;
    for (const Handle<Node>& under : below) {
        if (under) index = std::max(index, under->SiblingIndex() + 1);
    }
    part.SetSiblingIndex(index);
    part.SetActive(false);
}

Node& DayCellView::SelectCircle() {
    if (!_selectCircleGo) {
        _selectCircleGo = Kit::Rounded(_innerGo, Theme::Blue, TileRadius).Named("Chosen").Fill(TileInset);
        Layer(*_selectCircleGo, {_tile});
    }
    return *_selectCircleGo;
}

Node& DayCellView::SelectRect() {
    if (!_selectRectGo) {
        _selectRectGo = Kit::Outline(_innerGo, Theme::Blue, TileRadius).Named("ChosenFrame").Fill(TileInset);
        Layer(*_selectRectGo, {_tile, _selectCircleGo});
    }
    return *_selectRectGo;
}

Node& DayCellView::Today() {
    if (!_todayGo) {
        // Around the tile, clear of the chosen day's frame, which keeps to the tile's edge.
        _todayGo = Kit::Outline(_innerGo, Theme::Green, TileRadius + TileInset).Named("Today").Fill();
        Layer(*_todayGo, {_tile, _selectCircleGo, _selectRectGo});
    }
    return *_todayGo;
}

Kit::ProgressBar& DayCellView::Ring() {
    if (!_progress) {
        _progress = Kit::Ring(_innerGo, Size - 20, Theme::Green).Pivot(0.5f, 0.5f);
        Layer(_progress->Self(), {_tile, _selectCircleGo, _selectRectGo, _todayGo});
        if (_isRingSelected) PaintRing(*_isRingSelected);
        if (_fill) _progress->Fill->FillAmount = *_fill;
    }
    return *_progress;
}

Node& DayCellView::TempIcon() {
    if (!_tempIconGo) {
        _tempIconGo = Kit::Circle(_iconsRect, IconSize - 24, Theme::Line);
        _tempIconGo->SetAsFirstSibling();
        _tempIconGo->SetActive(false);
    }
    return *_tempIconGo;
}

// The corner tells at a glance what the number does not: today's free play, a won day, a day still locked.
Node& DayCellView::Bought() {
    if (!_boughtIconObj) {
        _boughtIconObj = Kit::Icon(_innerGo, "glyph/gift-fill", 40, Theme::Green).At(44, 44).Pivot(0.5f, 0.5f);
        Layer(*_boughtIconObj, {_text->Self()});
    }
    return *_boughtIconObj;
}

Node& DayCellView::DoneMark() {
    if (!_doneMark) {
        _doneMark = CircleMark(_innerGo, "Done", {MarkSize, 2, 0.6f}, Theme::Green, "glyph/check-bold");
        Layer(*_doneMark, {_text->Self(), _boughtIconObj});
    }
    return *_doneMark;
}

Node& DayCellView::LockMark() {
    if (!_lockMark) {
        _lockMark = Kit::Icon(_innerGo, "glyph/lock-simple-fill", MarkSize * 0.7f, Theme::Muted)
                        .Named("Lock")
                        .Top(14)
                        .Right(14)
                        .Root;
        Layer(*_lockMark, {_text->Self(), _boughtIconObj, _doneMark});
    }
    return *_lockMark;
}

Node& DayCellView::AdMark() {
    if (!_adMark) {
        // Smaller than the others, as most of a month may wear it.
        _adMark = CircleMark(_innerGo, "Ad", {AdMarkSize, 8, 0.5f}, Theme::Violet, "glyph/play-fill");
        Layer(*_adMark, {_text->Self(), _boughtIconObj, _doneMark, _lockMark});
    }
    return *_adMark;
}

void DayCellView::Show(Handle<Node> part, Node& (DayCellView::*make)(), bool isShown) {
    if (isShown) {
        (this->*make)().SetActive(true);
    } else if (part) {
        part->SetActive(false);
    }
}

void DayCellView::Awake() {
    _button->OnClick.Connect(this, [this] { OnClick.Raise(Self().Get<DayCellView>()); });
}

void DayCellView::Clear() {
    StopAnim();
    _landing->SetActive(false);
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
    for (const Handle<Node> node : {_boughtIconObj, _selectCircleGo, _selectRectGo}) {
        if (node) node->SetActive(false);
    }
    for (const Handle<Node> node :
         {_selectCircleGo, _selectRectGo, _iconsRect, _progress ? Handle<Node>(_progress->Self()) : Handle<Node>()}) {
        if (node) node->SetLocalScale(1);
    }
    PaintRing(isSelected);
    // In a locked calendar no day stands out as one to press: the notice under the month says what opens them. The
    // month still reads as one: the days gone by in ink, today in its frame, the days to come faint.
    const bool hasTile = !IsLocked && (LevelIsPlayable || IsCompleted);
    _tile->SetActive(hasTile);
    _aheadGo->SetActive(!hasTile);
    Show(_lockMark, &DayCellView::LockMark, !hasTile && !IsLocked);
    Show(_todayGo, &DayCellView::Today, IsBought && LevelIsPlayable);
    Show(_doneMark, &DayCellView::DoneMark, IsCompleted);
    Show(_adMark, &DayCellView::AdMark,
         !IsLocked && PlaysByAd && LevelIsPlayable && !IsBought && !IsCompleted && !HasProgress);

    Color color = InactiveColor;
    if (IsLocked) {
        // The day that the card under the month tells of is framed, yet lies as flat as the rest.
        if (LevelIsPlayable) color = ActiveColor;
        if (isSelected) SelectRect().SetActive(true);
    } else if (isSelected) {
        color = SelectedColor;
        const bool framesPicture = IsCompleted && !HasProgress;
        (framesPicture ? SelectRect() : SelectCircle()).SetActive(true);
    } else if (LevelIsPlayable) {
        color = ActiveColor;
        if (IsBought && !HasProgress && !IsCompleted) {
            color = BoughtColor;
            Bought().SetActive(true);
            _boughtIconObj->SetLocalScale(1);
        }
    }
    CurrentCachedColor = color;
    _text->Color = color;
}

void DayCellView::PaintRing(bool isSelected) {
    _isRingSelected = isSelected;
    if (!_progress) return;
    _progress->Track->Color = isSelected ? Theme::White.WithAlpha(0.45f) : Theme::Line;
    _progress->Fill->Color = isSelected ? Theme::White : Theme::Green;
}

void DayCellView::SetWholeViewVisible(bool isVisible) {
    _innerGo->SetActive(isVisible);
    _button->Interactable = isVisible;
}

void DayCellView::ToggleTmpIcon(bool isVisible) {
    Show(_tempIconGo, &DayCellView::TempIcon, isVisible);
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
    _fill = fill;
    if (_progress) _progress->Fill->FillAmount = fill;
}

void DayCellView::SetProgressObjectsState(bool isVisible) {
    if (isVisible || _progress) Ring().Self().SetActive(isVisible);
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
    Show(_doneMark, &DayCellView::DoneMark, false);
    SetFill(1);
    SetProgressObjectsState(true);
    _landing->SetActive(true);

    const Handle<Node> ring = _progress->Self();
    const Handle<Node> circle = SelectCircle();
    _animation = Tweens::Sequence(this)
                     .AppendInterval(0.3f)
                     .Append(Tweens::PunchScale(ring, 0.3f, 0.2f, 0, 1))
                     .Join(Tweens::PunchScale(circle, 0.3f, 0.2f, 10, 1))
                     .Append(Tweens::Scale(ring, 0, 0.5f))
                     .Join(Tweens::Scale(circle, 0, 0.5f));
}

void DayCellView::ShowCompletionLastPart() {
    StopAnim();
    const Handle<Node> frame = HasProgress || !IsCompleted ? SelectCircle() : SelectRect();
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
