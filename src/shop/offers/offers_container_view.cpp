#include "shop/offers/offers_container_view.h"

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/screen_space.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "shop/offers/text_extensions.h"
#include "ui/kit/kit.h"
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

namespace {

// The badges keep their size whatever the card's, so that their text stays on the type scale.
constexpr float BadgeHeight = 60;
// How far the countdown reaches up over the card.
constexpr float TimerOverlap = 24;
// Room for the longest countdown, "23h 59m" behind its clock, so that the column keeps its width as time runs.
constexpr float TimerWidth = 240;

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
    Text = timer->Caption;
    const auto badge = Kit::Badge(this, {}, Theme::Red, BadgeHeight).Top(-20).Right(-28);
    DiscountGo = badge;
    DiscountText = badge->Caption;
}

void OfferIngameWidget::SetCardScale(float scale) {
    Button->Self().SetLocalScale(scale);
    Self().SetSize({scale == 1 ? WidgetColumnView::WidgetSize : Width(scale), Height(scale)});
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

void OffersContainerView::Build(bool placeToTop, float cardScale) {
    _placeToTop = placeToTop;
    _cardScale = cardScale;
    if (cardScale == 1) {
        Self().SetSize({WidgetSize, WidgetSize});
        return;
    }
    Self().SetSize({OfferIngameWidget::Width(cardScale), OfferIngameWidget::Height(cardScale)});
    // Small icons beside the board stand on the ground of the bars, which comes down the column from under them as
    // far as the icons reach and past the edge of the screen, and fades at its side and foot, behind the ends of the
    // countdowns, as it does above the board, so that the board plainly passes under it. `SetGroundColor` colours it.
    const auto ground = Kit::Group(this, "ColumnGround").Top(-GroundPadding).Left(-GroundOverhang);
    _ground = ground;
    const auto part = [&](CornerColors fade) {
        const auto image = Kit::Solid(ground, Theme::Ground);
        image->Gradient = fade;
        _groundParts.Add(image);
        return image;
    };
    const CornerColors solid{Theme::White, Theme::White, Theme::White, Theme::White};
    part(solid).FillWidth(0, GroundEdge).FillHeight(0, GroundEdge);
    part({Theme::White, Theme::White, Theme::Clear, Theme::Clear}).Width(GroundEdge).FillHeight(0, GroundEdge).Right();
    part(CornerColors::Vertical(Theme::White, Theme::Clear)).Height(GroundEdge).FillWidth(0, GroundEdge).Bottom();
    part({Theme::White, Theme::Clear, Theme::Clear, Theme::Clear}).Size(GroundEdge).Right().Bottom();
    _ground->SetActive(false);
}

void OffersContainerView::SetGroundColor(Color color) {
    for (const Handle<Engine::Image>& image : _groundParts) image->Color = color;
}

void OffersContainerView::FitGround() {
    if (!_ground) return;
    // The icons stand on the middle of the column, which has room for the longest countdown; one that a language
    // makes longer still takes the ground further.
    float half = OfferIngameWidget::Width(_cardScale) / 2;
    for (const Handle<OfferIngameWidget>& view : _views) {
        const Node& timer = *view->Text->Self().Parent();
        if (timer.ActiveInHierarchy()) half = std::max(half, timer.LocalRect().Width() / 2);
    }
    const float width = GroundOverhang + Self().LocalRect().Width() / 2 + half + GroundPadding;
    if (std::exchange(_groundWidth, width) != width) _ground->SetWidth(width);
}

float OffersContainerView::ScreenReach() const {
    if (!_ground || _views.IsEmpty() || !Self().ActiveInHierarchy()) return 0;
    return ScreenSpace::FromLocal(*_ground, _ground->LocalRect().Max()).x;
}

float OffersContainerView::ScreenColumnFoot() const {
    if (!_ground || _views.IsEmpty() || !Self().ActiveInHierarchy()) return static_cast<float>(Screen::Size().y);
    return ScreenSpace::FromLocal(*_ground, _ground->LocalRect().Min).y;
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

float OffersContainerView::Step() const {
    return _cardScale == 1 ? RowPitch() : OfferIngameWidget::Height(_cardScale) + Theme::Gap;
}

Handle<OfferIngameWidget> OffersContainerView::AddOfferView(const Sprite& sprite, int priority) {
    const auto widget = ObjectPool::CreatePoolAndSpawn<OfferIngameWidget>(Self());
    widget->Image->Sprite = sprite;
    widget->Priority = priority;
    widget->Initialized = false;
    widget->DiscountGo->SetActive(false);
    // One taken out while the column appeared went back to the pool as faint as it was.
    widget->CanvasGroup->Alpha = 1;
    widget->SetCardScale(_cardScale);
    widget->ScaleSpawn();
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
    for (int slot = 0; slot < _views.Count(); ++slot) {
        OfferIngameWidget& view = *_views[slot];
        const float step = static_cast<float>(slot) * Step();
        view.TargetPosition = RowDirection() * (_placeToTop ? step : -step);
        if (!std::exchange(view.Initialized, true)) view.Self().SetAnchoredPosition(view.TargetPosition);
    }
    if (_ground) {
        _ground->SetActive(!_views.IsEmpty());
        _ground->SetHeight(static_cast<float>(_views.Count()) * Step() - Theme::Gap + 2 * GroundPadding);
        FitGround();
    }
    _isMoving = true;
}

void OffersContainerView::Update() {
    // A countdown grows and shrinks as its time runs.
    FitGround();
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
