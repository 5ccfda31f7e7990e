#include <algorithm>
#include <limits>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "foundation/pools/object_pool.h"
#include "meta/gallery/cards/daily_level_widget.h"
#include "meta/gallery/gallery_view.h"
#include "ui/kit/kit.h"
#include "ui/kit/landmark.h"
#include "ui/widgets/layout_extensions.h"
#include "ui/widgets/mini_widgets_container.h"
#include "ui/widgets/scroll_snap.h"

namespace Code {
namespace {

constexpr float CircleSize = 20;
constexpr float LitCircleWidth = 46;
/// A slower drift of the carousel is stopped.
constexpr float RestingSpeed = 3;
/// The dots of cards that join the carousel on show grow in one after another.
constexpr float DotGrowth = 0.25f;
constexpr float DotInterval = 0.15f;

void Light(Image& circle, bool isLit) {
    circle.Color = isLit ? Theme::Blue.Face : Theme::Line;
    circle.Self().SetWidth(isLit ? LitCircleWidth : CircleSize);
}

}  // namespace

void GalleryView::AddTopScrollView(Handle<ITopPanelGalleryView> view) {
    view->Self().SetParent(WidgetContent);
    view->Self().SetLocalScale(1).SetPivot({0, 0}).SetActive(true);
    if (!_availableViews.Contains(view)) _availableViews.Add(view);
    SortTopViews();
}

void GalleryView::RemoveTopScrollView(Handle<ITopPanelGalleryView> view) {
    if (!view) return;
    view->Self().SetParent(nullptr);
    _availableViews.Remove(view);
    SortTopViews();
}

void GalleryView::SortTopViews() {
    if (!_cardsOrder) return;
    ShowCardsInOrder();
    FitCardsToPages();
    LayoutExtensions::RebuildForSure(_widgetLayoutGroup, WidgetContent, Axis::Horizontal);
    RebuildCircles();
    _scrollSnap->SetViews(PageFronts());
    if (MoveParams.Enabled) {
        StopCardAnim();
        MoveCardsScroll();
    }
    OnTopViewsSort.Raise();
}

void GalleryView::ShowCardsInOrder() {
    _availableViews.RemoveAll([](const auto& card) { return !card; });
    _topViews.Clear();
    List<Handle<ITopPanelGalleryView>> byPrecedence = _availableViews;
    byPrecedence.SortBy([](const auto& card) { return -card->Precedence(); });
    for (const CardViewType kind : *_cardsOrder) {
        if (kind == CardViewType::CardViewType_Count) continue;
        for (const auto& card : byPrecedence) {
            if (card->Type() != kind || _topViews.Contains(card)) continue;
            card->Self().SetSiblingIndex(_topViews.Count());
            _topViews.Add(card);
        }
    }
    for (const auto& card : _availableViews) card->SetActive(_topViews.Contains(card));
}

/// The narrow card of small widgets shares the carousel's first page with the card after it, which takes the room
/// that is left there whole rather than run on past the edge. A card with no page after it fills its page to the
/// grid's edges, rather than stop short of them beside a gap where nothing comes.
void GalleryView::FitCardsToPages() {
    const bool onePage =
        _topViews.CountIf([](const auto& card) { return card->Type() != CardViewType::MiniWidgets; }) == 1;
    for (int i = 0; i < _topViews.Count(); ++i) {
        ITopPanelGalleryView& card = *_topViews[i];
        if (card.Type() == CardViewType::MiniWidgets) continue;
        const bool besideMini = i > 0 && _topViews[i - 1]->Type() == CardViewType::MiniWidgets;
        if (onePage) {
            const float row = CarouselWidth() - 2 * TopPanelLayoutSpacing;
            card.FillRoom(besideMini ? row - TopPanelLayoutSpacing - _topViews[i - 1]->Self().Width() : row);
            continue;
        }
        float room = std::numeric_limits<float>::infinity();
        if (besideMini) {
            // It runs on into the window's margin, so that the next card starts past the edge instead of showing a
            // sliver.
            room = CarouselWidth() + (Theme::Margin - TopPanelLayoutSpacing) - 3 * TopPanelLayoutSpacing -
                   _topViews[i - 1]->Self().Width();
        }
        card.KeepWithin(room);
    }
}

/// The narrow card of small widgets shares a dot, and a page, with its neighbour.
bool GalleryView::ShowsMiniWidgets() const {
    return _topViews.Any([](const auto& card) { return card && card->Type() == CardViewType::MiniWidgets; });
}

bool GalleryView::IsBesideMiniWidgets(int index) const {
    return index > 0 && _topViews.HasIndex(index) && _topViews[index - 1] &&
           _topViews[index - 1]->Type() == CardViewType::MiniWidgets;
}

/// The cards that the carousel may come to rest with at its front: all but the one that shares the small widgets'
/// page, which stands at the front only with them, so that they are never left cut at the edge.
List<Handle<Node>> GalleryView::PageFronts() const {
    List<Handle<Node>> fronts;
    for (int i = 0; i < _topViews.Count(); ++i) {
        if (_topViews[i] && !IsBesideMiniWidgets(i)) fronts.Add(&_topViews[i]->Self());
    }
    return fronts;
}

void GalleryView::RebuildCircles() {
    const int count = _topViews.Count() - (ShowsMiniWidgets() ? 1 : 0);
    while (_circles.Count() > count) _circles.RemoveLast()->Self().Destroy();
    // Cards that events bring in a moment after the carousel first shows add their dots one by one, rather than make
    // the row jump; those of the first cards stand at once.
    const bool joining = !_circles.IsEmpty();
    while (_circles.Count() < count) {
        const auto dot = Kit::Add<Image>(_circleParent).Size(CircleSize);
        dot->Sprite = Sprite("ui/round");
        dot->Type = ImageType::Sliced;
        Kit::SetRadius(*dot, Theme::FullyRound);
        // The dots tell the player where in the carousel they are: a medal plate covers them whole or not at all, but
        // for the rim that a plate's rounded corner may pass by.
        Kit::MarkNeverCovered(*Kit::Group(dot, "Kept").Fill(CircleSize / 4));
        _circles.Add(dot);
        if (!joining) continue;
        // A card that comes a moment after another waits its turn behind that one's dot.
        const float delay = std::max(0.f, _nextDotAt - Time::Now());
        _nextDotAt = Time::Now() + delay + DotInterval;
        dot->Self().SetLocalScale(0);
        Tweens::Scale(dot->Self(), 1, DotGrowth).SetDelay(delay);
    }
    SetBannerCircles(_topViews.HasIndex(_currentIndex) ? _currentIndex : 0);
}

void GalleryView::SetBannerCircles(int activeIndex) {
    _currentIndex = activeIndex;
    const int lit = activeIndex > 0 && ShowsMiniWidgets() ? activeIndex - 1 : activeIndex;
    for (int i = 0; i < _circles.Count(); ++i) Light(*_circles[i], i == lit);
}

int GalleryView::GetTopCardIndex(float scrollPosX) {
    const int index = _topViews.FindIndex([&](const auto& card) {
        if (!card) return false;
        const float left = card->Self().OffsetMin().x;
        return left <= scrollPosX && scrollPosX <= left + card->Self().Width() + TopPanelLayoutSpacing;
    });
    return _currentIndex = std::max(index, 0);
}

void GalleryView::ResetWidgetsIsShowed() {
    for (const auto& card : _topViews) {
        if (card) card->ResetIsShowed();
    }
}

void GalleryView::AddMiniWidget(Handle<IMiniWidget> widget) {
    if (!widget) return;
    if (!_miniWidgetsContainer) {
        _miniWidgetsContainer = ObjectPool::CreatePoolAndSpawn<MiniWidgetsContainer>();
        AddTopScrollView(_miniWidgetsContainer);
    }
    _miniWidgetsContainer->AddWidget(widget);
}

void GalleryView::RemoveMiniWidget(Handle<IMiniWidget> widget) {
    if (!widget || !_miniWidgetsContainer) return;
    _miniWidgetsContainer->RemoveWidget(widget);
    if (_miniWidgetsContainer->HasActiveViews()) return;
    RemoveTopScrollView(_miniWidgetsContainer);
    ObjectPool::Recycle(std::exchange(_miniWidgetsContainer, nullptr));
}

void GalleryView::EnableCalendarWidget() {
    if (_calendarWidget) return;
    _calendarWidget = ObjectPool::CreatePoolAndSpawn<DailyLevelWidget>();
    AddTopScrollView(_calendarWidget);
}

void GalleryView::DisableCalendarWidget() {
    RemoveTopScrollView(_calendarWidget);
    ObjectPool::Recycle(std::exchange(_calendarWidget, nullptr));
}

float GalleryView::CarouselWidth() const {
    return _topScrollRect->Self().Width();
}

float GalleryView::GetMinContentPosition() const {
    return std::min(CarouselWidth() - WidgetContent->Width(), 0.f);
}

/// Where the content stands when that card is at the front; the card beside the small widgets stands there with them.
float GalleryView::PositionOfCard(int index) const {
    if (IsBesideMiniWidgets(index)) --index;
    float position = 0;
    for (int i = 0; i < index; ++i) {
        if (_topViews[i]) position -= _topViews[i]->Self().Width() + TopPanelLayoutSpacing;
    }
    return std::max(position, GetMinContentPosition());
}

void GalleryView::ZoomToCurrentView() {
    WidgetContent->SetAnchoredX(0);
}

void GalleryView::ZoomToTilesRushView() {
    StopCardAnim();
    const int index =
        _topViews.FindIndex([](const auto& card) { return card && card->Type() == CardViewType::TilesRush; });
    if (index >= 0) WidgetContent->SetAnchoredX(PositionOfCard(index));
}

/// The carousel moves on only while it is on show and left alone: a finger on it, even one that only presses a card's
/// button, holds it where it is, so that the card does not slide away under the press. A finger anywhere else holds it
/// too, and each lift starts the whole wait again, so that no card moves on a moment after a tap. A finger that meets
/// a move on its way, or comes down on the row before it has stood still a moment after it, and lifts without a swipe
/// was aiming at the card that was leaving: that card comes back to the front, however far the move had gone, so that
/// the next tap there opens it and not the one that was sliding in. Once the row stands, a finger elsewhere, on the
/// grid or the bars, was aiming at none of its cards and leaves it where it is.
void GalleryView::Update() {
    const float speed = std::abs(_topScrollRect->Velocity.x);
    const bool isOnRow = _topScrollRect->IsDragging() || _topScrollRect->IsHeld();
    const bool isHeld = isOnRow || Input::TouchCount() > 0;
    if ((isHeld && _cardMove.IsActive()) || (isOnRow && Time::UnscaledNow() < _settlesAt)) _isMoveHeld = true;
    // A finger that swipes instead chooses for itself where the row settles.
    if (_topScrollRect->IsDragging()) _isMoveHeld = false;
    if (!isHeld && std::exchange(_isMoveHeld, false)) {
        const int aimed = std::clamp(_moveFrom, 0, std::max(_topViews.Count() - 1, 0));
        _cardMove = Tweens::AnchorMoveX(WidgetContent, PositionOfCard(aimed), _scrollSnap->SnapDuration);
    }
    if (!Visible || AutoScrollBlocked || speed != 0 || isHeld) {
        if (speed < RestingSpeed) _topScrollRect->StopMovement();
        StopCardAnim();
    } else if (!_scrolling) {
        MoveCardsScroll();
    }
}

void GalleryView::OnHidden() {
    _isMoveHeld = false;
    _settlesAt = 0;
    StopCardAnim();
}

void GalleryView::MoveCardsScroll() {
    _scrolling = true;
    if (!MoveParams.Enabled || _topViews.Count() < MoveParams.MinViews) return;
    const float delay = std::exchange(_isScrollCompleted, false) ? MoveParams.FirstCardDelay : MoveParams.Delay;
    _cardSequence.Kill();
    _cardSequence = Tweens::Sequence(this).AppendInterval(delay).OnComplete(this, &GalleryView::CardMove);
}

void GalleryView::CardMove() {
    const int next = _currentIndex + (_currentIndex == 0 && ShowsMiniWidgets() ? 2 : 1);
    _isScrollCompleted = next >= _topViews.Count();
    _moveFrom = _currentIndex;
    _cardMove.Kill();
    _cardMove = Tweens::AnchorMoveX(WidgetContent, PositionOfCard(_isScrollCompleted ? 0 : next), MoveParams.Duration)
                    .OnComplete(this, &GalleryView::MoveCardsScroll);
    // A finger that was already on its way to the card in front still reaches it while it leaves, since the row
    // stops under the finger; the cards sliding in take no press until they have stood still a moment, so that a tap
    // meant for the one that stood there does not open them.
    const float settling = MoveParams.Duration + Kit::SettlingTime;
    _settlesAt = Time::UnscaledNow() + settling;
    for (int i = 0; i < _topViews.Count(); ++i) {
        if (_topViews[i] && !WasInFront(i)) Kit::HoldPresses(_topViews[i]->Self(), settling);
    }
}

bool GalleryView::WasInFront(int index) const {
    if (ShowsMiniWidgets() && _moveFrom <= 1) return index <= 1;
    return index == _moveFrom;
}

void GalleryView::StopCardAnim() {
    _cardSequence.Kill();
    _cardMove.Kill();
    _scrolling = false;
    _isScrollCompleted = false;
}

}  // namespace Code
