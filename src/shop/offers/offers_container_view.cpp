#include "shop/offers/offers_container_view.h"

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
// Room for the longest countdown, "23h 59m" behind its clock, so that the column keeps its width as time runs. A
// language that writes its units out at more length gets the room that its own longest countdown takes.
constexpr float TimerWidth = WidgetColumnView::TagWidth;
// A little closer to its words than other badges, so that the days and hours of a language that writes them at length
// still fit four icons to a row above the board; closer still beside the combo bar, where every unit of the icon's
// width is taken from the bar.
constexpr float TimerSidePadding = BadgeHeight / 4;
constexpr float TightTimerSidePadding = BadgeHeight / 6;
// How far the discount badge stands out above the icon's box at its corner.
constexpr float BadgeAbove = 20;
// Beside the combo bar, where the icon is no wider than its countdown, the discount sits on the middle of the card's
// top edge instead, lower, its words still at the smallest size, and reaches only over the card's rim: at a corner it
// covered most of the picture, and above the card it met the buttons of the top row.
constexpr float TopBadgeHeight = 44;
constexpr float TopBadgeOverCard = 20;

float TimerPadding(bool tight) {
    return tight ? TightTimerSidePadding : TimerSidePadding;
}

std::string TimerText(int seconds, CountdownForm form) {
    const std::string clock = TextSpriteIds::GetSpriteText(TextSpriteID::Clock) + " ";
    switch (form) {
        // A language whose units run too wide for the badge beside the clock gives up the clock before a unit, so
        // that its countdown reads to the minute as another language's does: "23 h 59 min" beside "⏰ 23h 59m".
        case CountdownForm::Compact: return NumberExtensions::ToTimer(seconds);
        case CountdownForm::LargestUnit: return clock + NumberExtensions::ToTimerLargestUnit(seconds);
        case CountdownForm::Full: break;
    }
    return clock + NumberExtensions::ToTimer(seconds);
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
    Image = Kit::Icon(button, {}, 120).At(0, 14);
    const auto timer = Kit::Badge(this, {}, Theme::Blue, BadgeHeight).Bottom(0);
    timer.AsRow().Padding(TimerSidePadding, 0);
    Text = timer->Caption;
    const auto badge = Kit::Badge(this, {}, Theme::Red, BadgeHeight).Top(-BadgeAbove).Right(-BadgeOverhang);
    DiscountGo = badge;
    DiscountText = badge->Caption;
}

void OfferIngameWidget::SetCardScale(float scale) {
    Button->Self().SetLocalScale(scale);
    Self().SetSize({scale == 1 ? WidgetColumnView::WidgetSize : Width(scale), Height(scale)});
}

void OfferIngameWidget::SetBadgePlace(OfferBadgePlace place) {
    const Kit::Item<> badge = Kit::Place(DiscountGo);
    const float height = place == OfferBadgePlace::Top ? TopBadgeHeight : BadgeHeight;
    badge.Height(height).Padding(Kit::BadgeSidePadding(height), 0);
    badge.With<ContentSizeFitter>()->MinSize.x = height;
    switch (place) {
        case OfferBadgePlace::Right: badge.Right(-BadgeOverhang).Top(-BadgeAbove); break;
        case OfferBadgePlace::Top: badge.AtX(0).Top(TopBadgeOverCard - height); break;
    }
}

void OfferIngameWidget::ScaleSpawn() {
    Self().SetLocalScale(0);
    _scaleTween.Kill();
    _scaleTween = Tweens::Scale(Self(), 1, 0.2f);
}

void OfferIngameWidget::ScaleDestroy() {
    _scaleTween.Kill();
    _scaleTween = Tweens::Scale(Self(), 0, 0.2f).OnComplete(this, [this] {
        Image->Sprite = {};
        ObjectPool::Recycle(Self());
    });
}

void OfferIngameWidget::SetDiscount(float discount) {
    DiscountGo->SetActive(true);
    DiscountText->SetText(TextExtensions::ToDiscount(discount));
}

void OfferIngameWidget::SetTimer(int seconds) {
    const bool refigured = DayFigures(seconds) != DayFigures(std::exchange(_seconds, seconds));
    Text->SetText(TimerText(seconds, _timerForm));
    if (refigured) OnTimerRoomChanged.Raise();
}

void OfferIngameWidget::SetTimerForm(CountdownForm form, bool tight) {
    if (std::exchange(_timerTight, tight) != tight) {
        Kit::Place(Text->Self().Parent()).Padding(TimerPadding(tight), 0);
    }
    if (std::exchange(_timerForm, form) != form) SetTimer(_seconds);
}

int OfferIngameWidget::DayFigures(int seconds) {
    int figures = 1;
    for (int days = seconds / NumberExtensions::OneDayInSeconds; days >= 10; days /= 10) ++figures;
    return figures;
}

float OfferIngameWidget::TimerRoom(CountdownForm form, int longest, bool tight) const {
    // The longest of each of the countdown's forms: minutes and seconds, hours and minutes, days and hours, the days
    // with as many figures as the longest countdown of the column has, so that a week's offer is not given the room
    // of a hundred days.
    int days = 9;
    for (int figures = DayFigures(longest); figures > 1; --figures) days = days * 10 + 9;
    float widest = 0;
    for (const int seconds :
         {59 * 60 + 59, 23 * 3600 + 59 * 60, days * NumberExtensions::OneDayInSeconds + 23 * 3600}) {
        widest = std::max(widest, CountdownWidth(TimerText(seconds, form)));
    }
    return widest + 2 * TimerPadding(tight);
}

float OfferIngameWidget::CountdownWidth(const std::string& text) const {
    // A handful of texts: three forms of the longest times, in a language or two.
    constexpr std::size_t Kept = 12;
    for (const MeasuredTimer& measured : _measuredTimers) {
        if (measured.FontSize == Text->FontSize && measured.Text == text) return measured.Width;
    }
    if (_measuredTimers.size() == Kept) _measuredTimers.erase(_measuredTimers.begin());
    return _measuredTimers.emplace_back(text, Text->FontSize, Text->PreferredWidthOf(text)).Width;
}

void OffersContainerView::Build(bool placeToTop, float cardScale) {
    _placeToTop = placeToTop;
    _cardScale = cardScale;
    if (!InRows()) {
        Self().SetSize({WidgetSize, WidgetSize});
        return;
    }
    Self().SetSize({OfferIngameWidget::Width(cardScale), OfferIngameWidget::Height(cardScale)});
    // Another language may write the countdowns longer or shorter.
    Localization::OnLanguageChanged().Connect(this, [this] { PlaceRows(); });
    // Small icons above the board stand on a band of the ground of the bars, which comes down from under them as far
    // as their rows reach, across the whole window, and fades at its foot as the bars' ground does above the board,
    // so that the board plainly passes under it. `SetGroundColor` colours it.
    const auto ground = Kit::Group(this, "BandGround")
                            .Top(-GroundPadding)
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

void OffersContainerView::StandBeside(Handle<Node> bar, Handle<Node> room, float widest, float narrowest,
                                      Action<float> resize) {
    _beside = {bar, room, widest, narrowest, std::move(resize)};
    RefreshPositions();
}

void OffersContainerView::SetBesideAllowed(bool allowed) {
    if (std::exchange(_besideAllowed, allowed) != allowed) PlaceRows();
}

float OffersContainerView::BesideReach() const {
    // The bar's row is centred on the room, the column that the bars above keep to: the icons stand as far out as the
    // margin from its edge, the content's, however much wider the window is.
    return _beside.Room->Size().x / 2 - Theme::Margin;
}

Vector2 OffersContainerView::BesideMiddle() const {
    const Node& row = *_beside.Bar->Parent();
    return Self().InverseTransformPoint(row.TransformPoint(row.LocalRect().Center()));
}

std::optional<float> OffersContainerView::BesideWidth(int count) const {
    if (!InRows() || !_beside.Bar || !_besideAllowed || count == 0) return std::nullopt;
    // The first icon goes to the bar's right, the next to its left, and so on outward; the discount badge at the outer
    // corner stands within the icon's side, so that the outermost keeps to the margin as the icons do.
    const int perSide = (count + 1) / 2;
    const float width = IconWidth() + static_cast<float>(perSide - 1) * Pitch();
    const float bar = std::min(_beside.Widest, 2 * (BesideReach() - BesideGap - width));
    if (bar < _beside.Narrowest) return std::nullopt;
    return bar;
}

Rect OffersContainerView::BarRoom(float barWidth) const {
    // Where the bar stands at that width, with the gap that the icons keep from it.
    const Node& row = *_beside.Bar->Parent();
    const Vector2 reach{barWidth / 2 + BesideGap, _beside.Bar->Size().y / 2};
    const Vector2 a = Self().InverseTransformPoint(row.TransformPoint(row.LocalRect().Center() - reach));
    const Vector2 b = Self().InverseTransformPoint(row.TransformPoint(row.LocalRect().Center() + reach));
    return Rect::Between(glm::min(a, b), glm::max(a, b));
}

Rect OffersContainerView::IconBox(const OfferIngameWidget& view, Vector2 anchoredPosition) {
    // Its card over its countdown, and the discount badge that stands out at an upper corner, on either side.
    const Node& node = view.Self();
    const Rect box = node.LocalRect();
    const Vector2 at = anchoredPosition + node.LocalPosition() - node.AnchoredPosition();
    constexpr Vector2 badge{OfferIngameWidget::BadgeOverhang, OfferIngameWidget::BadgeOverhang};
    return Rect::Between(at + box.Min - badge, at + box.Max() + badge);
}

bool OffersContainerView::CrossesBar(const OfferIngameWidget& view, Vector2 to, const Rect& bar) {
    // Sampled more finely than the icon is wide, so that no step leaps over the bar.
    constexpr int Steps = 16;
    const Vector2 from = view.Self().AnchoredPosition();
    for (int step = 0; step <= Steps; ++step) {
        const float share = static_cast<float>(step) / Steps;
        if (IconBox(view, from + (to - from) * share).Overlaps(bar)) return true;
    }
    return false;
}

Vector2 OffersContainerView::BesideSlot(const OfferIngameWidget& view, int slot, float barWidth) const {
    const bool right = slot % 2 == 0;
    const float side = right ? 1 : -1;
    // Slots pair up outward from the bar: 0 and 1 next to it, 2 and 3 one pitch further, ...
    const int pair = slot / 2;
    const float out = barWidth / 2 + BesideGap + IconWidth() / 2 + static_cast<float>(pair) * Pitch();
    const Node& row = *_beside.Bar->Parent();
    const Vector2 middle =
        Self().InverseTransformPoint(row.TransformPoint(row.LocalRect().Center() + Vector2(side * out, 0)));
    // The icon's box, its card over its countdown, stands on the row's middle.
    const Node& node = view.Self();
    const Vector2 anchor = node.LocalPosition() - node.AnchoredPosition();
    return middle - anchor - node.LocalRect().Center();
}

float OffersContainerView::IconWidth() const {
    // Beside the bar an icon is only as wide as its card, or its countdown where that is wider.
    const float card = _timerTight ? WidgetSize * _cardScale : OfferIngameWidget::Width(_cardScale);
    return std::max(card, _timerRoom);
}

float OffersContainerView::Pitch() const {
    return Pitch(_timerRoom, _cardScale);
}

float OffersContainerView::Pitch(float timerRoom, float cardScale) {
    // Countdowns wider than their cards keep the kit's gap between them, as other badges side by side do.
    const float card = OfferIngameWidget::Width(cardScale);
    return std::max(AcrossPitch + std::max(timerRoom - card, 0.0f), timerRoom + Theme::Gap);
}

int OffersContainerView::PerRow() const {
    return PerRow(_timerRoom, _cardScale);
}

int OffersContainerView::PerRow(float timerRoom, float cardScale) {
    // The badge at the last card's corner may reach into the margin.
    const float room = Theme::ContentWidth + Theme::Margin / 2;
    const float iconWidth = std::max(OfferIngameWidget::Width(cardScale), timerRoom);
    return std::max(1, static_cast<int>((room - iconWidth) / Pitch(timerRoom, cardScale)) + 1);
}

void OffersContainerView::ShowBoardUnder(float under, float row, float marked, const List<float>& along) {
    if (!_groundEnd.Fade) return;
    _groundEnd.Mark(marked, along, row);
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
    widget->DiscountGo->SetActive(false);
    // One taken out while the column appeared, or as it faded away, went back to the pool as faint as it was, and one
    // that its owner made to take no presses is pressed again by the next.
    widget->CanvasGroup->Alpha = 1;
    widget->Button->Interactable = true;
    widget->SetCardScale(_cardScale);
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
    // The bar may widen into the place that it leaves: it goes at once instead of shrinking over the bar.
    if (_beside.Bar && CrossesBar(*widget, widget->Self().AnchoredPosition(), BarRoom(_beside.Bar->Size().x))) {
        widget->Self().SetLocalScale(0);
    }
    OnRemoveButton();
}

void OffersContainerView::RefreshPositions() {
    _views.RemoveAll([](const Handle<OfferIngameWidget>& view) { return !view; });
    _views.Sort(
        [](const Handle<OfferIngameWidget>& a, const Handle<OfferIngameWidget>& b) { return a->ComesBefore(*b); });
    if (!_placeToTop) _views.Reverse();
    // Beside the combo bar every unit of an icon's width is taken from the bar, so the countdowns there show the
    // largest unit alone behind the clock, in every language, on badges that hug their words: "⏰ 2d", "⏰ 23h". The
    // icons stand there while the bar keeps the most of its length that a player still reads as the same bar.
    // In the row below the bars they read the same, so that an icon reads alike wherever it stands above the board and
    // in every language: two units behind the clock left four countdowns a hair apart in English, and in a language
    // that writes its units at length they fitted only without the clock. On the win screen, where the countdowns
    // stand under cards in a column or a line, a language whose two units run past the room of a card gives up the
    // clock instead, so as not to run to the window's edge or into the next.
    int longest = 0;
    for (const Handle<OfferIngameWidget>& view : _views) longest = std::max(longest, view->Seconds());
    _timerForm = CountdownForm::LargestUnit;
    _timerTight = true;
    _timerRoom = _views.IsEmpty() ? 0 : _views[0]->TimerRoom(_timerForm, longest, true);
    const std::optional<float> barWidth = BesideWidth(_views.Count());
    if (!barWidth) {
        _timerForm = CountdownForm::Full;
        _timerTight = false;
        _timerRoom = 0;
    }
    if (!barWidth && InRows()) {
        _timerForm = CountdownForm::LargestUnit;
        _timerRoom = _views.IsEmpty() ? 0 : _views[0]->TimerRoom(_timerForm, longest);
    } else if (!barWidth && !_views.IsEmpty()) {
        _timerRoom = _views[0]->TimerRoom(CountdownForm::Full, longest);
        if (_timerRoom > OfferIngameWidget::Width(_cardScale)) {
            _timerForm = CountdownForm::Compact;
            _timerRoom = _views[0]->TimerRoom(CountdownForm::Compact, longest);
        }
    }
    // An icon back from the pool may have stood in another column's short countdowns.
    for (const Handle<OfferIngameWidget>& view : _views) {
        view->SetTimerForm(_timerForm, _timerTight);
        if (InRows()) view->Self().SetWidth(IconWidth());
    }
    const int perRow = PerRow();
    const float rowStep = OfferIngameWidget::Height(_cardScale) + Theme::Gap;
    _isBeside = barWidth.has_value();
    if (_beside.Bar) {
        _besideReach = BesideReach();
        _besideMiddle = BesideMiddle();
        _beside.Resize(barWidth.value_or(_beside.Widest));
    }
    // The bar takes its new width at once: an icon whose way to its slot would pass over it, or that it now reaches,
    // as one that goes to the bar's other side or between its row and the row below, pops out there instead.
    const std::optional<Rect> bar =
        _beside.Bar ? std::optional<Rect>(BarRoom(barWidth.value_or(_beside.Widest))) : std::nullopt;
    for (int slot = 0; slot < _views.Count(); ++slot) {
        OfferIngameWidget& view = *_views[slot];
        view.SetBadgePlace(barWidth ? OfferBadgePlace::Top : OfferBadgePlace::Right);
        if (barWidth) {
            view.TargetPosition = BesideSlot(view, slot, *barWidth);
        } else if (InRows()) {
            const int row = slot / perRow;
            view.TargetPosition = {static_cast<float>(slot % perRow) * Pitch(), -static_cast<float>(row) * rowStep};
        } else {
            const float step = static_cast<float>(slot) * RowPitch();
            view.TargetPosition = RowDirection() * (_placeToTop ? step : -step);
        }
        if (!std::exchange(view.Initialized, true)) {
            view.Self().SetAnchoredPosition(view.TargetPosition);
        } else if (bar && !_snapping && CrossesBar(view, view.TargetPosition, *bar)) {
            view.Self().SetAnchoredPosition(view.TargetPosition);
            view.ScaleSpawn();
        }
    }
    if (_ground) {
        _ground->SetActive(!_views.IsEmpty() && !_isBeside);
        const int rows = (_views.Count() + perRow - 1) / perRow;
        _groundHeight = static_cast<float>(rows) * rowStep - Theme::Gap + GroundPadding + FootPadding + GroundEdge;
        _ground->SetHeight(_groundHeight + _groundDeeper);
    }
    _isMoving = true;
}

void OffersContainerView::Update() {
    // A window resized, or the bars laid out anew, give the row beside the bar another room or place.
    if (_beside.Bar && !_views.IsEmpty() && (BesideReach() != _besideReach || BesideMiddle() != _besideMiddle)) {
        PlaceRows();
    }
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
    // Every icon goes straight to its slot, none slides, so none needs to pop out there.
    _snapping = true;
    RefreshPositions();
    _snapping = false;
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
