#pragma once

#include "ui/widgets/top_card_view.h"
#include "ui/windows/ui_window.h"

namespace Code::Kit {
struct PageFrame;
}

namespace Code {

class DailyLevelWidget;
class GalleryItemView;
class ScrollEdgeFade;
class IMiniWidget;
class MiniWidgetsContainer;
class ScrollSnap;

/// How the carousel moves on by itself. Times are seconds.
struct CardMoveParams {
    int MinViews = 0;
    float Delay = 0;
    /// The wait after coming round to the first card.
    float FirstCardDelay = 0;
    float Duration = 0;
    bool Enabled = false;
};

/// The menu's front page: a carousel of cards above the scrolling grid of levels, and the play button.
class GalleryView : public UiWindow {
public:
    GalleryView() { PauseWhileHidden(); }

    /// The gap between two cards.
    static constexpr float TopPanelLayoutSpacing = 32;

    Event<> OnPlayClick;
    Event<> OnTopViewsSort;
    /// The gallery is being entered: a feature whose card stands only while it shows puts the card in now, so that
    /// the carousel opens with it rather than taking it in on show at the feature's next second.
    Event<> OnOpening;
    /// The page has gone from the screen: at once when the whole menu is left, otherwise once it has slid away.
    Event<> OnClosed;

    bool Visible = false;
    bool AutoScrollBlocked = false;
    CardMoveParams MoveParams;

    /// Only holds the grid's measures: the items are placed by hand.
    Handle<GridLayoutGroup> LayoutGroup;
    Handle<ScrollRect> GalleryScrollRect;
    Handle<Node> ScrollRectTransform;
    Handle<Node> GalleryContent;
    Handle<Node> WidgetContent;
    Handle<Node> CoinsSpawnRt;

    void Build();

    // The grid: gallery_view.cpp
    void ShowCanvas(float bottomOffset);
    /// Pictures a row of the grid: always three, the row that the gallery's rewards and its tidying count.
    static constexpr int Columns = 3;

    /// Sizes the grid's cards to fill the page's column three a row: their own size on a phone, larger on a 3:4
    /// window. Says whether that changed, when the rows must be laid out again.
    bool FitColumns();
    void HideCanvas();
    void ToggleParent(bool visible);
    void ToggleScrollRects(bool isActive);
    Handle<GalleryItemView> GetItemView();
    void SetContentHeight(float baseHeight);
    /// The grid grows while the button shows, so that its last row can be scrolled clear of it.
    void SetActivePlayButton(bool active);
    void SetPlayButtonTerm(std::string_view term);
    /// The hearts that the play button's start takes, on a tag at its corner; none hides it.
    void SetPlayButtonCost(int hearts, bool isShort);
    float GetPlayButtonRowOffset() const;
    /// The play button floating over the grid's foot, while it shows.
    Handle<Node> ShownPlayButton() const;

    // The carousel: gallery_view_cards.cpp
    void SetCardOrderList(List<CardViewType> cardsOrder) { _cardsOrder = std::move(cardsOrder); }
    void AddTopScrollView(Handle<ITopPanelGalleryView> view);
    /// The card's owner recycles it.
    void RemoveTopScrollView(Handle<ITopPanelGalleryView> view);
    /// A card whose kind is not in the order stays hidden.
    void SortTopViews();

    void AddMiniWidget(Handle<IMiniWidget> widget);
    void RemoveMiniWidget(Handle<IMiniWidget> widget);
    Handle<DailyLevelWidget> CalendarWidget() const { return _calendarWidget; }
    void EnableCalendarWidget();
    void DisableCalendarWidget();

    /// The shown card at that distance from the carousel's start, or else the first.
    int GetTopCardIndex(float scrollPosX);
    Handle<ITopPanelGalleryView> GetWidgetByIndex(int index) const { return _topViews.GetOr(index); }
    void SetBannerCircles(int activeIndex);
    void ResetWidgetsIsShowed();
    float CarouselWidth() const;
    float GetMinContentPosition() const;

    /// Schedules the next automatic move.
    void MoveCardsScroll();
    void StopCardAnim();
    void ZoomToCurrentView();
    void ZoomToTilesRushView();

private:
    void BuildGrid(const Kit::PageFrame& page);
    void BuildCarousel(const Kit::PageFrame& page);
    /// Lets the carousel's cards run on past the window's edges on a phone, and keeps them to the column on a wider
    /// window.
    void FitCarousel();
    void Awake() override;
    void Update() override;
    /// The carousel stands still while hidden, as it does while the gallery is not in view, and moves on once back.
    void OnHidden() override;
    void ApplyContentHeight();

    void ShowCardsInOrder();
    void FitCardsToPages();
    void RebuildCircles();
    bool ShowsMiniWidgets() const;
    bool IsBesideMiniWidgets(int index) const;
    List<Handle<Node>> PageFronts() const;
    float PositionOfCard(int index) const;
    void CardMove();
    /// The cards that were in front when the last move began: the narrow card of small widgets and its neighbour
    /// share the first page.
    bool WasInFront(int index) const;

    Handle<Node> _safeArea;
    Handle<Kit::PushButton> _playButton;
    Handle<Label> _playCost;
    float _contentBaseHeight = 0;
    bool _hasPlayButtonOffset = false;

    Handle<ScrollRect> _topScrollRect;
    Handle<Node> _carouselBand;
    Handle<ScrollEdgeFade> _carouselFades;
    Handle<Engine::LayoutGroup> _widgetLayoutGroup;
    Handle<ScrollSnap> _scrollSnap;
    Handle<Node> _circleParent;
    /// When the next dot of a card that joins the carousel may start to grow.
    float _nextDotAt = 0;
    List<Handle<Image>> _circles;

    std::optional<List<CardViewType>> _cardsOrder;
    /// Every card in the order of its arrival, and those on show from left to right.
    List<Handle<ITopPanelGalleryView>> _availableViews;
    List<Handle<ITopPanelGalleryView>> _topViews;
    Handle<MiniWidgetsContainer> _miniWidgetsContainer;
    Handle<DailyLevelWidget> _calendarWidget;

    int _currentIndex = 0;
    bool _scrolling = false;
    /// The last move went back to the first card.
    bool _isScrollCompleted = false;
    /// A finger stopped a move on its way, or came down on the row just after one.
    bool _isMoveHeld = false;
    /// The card that stood in front when the last move began.
    int _moveFrom = 0;
    /// When, in real time, the row has stood still long enough after a move for a finger to have aimed at what it
    /// shows.
    float _settlesAt = 0;
    Tween _cardSequence;
    Tween _cardMove;
};

}  // namespace Code
