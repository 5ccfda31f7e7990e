#include "ui/windows/floating_text_window.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/screen_space.h"
#include "foundation/pools/object_pool.h"
#include "foundation/scenes/scene_view.h"
#include "ui/kit/kit.h"
#include "ui/kit/lives.h"
#include "ui/kit/one_bubble.h"
#include "ui/kit/tip_room.h"
#include "ui/windows/ui_window.h"

namespace Code {
namespace {

constexpr float RiseBy = 100;
/// A text that rises, a message or what a start spends, comes in as it rises.
constexpr float RiseDuration = 0.7f;
/// A tip reads at once, where the player looks: it is all there well before a rising text would be. One that says what
/// a message would, as a booster's word, comes in as a message does.
constexpr float TipAppearDuration = 0.2f;
/// Every floating text, a spent heart or ticket and a tip among them, lives 1.7 s: 0.7 s coming in, 0.6 s standing and
/// 0.4 s going.
constexpr float Pause = 0.6f;
constexpr float FadeDuration = 0.4f;
/// Around the text, on its plate.
constexpr float PlatePaddingX = 36;
constexpr float PlatePaddingY = 14;
/// At scale 1, the least that callers ask for, a little above the look's smallest text; a spent ticket or heart, at
/// 1.5, stands at the type scale's 68.
constexpr float TextSize = 45;
constexpr float RimWidth = 6;
/// A tip's tail, under its plate, and the gap between its point and the control.
constexpr Vector2 TailSize(60, 35);
constexpr float TailGap = 6;
/// How much of the tail overlaps its plate.
constexpr float TailOverlap = 8;
/// The narrowest a tip beside its control may wrap to, at its scale, before it stands over the control instead.
constexpr float BesideMinWidth = 420;
/// How much smaller a tip beside a control may be drawn to keep within the band it is given.
constexpr float LeastBesideScale = 0.8f;
/// As wide as the picture and "-1" need.
constexpr float SpentWidth = 210;
/// What a top bar's corner button takes from its edge, with a gap beside it: the margin, the button and a little more
/// than it, as a level's way out is.
constexpr float CornerButtonRoom = Theme::Margin + Theme::TouchSize + Theme::Gap;
constexpr Color SpentRim = Theme::Quiet;
constexpr float SpentRimWidth = 3;
/// A spent ticket or heart, in the size of the top bar's counters and a half.
constexpr float SpentScale = 1.5f;
/// The least share of that size a spent sign may be drawn at to stand clear of a board's arrows.
constexpr float LeastSpentShare = 0.8f;
/// Below this, in shares of the screen's area, a spent sign hides none of a board's arrows.
constexpr float HiddenAlike = 1e-6f;
/// A spent sign that hides some of a board's arrows wherever it stands moves only where it hides at most this share of
/// what it hides where it stands: for fewer, it would only seem to jump.
constexpr float LeastGain = 0.7f;
/// How quickly a spent sign makes way for arrows that come under it.
constexpr float MoveOffDuration = 0.2f;
/// A tip whose control has gone fades as quickly as a window closes. A control that has moved further than this, in
/// window pixels, is taken to have gone with its screen; one that only jolts or sinks under a press moves less.
constexpr float LeaveDuration = 0.15f;
/// How long what a start spends waits for the screen it starts, as a level that loads, before it is dropped.
constexpr float MostScreenWait = 5;
constexpr float ControlDrift = 4;

/// A window on show, and where it is drawn: the canvas that gives its part of the tree its place in the frame, and the
/// way down from that canvas's node to the window's.
struct ShownWindow {
    DrawOrder Place;
    std::vector<int> Path;
    Handle<Node> Placed;
    Handle<Node> Window;
};

ShownWindow Standing(Node& window) {
    ShownWindow shown{.Window = Handle(&window)};
    for (Node* at = &window; at; at = at->Parent().Get()) {
        const Handle<Canvas> canvas = at->Get<Canvas>();
        const Handle<Node> parent = at->Parent();
        if (canvas && canvas->Enabled() && (canvas->OverrideSorting || !parent || !Canvas::Above(*parent))) {
            shown.Place = canvas->Order();
            shown.Placed = Handle(at);
            break;
        }
        shown.Path.push_back(at->SiblingIndex());
    }
    std::ranges::reverse(shown.Path);
    return shown;
}

/// The windows on show that a floating text may stand over: a popup, a page, a lesson, whether a window of the game's
/// or a view of another make that is one in the kit's way, as an offer is, with a canvas that takes touches. What is
/// drawn above the lessons, as a purchase's wait or an ad, stays over the texts.
std::vector<ShownWindow> WindowsOnShow() {
    std::vector<ShownWindow> windows;
    const auto weigh = [&windows](Node& window) {
        const Handle<Canvas> canvas = window.Get<Canvas>();
        if (!canvas || !canvas->IsShown()) return;
        ShownWindow shown = Standing(window);
        if (!shown.Placed || shown.Place.Layer != DrawLayer::Overlay || shown.Place.Order > Layers::AboveTutorial)
            return;
        windows.push_back(std::move(shown));
    };
    const Node& world = Node::World();
    for (const Handle<UiWindow>& window : world.GetAllInChildren<UiWindow>()) weigh(window->Self());
    for (const Handle<GraphicRaycaster>& touches : world.GetAllInChildren<GraphicRaycaster>()) weigh(touches->Self());
    return windows;
}

/// Of those windows, the one drawn in front of the others.
std::optional<ShownWindow> FrontOf(const std::vector<ShownWindow>& windows) {
    const auto front = std::ranges::max_element(
        windows, {}, [](const ShownWindow& shown) { return std::tie(shown.Place, shown.Path); });
    return front == windows.end() ? std::nullopt : std::optional(*front);
}

/// Where a text raised over `screen` stands, over `front`: under the node it goes in, at its own order or none, right
/// after the part of that node that holds the window where it goes in among others, and over the window that it goes
/// with once that has gone.
struct FrontSpot {
    Handle<Node> Parent;
    std::optional<int> Order;
    Handle<const Node> Over;
    std::optional<int> After;
};

FrontSpot SpotInFront(Node& screen, const std::optional<ShownWindow>& front) {
    if (!front || front->Place.Order < Layers::FloatingTexts) return {Handle(&screen), Layers::FloatingTexts, nullptr};
    // The canvas it would share with that window fills the screen, as this does, so that its points mean the same.
    const bool isAmongOthers = front->Placed != front->Window && Length(front->Placed->Size() - screen.Size()) < 1 &&
                               front->Placed->Get<Canvas>();
    if (isAmongOthers) return {.Parent = front->Placed, .After = front->Path.front()};
    return {Handle(&screen), front->Place.Order, front->Window};
}

}  // namespace

REGISTER_TEMPLATE(FloatingTextView);
REGISTER_SCENE_VIEW(FloatingTextWindow, SceneRoot::Master, Layers::FloatingTexts);

void FloatingTextView::Build() {
    _canvas = Kit::Layer(this, Layers::FloatingTexts);
    _canvasGroup = Kit::Place(this).Height(200).With<CanvasGroup>();
    Self().SetAnchor({0, 0});
    // A solid dark plate under the text, rimmed in white, so that it stands off a board's arrows, a pale sheet and a
    // picture alike.
    const auto plate = Kit::Rounded(this, Theme::Ink, Theme::CardRadius).Fill(-PlatePaddingY).FillWidth(-PlatePaddingX);
    Kit::Outline(plate, Theme::White, Theme::CardRadius).Fill(-RimWidth);
    _plate = plate;
    _tail = Kit::Icon(this, "ui/tail", 0, Theme::Ink).Size(TailSize.x, TailSize.y).Named("Tail");
    _tail->SetActive(false);
    _text = Kit::OutlinedText(this, {}, TextSize).Fill();
    _text->Wraps = true;
    // What is spent of a counter of the top bar shows as that counter does: its picture and ink figures on a white
    // pill over its lip, so that it is not taken for the lives of the level that it opens.
    const auto spent = Kit::Group(this, "Spent").Fill();
    _spent = spent;
    _counter = Kit::Pill(spent, {}).Width(SpentWidth);
    // Rimmed, so that over a white card or tile it reads as a whole pill rather than as a part of what lies under it.
    // The rim, a hollow frame, stands over the face and lip but under the picture and figures, which it would
    // otherwise cover where it reaches them.
    Kit::Outline(_counter->Self(), SpentRim, Theme::FullyRound)
        .Named("Rim")
        .Fill(-SpentRimWidth)
        ->Self()
        .SetSiblingIndex(_counter->Icon->Self().SiblingIndex());
    _spent->SetActive(false);
}

void FloatingTextView::ShowSpent(float x, float y, const Sprite& picture, int amount, float scale) {
    _follows = false;
    _screen = nullptr;
    _screenWait = 0;
    _keepsOffArrows = false;
    _movesLeft = 0;
    _moveTween.Kill();
    _tail->SetActive(false);
    _plate->SetActive(false);
    _text->SetActive(false);
    _spent->SetActive(true);
    _counter->Icon->Sprite = picture;
    _counter->Caption->SetText(Format("-{0}", amount));
    // It rises into a top bar: beside the buttons at the bar's corners, the way out and the settings, not over them.
    const float screenWidth = Self().Parent()->Width();
    const float corner = (screenWidth - std::min(screenWidth, Theme::ColumnWidth)) / 2 + CornerButtonRoom;
    const float half = _counter->Self().Width() * scale / 2;
    if (screenWidth > 2 * (corner + half)) x = std::clamp(x, corner + half, screenWidth - corner - half);
    Place(x, y, _counter->Self().Width() * scale, scale);
    Self().SetHeight(_counter->Self().Height());
    Rise(y);
}

void FloatingTextView::ShowText(float x, float y, std::string_view text, float scale) {
    ShowPlate(x, y, text, scale, false);
    Rise(y);
}

void FloatingTextView::ShowTextUnder(float x, float foot, std::string_view text, float scale) {
    ShowPlate(x, foot, text, scale, false);
    const float half = (Self().Height() / 2 + PlatePaddingY + RimWidth) * scale;
    // A gap short of the foot, so that its rim does not sit on what stands just above.
    Rise(foot - half - Theme::Gap - RiseBy);
}

// It is read where the player looks, at the control that was tapped, so it neither rises nor steps aside for the board.
void FloatingTextView::ShowTip(float x, float y, std::string_view text, float scale, bool asMessage) {
    ShowPlate(x, y, text, scale, true);
    Kit::Place(_tail->Self()).AtX(0).Bottom(-PlatePaddingY - TailSize.y + TailOverlap);
    _tail->Self().SetLocalRotation(0);
    const float below = (PlatePaddingY + TailSize.y - 8 + TailGap) * scale;
    Self().SetAnchoredY(y + below + Self().Height() * scale / 2);
    // The plate keeps to the screen; the tail keeps to the control, as far as the plate's rounded corners allow.
    const float reach = std::max(0.0f, Self().Width() / 2 + PlatePaddingX - Theme::CardRadius - TailSize.x / 2);
    _tail->Self().SetAnchoredX(std::clamp((x - Self().AnchoredPosition().x) / scale, -reach, reach));
    Linger(asMessage);
}

void FloatingTextView::KeepOffArrows(float lowest) {
    const std::optional<TipArea> area = TipRoom::Current();
    if (!area || area->Arrows.IsEmpty()) return;
    const Vector2 room = Self().Parent()->Size();
    const float scale = Self().LocalScale().y;
    const float half = (Self().Height() / 2 + PlatePaddingY + RimWidth) * scale;
    const float halfWidth = (Self().Width() / 2 + PlatePaddingX + RimWidth) * scale;
    const float x = Self().AnchoredPosition().x;
    const auto onArrows = [&](float y) {
        const Rect plate =
            Rect::Between(Vector2(x - halfWidth, y - half) / room, Vector2(x + halfWidth, y + half) / room);
        return std::ranges::any_of(area->Arrows, [&](const Rect& cell) { return cell.Overlaps(plate); });
    };
    float y = Self().AnchoredPosition().y;
    while (y > lowest && onArrows(y)) y = std::max(lowest, y - 1);
    Self().SetAnchoredY(y);
}

void FloatingTextView::ShowTipBeside(float x, float y, float top, float left, std::string_view text, float scale,
                                     float floor, float ceiling, TipSide side) {
    // Towards the side it stands on: the plate's near edge, its far edge and the column's edge lie that way from x.
    const float way = side == TipSide::Right ? 1.0f : -1.0f;
    const float screenWidth = Self().Parent()->Width();
    const float columnEdge = (screenWidth + way * Kit::MenuColumnWidth(screenWidth)) / 2 - way * Theme::Margin;
    if (way * (columnEdge - x) - (TailGap + TailSize.y - TailOverlap + 2 * PlatePaddingX + RimWidth) * scale <
        BesideMinWidth * scale) {
        ShowTip(left, top, text, scale);
        return;
    }
    // How far the plate reaches up and down from its middle, its rim and a gap to what lies beyond included.
    float half = 0;
    const auto layOut = [&](float at) {
        const float plateNear = x + way * (TailGap + TailSize.y - TailOverlap) * at;
        // Its white rim, too, keeps within the column.
        const float room = way * (columnEdge - plateNear) - (2 * PlatePaddingX + RimWidth) * at;
        ShowPlate(x, y, text, at, true);
        const float width = std::min(Self().Width() * at, room);
        Self().SetAnchoredPosition({plateNear + way * (PlatePaddingX * at + width / 2), y}).SetWidth(width / at);
        Layout::Refresh(Self());
        Self().SetHeight(std::max(_text->PreferredHeight(), _text->FontSize * 1.25f));
        half = (Self().Height() / 2 + PlatePaddingY + RimWidth + Theme::Gap / 2) * at;
    };
    // Where the band it is given to stand in is too low for its lines, it is drawn a little smaller, in fewer lines.
    float fitted = scale;
    layOut(fitted);
    for (int pass = 0; pass < 3 && 2 * half > ceiling - floor && fitted > scale * LeastBesideScale; ++pass) {
        fitted = std::max(scale * LeastBesideScale, fitted * (ceiling - floor) / (2 * half) * 0.98f);
        layOut(fitted);
    }
    // Level with the control where the band allows, it rises off what lies under it or comes down from what lies
    // over it; in a band too low even so, it stands in the band's middle.
    const float lowest = floor + half, highest = ceiling - half;
    const float middle = lowest <= highest ? std::clamp(y, lowest, highest) : (floor + ceiling) / 2;
    Self().SetAnchoredY(middle);
    // The tail, turned to point back at the control, sticks out of the plate's near side, level with the control's
    // middle as far as the plate's straight side reaches.
    const float reach = std::max(0.f, half / fitted - Theme::Gap / 2 - RimWidth - Theme::CardRadius - TailSize.x / 2);
    Kit::Place(_tail->Self())
        .AtY(std::clamp((y - middle) / fitted, -reach, reach))
        .AtX(-way * (Self().Width() / 2 + PlatePaddingX + TailSize.y / 2 - TailOverlap));
    _tail->Self().SetLocalRotation(-90 * way);
    Linger(false);
}

void FloatingTextView::Follow(const Node& control) {
    _control = control;
    _controlAt = ScreenSpace::CenterOf(control);
    _follows = true;
}

// A screen already on show, as the level that a restart begins again, comes anew all the same: its board is built
// again, and the sign comes with that board, not with the one that was lost.
void FloatingTextView::GoWith(const Node& screen) {
    _screen = screen;
    _screenShown = false;
    _tween.Kill();
    _canvasGroup->Alpha = 0;
    _screenWait = MostScreenWait;
}

// At the top of the room between the screen's bars, towards the counters there, off the board's arrows as they stand
// and as its opening glide brings them to rest; where the arrows reach up there, at the nearest spot clear of them, in
// a hole of the board or beside it, else over the bars above the board beside what they show. Arrows that come under it
// later, as a board that the player drags or pinches, send it on once to the nearest place still clear.
void FloatingTextView::RiseWithScreen() {
    const std::optional<TipArea> area = TipRoom::Current();
    if (!area) return Rise(Self().AnchoredPosition().y);
    _fullScale = Self().LocalScale().y;
    _movesLeft = 1;
    const Vector2 room = Self().Parent()->Size();
    const Vector2 top(Self().AnchoredPosition().x, (area->Ceiling - SizeAt(_fullScale).y / 2) * room.y);
    // Where nothing holds it clear, as on a phone whose board fills the room under the offers' icons, it still shows,
    // as long as any, at the size of the bar's own counter where it hides the least of the arrows, rather than not at
    // all.
    std::optional<ClearSpot> spot = FindClearSpot(top);
    if (!spot) spot = LeastHiding(top);
    if (spot) {
        StandOn(*spot);
        return Come(Self().AnchoredPosition().y, 0);
    }
    // Where the arrows leave it no place even so, as under a band too low for it, it comes at the top of the room at
    // the counter's size all the same, and goes once they come under it.
    _keepsOffArrows = true;
    _movesLeft = 0;
    if (!area->Arrows.IsEmpty()) Self().SetLocalScale(_fullScale / SpentScale);
    Rise(area->Ceiling * room.y - Self().Height() * Self().LocalScale().y / 2);
}

void FloatingTextView::StandOn(const ClearSpot& spot) {
    Self().SetLocalScale(spot.Scale).SetAnchoredPosition(spot.Middle);
    // Where it hides nothing yet, it makes way as arrows come under it; where it hides some, once it hides more.
    _keepsOffArrows = spot.Hides <= HiddenAlike;
    _hides = spot.Hides;
}

// Between the bars, else over the bars above, by the combo's bar and the offers' icons rather than on them; only where
// at its size it fits nowhere there does it come a little smaller, as it still reads, and at the last as small as the
// bar's own counter. Where the column holds it nowhere, a wide window's room beside it may, and at the last the
// window's margins, as far as half of them.
std::optional<FloatingTextView::ClearSpot> FloatingTextView::FindClearSpot(Vector2 near) const {
    const std::optional<TipArea> area = TipRoom::Current();
    if (!area) return std::nullopt;
    const Vector2 room = Self().Parent()->Size();
    const auto [left, right] = ColumnRange();
    const auto [leftmost, rightmost] = EdgeRange();
    const Vector2 at = near / room;
    const float screenLeft = Theme::Margin / room.x;
    // A window no wider than the column has no room beside it.
    std::vector<std::pair<float, float>> ranges = {{left, right}};
    if (screenLeft < left) ranges.emplace_back(std::max(screenLeft, leftmost), std::min(1 - screenLeft, rightmost));
    ranges.emplace_back(leftmost, rightmost);
    for (const auto [from, to] : ranges) {
        for (const float scale : {_fullScale, _fullScale * LeastSpentShare, _fullScale / SpentScale}) {
            const Vector2 size = SizeAt(scale);
            for (const bool overBars : {false, true}) {
                const std::optional<Vector2> spot = TipRoom::OffArrows(at - size / 2.0f, size, from, to, overBars);
                if (spot) return ClearSpot{(*spot + size / 2.0f) * room, scale};
            }
        }
    }
    return std::nullopt;
}

std::optional<FloatingTextView::ClearSpot> FloatingTextView::LeastHiding(Vector2 near) const {
    const float scale = _fullScale / SpentScale;
    const Vector2 size = SizeAt(scale);
    const Vector2 room = Self().Parent()->Size();
    const auto [left, right] = ColumnRange();
    const std::optional<Vector2> corner = TipRoom::LeastOnArrows(near / room - size / 2.0f, size, left, right);
    if (!corner) return std::nullopt;
    return ClearSpot{(*corner + size / 2.0f) * room, scale, TipRoom::Hidden(Rect{*corner, size})};
}

Vector2 FloatingTextView::SizeAt(float scale) const {
    return (Vector2(Self().Width(), Self().Height()) * scale + Vector2(2 * SpentRimWidth * scale)) /
           Self().Parent()->Size();
}

Rect FloatingTextView::Footprint() const {
    return Rect::Around(Self().AnchoredPosition() / Self().Parent()->Size(), SizeAt(Self().LocalScale().y));
}

std::pair<float, float> FloatingTextView::ColumnRange() const {
    const float room = Self().Parent()->Width();
    const float column = std::min(room, Theme::ColumnWidth);
    const auto [leftmost, rightmost] = EdgeRange();
    return {std::max(leftmost, ((room - column) / 2 + Theme::Margin) / room),
            std::min(rightmost, ((room + column) / 2 - Theme::Margin) / room)};
}

// Within the safe area, and half the window's margin inside it. Half is enough to keep a sign whole and apart from the
// window's edge, and it is what lets one still stand clear of the board where the only room left lies against that
// edge, as beside a column whose icons and board take all within the full margin.
std::pair<float, float> FloatingTextView::EdgeRange() const {
    const Rect safe = Screen::SafeArea();
    const Vector2 screen = Screen::Size();
    const float half = Theme::Margin / 2 / Self().Parent()->Width();
    if (screen.x <= 0) return {half, 1 - half};
    return {safe.Min.x / screen.x + half, safe.Max().x / screen.x - half};
}

// Arrows that come under it after all, as a board that settles otherwise than it foresaw, send it once to the nearest
// place still clear of them, else to where it hides clearly fewer of them at the counter's size, rather than have it
// hop about the board: where no place hides fewer it stands on, and once it has made way it goes if arrows come under
// it again. So it goes, too, where the band holds it nowhere, as one too low for it. It shrinks away where it stands
// and grows in where it goes, rather than slide across what lies between.
void FloatingTextView::MakeWay() {
    if (_movesLeft <= 0) return Leave();
    _movesLeft = 0;
    _hides = TipRoom::Hidden(Footprint());
    std::optional<ClearSpot> spot = FindClearSpot(Self().AnchoredPosition());
    _keepsOffArrows = spot.has_value();
    if (!spot) {
        // Where it hides some wherever it goes, it goes only where it hides clearly fewer of the arrows, as they are
        // and as they will be.
        spot = LeastHiding(Self().AnchoredPosition());
        const std::optional<TipArea> area = TipRoom::Current();
        if (!spot || !area) return;
        const Rect to = Rect::Around(spot->Middle / Self().Parent()->Size(), SizeAt(spot->Scale));
        if (TipRoom::Hidden(*area, to, true) > LeastGain * TipRoom::Hidden(*area, Footprint(), true)) return;
    }
    _moveTween.Kill();
    _moveTween = Tweens::Sequence(this)
                     .Append(Tweens::Scale(Self(), 0, MoveOffDuration / 2))
                     .AppendCallback([this, at = spot->Middle] { Self().SetAnchoredPosition(at); })
                     .Append(Tweens::Scale(Self(), spot->Scale, MoveOffDuration / 2))
                     .SetLink(Self().CurrentUse());
}

bool FloatingTextView::MustMakeWay() const {
    if (_keepsOffArrows) return LiesOnArrows();
    return _movesLeft > 0 && TipRoom::Hidden(Footprint()) > _hides + HiddenAlike;
}

bool FloatingTextView::LiesOnArrows() const {
    const std::optional<TipArea> area = TipRoom::Current();
    if (!area) return false;
    // Over the bars above, it lies on none that go on under their ground.
    const Rect pill = TipRoom::OnScreen(_counter->Self());
    return std::ranges::any_of(area->Arrows, [&](const Rect& cell) {
        return cell.Min.y < area->Ceiling &&
               Rect::Between(cell.Min, {cell.Max().x, std::min(cell.Max().y, area->Ceiling)}).Overlaps(pill);
    });
}

void FloatingTextView::StandAt(std::optional<int> order) {
    _over = nullptr;
    _stoodBefore.clear();
    _canvas->OverrideSorting = order.has_value();
    if (!order) return;
    _canvas->SortingOrder = *order;
    _canvas->TakePlace(Drawable::SetAsidePlaces(1));
}

void FloatingTextView::StandOver(const Node& window, std::vector<Handle<const Node>> stoodBefore) {
    _over = Handle(&window);
    _stoodBefore = std::move(stoodBefore);
}

// Over what was in front of all that stood before it, once the window it stood over has gone: a popup that lay under
// that window, or else the screen itself. Only those on show as it was raised count, and of those only the ones whose
// place in the frame is still older than its own; so a window that opened after it, in the same frame as that one went
// or among others in one canvas, still covers it.
void FloatingTextView::StandInFront() {
    const std::uint64_t placed = _canvas->Order().Sequence;
    std::vector<ShownWindow> stood = WindowsOnShow();
    std::erase_if(stood, [this, placed](const ShownWindow& shown) {
        return shown.Place.Sequence >= placed || std::ranges::find(_stoodBefore, shown.Window) == _stoodBefore.end();
    });
    const FrontSpot spot = SpotInFront(*Self().Parent(), FrontOf(stood));
    _over = nullptr;
    if (spot.Parent != Self().Parent()) {
        Self().SetParent(spot.Parent);
        // Within that canvas, just after the window it goes with, under those put there since.
        if (spot.After) Self().SetSiblingIndex(*spot.After + 1);
        StandAt(std::nullopt);
        return;
    }
    _canvas->SortingOrder = spot.Order.value_or(Layers::FloatingTexts);
    if (spot.Over) {
        _over = spot.Over;
    } else {
        _stoodBefore.clear();
    }
}

void FloatingTextView::Update() {
    if (_over && !_over->Get<Canvas>()->IsShown()) StandInFront();
    if (_screen) {
        const bool shown = CanvasWalk::IsOnShow(*_screen);
        // It comes as the screen does, once that stands whole: a level is built under a held picture.
        if (_screenWait > 0 && shown && !Drawable::HoldsPicture()) {
            _screenWait = 0;
            RiseWithScreen();
        } else if (_screenWait > 0 && (_screenWait -= Time::UnscaledDeltaTime()) <= 0) {
            return GoNow();
        }
        _screenShown |= shown;
        if (!_moveTween.IsActive() && MustMakeWay()) MakeWay();
        if (!_screen) return;
        // It goes with its screen at once: fading, it would stand over the screen that has come in its place.
        if (_screenShown && !shown) return GoNow();
    }
    if (!_follows) return;
    const bool stays = _control && CanvasWalk::IsOnShow(*_control) &&
                       Length(ScreenSpace::CenterOf(*_control) - _controlAt) <= ControlDrift;
    if (!stays) Leave();
}

void FloatingTextView::Leave() {
    _follows = false;
    _screen = nullptr;
    _screenWait = 0;
    _keepsOffArrows = false;
    _moveTween.Kill();
    _tween.Kill();
    _tween = Tweens::Fade(_canvasGroup, 0, LeaveDuration * _canvasGroup->Alpha).OnComplete(this, [this] {
        ObjectPool::Recycle(Self());
    });
}

void FloatingTextView::GoNow() {
    _follows = false;
    _screen = nullptr;
    _screenWait = 0;
    _keepsOffArrows = false;
    _moveTween.Kill();
    _tween.Kill();
    _canvasGroup->Alpha = 0;
    ObjectPool::Recycle(Self());
}

void FloatingTextView::ShowPlate(float x, float y, std::string_view text, float scale, bool withTail) {
    _follows = false;
    _screen = nullptr;
    _screenWait = 0;
    _keepsOffArrows = false;
    _movesLeft = 0;
    _moveTween.Kill();
    _tail->SetActive(withTail);
    _plate->SetActive(true);
    _text->SetActive(true);
    _spent->SetActive(false);
    _text->SetText(text);
    // Whatever it says and wherever it starts, all of it stays on the screen.
    Place(x, y, (_text->PreferredWidth() + 1) * scale, scale);
    // As tall as its lines, so that the plate hugs them.
    Layout::Refresh(Self());
    Self().SetHeight(std::max(_text->PreferredHeight(), _text->FontSize * 1.25f));
}

// On a wide window the plate keeps within the column its point stands in, as the page under it does: the content's
// column where the point lies in it, as a level's bars do, else the menu's wider one, else the window. A long text
// wraps within the menu's column at the widest.
void FloatingTextView::Place(float x, float y, float width, float scale) {
    const float screenWidth = Self().Parent()->Width();
    const float menuColumn = Kit::MenuColumnWidth(screenWidth);
    float column = screenWidth;
    for (const float each : {std::min(screenWidth, Theme::ColumnWidth), menuColumn}) {
        if (std::abs(x - screenWidth / 2) > each / 2) continue;
        column = each;
        break;
    }
    const float left = (screenWidth - column) / 2;
    // Its white rim, too, keeps the margin.
    const float edge = Theme::Margin + (PlatePaddingX + RimWidth) * scale;
    width = std::min(width, std::min(column, menuColumn) - 2 * edge);
    const float inset = edge + width / 2;
    x = std::max(left + inset, std::min(x, left + column - inset));
    Self().SetAnchoredPosition({x, y}).SetLocalScale(scale).SetWidth(width / scale);
}

// A tip over a board stands off its arrows, in the bars' ground above or below them, and then stands still there.
TipRoom::Spot FloatingTextView::ClearOfPlay(float y) const {
    const Vector2 room = Self().Parent()->Size();
    const float scale = Self().LocalScale().y;
    const float margin = (_spent->ActiveSelf() ? RimWidth : PlatePaddingY) * scale;
    const float height = Self().Height() * scale + 2 * margin;
    const float halfWidth = Self().Width() * scale / 2 + PlatePaddingX * scale;
    const float x = Self().AnchoredPosition().x;
    TipRoom::Spot spot = TipRoom::Placed((y - height / 2) / room.y, height / room.y, RiseBy / room.y,
                                         (x - halfWidth) / room.x, (x + halfWidth) / room.x);
    spot.Bottom = spot.Bottom * room.y + height / 2;
    return spot;
}

void FloatingTextView::Rise(float y) {
    const TipRoom::Spot spot = ClearOfPlay(y);
    Come(spot.Bottom, spot.IsMoved ? 0 : RiseBy);
}

void FloatingTextView::Come(float y, float rise) {
    Self().SetAnchoredY(y);
    _canvasGroup->Alpha = 0;
    _tween.Kill();
    auto sequence = Tweens::Sequence(this).Append(Tweens::Fade(_canvasGroup, 1, RiseDuration));
    // One that comes without rising holds no height of its own, so that it may still make way for arrows.
    if (rise != 0) sequence.Join(Tweens::AnchorMoveY(Self(), y + rise, RiseDuration));
    _tween =
        sequence.AppendInterval(Pause).Append(Tweens::Fade(_canvasGroup, 0, FadeDuration)).OnComplete(this, [this] {
            ObjectPool::Recycle(Self());
        });
}

// As long as a rising text shows, so that it reads as long.
void FloatingTextView::Linger(bool asMessage) {
    // A tip stands alone, as a gift's bubble does; it goes with its use of the view, whose pool may lend it out again.
    Kit::OneBubble::Opening(Self().CurrentUse(), [this] {
        _follows = false;
        _tween.Kill();
        ObjectPool::Recycle(Self());
    });
    const float appear = asMessage ? RiseDuration : TipAppearDuration;
    _canvasGroup->Alpha = 0;
    _tween.Kill();
    _tween = Tweens::Sequence(this)
                 .Append(Tweens::Fade(_canvasGroup, 1, appear))
                 .AppendInterval(RiseDuration - appear + Pause)
                 .Append(Tweens::Fade(_canvasGroup, 0, FadeDuration))
                 .OnComplete(this, [this] { ObjectPool::Recycle(Self()); });
}

float FloatingTextWindow::TextSeconds() {
    return RiseDuration + Pause + FadeDuration;
}

float FloatingTextWindow::ScaleFor(float textSize) {
    return textSize / TextSize;
}

// A text belongs to what was in front as it was raised: a popup that opens after it covers it, and dims it, as it
// covers the screen beneath, and one raised over an open popup stands over that popup, and stays when it closes, over
// what is in front then, under what opens next. Over a window drawn among others in one canvas, as the windows made
// from templates are, it is drawn in that canvas just after what it holds now, so that a window put there later comes
// over it; over any other, just after all of that window's order.
Handle<FloatingTextView> FloatingTextWindow::Raise() {
    const std::vector<ShownWindow> shown = WindowsOnShow();
    const FrontSpot spot = SpotInFront(Self(), FrontOf(shown));
    const auto view = ObjectPool::CreatePoolAndSpawn<FloatingTextView>(spot.Parent);
    if (!view) return nullptr;
    view->StandAt(spot.Order);
    if (spot.Over) {
        std::vector<Handle<const Node>> stood;
        for (const ShownWindow& window : shown) stood.emplace_back(window.Window);
        view->StandOver(*spot.Over, std::move(stood));
    }
    return view;
}

void FloatingTextWindow::ShowText(float viewportX, float viewportY, std::string_view text, float scale) {
    const auto view = Raise();
    if (view) view->ShowText(viewportX * Self().Width(), viewportY * Self().Height(), text, scale);
}

void FloatingTextWindow::ShowTextUnder(const Node& above, std::string_view text, float scale) {
    const auto view = Raise();
    if (!view) return;
    const Rect rect = TipRoom::OnScreen(above);
    view->ShowTextUnder(rect.Center().x * Self().Width(), rect.Min.y * Self().Height(), text, scale);
}

void FloatingTextWindow::ShowTipAt(const Node& control, std::string_view text, float scale, const Node* screen,
                                   float raise, bool asMessage, const Node* over) {
    const auto view = Raise();
    if (!view) return;
    const Rect rect = TipRoom::OnScreen(control);
    const float top = over ? std::max(rect.Max().y, TipRoom::OnScreen(*over).Max().y) : rect.Max().y;
    view->ShowTip(rect.Center().x * Self().Width(), (top + raise) * Self().Height(), text, scale, asMessage);
    if (raise > 0) view->KeepOffArrows(view->Self().AnchoredPosition().y - raise * Self().Height());
    view->Follow(screen ? *screen : control);
}

void FloatingTextWindow::ShowTipBeside(const Node& control, std::string_view text, float scale, float floor,
                                       float ceiling, TipSide side) {
    const auto view = Raise();
    if (!view) return;
    const Rect rect = TipRoom::OnScreen(control);
    const Vector2 size = Self().Size();
    const float edge = side == TipSide::Right ? rect.Max().x : rect.Min.x;
    view->ShowTipBeside(edge * size.x, rect.Center().y * size.y, rect.Max().y * size.y, rect.Center().x * size.x, text,
                        scale, floor * size.y, ceiling * size.y, side);
    view->Follow(control);
}

void FloatingTextWindow::ShowNoInternet(float viewportX, float viewportY) {
    ShowText(viewportX, viewportY, Localization::Translate("no_internet.title"), 2);
}

void FloatingTextWindow::ShowSpent(float viewportX, float viewportY, const Sprite& picture, int amount,
                                   const Node* screen) {
    const auto view = Raise();
    if (!view) return;
    view->ShowSpent(viewportX * Self().Width(), viewportY * Self().Height(), picture, amount, SpentScale);
    if (screen) view->GoWith(*screen);
}

void FloatingTextWindow::ShowTicketUse(float viewportX, float viewportY, const Node* screen) {
    ShowSpent(viewportX, viewportY, Sprite("emoji/admission-tickets"), 1, screen);
}

void FloatingTextWindow::ShowEnergyUse(float viewportX, float viewportY, int amount, const Node* screen) {
    ShowSpent(viewportX, viewportY, Sprite(Lives::TopBarHeart()), amount, screen);
}

}  // namespace Code
