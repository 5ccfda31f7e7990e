#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

class ScrollEdgeFade;
class ScrollSnap;

/// A card of the win screen's carousel. It should be `CardsScrollWinView::CardSize` large.
class ICardWinView : public Behaviour {
public:
    virtual bool NeedAnimate() const { return false; }
    /// What the card shows of this win, when the carousel reaches it.
    virtual Tween AnimateWin() { return {}; }
    /// How long what it has shown stays before the carousel moves on: a result the player reads, such as a new place,
    /// is held that long at the pace of the screen even while the rest of the tour hurries to catch up.
    virtual float ResultHold() const { return 0; }
    /// Whether what it shows is a motion to follow, such as a climb past the places overtaken: a tour that catches up
    /// hurries it only so far that it can still be followed.
    virtual bool PlaysAtItsPace() const { return false; }

    Node& RectTransform() const { return Self(); }
    Handle<Engine::CanvasGroup> CanvasGroup() const;
};

/// One page dot of the carousel.
class WinScrollCircleView : public Behaviour {
public:
    void Build();
    void SetState(bool isActive);

private:
    Handle<Image> _dot;
};

/// How much faster the win screen plays once the player taps to hurry it.
inline constexpr float WinHurriedSpeed = 6;

/// The win screen's carousel. A feature spawns its card under `ContentRect`, adds it, and removes it at clean-up.
class CardsScrollWinView : public Behaviour {
public:
    static constexpr Vector2 CardSize{999, 410};
    /// The page dots' height, and how far their middle stands under the cards.
    static constexpr float DotSize = 20;
    static constexpr float DotsBelow = 21;
    static constexpr float Padding = 63;
    /// Where the carousel rests above the bottom of its panel, unless what lies under it needs more room.
    static constexpr float LowestRest = 410;
    /// The pace of what is left of the tour once the rest of the screen has finished and the buttons wait for it: no
    /// quicker than the player's own hurry, so that each card's news can still be followed, while a motion to follow
    /// goes no quicker than `FollowableCatchUpSpeed` and a result held for reading keeps the screen's pace.
    static constexpr float CatchingUpSpeed = WinHurriedSpeed;
    /// The pace, while catching up, of a motion to follow: twice its own, still followed row by row, so that a win with
    /// two climbing standings does not keep its buttons waiting for seconds.
    static constexpr float FollowableCatchUpSpeed = 2;

    Handle<Node> ContentRect;
    Handle<Engine::CanvasGroup> CanvasGroup;
    /// The cards announced for this win; each provider adds its own.
    int PendingViews = 0;

    void Build();
    /// The picture behind the carousel, into which its cards fade where they run on past the column.
    void SetGround(Handle<Image> ground);
    /// Where the carousel comes to rest from the next show on, given as its bottom's height in its panel.
    void SetRestingY(float y) { _restingY = y; }
    /// How far above where it stands now the carousel comes to rest.
    float RiseToRest() const { return _restingY - Self().AnchoredPosition().y; }

    int ViewsAmount() const { return _views.Count(); }
    void AddView(Handle<ICardWinView> view);
    void SetViewToFirst(Handle<ICardWinView> view);
    /// Leaves the others where they are.
    void RemoveView(Handle<ICardWinView> view);
    void UpdateViewPositions();

    Promise<> AnimateShow();
    /// Visits the cards in turn, and then lets the player scroll.
    void AnimateItems();
    /// The pace of the carousel's moves and of its cards' news, the running ones included: a tap that hurries the
    /// screen hurries the card on show at once, its climb or held result too.
    void SetAnimationSpeed(float speed);
    /// Plays what is left of the cards' tour at that speed, or faster if it already goes faster, and resolves once the
    /// carousel has come to rest on its last card, every card having told its news; at once if no tour is under way.
    Promise<> CatchUp(float speed = CatchingUpSpeed);
    /// Keeps the dot of the card in view lit.
    void Tick();
    void Cleanup();

private:
    void SetupCircles();
    void SetBannerCircles(int active);
    int GetTopCardIndex(float scrollX) const;
    Tween ScrollTo(int index);
    Tween NewSequence();
    void EndTour();
    /// How a part of the tour may be hurried to catch up.
    enum class TourPace { Hurried, Followed, Read };
    /// The tour's pace: hurried to catch up, less so while a card plays a motion at its pace, and not while it holds
    /// a result for the player to read.
    void ApplyTourSpeed();

    Handle<Engine::CanvasGroup> _circleCanvasGroup;
    /// A drag of the player's comes to rest on a whole card, never between two.
    Handle<ScrollSnap> _snap;
    Handle<ScrollEdgeFade> _fades;
    List<Handle<WinScrollCircleView>> _circleViews;
    List<Handle<ICardWinView>> _views;
    Tween _sequence;
    /// Pending while the cards' tour runs; resolved too when it is cut short, so that no one waits for it forever.
    Promise<> _tourEnded = Promise<>::Resolved();
    int _currentIndex = 0;
    float _currentAnimSpeed = 1;
    float _catchUpSpeed = 1;
    TourPace _pace = TourPace::Hurried;
    float _restingY = LowestRest;
};

}  // namespace Code
