#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

/// One piece that covers part of a page's picture, with the level count that uncovers it.
class BookPagePartView : public Behaviour {
public:
    void Build();
    void SetColorState(bool isDefault, Color defaultColor);
    void SetIsHidden(bool isHidden);
    void SetText(int level);
    void ShowCompletion(Color partColor, bool afterWin);
    /// Resolves once its uncovering has played, or at once when it plays none.
    Promise<> Played() const { return _showSequence.WhenEnded(); }
    void Cleanup() { _showSequence.Kill(); }

private:
    void Paint(Color color);

    Handle<Image> _seam;
    Handle<Image> _image;
    Handle<Node> _disc;
    Handle<Label> _text;
    Handle<CanvasGroup> _canvasGroup;
    Tween _showSequence;
};

/// One regular level of a page: its number, or a check mark once won.
class BookPageLevelView : public Behaviour {
public:
    static constexpr float Side = 112;

    void Build();
    void SetCompleted(bool isCompleted);
    /// "?" for 0.
    void SetText(int level);
    void ShowCompletion();
    /// Resolves once its check mark has come in, or at once when none is coming.
    Promise<> Played() const { return _sequence.WhenEnded(); }
    void Cleanup() { _sequence.Kill(); }

private:
    Handle<Image> _disc;
    Handle<Label> _text;
    Handle<Node> _check;
    Tween _sequence;
};

/// What one page shows.
struct BookPageState {
    int Index = 0;
    int PageCount = 0;
    int PagesCompleted = 0;
    /// Regular levels won towards it.
    int LevelsDone = 0;
    /// The counts that uncover its pieces; the last opens the page.
    List<int> Thresholds;
    std::string Description;
};

/// A spread of the book: on the left what the book hunts for, a token for each page, found ones in colour, then the
/// picture, covered by its pieces until the regular levels uncover them, and under it the wins it waits for; on the
/// right the page number, a circle for every regular level and the page's text.
class BookEventPageView : public Behaviour {
public:
    static constexpr float Width = 1000;
    static constexpr float Height = 900;
    static constexpr float MaskMaxSize = 446;
    static constexpr int MaxCircles = 12;
    static constexpr int MaxParts = 6;
    static constexpr int MaxTokens = 6;
    static constexpr float PictureSide = 430;
    /// Where the picture stands on the spread, and the band under it that holds the button for another picture once
    /// the page's own picture opens.
    static constexpr Vector2 PictureCentre{-Width / 4, -25};
    static constexpr Vector2 FootCentre{-Width / 4, -Height / 2 + 105};
    /// Where a finished page's gift stands, on the lower half of the right page, low enough that the page's text has
    /// two lines between it and two rows of circles.
    static constexpr Vector2 GiftCentre{Width / 4, -Height / 2 + 270};
    static constexpr float GiftSide = 170;

    void Build();
    void SetVisual(Color partColor, const Sprite& ornament);
    /// What the pages' tokens show, one after another: a book of eggs shows an egg for each page.
    void SetHuntTokens(const List<Sprite>& tokens);
    void SetupPageArt(const Sprite& picture);
    /// `lastPartViewed` is the saved piece whose uncovering was last shown; pieces beyond it are animated once.
    void SetupPage(const BookPageState& page, int& lastPartViewed, bool showCheckProgress,
                   const std::string& closedTerm);
    /// While a finished page's gift waits on the lower half of its right page, the page's text takes the ornament's
    /// place between the circles and the gift, instead of lying under the gift.
    void MakeRoomForGift(bool isGiftWaiting);
    /// The rays that a waiting gift shines with. They lie on the page, under its text, so that where they reach the
    /// text's last line they shine behind it rather than over it. Hidden until the gift waits.
    Handle<Node> GiftRays() const { return _giftRays; }
    /// Resolves once the page's moment has played: a won level's check mark and the piece it uncovers, or a finished
    /// page's picture coming out of its grey and its text typing in; one cut short counts as played. At once when
    /// nothing plays.
    Promise<> Played() const;
    void Cleanup();

protected:
    void Awake() override;

private:
    void WriteTexts();
    void ShowHunt(int pageCount, int pagesCompleted, int pageIndex);
    void PlaceCircles(int count);
    void PlaceParts(int count);
    /// The line, or the ornament and the page's text, under the lowest row of circles.
    void PlaceText();
    void PlayCompletionReveal();
    void TypeDescription(int characters);

    Handle<Label> _pageNumberText;
    Handle<Label> _descriptionText;
    Handle<Label> _closedText;
    Handle<Node> _pageArtParent;
    Handle<Image> _pageArt;
    Handle<Image> _frame;
    Handle<Node> _frameGold;
    Handle<Node> _ornament;
    Handle<Node> _giftRays;
    Handle<Image> _ornamentImage;
    Handle<Node> _line;
    Handle<Image> _lineOrnament;
    Handle<Node> _description;
    Handle<Node> _closed;
    /// Stands over the blank pieces of a page still closed.
    Handle<Node> _mystery;
    Handle<Node> _levelsParent;
    /// Says what the circles are, over their top row.
    Handle<Node> _levelsCaption;
    Handle<Label> _levelsCaptionText;
    /// The levels a page still closed will have, which its caption counts; -1 on an open page.
    int _closedLevels = -1;
    Handle<Node> _grayMask;
    Handle<Image> _grayMaskImage;
    Handle<Image> _grayMaskGlow;
    List<Handle<BookPageLevelView>> _circles;
    List<Handle<BookPagePartView>> _parts;
    Handle<Label> _foundText;
    List<Handle<Node>> _tokens;
    List<Sprite> _huntTokens;
    /// Under the picture: the wins it waits for, or that it found what it hid. Its count is -1 where it has none.
    Handle<Kit::Plate> _foot;
    std::string _footTerm;
    int _footCount = -1;
    /// Where the lowest row of circles ends, on the page.
    float _circlesBottom = 0;
    bool _isGiftWaiting = false;
    int _found = 0;
    std::string _descriptionTerm;
    /// "2/3": the page's place in the book, which the translated "Page" frames.
    std::string _pageNumber;
    Color _partColor = Color::White();
    Tween _showSequence;
    Tween _textTween;
};

}  // namespace Code
