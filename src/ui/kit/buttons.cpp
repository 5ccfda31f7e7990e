#include "ui/kit/buttons.h"

#include <cmath>
#include <limits>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"
#include "ui/kit/cards.h"

namespace Code::Kit {
namespace {

/// Counts the holds on a node, so that only the last one to end lets its buttons go.
class PressHold : public UiBehaviour {
public:
    /// Keeps the buttons in `node` from taking presses until this hold, and any other on it, is let go.
    static Handle<PressHold> Take(Node& node) {
        const Handle<PressHold> hold = Box(node).With<PressHold>();
        ++hold->_holds;
        hold->_group = Box(node).With<CanvasGroup>();
        hold->_group->Interactable = false;
        return hold;
    }
    void Let() {
        if (--_holds == 0 && _group) _group->Interactable = true;
    }

private:
    int _holds = 0;
    Handle<CanvasGroup> _group;
};

/// Holds what spends in its node until it has stood a moment with no finger coming down anywhere: a player tapping on
/// at what stood there before, however long the run of taps, never reaches it, and one who stops to look finds it
/// ready by the time they have read it. A press that the hold refuses starts the moment again.
class QuietHold : public UiBehaviour {
public:
    /// It stands from `standsAfter` seconds of real time on; a second hold keeps the later of the two.
    void Begin(float standsAfter) {
        const float standsAt = Time::UnscaledNow() + standsAfter;
        if (_hold) {
            _standsAt = std::max(_standsAt, standsAt);
            return;
        }
        _hold = PressHold::Take(Self());
        _standsAt = standsAt;
        _lastPress = -QuietTime;
    }

private:
    void Update() override {
        if (!_hold) return;
        const float now = Time::UnscaledNow();
        // The presses of this frame have been answered already, while the hold stood.
        if (std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.Phase == TouchPhase::Began; }))
            _lastPress = now;
        if (now < _standsAt + SettlingTime || now < _lastPress + QuietTime) return;
        std::exchange(_hold, nullptr)->Let();
    }

    Handle<PressHold> _hold;
    float _standsAt = 0;
    float _lastPress = 0;
};

constexpr float SinkDepth = 8;
constexpr float ToggleWidth = 200;
constexpr float PressedScale = 0.93f;
constexpr float ButtonLip = SmallButtonHeight - Theme::TouchSize;
constexpr float TabLip = TabHeight - Theme::TouchSize;

Static<Event<Handle<PushButton>>> AnyClick;

constexpr float CostTagRight = 32;
/// The words keep this far from the tag, so that it reads as a thing of its own.
constexpr float CostTagGap = Theme::Gap;

// Keeps a button's words clear of a tag on its face at its right end, `edge` from it, while the tag shows: they stand
// in the room left of it, and take back the whole face once it is gone.
class CostTagRoom : public UiBehaviour {
public:
    CostTagRoom(Handle<Node> tag, float inset, float edge = CostTagRight)
        : _tag(tag), _inset(inset), _edge(edge), _right(inset) {
        PauseWhileHidden();
    }

private:
    void LateUpdate() override {
        const float right = _tag->ActiveSelf() ? std::max(_inset, _tag->Width() + _edge + CostTagGap) : _inset;
        if (right == _right) return;
        _right = right;
        Place(Self()).FillWidth(_inset, right);
    }

    Handle<Node> _tag;
    float _inset;
    float _edge;
    float _right;
};

constexpr float TextButtonRadius = 56;
/// The words of a text button keep off its rounded ends by this much; in a row, where its words would have to shrink,
/// they may come as near the ends as a small button's do.
constexpr float TextButtonInset = TextButtonRadius;
constexpr float TightTextButtonInset = TextButtonRadius * 0.6f;
/// What a text button on its own adds to those insets while it has the room, so that long words do not run to its ends.
constexpr float RoomyTextButtonInset = TextButtonRadius;

// The text buttons of one row speak at one size: the largest at which the words of each fit its face, so that a
// longer word does not read as the lesser choice beside a shorter one. A button that is hidden has no say. Where that
// size is smaller than the one they were given, their words take the room up to their faces' ends before they shrink.
class OneCaptionSize : public UiBehaviour {
public:
    OneCaptionSize() { PauseWhileHidden(); }
    void Add(Handle<PushButton> button) { _buttons.Add({button}); }

private:
    struct Entry {
        Handle<PushButton> Button;
        Handle<Label> Caption;
        /// The size that the caption was given, before the row had its say.
        float Size = 0;
        /// A caption that makes room for a cost tag keeps the insets that the tag leaves it.
        bool Trimmable = false;
        // What the shared size was found for.
        std::string Text;
        Vector2 Room;
        bool Shown = false;
    };

    void LateUpdate() override {
        bool changed = false;
        for (Entry& entry : _buttons) {
            const Handle<Label> caption = entry.Button ? entry.Button->Caption : nullptr;
            if (caption != entry.Caption) {
                entry.Caption = caption;
                entry.Size = caption ? caption->FontSize : 0;
                changed = true;
            }
            if (!caption) continue;
            entry.Trimmable = !caption->Self().Get<CostTagRoom>();
            const bool shown = entry.Button->Self().ActiveSelf();
            const Vector2 room = entry.Trimmable ? entry.Button->Self().Size() : caption->Self().Size();
            if (shown == entry.Shown && room == entry.Room && caption->Text() == entry.Text) continue;
            entry.Shown = shown;
            entry.Room = room;
            entry.Text = caption->Text();
            changed = true;
        }
        if (changed) Share();
    }

    /// The size at which every shown caption fits, with the given insets.
    float Fit(float inset) const {
        float shared = std::numeric_limits<float>::max();
        for (const Entry& entry : _buttons) {
            if (!entry.Caption) continue;
            entry.Caption->FontSize = entry.Size;
            if (entry.Trimmable) Place(entry.Caption->Self()).FillWidth(inset);
            if (entry.Shown && !entry.Text.empty()) shared = std::min(shared, entry.Caption->FittedFontSize());
        }
        return shared;
    }

    void Share() {
        float shared = Fit(TextButtonInset);
        const bool shrunk = std::ranges::any_of(_buttons, [shared](const Entry& entry) {
            return entry.Caption && entry.Shown && !entry.Text.empty() && shared < entry.Size;
        });
        if (shrunk) shared = Fit(TightTextButtonInset);
        for (const Entry& entry : _buttons) {
            if (entry.Caption) entry.Caption->FontSize = std::min(entry.Size, shared);
        }
    }

    List<Entry> _buttons;
};

// A text button alone on its line of a column widens for words that would come near its rounded ends, until they keep a
// roomy gap from them, up to the room its parent gives it; it goes back to the width it was given once they fit there.
// A width set on it from outside becomes that width. Only where the room runs out do the words come nearer, and then
// shrink. The text buttons of one column stand as wide as the widest of them, so that a choice between two reads as
// one pair however long each one's words are in a language.
class CaptionWidth : public UiBehaviour {
public:
    explicit CaptionWidth(Handle<PushButton> button) : _button(button) { PauseWhileHidden(); }

private:
    void LateUpdate() override {
        const Handle<Node> parent = Self().Parent();
        if (!Caption() || !parent) return;
        if (Self().Width() != _set) _given = Self().Width();
        // Only in a column, where nothing stands beside it; a button placed on its own may have neighbours at its ends.
        const auto column = parent->Get<LinearLayoutGroup>();
        const auto element = Self().Get<LayoutElement>();
        if (!column || column->Direction != Axis::Vertical || (element && element->IgnoreLayout)) return;
        const float room = parent->Width() - column->Padding.Left - column->Padding.Right;
        float wanted = Wanted(room);
        for (const Node* sibling : parent->Children()) {
            const Handle<CaptionWidth> other = sibling->Get<CaptionWidth>();
            if (other && other.Get() != this && sibling->ActiveSelf() && other->Caption()) {
                wanted = std::max(wanted, other->Wanted(room));
            }
        }
        _set = wanted;
        if (_set != Self().Width()) Self().SetWidth(_set);
    }

    Handle<Label> Caption() const { return _button ? _button->Caption : nullptr; }

    /// The width that this button takes for its own words, within that room.
    float Wanted(float room) const {
        const Handle<Label> caption = Caption();
        const Node& words = caption->Self();
        const float needed =
            caption->PreferredWidth() + words.OffsetMin().x - words.OffsetMax().x + 2 * RoomyTextButtonInset;
        return std::max(_given, std::min(needed, room));
    }

    Handle<PushButton> _button;
    float _given = 0;
    float _set = -1;
};

// The body leaves `lip` free below it.
template <class T = PushButton>
Item<T> NewButton(Box parent, std::string_view name, float lip = 0) {
    const Item<T> button = Add<T>(parent).Named(name);
    button->MinTouchSize = Theme::TouchSize;
    button->Body = Group(button, "Body").Fill().FillHeight(0, lip);
    return {button, {button.Root, button->Body}};
}

Item<PushButton> RaisedButton(Box parent, std::string_view name, const Theme::Tone& tone, float radius, float lip) {
    const Item<PushButton> button = NewButton(parent, name, lip);
    button->Lip = Rounded(button.Root, tone.Lip, radius).FillHeight(lip, 0);
    button->Lip->Self().SetAsFirstSibling();
    button->Face = Rounded(button, tone.Face, radius);
    button->SetTone(tone);
    return button;
}

// `inset` keeps the words that far from the sides.
Item<PushButton> GlossyButton(Box parent, std::string_view name, std::string_view term, const Theme::Tone& tone,
                              Theme::TextStyle style, float radius, float inset) {
    const Item<PushButton> button = RaisedButton(parent, name, tone, radius, ButtonLip);
    const Item<Image> gloss = Rounded(button, Theme::White.WithAlpha(0.16f), radius * 0.7f).Named("Gloss");
    gloss.Root->SetAnchors({0, 0.56f}, {1, 1}).SetOffsets({16, 0}, {-16, -10});
    button->Caption = Text(button, term, style.In(tone.Text)).Fill().FillWidth(inset);
    return button;
}

Color GlyphColor(const Theme::Tone& tone) {
    return tone.Text == Theme::Ink ? Theme::Quiet : tone.Text;
}

bool IsGlyph(const Sprite& sprite) {
    return sprite && sprite.Key().starts_with("glyph/");
}

}  // namespace

Event<Handle<PushButton>>& PushButton::OnAnyClick() {
    return *AnyClick;
}

void PushButton::SetTone(const Theme::Tone& tone) {
    _tone = tone;
    if (_payable) ApplyTone(tone);
}

void PushButton::SetPayable(bool payable, bool opensBank) {
    _payable = payable;
    ApplyTone(payable ? _tone : Theme::Muted);
    const bool marked = !payable && opensBank;
    if (marked && !_bankMark) {
        // The plus stands at the price's end, as the coin counter's does at its own, so that it reads as that one does:
        // a tap gets more. It rides on the body, so that it sinks with the press.
        const float size = std::clamp(Self().Height() * 0.42f, 48.0f, 80.0f);
        const auto ring = Circle(Box(Body ? Body : Self()), size, Theme::White).Named("GetMore").Right(size * 0.3f);
        const auto plus = Circle(ring, size - 10, Theme::Green);
        Kit::Icon(plus, "glyph/plus-bold", size * 0.6f);
        _bankMark = ring;
        // The price makes room for it, and takes the whole button back without it, whatever sizes the words of a row
        // of buttons meanwhile.
        if (Caption) Caption->Self().Add<CostTagRoom>(ring, Caption->Self().OffsetMin().x, size * 0.3f);
    }
    if (_bankMark) _bankMark->SetActive(marked);
}

void PushButton::ApplyTone(const Theme::Tone& tone) {
    if (Face) Face->Color = tone.Face;
    if (Lip) Lip->Color = tone.Lip;
    if (Caption) Caption->Color = tone.Text;
    if (Icon && IsGlyph(Icon->Sprite)) Icon->Color = GlyphColor(tone);
}

void PushButton::SetPrice(TextSpriteID currency, int amount) {
    Caption->SetText(TextSpriteIds::Amount(currency, amount));
}

void PushButton::OnPointerDown(const PointerEvent& pointer) {
    Button::OnPointerDown(pointer);
    ShowPressed(IsInteractable());
}

void PushButton::OnPointerUp(const PointerEvent&) {
    ShowPressed(false);
}

void PushButton::OnPointerClick(const PointerEvent& pointer) {
    const bool clicks = PressClicks();
    if (!Silent && clicks) OnAnyClick().Raise(this);
    const bool unpaid = !_payable && !(_bankMark && _bankMark->ActiveSelf());
    if (clicks ? unpaid : ShakesWhileLocked) Shake();
    Button::OnPointerClick(pointer);
}

void PushButton::Shake() {
    // It ends where it began, so a shake cut short by the next one is completed first.
    _refusal.Kill(true);
    _refusal = Tweens::ShakePosition(Self(), 0.35f, {14, 0}, 18, 0);
}

void PushButton::OnDisable() {
    _refusal.Kill(true);
    ShowPressed(false);
}

void PushButton::ShowPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) == pressed || !Body) return;
    if (Lip) {
        Body->SetAnchoredY(Body->AnchoredPosition().y + (pressed ? -SinkDepth : SinkDepth));
    } else {
        Body->SetLocalScale(pressed ? PressedScale : 1);
    }
}

void Switch::SetOn(bool on) {
    Track->Color = on ? Theme::Green.Face : Theme::Line;
    const float inset = Self().Height() / 2;
    Knob->SetAnchor({on ? 1 : 0, 0.5f}).SetAnchoredX(on ? -inset : inset);
}

Item<PushButton> TextButton(Box parent, std::string_view name, std::string_view term, const Theme::Tone& tone) {
    // The large words keep off the rounded ends, where a long one would seem to run into the edge.
    const auto button =
        GlossyButton(parent, name, term, tone, Theme::Heading, TextButtonRadius, TextButtonInset).Size(720, 184);
    if (!parent.Flows(Axis::Horizontal)) {
        button.Root->Add<CaptionWidth>(Handle<PushButton>(button));
        return button;
    }
    Box(parent.Content).With<OneCaptionSize>()->Add(button);
    return button.Grow();
}

Item<PushButton> SmallButton(Box parent, std::string_view name, std::string_view term, const Theme::Tone& tone) {
    return GlossyButton(parent, name, term, tone, Theme::Strong, 42, 42 * 0.6f).Size(310, SmallButtonHeight);
}

Theme::Tone CardButtonTone(const Theme::Gradient& card) {
    return {Theme::White, Lerp(Theme::White, card.Bottom, 0.45f), Lerp(card.Bottom, Theme::Ink, 0.3f)};
}

const Theme::Tone& PriceTone(TextSpriteID currency) {
    const bool isViolet = currency == TextSpriteID::Ticket || currency == TextSpriteID::Ad;
    return isViolet ? Theme::Violet : Theme::Green;
}

namespace {

Item<PushButton> Priced(const Item<PushButton>& button, TextSpriteID currency, int amount) {
    button->SetPrice(currency, amount);
    button->Spends = true;
    return button;
}

}  // namespace

Item<PushButton> PriceButton(Box parent, std::string_view name, TextSpriteID currency, int amount) {
    return Priced(TextButton(parent, name, {}, PriceTone(currency)), currency, amount);
}

Item<PushButton> SmallPriceButton(Box parent, std::string_view name, TextSpriteID currency, int amount) {
    return Priced(SmallButton(parent, name, {}, PriceTone(currency)), currency, amount);
}

Handle<Label> AmountTag(Box button, Picture icon) {
    const auto tag = Card(button, Theme::Mist, Theme::FullyRound).Height(76).HugWidth().Top(-44).Right(-10);
    tag.AsRow(6).Padding(16, 22, 0, Theme::Lip);
    Icon(tag, icon, 48).Named("Picture");
    return Text(tag, {}, Theme::Small.Sized(42));
}

Handle<Label> CostTag(PushButton& button, Picture icon) {
    const Handle<Label> tag = AmountTag(Box(button.Body), icon);
    Place(tag->Self().Parent()).Right(CostTagRight).AtY(Theme::Lip / 2);
    if (button.Caption)
        button.Caption->Self().Add<CostTagRoom>(tag->Self().Parent(), button.Caption->Self().OffsetMin().x);
    // Short of the price, the press opens a way to refill instead: the tag then wears the refill's own plus beside a
    // dimmed picture, as the stock's counter does, in place of a cost it cannot take.
    const auto refill = Circle(Box(tag->Self().Parent()), 48, Theme::Green).Named("Refill");
    Icon(refill, "glyph/plus-bold", 32);
    refill.Hidden();
    ShowCost(*tag, 0);
    return tag;
}

void ShowCost(Label& tag, int amount, bool isShort) {
    const Handle<Node> card = tag.Self().Parent();
    card->SetActive(amount > 0);
    tag.SetText(Format("-{0}", amount));
    tag.Self().SetActive(!isShort);
    if (const Handle<Node> refill = card->Find("Refill")) refill->SetActive(isShort);
    if (const Handle<Node> picture = card->Find("Picture")) picture->Get<Image>()->Color.A = isShort ? 0.3f : 1;
}

namespace {

Item<PushButton> MarkedAsAd(Item<PushButton> button) {
    button->Caption->Prefix = TextSpriteIds::GetSpriteText(TextSpriteID::Ad) + " ";
    return button;
}

}  // namespace

Item<PushButton> AdButton(Box parent, std::string_view name, std::string_view term) {
    return MarkedAsAd(TextButton(parent, name, term, Theme::Violet));
}

Item<PushButton> SmallAdButton(Box parent, std::string_view name, std::string_view term) {
    return MarkedAsAd(SmallButton(parent, name, term, Theme::Violet));
}

Item<PushButton> LinkButton(Box parent, std::string_view name, std::string_view term, Color color) {
    const Item<PushButton> button = NewButton(parent, name).Size(520, Theme::TouchSize);
    button->Caption = Text(button, term, Theme::Strong.Sized(56).In(color)).Fill();
    return parent.Flows(Axis::Horizontal) ? button.Grow() : button;
}

Handle<Label> ReserveOpenedNote(PushButton& link) {
    constexpr float NoteHeight = 56;
    if (const Handle<Node> reserved = link.Body->Find("Opened")) return reserved->Get<Label>();
    const float height = link.Self().Height();
    Place(link.Self()).Height(height + NoteHeight);
    if (link.Caption) Place(link.Caption->Self()).FillWidth().Height(height).Top(0);
    return Text(Box(link.Body), {}, Theme::Caption.Sized(42)).Named("Opened").FillWidth().Height(NoteHeight).Bottom(0);
}

void ShowOpenedLink(PushButton& link) {
    constexpr float NoteShown = 3;
    constexpr float NoteFade = 0.4f;
    // One note at a time: the last link tapped says so, and the others beside it fall quiet.
    for (Node* other : link.Self().Parent()->Children()) {
        const Handle<PushButton> button = other->Get<PushButton>();
        const Handle<Node> note = button && button != &link ? button->Body->Find("Opened") : Handle<Node>();
        if (!note) continue;
        Tweens::Kill(note->Get<Label>());
        note->Get<Label>()->SetText({});
    }
    const Handle<Label> note = ReserveOpenedNote(link);
    Tweens::Kill(note);
    note->SetTerm("common.link_opened");
    note->Color.A = 1;
    Tweens::Fade(note, 0, NoteFade).SetDelay(NoteShown).SetUnscaled().OnComplete(note, [note] {
        note->SetText({});
        note->Color.A = 1;
    });
}

Item<PushButton> IconButton(Box parent, std::string_view name, Picture picture, float size, const Theme::Tone& tone) {
    const Item<PushButton> button = RaisedButton(parent, name, tone, size * 0.32f, 10).Size(size, size + 6);
    button->Icon = Icon(button, picture, size * (IsGlyph(picture) ? 0.58f : 0.68f)).Floating();
    button->SetTone(tone);
    return button;
}

Item<PushButton> CloseButton(Box parent, std::string_view name) {
    // A title of the panel's column keeps clear of the button on its corner, by as much on either side so that it
    // stays centred: a long one shrinks rather than run under the button.
    constexpr float TitleClearance = 56;
    const Handle<LayoutGroup> column = parent.Content->Get<LayoutGroup>();
    if (column && parent.Flows(Axis::Vertical)) {
        const auto title = std::ranges::find_if(parent.Content->Children(), [](const Node* child) {
            const Handle<Label> label = child->Get<Label>();
            return label && label->FontSize >= Theme::Title.Size;
        });
        const float room = parent.Content->Width() - column->Padding.Left - column->Padding.Right;
        if (title != parent.Content->Children().end()) Place(**title).Width(room - 2 * TitleClearance);
    }
    // Its face is a touch across, above a lip as deep as an icon button's.
    const Item<PushButton> button = IconButton(parent, name, "glyph/x-bold", Theme::TouchSize, Theme::Red);
    SetRadius(*button->Face, Theme::FullyRound);
    SetRadius(*button->Lip, Theme::FullyRound);
    return button.Height(Theme::TouchSize + 10).Top(-30).Right(-24).Pivot(0.5f, 0.5f);
}

Item<PushButton> InfoButton(Box parent, std::string_view name, float size) {
    // One ring: the blue mark, the size of a line of text on a full button, on a thin white rim that keeps it clear of
    // a coloured ground. The rest of the touch is bare, so that it does not read as a second ring round it, and it
    // reaches a touch across however small the mark.
    const float mark = size * 0.7f;
    const Item<PushButton> button = NewButton(parent, name).Size(std::max(size, Theme::TouchSize));
    Circle(button, mark + size * 0.08f, Theme::White).Named("Rim");
    button->Icon = Icon(button, "glyph/info-fill", mark, Theme::Blue);
    return button;
}

Item<PushButton> CardButton(Box parent, std::string_view name, const Theme::Tone& tone, float radius) {
    return RaisedButton(parent, name, tone, radius, Theme::Lip).Height(300).FillWidth();
}

Item<PushButton> BareButton(Box parent, std::string_view name) {
    return NewButton(parent, name).Size(Theme::TouchSize);
}

Item<PushButton> Tab(Box parent, std::string_view name, std::string_view term) {
    const Item<PushButton> tab = RaisedButton(parent, name, Theme::Paper, 40, TabLip).Size(330, TabHeight);
    tab->Caption = Text(tab, term, Theme::Strong.Sized(TabTextSize)).Fill().FillWidth(20);
    return parent.Flows(Axis::Horizontal) ? tab.Grow() : tab;
}

Item<PushButton> Segment(Box parent, std::string_view name, std::string_view term) {
    const Item<PushButton> segment = NewButton(parent, name).Size(330, SegmentHeight);
    segment->Face = Rounded(segment, Theme::Blue, Theme::FullyRound);
    segment->Caption = Text(segment, term, Theme::Small).Fill().FillWidth(24);
    OpenSegment(*segment, false);
    return parent.Flows(Axis::Horizontal) ? segment.Grow() : segment;
}

void OpenSegment(PushButton& segment, bool open) {
    segment.Face->Color = open ? Theme::Blue.Face : Color{0, 0, 0, 0};
    segment.Caption->Color = open ? Theme::White : Theme::Quiet;
}

Item<Switch> Toggle(Box parent, std::string_view name) {
    // In a row, the words before it keep twice the row's gap from it: a switch close behind a long name reads as part
    // of it.
    const Box place = parent.Flows(Axis::Horizontal)
                          ? Box(Group(parent, "Toggle").Size(ToggleWidth + Theme::Gap, Theme::TouchSize))
                          : parent;
    const Item<Switch> toggle = NewButton<Switch>(place, name).Size(ToggleWidth, Theme::TouchSize);
    if (place.Root != parent.Root) toggle.Right(0);
    toggle->Track = Rounded(toggle, Theme::Line, Theme::FullyRound);
    toggle->Knob = Circle(toggle, Theme::TouchSize - 22, Theme::White);
    toggle->SetOn(false);
    return toggle;
}

Item<Button> TapArea(Box parent, std::string_view name) {
    return Add<Button>(parent).Named(name).Fill();
}

bool PressForKey(Button& button) {
    if (!button.IsInteractable()) return false;
    const PointerEvent press{};
    button.OnPointerDown(press);
    button.OnPointerUp(press);
    button.OnPointerClick(press);
    return true;
}

void HoldAll(Node& node, float seconds) {
    const Handle<PressHold> hold = PressHold::Take(node);
    Delay(seconds, TimeMode::Unscaled).Then(hold, [hold] { hold->Let(); });
}

void HoldPressesWhileGrowing(Node& node, float seconds, Ease ease, float delay) {
    // Within a fiftieth of its size, a panel of the popups' width is a few pixels short of them, which no eye follows.
    constexpr float Whole = 0.02f;
    constexpr int Steps = 240;
    int settled = Steps;
    while (settled > 0 && std::abs(Evaluate(ease, static_cast<float>(settled - 1) / Steps) - 1) <= Whole) --settled;
    HoldPresses(node, delay + seconds * static_cast<float>(settled) / Steps);
}

void HoldPaidPresses(Node& node, float standsAfter) {
    Box(node).With<QuietHold>()->Begin(standsAfter);
}

void HoldWhatSpends(Node& node, float standsAfter) {
    for (const Handle<PushButton>& button : node.GetAllInChildren<PushButton>()) {
        if (button->Spends) HoldPaidPresses(button->Self(), standsAfter);
    }
}

void HoldPresses(Node& node, float seconds) {
    HoldAll(node, seconds);
    HoldWhatSpends(node, seconds);
}

}  // namespace Code::Kit
