#pragma once

#include "content/configs/view_kinds.h"
#include "ui/kit/theme.h"
#include "ui/view.h"

namespace Code {

/// Anything that can stand in the carousel above the gallery. Its owner spawns it, hands it to
/// `GalleryView::AddTopScrollView`, and recycles it after `RemoveTopScrollView`.
class ITopPanelGalleryView : public Behaviour {
public:
    static constexpr float CardWidth = 900;
    static constexpr float CardHeight = 427;
    /// Every card's title, white on its gradient.
    static constexpr Theme::TextStyle TitleStyle = Theme::Heading.Sized(74).In(Theme::White);

    /// Decides its place in the carousel. After a change, call `GalleryView::SortTopViews`.
    virtual CardViewType Type() const = 0;
    /// Among the cards of its kind, those of higher precedence stand first, whichever came in first: one whose result
    /// waits for the player ahead of one that has only news. It counts at the next sort, as `Type` does.
    virtual int Precedence() const { return 0; }
    Handle<Node> GetRectTransform() const { return Self(); }

    /// Narrows it to that room where it shares a page of the carousel; a room as wide as the card or wider gives it
    /// back its own width.
    void KeepWithin(float room);
    /// Takes that room whole, wider or narrower than it was built, where nothing shares its row.
    void FillRoom(float room);

    bool IsWasShowed() const { return _isShowed; }
    /// It has come to the front for the first time in this visit of the gallery.
    virtual void ShowInvoke() { _isShowed = true; }
    void ResetIsShowed() { _isShowed = false; }

protected:
    virtual void SetCardWidth(float width);

private:
    bool _isShowed = false;
    /// As built, before any narrowing.
    float _ownWidth = 0;
};

/// The usual card: a title, a timer and a button down the left of a gradient, and a picture on the right.
/// `DailyLevelWidget` is one to copy.
class TopCardView : public ITopPanelGalleryView {
public:
    /// From the button, or from anywhere else on the card.
    Event<> OnClick;

    void SetColors(Theme::Gradient colors);

protected:
    /// Where the timer stands below the card's top, under the title.
    static constexpr float TimerTop = 146;

    /// Gives the card's face, on which more can be placed. What does not suit a card is hidden or moved.
    /// The title gives up what the card does, so that it keeps clear of the picture.
    void SetCardWidth(float width) override;

    Kit::Box BuildCard(Theme::Gradient colors, const Sprite& hero, std::string_view titleTerm = {},
                       std::string_view buttonTerm = "common.play");
    /// Keeps the title a gap short of a piece that stands on its line, such as a tag over the picture. Call again
    /// once the piece's size has changed.
    void KeepTitleLeftOf(Handle<Node> piece);
    /// A card's button takes the lesser look of the carousel's cards, in the card's own colour.
    Theme::Tone ButtonTone() const;

    Handle<Kit::PushButton> _bgButton;
    Handle<Label> _title;
    Handle<Kit::Plate> _timer;
    Handle<Kit::PushButton> _button;
    /// The disc, and the picture on it.
    Handle<Node> _heroDisc;
    Handle<Image> _hero;

    /// Fits the title beside the picture's disc, which shrinks for long words, never past `largestPictureScale`.
    void FitTitleWithin(float largestPictureScale);

private:
    void FitTitle();
    /// The title's room beside a disc of its full size.
    float GivenRoom() const;

    Handle<Node> _titleNeighbour;
    Theme::Gradient _colors{};
};

}  // namespace Code
