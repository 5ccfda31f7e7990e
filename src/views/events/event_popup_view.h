#pragma once

#include "ui/windows/popup_window.h"
#include "views/events/event_art.h"

namespace Code {

class CalendarGifItem;
class CurrencyProcessor;
class ICurrency;
class RewardViewController;
struct ThemedEventData;

/// The popup in which an event announces itself: its hero on its gradient, the time left, a few words and a button.
/// `EventPopupPresenter` shows it. Other popups of events derive from it, and add to it or hide parts of it.
class EventPopupView : public PopupWindow {
public:
    Event<> OnPlayClicked;
    Event<> OnExitClicked;

    void Build();

    virtual void Setup(const ThemedEventData& data, Function<int()> endTimestamp);
    virtual void UpdateTimer(int currentTime);
    /// What a popup that pays at an event's end pays, on one card for each good in rows of up to three, in the place
    /// of its gift, or, `inGift`, under the gift that holds them; the gift alone stands for none. A popup without
    /// `BuildGoods` shows none.
    void ShowGoods(const List<Ref<ICurrency>>& goods, CurrencyProcessor& currency, bool inGift = false);
    /// Whether those goods stand on cards of their own, which they fly from.
    bool ShowsGoods() const { return !_shownCards.IsEmpty() && !_goodsInGift; }
    /// Sends each of them from its card under `flyParent` to where that kind of good lives; the cards are left
    /// empty at once, so that the popup can close as the goods fly.
    Promise<> FlyGoods(const List<Ref<ICurrency>>& goods, Handle<Node> flyParent, RewardViewController& flights,
                       CurrencyProcessor& currency);
    /// The picture of the gift that a popup paying at an event's end holds, for those that show one.
    void ShowGift(const Sprite& picture);
    /// What the back key does on it, as the player reads it: what its cross or its Ok does, what its one button does
    /// where it has nothing else, or nothing at all.
    enum class BackKey { Close, Main, Ignored };
    BackKey BackKeyDoes() const { return _backKey; }
    /// Whether its cross answers as its main button does, for an owner that goes on into its window either way; the
    /// back key then is the one way to close it alone.
    bool CrossLeadsOn() const { return _crossLeadsOn; }
    /// Where claimed rewards start from, in screen pixels.
    Vector2 GiftPosition() const { return _giftPosition; }
    /// The screen point of the main button's middle.
    Vector2 ButtonPosition() const;

    /// Begins a showing. `Answer` or `ForceDispose` resolves the promise.
    Promise<bool> Ask();
    void Answer(bool isPlay);
    void ForceDispose() { Answer(false); }

protected:
    /// Gives the column between the description and the button.
    Kit::Box BuildEventPopup(std::string_view buttonName = "Play", std::string_view buttonTerm = "common.play");
    void SetTheme(const EventTheme& theme, const EventArtPositionSettings& settings);
    /// A gift of its own in `extras`, and the cards that show the goods in its place.
    void BuildGoods(Kit::Box extras);
    /// The hero's picture at a size of its own, or, with zero, filling its disc.
    void SizeHeroPicture(Vector2 size) const { _art.SizePicture(size); }
    void ShowHeroAccents(bool shown) const { _art.ShowAccents(shown); }

    BackKey _backKey = BackKey::Close;
    bool _crossLeadsOn = false;

    /// The gradient at the top, and the hero's disc on it.
    Handle<Image> _stage;
    Handle<Node> _heroDisc;
    Handle<Label> _titleText;
    Handle<Label> _descriptionText;
    Handle<Kit::Plate> _timer;
    Handle<Kit::PushButton> _playButton;
    Handle<Kit::PushButton> _exitButton;
    /// The hero's disc, unless a popup has a gift of its own.
    Handle<Node> _giftRect;
    /// The picture of that gift of its own.
    Handle<Image> _giftPicture;

private:
    Handle<Node> _gift;
    Handle<Node> _goods;
    List<Handle<Node>> _goodsRows;
    List<Handle<CalendarGifItem>> _goodsItems;
    /// The cards in use, in the order of the goods they show.
    List<Handle<CalendarGifItem>> _shownCards;
    /// The cards tell what the gift holds.
    bool _goodsInGift = false;
    EventArt _art;
    Function<int()> _endTimestamp;
    Promise<bool> _answer;
    Vector2 _giftPosition{0, 0};
};

}  // namespace Code
