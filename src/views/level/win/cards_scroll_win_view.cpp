/*
 * Runs the win screen's row of cards: it lays them out side by side, slides the row into view,
 * then plays a tour that shows the cards' news and scrolls from one to the next. The order of
 * `_views` sets the cards' places and their turns in the tour. The show and the tour share
 * `_sequence`, so starting either one kills the other. `_tourEnded` tells callers of `CatchUp()`
 * when the tour is over. `Tick()` reads the content's position, so the dots follow the tour and
 * the player's drags alike.
 */
#include "views/level/win/cards_scroll_win_view.h"

#include "foundation/pools/object_pool.h"
#include "foundation/utils/tween_extensions.h"
#include "ui/kit/kit.h"
#include "ui/kit/scroll_edge_fade.h"
#include "ui/widgets/scroll_snap.h"

namespace Code {
namespace {

/// How far below its resting place the carousel begins to slide in.
constexpr float SlideIn = 90;
constexpr float Step = CardsScrollWinView::CardSize.x + CardsScrollWinView::Padding;

/// From the content's left edge to that of a card.
float CardX(int index) {
    // The first card starts at 63, the second at 1125 and the third at 2187. For an index one past
    // the last card this gives the content's full width, the padding at its end included.
    return CardsScrollWinView::Padding + Step * static_cast<float>(index);
}

}  // namespace

Handle<CanvasGroup> ICardWinView::CanvasGroup() const {
    return Kit::Box(this).With<Engine::CanvasGroup>();
}

REGISTER_TEMPLATE(WinScrollCircleView);

void WinScrollCircleView::Build() {
    _dot = Kit::Circle(Kit::Place(this).Size(CardsScrollWinView::DotSize), CardsScrollWinView::DotSize, Theme::Muted);
}

void WinScrollCircleView::SetState(bool isActive) {
    _dot->Color = isActive ? Theme::Blue : Theme::Muted;
}

void CardsScrollWinView::Build() {
    const auto carousel = Kit::Place(this).Size(CardX(1), CardSize.y).Bottom(_restingY);
    CanvasGroup = carousel.With<Engine::CanvasGroup>();
    // The carousel shows one whole card at a time, on any window: a neighbour never peeps in at its side. On a window
    // wider than the column, a card sliding past the side fades out into the ground over the padding there, so that
    // none is cut at a line in the middle of the screen; a phone's edges cut them.
    const auto clip = Kit::Clip(carousel).FillWidth().FillHeight();
    const auto scroll = Kit::Add<ScrollRect>(clip).FillHeight().Width(CardX(1));
    scroll->Horizontal = true;
    scroll->Vertical = false;
    scroll->Content = Kit::Group(scroll, "Content").FillHeight().Left();
    _fades = Kit::SideFades(scroll, clip, Handle<Image>(), Padding);
    ContentRect = scroll->Content;
    _snap = scroll.With<ScrollSnap>();
    _snap->SnapOffset = Padding;
    // The row's bottom lies 21 + 10 = 31 below the carousel's, which puts the dots' middle 21
    // below it.
    _circleCanvasGroup =
        Kit::Row(carousel, 16).Height(DotSize).Bottom(-DotsBelow - DotSize / 2).With<Engine::CanvasGroup>();
}

void CardsScrollWinView::SetGround(Handle<Image> ground) {
    _fades->Ground = ground;
}

void CardsScrollWinView::AddView(Handle<ICardWinView> view) {
    _views.Add(view);
    // Anchored and pivoted at the left, a card has its left edge at its x, as `CardX()` and
    // `GetTopCardIndex()` take it to be.
    view->Self().SetAnchor({0, 0.5f}).SetPivot({0, 0.5f});
    UpdateViewPositions();
}

void CardsScrollWinView::SetViewToFirst(Handle<ICardWinView> view) {
    if (!_views.Remove(view)) return;
    _views.Insert(0, view);
    UpdateViewPositions();
}

void CardsScrollWinView::RemoveView(Handle<ICardWinView> view) {
    _views.Remove(view);
    _snap->RefreshViews();
}

void CardsScrollWinView::UpdateViewPositions() {
    // The snap takes the cards in the content's order, which follows the carousel's.
    for (int i = 0; i < _views.Count(); ++i) _views[i]->Self().SetAnchoredPosition({CardX(i), 0}).SetAsLastSibling();
    // Puts the content back at its start too, so adding or moving a card returns the carousel to
    // the first one.
    ContentRect->SetWidth(CardX(_views.Count())).SetAnchoredPosition({0, 0});
    _snap->RefreshViews();
}

Promise<> CardsScrollWinView::AnimateShow() {
    Self().SetAnchoredY(_restingY - SlideIn);
    return NewSequence().Append(Tweens::Fade(CanvasGroup, 1, 0.5f)).Join(Tweens::AnchorMoveY(Self(), _restingY, 0.5f));
}

void CardsScrollWinView::AnimateItems() {
    SetupCircles();
    _catchUpSpeed = 1;
    _pace = TourPace::Hurried;
    const Tween tour = NewSequence();
    // Set only after `NewSequence()`, which ends the earlier tour: a promise stored before it
    // would be resolved at once.
    _tourEnded = Promise<>::Pending();
    const auto paced = [this](TourPace pace) {
        return [this, pace] {
            _pace = pace;
            ApplyTourSpeed();
        };
    };
    for (int i = 0; i < _views.Count(); ++i) {
        const bool animates = _views[i]->NeedAnimate();
        if (animates && _views[i]->PlaysAtItsPace()) tour.AppendCallback(paced(TourPace::Followed));
        // The card's tween is made here, while the tour is put together, not when the carousel
        // gets to the card.
        if (animates) tour.Append(_views[i]->AnimateWin());
        if (i == 0 && _views.Count() > 1) tour.Join(Tweens::Fade(_circleCanvasGroup, 1, 0.5f));
        if (animates && _views[i]->PlaysAtItsPace()) tour.AppendCallback(paced(TourPace::Hurried));
        if (!_views.HasIndex(i + 1)) continue;
        if (const float hold = animates ? _views[i]->ResultHold() : 0; hold > 0) {
            tour.AppendCallback(paced(TourPace::Read));
            tour.AppendInterval(hold);
            tour.AppendCallback(paced(TourPace::Hurried));
        }
        tour.Append(ScrollTo(i + 1));
    }
    tour.OnComplete(this, [this] {
        TweenExtensions::ToggleCanvas(CanvasGroup, true);
        EndTour();
    });
}

void CardsScrollWinView::Tick() {
    if (_views.IsEmpty()) return;
    const float x = ContentRect->AnchoredPosition().x;
    const int index = x >= 0 ? 0 : GetTopCardIndex(-x + Self().Width() / 2);
    if (index != _currentIndex) SetBannerCircles(index);
}

void CardsScrollWinView::Cleanup() {
    ObjectPool::RecycleAll(_circleViews);
    _sequence.Kill();
    EndTour();
}

void CardsScrollWinView::SetupCircles() {
    ObjectPool::RecycleAll(_circleViews);
    if (_views.Count() < 2) return;

    _circleCanvasGroup->Alpha = 0;
    while (_circleViews.Count() < _views.Count()) {
        _circleViews.Add(ObjectPool::CreatePoolAndSpawn<WinScrollCircleView>(_circleCanvasGroup->Self()));
    }
    SetBannerCircles(0);
}

void CardsScrollWinView::SetBannerCircles(int active) {
    _currentIndex = active;
    for (int i = 0; i < _circleViews.Count(); ++i) _circleViews[i]->SetState(i == active);
}

int CardsScrollWinView::GetTopCardIndex(float scrollX) const {
    const int index = _views.FindIndex([scrollX](Handle<ICardWinView> view) {
        const float left = view->Self().AnchoredPosition().x;
        // Half the padding on either side belongs to the card, so that neighbours meet with no
        // gap: with cards 999 wide, the first covers 31.5 to 1093.5 and the second begins at
        // 1093.5, where the first still wins.
        return left - Padding / 2 <= scrollX && scrollX <= left + view->Self().Width() + Padding / 2;
    });
    return std::max(index, 0);
}

void CardsScrollWinView::SetAnimationSpeed(float speed) {
    _currentAnimSpeed = speed;
    ApplyTourSpeed();
}

Promise<> CardsScrollWinView::CatchUp(float speed) {
    _catchUpSpeed = speed;
    ApplyTourSpeed();
    return _tourEnded;
}

void CardsScrollWinView::ApplyTourSpeed() {
    const float catchUp = _pace == TourPace::Read       ? 1
                          : _pace == TourPace::Followed ? std::min(_catchUpSpeed, FollowableCatchUpSpeed)
                                                        : _catchUpSpeed;
    // With a catch-up speed of 6 and the screen at 1, a hurried part runs at 6, a followed one at
    // 2 and a held result at 1; once the screen itself is at 6, all three run at 6.
    _sequence.SetTimeScale(std::max(catchUp, _currentAnimSpeed));
}

Tween CardsScrollWinView::ScrollTo(int index) {
    // For index 1 the content goes to -1062, which brings the card at 1125 to 63.
    return Tweens::AnchorMoveX(ContentRect, -Step * static_cast<float>(index), 1);
}

void CardsScrollWinView::EndTour() {
    // The field is replaced before the old promise resolves, so that a waiter that starts a new
    // tour does not have its promise overwritten.
    std::exchange(_tourEnded, Promise<>::Resolved()).Resolve();
}

Tween CardsScrollWinView::NewSequence() {
    _sequence.Kill();
    EndTour();
    return _sequence = Tweens::Sequence(this).SetTimeScale(_currentAnimSpeed);
}

}  // namespace Code
