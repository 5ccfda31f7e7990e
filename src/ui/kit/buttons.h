#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "ui/kit/basics.h"
#include "ui/kit/text_sprite_ids.h"

/// Buttons. Each has a name, by which scripted play finds it as "<view class>/<name>".
namespace Code::Kit {

/// A button that sinks while it is pressed. What is put into it rides on its face.
class PushButton : public Button {
public:
    /// Raised before the button's own click, for the sound and the haptic that all buttons share.
    static Event<Handle<PushButton>>& OnAnyClick();

    /// Each may be absent, depending on the kind of button.
    Handle<Label> Caption;
    Handle<Image> Icon;
    Handle<Image> Face;
    Handle<Image> Lip;
    /// The part that sinks onto the lip or, without one, shrinks a little.
    Handle<Node> Body;
    /// For a button that makes a sound of its own.
    bool Silent = false;
    /// A tap while the button is locked for a moment, by itself or by a group above it, shakes it, so that the tap is
    /// answered rather than lost: for buttons tapped in quick runs, such as the cells of a field.
    bool ShakesWhileLocked = false;
    /// It spends what the player holds, or buys: a panel that holds presses while it comes up holds this one until it
    /// has stood a moment with no finger coming down, so that a run of quick taps meant for what stood there before
    /// never pays for anything, however long it goes on.
    bool Spends = false;

    /// While the button shows a price that cannot be paid, the tone waits until it can.
    void SetTone(const Theme::Tone& tone);
    /// Shows an amount behind an inline sprite: `SetPrice(TextSpriteID::Coin, 100)`.
    void SetPrice(TextSpriteID currency, int amount);
    /// A price that the player cannot pay is grey. Where a tap on it opens the bank instead, a green plus on its corner
    /// says so, as on the coin counter. The button stays tappable either way; a tap on a grey price that opens no bank
    /// shakes the button, so that the tap is answered.
    void SetPayable(bool payable, bool opensBank = false);
    bool IsPayable() const { return _payable; }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerClick(const PointerEvent& pointer) override;

protected:
    void OnDisable() override;

private:
    void ShowPressed(bool pressed);
    void Shake();
    void ApplyTone(const Theme::Tone& tone);

    bool _pressed = false;
    bool _payable = true;
    Tween _refusal;
    Theme::Tone _tone = Theme::Green;
    Handle<Node> _bankMark;
};

/// An on/off switch. It only shows a state: whoever handles its click sets it.
class Switch : public PushButton {
public:
    Handle<Image> Track;
    Handle<Node> Knob;

    void SetOn(bool on);
};

/// What stands above a small button's lip, and a tab's, is a touch tall: put one into a holder this tall.
inline constexpr float SmallButtonHeight = Theme::TouchSize + 14;
inline constexpr float TabHeight = Theme::TouchSize + 10;
/// The words on a tab, on every screen's row of tabs.
inline constexpr float TabTextSize = Theme::Strong.Size;
/// As small as a tab's words get in a crowded row, which leaves the words of a row of long ones room beside them in
/// their pills: the look's smallest text.
inline constexpr float LeastTabTextSize = Theme::LeastTextSize;

/// 720 x 184; in a row, it shares the width with its neighbours until it is given one, and the size of their words: the
/// largest at which each one's words fit.
Item<PushButton> TextButton(Box parent, std::string_view name, std::string_view term = {},
                            const Theme::Tone& tone = Theme::Green);
/// 310 x `SmallButtonHeight`, for cards and list rows.
Item<PushButton> SmallButton(Box parent, std::string_view name, std::string_view term = {},
                             const Theme::Tone& tone = Theme::Green);
/// The colour of a button that pays in that currency: violet for tickets and ads, green for coins.
const Theme::Tone& PriceTone(TextSpriteID currency);
/// The lesser look of a button on a card of the gallery's carousel: white, written in the card's own colour, so that
/// the gallery's one green Play stays the way on beside the cards in sight.
Theme::Tone CardButtonTone(const Theme::Gradient& card);
/// A text button showing a price, in the colour of its currency. It `Spends`.
Item<PushButton> PriceButton(Box parent, std::string_view name, TextSpriteID currency = TextSpriteID::Coin,
                             int amount = 0);
/// The same on a small button, for a card's or a list row's price.
Item<PushButton> SmallPriceButton(Box parent, std::string_view name, TextSpriteID currency = TextSpriteID::Coin,
                                  int amount = 0);
/// A violet text button with the play mark before its caption.
Item<PushButton> AdButton(Box parent, std::string_view name, std::string_view term = {});
/// The same on a small button, for a card's row: its words speak at the small button's size.
Item<PushButton> SmallAdButton(Box parent, std::string_view name, std::string_view term = {});
/// Bare blue words, for the lesser choice, on a line a touch tall.
Item<PushButton> LinkButton(Box parent, std::string_view name, std::string_view term = {}, Color color = Theme::Blue);
/// Once a link button has opened its page: a short line under its words says where it opened, so that the tap shows.
void ShowOpenedLink(PushButton& link);
/// Makes the room for that line at once, so that the window around the link keeps its size when it is opened.
Handle<Label> ReserveOpenedNote(PushButton& link);
/// A rounded square with a picture. A "glyph/" picture is tinted to suit the tone.
Item<PushButton> IconButton(Box parent, std::string_view name, Picture picture, float size = 124,
                            const Theme::Tone& tone = Theme::Paper);
/// The cross on a panel's top right corner.
Item<PushButton> CloseButton(Box parent, std::string_view name = "Close");
/// A round "i" on a white rim, a mark as large as `size`: a smaller one where the room is short, as in a card's corner.
/// What it takes touches in is a touch across, centred on the mark, whatever its size.
Item<PushButton> InfoButton(Box parent, std::string_view name = "Info", float size = Theme::TouchSize);
/// A blank card that can be pressed.
Item<PushButton> CardButton(Box parent, std::string_view name, const Theme::Tone& tone = Theme::Paper,
                            float radius = Theme::CardRadius);
/// Has no look of its own: put a picture in it.
Item<PushButton> BareButton(Box parent, std::string_view name);
/// One of a row of tabs. Show which is open with `SetTone(Theme::Blue)` and `SetTone(Theme::Paper)`.
Item<PushButton> Tab(Box parent, std::string_view name, std::string_view term = {});
/// One of a screen's sub-tabs, which share a track (`SegmentRow`, or a `Theme::Line` pill of the row's height): the
/// open one is a blue pill with white words, the others only their words. Show which is open with `OpenSegment`.
inline constexpr float SegmentHeight = Theme::TouchSize;
/// The words on a sub-tab, on every screen and in every language: the look's smallest size, at which the longest row,
/// My works' five in Russian, stands whole on the narrowest phone without shrinking them to a size of its own.
inline constexpr float SegmentTextSize = Theme::Small.Size;
/// The room a segment keeps on either side of its words.
inline constexpr float SegmentInset = 16;
inline constexpr float SegmentTrackHeight = SegmentHeight + 12;
Item<PushButton> Segment(Box parent, std::string_view name, std::string_view term = {});
void OpenSegment(PushButton& segment, bool open);
Item<Switch> Toggle(Box parent, std::string_view name);

/// A small pill on a button's top right corner, with a picture and a word: what the button gives, or what it costs.
/// Write the word into the label it returns.
Handle<Label> AmountTag(Box button, Picture icon);
/// What a press takes, as "-N" beside `icon` on the button's own face at its right end, clear of whatever the button
/// floats over; the button's words keep to the room left of it while it shows. Hidden until `ShowCost` gives it more
/// than nothing. Where the player `isShort` of it, the tag shows the refill's plus instead of the cost.
Handle<Label> CostTag(PushButton& button, Picture icon);
void ShowCost(Label& tag, int amount, bool isShort = false);

/// Invisible and silent, and fills its parent: "tap anywhere".
Item<Button> TapArea(Box parent, std::string_view name);

/// Presses `button` for a key that stands for it, as the back key does on a window whose one way on it is: as a tap on
/// it would, with its sound, and only while a tap would reach it. Whether it was pressed.
bool PressForKey(Button& button);

/// Keeps the buttons in `node` from taking a press for `seconds` of real time: a panel that has just come up must not
/// take a quick tap that was meant for what stood there before it. A press still lands on the panel meanwhile, and
/// does nothing. A second hold ends when the later one does. Its buttons that spend wait until it has stood a moment
/// untouched (`HoldWhatSpends`).
void HoldPresses(Node& node, float seconds);
/// Only the plain hold of every button in `node` for `seconds` of real time, for a panel on its way out: what pays
/// in it is not made to wait again once it is back.
void HoldAll(Node& node, float seconds);
/// The same for a panel that grows in, after `delay`, over `seconds` with `ease`: it takes presses from the moment it
/// looks whole, when what is left of its growth is too slight to be seen, rather than looking ready a moment before.
void HoldPressesWhileGrowing(Node& node, float seconds, Ease ease, float delay = 0);
/// How long a panel still holds presses once it has grown in: a player tapping fast on what stood there before it
/// taps on for about so long before seeing it.
inline constexpr float SettlingTime = 0.5f;
/// How long what pays waits with no finger coming down, once its window stands: longer than the gaps in the slowest run
/// of taps that a player makes at a board without looking up (hunting for an arrow, a tap a second), and shorter than
/// it takes to read the window.
inline constexpr float QuietTime = 1.2f;
/// Keeps what in `node` buys or spends from taking a press until it has stood for `SettlingTime`, from `standsAfter`
/// seconds of real time on, and for `QuietTime` with no finger coming down anywhere: a press that it refuses starts
/// that moment again. So a run of quick taps, however long, never pays, and a player who stops to read the window
/// finds it ready.
void HoldPaidPresses(Node& node, float standsAfter);
/// The same for each button in `node` that `Spends`, for a screen that comes in under a finger.
void HoldWhatSpends(Node& node, float standsAfter);

}  // namespace Code::Kit
