#include "shop/offers/offers_container_view.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/screen_space.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/number_extensions.h"
#include "shop/offers/text_extensions.h"
#include "ui/kit/kit.h"
#include "ui/kit/text_sprite_ids.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/win/gameplay_win_view.h"

namespace Code {

REGISTER_TEMPLATE(OfferIngameWidget);

Handle<OffersContainerView> OfferColumns::Level(const SceneObjectContainer& scene) {
    const auto bars = scene.TryGetObject<GameplayBarsView>();
    return bars ? bars->OffersParent : nullptr;
}

Handle<OffersContainerView> OfferColumns::Win(const SceneObjectContainer& scene) {
    const auto win = scene.TryGetObject<GameplayWinView>();
    return win ? win->WinScreenOffersParent : nullptr;
}

float OfferColumns::CoveredTop(const SceneObjectContainer& scene) {
    const auto offers = Level(scene);
    return offers ? 1 - offers->ScreenBandFoot() / static_cast<float>(Screen::Size().y) : 0;
}

namespace {

// The badges keep their size whatever the card's, so that their text stays on the type scale.
constexpr float BadgeHeight = 60;
// How far the countdown reaches up over the card.
constexpr float TimerOverlap = 24;
// Room for the longest countdown, "23h 59m" behind its clock, so that the column keeps its width as time runs. Above
// the board a language that writes its units out at more length gets the room that its own longest countdown takes; on
// the win screen such a countdown keeps within a tag on its one line, its words nearer its ends or without its clock.
constexpr float TimerWidth = WidgetColumnView::TagWidth;
// A little closer to its words than other badges, so that the days and hours of a language that writes them at length
// take no more room above the board than they need.
constexpr float TimerSidePadding = BadgeHeight / 4;
// How near its ends a countdown on the win screen whose words only just miss a tag may keep them.
constexpr float NearestTimerPadding = 10;
// How far the discount badge stands out above the icon's box at its corner.
constexpr float BadgeAbove = 20;
// The offer's picture on its card, at the win screen's size, and how far above the card's middle it stands.
constexpr float PictureSize = 120;
constexpr float PictureRise = 14;
// How far into the picture's top the badge's foot may reach above the board: by a hair, as the art's edge is soft.
constexpr float PictureTouch = 2;

// The countdown's forms, each with its own longest time: minutes and seconds, hours and minutes, days and hours.
enum class TimerForm { Minutes, Hours, Days };

TimerForm FormOf(int seconds) {
    if (seconds < NumberExtensions::OneHourInSeconds) return TimerForm::Minutes;
    return seconds <= NumberExtensions::OneDayInSeconds ? TimerForm::Hours : TimerForm::Days;
}

// The longest time of that form, with as many figures of days as `days` has.
int LongestOf(TimerForm form, int days) {
    switch (form) {
        case TimerForm::Minutes: return 59 * 60 + 59;
        case TimerForm::Hours: return 23 * 3600 + 59 * 60;
        case TimerForm::Days: break;
    }
    return days * NumberExtensions::OneDayInSeconds + 23 * 3600;
}

// The largest number of days with that many figures.
int NinesOf(int figures) {
    int days = 9;
    for (; figures > 1; --figures) days = days * 10 + 9;
    return days;
}

std::string TimerText(int seconds, bool clock = true) {
    const std::string time = NumberExtensions::ToTimer(seconds);
    return clock ? TextSpriteIds::GetSpriteText(TextSpriteID::Clock) + " " + time : time;
}

}  // namespace

float OfferIngameWidget::Height(float cardScale) {
    return WidgetColumnView::WidgetSize * cardScale + BadgeHeight - TimerOverlap;
}

float OfferIngameWidget::Width(float cardScale) {
    return std::max(WidgetColumnView::WidgetSize * cardScale, TimerWidth);
}

void OfferIngameWidget::Build() {
    Kit::Place(this).Size(WidgetColumnView::WidgetSize, Height(1));
    CanvasGroup = Kit::Box(this).With<Engine::CanvasGroup>();
    const auto button = Kit::CardButton(this, "Offer").Size(WidgetColumnView::WidgetSize).Top();
    Button = button;
    button->OnClick.Connect(this, OnClick);
    Image = Kit::Icon(button, {}, PictureSize).At(0, PictureRise);
    const auto timer = Kit::Badge(this, {}, Theme::Blue, BadgeHeight).Bottom(0);
    timer.AsRow().Padding(TimerSidePadding, 0);
    Text = timer->Caption;
    // A countdown that wrapped would deepen its row and push the board down: it keeps to one line, its row making the
    // room.
    Text->Wraps = false;
    const auto badge = Kit::Badge(this, {}, Theme::Red, BadgeHeight).Top(-BadgeAbove).Right(-BadgeOverhang);
    DiscountGo = badge;
    DiscountText = badge->Caption;
}

float OfferIngameWidget::BadgeAboveCard(float cardScale) {
    if (cardScale == 1) return BadgeAbove;
    // The picture stands in the middle of the card's face, which its lip raises.
    const float face = WidgetColumnView::WidgetSize - Theme::Lip;
    const float pictureTop = ((face - PictureSize) / 2 - PictureRise) * cardScale;
    return BadgeHeight - pictureTop - PictureTouch;
}

void OfferIngameWidget::PlaceBadge() {
    // On the win screen's card the badge keeps its corner. Above the board the card is small beside the badge, which
    // would cover the top of the picture there: it stands above the picture instead, where it reads as the card's.
    Kit::Place(*DiscountGo).Top(-BadgeAboveCard(_cardScale)).Right(-BadgeOverhang);
}

float OfferIngameWidget::Reach(float width) const {
    return DiscountGo->ActiveSelf() ? width / 2 + BadgeOverhang : width / 2;
}

void OfferIngameWidget::SetCardScale(float scale) {
    _cardScale = scale;
    Button->Self().SetLocalScale(scale);
    Self().SetSize({scale == 1 ? WidgetColumnView::WidgetSize : Width(scale), Height(scale)});
}

void OfferIngameWidget::SetTimerPadding(float padding, bool clock) {
    Kit::Place(*Text->Self().Parent()).Padding(padding, 0);
    if (std::exchange(_clock, clock) != clock) Text->SetText(TimerText(_seconds, clock));
}

void OfferIngameWidget::KeepTimerWithin(float width) {
    // The longest time of the form on show, so that the badge keeps its width until the form changes. Words that
    // only just miss its room come a little nearer its ends; longer ones give up the clock first, which the badge's
    // place under the card already says.
    const int longest = LongestOf(FormOf(_seconds), NinesOf(DayFigures(_seconds)));
    const auto padding = [&](bool clock) { return (width - CountdownWidth(TimerText(longest, clock))) / 2; };
    const bool clock = padding(true) >= NearestTimerPadding;
    Kit::Place(*Text->Self().Parent()).Padding(std::clamp(padding(clock), NearestTimerPadding, TimerSidePadding), 0);
    if (std::exchange(_clock, clock) != clock) Text->SetText(TimerText(_seconds, clock));
}

void OfferIngameWidget::ScaleSpawn() {
    Self().SetLocalScale(0);
    _leaving = false;
    _scaleTween.Kill();
    _scaleTween = Tweens::Scale(Self(), 1, 0.2f);
}

void OfferIngameWidget::ScaleDestroy() {
    _leaving = true;
    _scaleTween.Kill();
    _scaleTween = Tweens::Scale(Self(), 0, 0.2f).OnComplete(this, [this] {
        Image->Sprite = {};
        ObjectPool::Recycle(Self());
    });
}

void OfferIngameWidget::SetDiscount(float discount) {
    _discount = discount;
    DiscountGo->SetActive(true);
    WriteDiscount();
}

void OfferIngameWidget::WriteDiscount() {
    if (!_discount) return;
    DiscountText->SetText(TextExtensions::ToDiscount(*_discount));
    PlaceBadge();
}

void OfferIngameWidget::ClearDiscount() {
    _discount.reset();
    DiscountGo->SetActive(false);
}

void OfferIngameWidget::SetTimer(int seconds) {
    const int last = std::exchange(_seconds, seconds);
    const bool refigured = DayFigures(seconds) != DayFigures(last) || FormOf(seconds) != FormOf(last);
    Text->SetText(TimerText(seconds, _clock));
    if (refigured) OnTimerRoomChanged.Raise();
}

int OfferIngameWidget::DayFigures(int seconds) {
    int figures = 1;
    for (int days = seconds / NumberExtensions::OneDayInSeconds; days >= 10; days /= 10) ++figures;
    return figures;
}

float OfferIngameWidget::TimerRoom(int longest) const {
    // The longest of each of the countdown's forms: minutes and seconds, hours and minutes, days and hours, the days
    // with as many figures as the longest countdown of the column has, so that a week's offer is not given the room
    // of a hundred days.
    const int days = NinesOf(DayFigures(longest));
    float widest = 0;
    for (const TimerForm form : {TimerForm::Minutes, TimerForm::Hours, TimerForm::Days}) {
        const int seconds = LongestOf(form, days);
        widest = std::max(widest, CountdownWidth(TimerText(seconds)));
    }
    return widest + 2 * TimerSidePadding;
}

float OfferIngameWidget::OwnTimerRoom(float padding, bool clock) const {
    return CountdownWidth(TimerText(LongestOf(FormOf(_seconds), NinesOf(DayFigures(_seconds))), clock)) + 2 * padding;
}

float OfferIngameWidget::CountdownWidth(const std::string& text) const {
    // A handful of texts: three forms of the longest times, with their clocks and without, in a language or two.
    constexpr std::size_t Kept = 24;
    for (const MeasuredTimer& measured : _measuredTimers) {
        if (measured.FontSize == Text->FontSize && measured.Text == text) return measured.Width;
    }
    if (_measuredTimers.size() == Kept) _measuredTimers.erase(_measuredTimers.begin());
    return _measuredTimers.emplace_back(text, Text->FontSize, Text->PreferredWidthOf(text)).Width;
}

void OffersContainerView::Build(bool placeToTop, float cardScale) {
    _placeToTop = placeToTop;
    _cardScale = cardScale;
    // Another language may write the discounts otherwise, and the countdowns longer or shorter.
    Localization::OnLanguageChanged().Connect(this, [this] {
        for (const Handle<OfferIngameWidget>& view : _views) {
            if (view) view->WriteDiscount();
        }
        // A language that writes a countdown at more length may lay the row out otherwise.
        PlaceRows();
    });
    if (!InRows()) {
        Self().SetSize({WidgetSize, WidgetSize});
        return;
    }
    Self().SetSize({OfferIngameWidget::Width(cardScale), OfferIngameWidget::Height(cardScale)});
    // Small icons above the board stand on a band of the ground of the bars, which comes down from under them as far
    // as their rows reach, across the whole window, and fades at its foot as the bars' ground does above the board,
    // so that the board plainly passes under it. `SetGroundColor` colours it.
    const auto ground = Kit::Group(this, "BandGround")
                            .Top(-GroundAbove(cardScale))
                            .Left(-Theme::Margin - GroundOverhang)
                            .Width(Theme::ColumnWidth + 2 * GroundOverhang);
    _ground = ground;
    _groundParts.Add(Kit::Solid(ground, Theme::Ground).FillWidth().FillHeight(0, GroundEdge));
    const auto edge = Kit::Solid(ground, Theme::Ground).FillWidth().Height(GroundEdge).Bottom();
    edge.Named("BandEdge");
    _groundEdge = edge;
    _groundParts.Add(edge);
    _groundEnd = GroundEnd::On(edge, true, "Band");
    _ground->SetActive(false);
}

void OffersContainerView::SetGroundColor(Color color) {
    for (const Handle<Engine::Image>& image : _groundParts) image->Color = color;
}

float OffersContainerView::IconWidth() const {
    return IconWidth(_timerRoom, _cardScale);
}

float OffersContainerView::IconWidth(float timerRoom, float cardScale) {
    return std::max(OfferIngameWidget::Width(cardScale), timerRoom);
}

float OffersContainerView::Pitch() const {
    return Pitch(_timerRoom, _cardScale, _apart);
}

float OffersContainerView::Pitch(float timerRoom, float cardScale, float apart) {
    // Countdowns keep their room apart, and the discount badge that stands out past its icon's side keeps the kit's
    // gap from the next card.
    const float card = OfferIngameWidget::Width(cardScale);
    return std::max(AcrossPitch + std::max(timerRoom - card, 0.0f), timerRoom + apart);
}

int OffersContainerView::PerRow() const {
    // Icons that one row cannot hold share the rows evenly, so that none goes on alone below a full row.
    const int most = PerRow(_timerRoom, _cardScale, _rowsRoom, _apart);
    const int rows = std::max(1, (_views.Count() + most - 1) / most);
    return std::max(1, (_views.Count() + rows - 1) / rows);
}

int OffersContainerView::PerRow(float timerRoom, float cardScale, float room, float apart,
                                std::optional<float> lastReach) {
    // The badge at the last card's corner keeps out of the margin where one row is to hold them all, and else may
    // reach into it.
    const float iconWidth = IconWidth(timerRoom, cardScale);
    const float badge = lastReach ? -*lastReach : Theme::Margin / 2;
    return std::max(1, static_cast<int>((room + badge - iconWidth) / Pitch(timerRoom, cardScale, apart)) + 1);
}

float OffersContainerView::RowsRoom() const {
    const Handle<Node> column = Self().Parent();
    return column && column->Width() > 0 ? std::max(column->Width() - 2 * Theme::Margin, Theme::ContentWidth)
                                         : Theme::ContentWidth;
}

void OffersContainerView::ShowBoardUnder(float under, float row, float marked, const List<float>& along,
                                         const List<Vector2>& reach, const List<Vector2>& clear) {
    if (!_groundEnd.Fade) return;
    // A caret right under a countdown reads as the tail of its pill: the marks keep the kit's gap from them.
    _heldSpans.Clear();
    if (marked > 0) {
        ScreenTimerSpans(_heldSpans);
        const float gap = ScreenSpace::FromLocal(Self(), {Theme::Gap, 0}).x - ScreenSpace::FromLocal(Self(), {0, 0}).x;
        for (Vector2& span : _heldSpans) span += Vector2(-gap, gap);
    }
    _groundEnd.Mark(marked, along, row, _heldSpans, reach, clear);
    // The solid part ends where it did: the band reaches down as far as its fade deepens.
    _groundDeeper = _groundEnd.Show(under, row);
    _ground->SetHeight(_groundHeight + _groundDeeper);
    Kit::Place(_groundParts[0]->Self()).FillHeight(0, GroundEdge + _groundDeeper);
}

float OffersContainerView::ScreenBandFoot() const {
    if (!_ground || !_ground->ActiveSelf() || !Self().ActiveInHierarchy()) return static_cast<float>(Screen::Size().y);
    return ScreenSpace::FromLocal(*_groundEdge, _groundEdge->LocalRect().Max()).y;
}

float OffersContainerView::ScreenFoot() const {
    float foot = static_cast<float>(Screen::Size().y);
    if (!Self().ActiveInHierarchy()) return foot;
    // An icon's own box is a win screen's card; what shows of it is its button and, below that, its timer.
    for (const auto& view : _views) {
        const Node& timer = *view->Text->Self().Parent();
        if (timer.ActiveInHierarchy()) foot = std::min(foot, ScreenSpace::FromLocal(timer, timer.LocalRect().Min).y);
    }
    return foot;
}

std::optional<float> OffersContainerView::ScreenTop() const {
    if (!Self().ActiveInHierarchy()) return std::nullopt;
    std::optional<float> top;
    for (const auto& view : _views) {
        const Node& button = view->Button->Self();
        if (!button.ActiveInHierarchy()) continue;
        const float high = ScreenSpace::FromLocal(button, button.LocalRect().Max()).y;
        top = std::max(top.value_or(high), high);
    }
    return top;
}

List<Vector2> OffersContainerView::ScreenTimerSpans() const {
    List<Vector2> spans;
    ScreenTimerSpans(spans);
    return spans;
}

void OffersContainerView::ScreenTimerSpans(List<Vector2>& spans) const {
    if (!Self().ActiveInHierarchy()) return;
    for (const auto& view : _views) {
        const Node& timer = *view->Text->Self().Parent();
        if (!timer.ActiveInHierarchy()) continue;
        const Rect rect = timer.LocalRect();
        spans.Add({ScreenSpace::FromLocal(timer, rect.Min).x, ScreenSpace::FromLocal(timer, rect.Max()).x});
    }
}

Handle<OfferIngameWidget> OffersContainerView::AddOfferView(const Sprite& sprite, int priority) {
    const auto widget = ObjectPool::CreatePoolAndSpawn<OfferIngameWidget>(Self());
    widget->Image->Sprite = sprite;
    widget->Priority = priority;
    widget->Initialized = false;
    widget->ClearDiscount();
    // One taken out while the column appeared, or as it faded away, went back to the pool as faint as it was, and one
    // that its owner made to take no presses is pressed again by the next.
    widget->CanvasGroup->Alpha = 1;
    widget->Button->Interactable = true;
    // One from a row that set its countdowns without their clocks may come to a column that has room for them.
    widget->SetTimerPadding(TimerSidePadding);
    widget->SetCardScale(_cardScale);
    widget->PlaceBadge();
    // An icon from the pool may come from a column drawn otherwise.
    if (_iconsOrder) {
        Kit::Layer(widget->Self(), *_iconsOrder);
    } else if (const Handle<Canvas> own = widget->Self().Get<Canvas>()) {
        own->OverrideSorting = false;
    }
    widget->ScaleSpawn();
    // The offer writes its time once the icon stands here: the countdowns' room is measured again when that time, or a
    // later one, wants room for another figure of days. One back from the pool forgets the time it last showed.
    widget->SetTimer(0);
    widget->OnTimerRoomChanged.Connect(this, [this] { RefreshPositions(); });
    _views.Add(widget);
    RefreshPositions();
    return widget;
}

void OffersContainerView::RemoveOfferView(Handle<OfferIngameWidget> widget) {
    if (!widget || !_views.Contains(widget)) return;
    widget->Clear();
    _views.Remove(widget);
    widget->ScaleDestroy();
    RefreshPositions();
    OnRemoveButton();
}

void OffersContainerView::RefreshPositions() {
    _views.RemoveAll([](const Handle<OfferIngameWidget>& view) { return !view; });
    _views.Sort(
        [](const Handle<OfferIngameWidget>& a, const Handle<OfferIngameWidget>& b) { return a->ComesBefore(*b); });
    if (!_placeToTop) _views.Reverse();
    // Every countdown reads its two units in full, in every language: above the board the rows below the bars make
    // room for the longest, with its clock; on the win screen each keeps within a tag beside the picture, with its
    // clock where that fits, so that the columns keep one width.
    int longest = 0;
    for (const Handle<OfferIngameWidget>& view : _views) longest = std::max(longest, view->Seconds());
    _timerRoom = _views.IsEmpty() ? 0 : _views[0]->TimerRoom(longest);
    _rowsRoom = RowsRoom();
    // Above the board, icons that one row cannot hold, even with their countdowns a little closer, stand each as wide
    // as its own countdown's form needs, closer still and with less padding; and where even that is too wide, as in
    // German on a phone, without their clocks, which their badges' place under the cards already says. So a phone's
    // row holds four, every countdown on its one line, and the board keeps its height. More than that go on in rows
    // below.
    _fitted = false;
    _clocks = true;
    _apart = CountdownsApart;
    const float lastReach = _views.IsEmpty() ? 0 : _views.Last()->Reach(0);
    const auto holds = [&](float apart) {
        return PerRow(_timerRoom, _cardScale, _rowsRoom, apart, lastReach) >= _views.Count();
    };
    if (InRows() && !holds(CountdownsApart) && holds(CountdownsCloser)) {
        _apart = CountdownsCloser;
    } else if (InRows() && !holds(CountdownsApart)) {
        _fitted = Fit(true) || (_views.Count() <= MostInOneRow && Fit(false));
    }
    if (!InRows() && !_views.IsEmpty()) {
        // On the win screen the columns keep one width in every language and at every time, so that the won picture
        // between them keeps its size, even as a countdown goes on to another form while the screen stands: each
        // countdown keeps within a tag on its one line.
        _timerRoom = TimerWidth;
        for (const Handle<OfferIngameWidget>& view : _views) view->KeepTimerWithin(TimerWidth);
    }
    if (InRows()) {
        // Its icons stand by their middles in its own box, which grows downwards from under the bars.
        Self().SetHeight(OfferIngameWidget::Height(_cardScale));
        for (const Handle<OfferIngameWidget>& view : _views) {
            view->SetTimerPadding(_fitted ? _padding : TimerSidePadding, _clocks);
            view->Self().SetWidth(_fitted ? FittedWidth(*view, _padding, _cardScale, _clocks) : IconWidth());
            view->PlaceBadge();
        }
    }
    const int perRow = _fitted ? _views.Count() : PerRow();
    // A row's discount badges stand out above its cards: the row above keeps the kit's gap from them.
    const float rowGap = Theme::Gap + OfferIngameWidget::BadgeAboveCard(_cardScale);
    const float rowStep = OfferIngameWidget::Height(_cardScale) + rowGap;
    for (int slot = 0; slot < _views.Count(); ++slot) {
        OfferIngameWidget& view = *_views[slot];
        if (InRows()) {
            // Each row stands in the middle of the content, under the bar; an icon stands by its middle, which is the
            // column's own where it stands at no offset.
            const int row = slot / perRow;
            const int inRow = std::min(perRow, _views.Count() - row * perRow);
            // A discount badge standing out past the row's last card that would reach into the margin moves the row
            // over, to stand in the middle with it.
            const OfferIngameWidget& last = *_views[row * perRow + inRow - 1];
            const float between = static_cast<float>(inRow - 1) * Pitch();
            const float spare = (_rowsRoom - IconWidth() - between) / 2;
            const float badge = last.Reach(0);
            const float indent = (_rowsRoom - Self().Width() - between - (badge > spare ? badge : 0)) / 2;
            view.TargetPosition = {_fitted ? _fittedMiddles[slot] - Self().Width() / 2
                                           : indent + static_cast<float>(slot % perRow) * Pitch(),
                                   -static_cast<float>(row) * rowStep};
        } else {
            const float step = static_cast<float>(slot) * RowPitch();
            view.TargetPosition = RowDirection() * (_placeToTop ? step : -step);
        }
        if (!std::exchange(view.Initialized, true)) view.Self().SetAnchoredPosition(view.TargetPosition);
    }
    if (_ground) {
        _ground->SetActive(!_views.IsEmpty());
        _ground->SetWidth(_rowsRoom + 2 * (Theme::Margin + GroundOverhang));
        const int rows = (_views.Count() + perRow - 1) / perRow;
        _groundHeight =
            static_cast<float>(rows) * rowStep - rowGap + GroundAbove(_cardScale) + FootPadding + GroundEdge;
        _ground->SetHeight(_groundHeight + _groundDeeper);
    }
    _isMoving = true;
}

float OffersContainerView::FittedWidth(const OfferIngameWidget& view, float padding, float cardScale, bool clock) {
    return std::max(WidgetSize * cardScale, view.OwnTimerRoom(padding, clock));
}

bool OffersContainerView::Fit(bool clocks) {
    // The row, from its first countdown to its last one's badge, stands in the middle, within the margins. Its gaps
    // and its badges' padding give way together, down to their least. Countdowns with their clocks give up nothing:
    // a row of them squeezed close reads as one strip, where the same row without its clocks keeps its air.
    const float room = _rowsRoom;
    const float leastPadding = clocks ? TimerSidePadding : LeastTimerPadding;
    const float leastApart = clocks ? CountdownsCloser : CountdownsClosest;
    const OfferIngameWidget& last = *_views.Last();
    const auto extent = [&](float padding, float apart) {
        float span = apart * static_cast<float>(_views.Count() - 1);
        for (const Handle<OfferIngameWidget>& view : _views) span += FittedWidth(*view, padding, _cardScale, clocks);
        const float lastWidth = FittedWidth(last, padding, _cardScale, clocks);
        return span - lastWidth / 2 + last.Reach(lastWidth);
    };
    const float least = extent(leastPadding, leastApart);
    if (least > room) return false;
    const float most = extent(TimerSidePadding, CountdownsCloser);
    const float share = most > least ? std::clamp((room - least) / (most - least), 0.0f, 1.0f) : 1.0f;
    _padding = leastPadding + share * (TimerSidePadding - leastPadding);
    _apart = leastApart + share * (CountdownsCloser - leastApart);
    float left = (_rowsRoom - extent(_padding, _apart)) / 2;
    _fittedMiddles.Clear();
    for (const Handle<OfferIngameWidget>& view : _views) {
        const float width = FittedWidth(*view, _padding, _cardScale, clocks);
        _fittedMiddles.Add(left + width / 2);
        left += width + _apart;
    }
    _clocks = clocks;
    return true;
}

float OffersContainerView::LineStep() const {
    // A countdown wider than a tag keeps the gap from the next that the step leaves beside the widest tag.
    return std::max(AcrossStep, _timerRoom + AcrossStep - TagWidth);
}

void OffersContainerView::Update() {
    // A window that changes its width may grow or narrow the column, and the rows with it.
    if (InRows() && !_views.IsEmpty() && RowsRoom() != _rowsRoom) PlaceRows();
    if (!_isMoving) return;
    bool allArrived = true;
    const float step = Time::DeltaTime() * _moveSpeed;
    for (const Handle<OfferIngameWidget>& view : _views) {
        if (!view) continue;
        Node& node = view->Self();
        const Vector2 way = view->TargetPosition - node.AnchoredPosition();
        if (Length(way) <= step) {
            node.SetAnchoredPosition(view->TargetPosition);
        } else {
            node.SetAnchoredPosition(node.AnchoredPosition() + way * (step / Length(way)));
            allArrived = false;
        }
    }
    _isMoving = !allArrived;
}

void OffersContainerView::PlaceRows() {
    // Every icon goes straight to its slot.
    RefreshPositions();
    for (const Handle<OfferIngameWidget>& view : _views) view->Self().SetAnchoredPosition(view->TargetPosition);
}

List<Handle<Node>> OffersContainerView::Refresh() {
    List<Handle<Node>> nodes;
    for (const Handle<OfferIngameWidget>& view : _views) {
        if (view) nodes.Add(view->Self());
    }
    return nodes;
}

}  // namespace Code
