#pragma once

#include "views/events/event_main_view.h"

namespace Code {

class BookEventPageView;
class BookFlipper;
class CalendarGifItem;
class CalendarGiftInfoView;
class CurrencyProcessor;
class ICurrency;
struct BookEventData;
struct BookPageState;

/// What the buttons of a spread do, as the state decides it.
struct BookSpreadState {
    int PageIndex = 0;
    int PagesCompleted = 0;
    int PageCount = 0;
    int RewardsClaimed = 0;
    /// The page's regular levels are all won.
    bool IsPageReady = false;
    /// Every page is finished, and gifts are still due.
    bool IsClaimAll = false;
    /// A regular level is there to play.
    bool HasLevels = false;
};

/// The book's window: the open book at one spread, arrows to turn its pages, the gift of a finished page, a button for
/// the regular levels and one for the page's picture.
class BookEventMainView : public EventMainView {
public:
    Event<> OnGiftClick;
    Event<> OnPlayClick;
    Event<> OnPlayPageClick;
    Event<> OnLeftClick;
    Event<> OnRightClick;
    Event<> OnArtClick;
    /// A turn has ended.
    Event<> OnPageFlip;

    Handle<BookEventPageView> PageView;
    Handle<BookEventPageView> FlipPageView;
    Handle<BookFlipper> Flipper;
    Handle<CalendarGiftInfoView> GiftInfoView;

    void Build();
    void Setup(const BookEventData& data);
    /// Shows a page, and sets the gift and the buttons.
    void SetupPage(const BookPageState& page, int& lastPartViewed, bool showCheckProgress,
                   const std::string& closedTerm, const BookSpreadState& spread);
    void SetupArrowButtons(int currentPageIndex, int lastUnlockedPageIndex, int lastPageIndex);
    void RemoveClaimTextState();
    void HideGift();
    /// What the page's gift holds, laid out under it.
    void ShowGiftContents(const List<Ref<ICurrency>>& rewards, CurrencyProcessor& currency);
    void RaySequenceStart();
    /// What the page's own button takes while it plays the picture, as the big one's tag shows its own.
    void ShowPageCost(int hearts, bool isShort);
    /// Where the gift's rewards fly from.
    Vector2 GiftPosition() const;
    void FlipToRight();
    void FlipToLeft();
    void Cleanup();

private:
    void StartFlip(bool toRight);
    void KeepFlipPageStill();
    void EndFlip();
    void ApplyPlayTexts();
    void LateUpdate() override;
    /// Lays the book and what goes with it out on the sheet, for the room it has.
    void Arrange();
    /// The sheet's width and the height under the header that the book and its buttons share.
    Vector2 Room() const;
    void FitHintBetweenArrows();

    /// The part of the sheet that the book's window lays out, within the column.
    Handle<Node> _content;
    Vector2 _arrangedFor;
    /// Above 1 where the window has room to show the spread larger than a phone's.
    float _spreadScale = 1;
    Handle<Node> _covers;
    Handle<Node> _playInfoSlot;
    Handle<Node> _book;
    Handle<Node> _turnPageRect;
    Handle<Node> _gift;
    Handle<Node> _giftContents;
    List<Handle<CalendarGifItem>> _giftItems;
    Handle<Node> _giftImageRect;
    Handle<Image> _giftImage;
    Handle<Node> _giftRays;
    Handle<Button> _giftButton;
    Handle<Kit::PushButton> _playButton;
    Handle<Kit::PushButton> _playPageButton;
    Handle<Label> _playPageCost;
    /// Plays a gallery picture from under a page whose own picture is open.
    Handle<Kit::PushButton> _anotherButton;
    Handle<Label> _pageOpenText;
    Handle<Kit::PushButton> _leftButton;
    Handle<Kit::PushButton> _rightButton;
    Handle<Button> _artAreaButton;
    Handle<Label> _playButtonDescriptionText;
    Handle<Node> _playInfoPanel;
    Handle<Image> _leftCover;
    Handle<Image> _coverLip;
    std::string _playDescriptionTerm;
    bool _isContinueText = false;
    bool _isClaimText = false;
    bool _isGalleryText = false;
    bool _isFlipListening = false;
    Tween _raysSequence;
};

}  // namespace Code
