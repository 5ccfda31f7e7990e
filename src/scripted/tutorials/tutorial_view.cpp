#include "scripted/tutorials/tutorial_view.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/screen_space.h"
#include "foundation/injection/container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/scenes/scene_view.h"
#include "scripted/tutorials/board_under_overlay.h"
#include "scripted/tutorials/tutorial_button.h"
#include "scripted/tutorials/tutorial_hand_view.h"
#include "ui/kit/kit.h"
#include "ui/kit/tip_room.h"

namespace Code {
namespace {

constexpr float Duration = 0.3f;
/// The board makes room for a note, and takes it back, at the pace of a lesson's focus on the board: a glide that the
/// eye follows, where at the note's own pace it read as a jump.
constexpr float RoomGlide = 1.2f;
/// A note that the board makes room for comes once the board is all but out from under it, rather than over the rows
/// still on their way.
constexpr float RoomClears = 0.75f * RoomGlide;
// A note pops: it comes and goes whole, from and to this share of its size, where its words can still be told apart,
// and never fades, since its light letters would fade into the ground before its dark plate does.
constexpr float NotePopScale = 0.6f;
/// The least share of its size that a note over a board in play shrinks to so as to stand clear of the arrows and the
/// bars; a smaller one would read too small.
constexpr float NoteLeastFit = 0.8f;
/// A light that comes where none shone fades in over what it shows, growing from this share of its size, as a card
/// pops in, rather than standing there whole from one frame to the next.
constexpr float LightOpensFrom = 0.85f;
constexpr float ReferenceHeight = 2436;
constexpr float DialogueX = -80;
// The dialogue note keeps to the column's left edge, so that it stands a little to the left of the others.
constexpr float DialogueWidth = Theme::ContentWidth + 2 * DialogueX;
// How far the hand reaches below the point it taps, and a little room beside it.
constexpr float HandReach = 330;
constexpr float HandClearance = 40;
// How far above the top of a button that it points at from above the hand reaches at rest, with a little room.
constexpr float HandAbove = 290;
// Every note is the one white card of the look, in ink, on the light lip of every other card, whichever background a
// step asks for: a note is placed where it covers no arrow, so it needs no heavier lip to part it from the tiles.
constexpr Theme::Tone NoteTone = Theme::Paper;
/// A note says its piece in two lines at most, in a smaller size where a language needs it.
constexpr float NoteTextSize = 56;
constexpr int NoteLines = 2;
constexpr float NoteTextStep = 2;
// Where "Tap to continue" stands when no note lies over that place: its foot this high above the view's.
constexpr float PromptBottom = 400;
// Under a note that stands over the board, the dim is lighter than a window's: the board is what the note speaks of.
constexpr float NoteDim = 0.6f;
constexpr Color NoteShadow = Theme::Ink.WithAlpha(0.16f);
constexpr float NoteShadowSpread = 6;
constexpr float NoteShadowDrop = 16;
constexpr Color NoteRim = Theme::Blue.Face;
// How far the tail stands out of the note's upper or lower edge, and how far in it keeps from its round corners.
constexpr float TailOutAbove = 43;
constexpr float TailOutBelow = 35;
constexpr float TailInset = 90;
constexpr Vector2 TailSize{80, 46};

// Under a note's words, within its rim.
constexpr float NoteFoot = 36 + Theme::Lip;

Kit::Item<Kit::Plate> NotePlate(Kit::Box parent, float width) {
    const auto plate = Kit::Card(parent, NoteTone).Width(width).AsColumn().Padding(44, 44, 36, NoteFoot).HugHeight();
    // It casts a soft shadow, as no card under it does, so that over a page of white cards it reads as lying above
    // them.
    const auto shadow =
        Kit::Rounded(plate, NoteShadow).FillWidth(-NoteShadowSpread).FillHeight(NoteShadowDrop, -NoteShadowDrop);
    shadow.Root->SetSiblingIndex(0);
    // A rim in the lesson's blue, which no card has, and a tail in it where the note stands by the card it speaks of.
    Kit::Outline(plate, NoteRim).Fill();
    plate->Icon = Kit::Icon(plate, "ui/tail", 0, NoteRim).Size(TailSize.x, TailSize.y).AtX(0).Named("Tail").Hidden();
    // Until the prompt standing in the card comes, half its room stands over the words, so that they sit in the
    // card's middle rather than over an empty foot.
    Kit::Group(plate, "PromptAhead").Height(0).Hidden();
    plate->Caption = Kit::Paragraph(plate, {}, Theme::Strong.Sized(NoteTextSize));
    // The room under the words that a prompt standing in the card takes.
    Kit::Group(plate, "PromptRoom").Height(0).Hidden();
    plate.Root->SetAnchor({0.5f, 0});
    return plate.Hidden();
}

}  // namespace

REGISTER_SCENE_VIEW(TutorialView, SceneRoot::Master, Layers::Tutorial);

void TutorialView::Build() {
    Kit::Window(this);
    BlockerButton = Kit::TapArea(this, "Blocker");
    BuildMask();
    _buttonsParent = Kit::Group(this, "Proxies").Fill();
    BuildNotes();
    TutorialHandView = Kit::View<Code::TutorialHandView>(this);
}

void TutorialView::BuildMask() {
    constexpr float BeyondEveryEdge = 12000;

    const auto hole = Kit::Add<Image>(this).Hidden();
    hole->Color = Theme::Clear;
    hole.With<Mask>()->Inverted = true;
    hole.Root->SetAnchor({0, 0});
    Kit::Solid(hole, Theme::Dim).Size(BeyondEveryEdge);
    _reverseMaskImage = hole;
    // The cover's dim over the hole itself, which clears as a new light opens. It dims through a mask of the hole's
    // own shape, so that it covers just what the hole leaves bare: drawn as a soft-edged picture of that shape, its
    // edge would lie over the cover's hard one and ring the hole, darker outside it and lighter inside.
    const auto veil = Kit::Add<Image>(this).Named("Veil").Hidden();
    veil->Color = Theme::Clear;
    veil.With<Mask>();
    veil.Root->SetAnchor({0, 0});
    _veil = veil;
    _veilDim = Kit::Solid(veil, Theme::Dim);
}

void TutorialView::BuildNotes() {
    const auto dim = Kit::Fader(this, "Dim").Hidden();
    Kit::Solid(dim, Theme::Dim).Fill();
    _dim = dim;

    _text.Plate = NotePlate(this, Theme::ContentWidth);

    _dialogueText.Plate = NotePlate(this, DialogueWidth);

    const auto prompt = Kit::Fader(this, "Prompt").Hidden();
    // Dark words on a white pill: fading, the words stay ahead of the pill, which never shows empty.
    _tapBadge = Kit::Badge(prompt, "common.tap_to_continue", Theme::Paper, 96).Bottom(PromptBottom);
    _tap = prompt;
}

void TutorialView::Awake() {
    Disable();
}

// Going through the root canvas, which always spans the screen, keeps the result exact while the camera moves.
Rect TutorialView::AreaOf(const Node& node) {
    const Node& root = Canvas::Above(node)->RootCanvas()->Self();
    const Rect world = node.WorldRect();
    const Vector2 size = world.Size / root.WorldScale();
    const Vector2 center = root.InverseTransformPoint(world.Center()) + root.Size() * root.Pivot();
    return Rect::Around(center, size);
}

Vector2 TutorialView::FromScreen(Vector2 point) const {
    return point / GetCanvas()->ScaleFactor();
}

void TutorialView::SetActiveRaycaster(bool value) {
    GetGraphicRaycaster()->SetEnabled(value);
}

Handle<TutorialButton> TutorialView::SpawnProxy(Handle<Button> button) {
    const auto proxy = ObjectPool::CreatePoolAndSpawn<TutorialButton>(_buttonsParent);
    proxy->Self().Name = "Target";
    proxy->Interactable = true;
    proxy->SetClickableArea(AreaOf(button->Self()));
    proxy->SetButton(button);
    return proxy;
}

void TutorialView::RecycleProxy(Handle<TutorialButton> proxy) {
    if (!proxy) return;
    proxy->ClearButton();
    proxy->ClearEvents();
    ObjectPool::Recycle(proxy);
}

Promise<> TutorialView::ShowText(std::string_view text, float screenHeightPercent, bool dark,
                                 std::optional<Vector2> handPoint, bool prompted) {
    SetColor(dark);
    ReturnHeldRoom();
    // The hand points at the board where it stands: that board stays.
    const bool pointed = handPoint.has_value();
    const bool hadRoom = _roomMade;
    // Only one that a prompt will close keeps room for it: else a card over the bars would keep it empty at its foot.
    const float promptRoom = prompted ? _tapBadge->Self().Height() + Theme::Gap : 0;
    const Promise<> shown = _text.Show(text, 0, screenHeightPercent, std::move(handPoint), MaskAtRest(), promptRoom,
                                       [this](float bottom) { return MakeRoomOver(bottom); });
    Seat(_text);
    // One that "Tap to continue" will close takes at once the place it keeps with the prompt, where it would move
    // there only as the prompt came.
    if (prompted) PlacePrompt(true);
    if (!_text.Button && !pointed && MakeRoomFor(_text, prompted) && prompted) PlacePrompt(true);
    if (_roomMade && !hadRoom) _text.WaitForRoom(RoomClears);
    // A board that fills the room between the bars leaves the note no place there off its arrows: a lesson that asks
    // for its dim then has the board step back under the note, over the bars, and its prompt.
    FadeDim(dark && _text.CoversPlay);
    return shown;
}

bool TutorialView::MakeRoomFor(Note& note, bool prompted) {
    const std::optional<TipArea> area = TipRoom::Current();
    const Handle<Container> container = Container::Current();
    if (!area || area->Kept.Size.x <= 0 || !container) return false;
    Node& node = note.Plate->Self();
    const float height = node.Parent()->Size().y;
    const float tall = node.Height() * note.Fit;
    // Where it stands between the bars off the arrows, its prompt too, the board stays.
    const float low = node.AnchoredPosition().y - tall / 2;
    constexpr float Slack = 0.5f;
    const bool between = low + tall <= area->Ceiling * height + Slack && low >= area->Floor * height - Slack;
    if (!note.CoversPlay && between) return false;
    const auto board = container->Resolve<IBoardUnderOverlay>();
    if (!board) return false;
    const float bottom = area->Ceiling * height - Theme::Gap - tall;
    // A prompt that stands in the note's card takes no room under it.
    const bool promptUnder = prompted && !note.PromptInside;
    const float foot = bottom - (promptUnder ? _tapBadge->Self().Height() + Theme::Gap : 0) - Theme::Gap;
    if (foot <= area->Floor * height || !board->MakeRoomUnder(foot / height, RoomGlide)) return false;
    _roomMade = true;
    note.CoversPlay = false;
    note.HoldsPrompt = prompted;
    // Its pop has begun where it was first placed: it goes on here.
    node.SetAnchoredPosition({note.X, bottom + tall / 2});
    return true;
}

bool TutorialView::MakeRoomOver(float bottom) {
    const Handle<Container> container = Container::Current();
    if (_roomMade || !container) return false;
    const auto board = container->Resolve<IBoardUnderOverlay>();
    _roomMade = board && board->MakeRoomOver(bottom, RoomGlide);
    return _roomMade;
}

void TutorialView::GiveRoomBack() {
    _roomHeld = false;
    const Handle<Container> container = Container::Current();
    if (!std::exchange(_roomMade, false) || !container) return;
    if (const auto board = container->Resolve<IBoardUnderOverlay>()) board->GiveRoomBack(RoomGlide);
}

void TutorialView::ReturnHeldRoom() {
    if (_roomHeld) GiveRoomBack();
}

Promise<> TutorialView::HideText() {
    // Under a cover that stays, the lesson goes on where it is: the board keeps the note's room until the lesson next
    // waits on the player, and then heads straight for where that wait has it, rather than come back and go again.
    if (_roomMade && MaskOnScreen()) {
        _roomHeld = true;
    } else {
        GiveRoomBack();
    }
    FadeDim(false);
    return _text.Hide();
}

void TutorialView::FadeDim(bool shown) {
    _dimTween.Kill();
    if (!shown && !_dim->Self().ActiveSelf()) return;
    if (shown && !_dim->Self().ActiveSelf()) {
        _dim->Alpha = 0;
        _dim->SetActive(true);
    }
    _dimTween = Tweens::Fade(_dim, shown ? NoteDim : 0, Duration);
    if (!shown) _dimTween.OnComplete(this, [this] { _dim->SetActive(false); });
}

Promise<> TutorialView::ShowDialogueText(std::string_view text, float screenHeightPercent) {
    const Promise<> shown = _dialogueText.Show(text, DialogueX, screenHeightPercent, std::nullopt, MaskAtRest());
    Seat(_dialogueText);
    return shown;
}

void TutorialView::SeatNotes(List<float> middles, std::optional<float> top, std::optional<float> bottom, Rect kept) {
    _seats = Seats{std::move(middles), top, bottom, kept};
}

// The note stands as near the card as it can while it covers none of it: hung from the card's edge over the gap beside
// its row where there is room, else on a gap further off. The hand then keeps off the note.
void TutorialView::Seat(Note& note) const {
    note.Plate->Icon->SetActive(false);
    if (!_seats) return;
    Node& node = note.Plate->Self();
    const Node& room = *node.Parent();
    // Heights in the units that the plate is placed in, from the foot of the view.
    const auto height = [&](float screenY) {
        return ScreenSpace::ToLocal(room, {_seats->Kept.Center().x, screenY}).y + room.Size().y * room.Pivot().y;
    };
    const float half = node.Height() * note.Fit / 2;
    const float cardLow = height(_seats->Kept.Min.y);
    const float cardHigh = height(_seats->Kept.Max().y);
    List<float> gaps;
    for (const float middle : _seats->Middles) gaps.Add(height(middle));
    List<float> middles = gaps;
    if (_seats->Top) middles.Add(height(*_seats->Top) - Theme::Gap - half);
    const auto nearest = [&](bool below) {
        std::optional<float> found;
        for (const float gap : gaps) {
            if (below ? gap < cardLow && (!found || gap > *found) : gap > cardHigh && (!found || gap < *found))
                found = gap;
        }
        return found;
    };
    // Hung from the card's edge, a little off it, the note covers as little as it can of the row beyond.
    const float hung = Theme::Gap / 4;
    if (nearest(true) && (!_seats->Bottom || cardLow - hung - 2 * half >= height(*_seats->Bottom)))
        middles.Add(cardLow - hung - half);
    if (nearest(false) && (!_seats->Top || cardHigh + hung + 2 * half <= height(*_seats->Top)))
        middles.Add(cardHigh + hung + half);
    const float card = (cardLow + cardHigh) / 2;
    std::ranges::sort(middles, {}, [card](float middle) { return std::abs(middle - card); });
    for (const float middle : middles) {
        if (middle - half < cardHigh && middle + half > cardLow) continue;
        node.SetAnchoredPosition({node.AnchoredPosition().x, middle});
        const bool below = middle < cardLow;
        // A row of cards between the note and the card would take the tail's point for itself: the hand alone shows
        // the card then.
        const float edge = below ? middle + half : middle - half;
        const bool rowBetween = std::ranges::any_of(gaps, [&](float gap) {
            return below ? gap > edge + 1 && gap < cardLow : gap < edge - 1 && gap > cardHigh;
        });
        if (!rowBetween) PointTail(note, below);
        return;
    }
}

/// The tail stands out of the edge that faces the card, under it as nearly as the note's round corners let it, at its
/// own short size: stretched to the card, it would read as a spike across the pictures rather than as the note's
/// pointer.
void TutorialView::PointTail(Note& note, bool up) const {
    Node& plate = note.Plate->Self();
    Node& tail = note.Plate->Icon->Self();
    // Judged at the size it will stand at, not the one it pops in from.
    const Vector2 scale = plate.LocalScale();
    plate.SetLocalScale(note.Fit);
    const float at = ScreenSpace::ToLocal(plate, _seats->Kept.Center()).x - plate.LocalRect().Center().x;
    plate.SetLocalScale(scale);
    const float reach = plate.Width() / 2 - TailInset;
    const auto placed = Kit::Place(tail);
    if (up) {
        placed.Top(-TailOutAbove).Pivot(0.5f, 0.5f).Rotated(180);
    } else {
        placed.Bottom(-TailOutBelow).Pivot(0.5f, 0.5f).Rotated(0);
    }
    placed.AtX(std::clamp(at, -reach, reach));
    tail.SetActive(true);
}

void TutorialView::HideTextInstantly() {
    GiveRoomBack();
    _seats.reset();
    _dimTween.Kill();
    _dim->SetActive(false);
    _text.HideInstantly();
    _dialogueText.HideInstantly();
}

void TutorialView::KeepTextsClear(Rect screenArea, bool above) {
    for (const Note* note : {&_text, &_dialogueText}) {
        Node& node = note->Plate->Self();
        if (!node.ActiveSelf()) continue;
        // In the units that the plate is placed in, from the foot of the view.
        const Node& room = *node.Parent();
        const auto height = [&](float screenY) {
            return ScreenSpace::ToLocal(room, {screenArea.Center().x, screenY}).y + room.Size().y * room.Pivot().y;
        };
        const float low = height(screenArea.Min.y);
        const float high = height(screenArea.Max().y);
        const float tall = node.Height();
        const float bottom = node.AnchoredPosition().y - tall / 2;
        if (bottom >= high || bottom + tall <= low) continue;
        const float moved = above ? high + Theme::Gap : low - Theme::Gap - tall;
        // Over a board in play, the side of the stroke it is sent to may hold no room that covers no arrow: it stands
        // then beyond the board, above or below it, wherever that keeps clear of the stroke too.
        float chosen = moved;
        if (const std::optional<TipArea> area = TipRoom::Current(); area && area->Kept.Size.x > 0) {
            const Vector2 size = room.Size();
            const float left = size.x / 2 + node.AnchoredPosition().x - node.Width() / 2;
            const float right = left + node.Width();
            const Rect& kept = area->Kept;
            const auto clear = [&](float at) {
                const bool onBoard = at < kept.Max().y * size.y && at + tall > kept.Min.y * size.y &&
                                     left < kept.Max().x * size.x && right > kept.Min.x * size.x;
                const bool onStroke = at < high && at + tall > low;
                return !onBoard && !onStroke && at >= area->Floor * size.y && at + tall <= area->Ceiling * size.y;
            };
            const float gap = Theme::Gap;
            for (const float at : {moved, kept.Max().y * size.y + gap, kept.Min.y * size.y - gap - tall}) {
                if (!clear(at)) continue;
                chosen = at;
                break;
            }
        }
        node.SetAnchoredPosition({node.AnchoredPosition().x, chosen + tall / 2});
    }
}

List<Rect> TutorialView::TextsOnScreen() const {
    List<Rect> areas;
    for (const Note* note : {&_text, &_dialogueText}) {
        Node& node = note->Plate->Self();
        if (!node.ActiveSelf()) continue;
        // A note still popping in is judged where it will stand.
        const Vector2 scale = node.LocalScale();
        node.SetLocalScale(note->Fit);
        const Rect box = node.LocalRect();
        const Vector2 low = ScreenSpace::FromLocal(node, box.Min);
        const Vector2 high = ScreenSpace::FromLocal(node, box.Max());
        node.SetLocalScale(scale);
        areas.Add(Rect::Between(glm::min(low, high), glm::max(low, high)));
    }
    return areas;
}

void TutorialView::SetColor(bool /*dark*/) {
    _text.Plate->SetTone(NoteTone);
}

Promise<> TutorialView::ShowTap() {
    _tapTween.Kill();
    _tap->Alpha = 0;
    _tap->SetActive(true);
    PlacePrompt();
    for (Note* note : {&_text, &_dialogueText}) note->MakeWayForPrompt(Duration);
    return _tapTween = Tweens::Fade(_tap, 1, Duration);
}

Promise<> TutorialView::HideTap() {
    _tapTween.Kill();
    return _tapTween = Tweens::Fade(_tap, 0, Duration).OnComplete(this, [this] { _tap->SetActive(false); });
}

void TutorialView::PlacePrompt(bool ahead) {
    if (!ahead && !_tap->Self().ActiveSelf()) return;
    Node& pill = _tapBadge->Self();
    // Over a board in play it stands above the boosters, the counts at their corners included, never on them.
    const std::optional<TipArea> area = TipRoom::Current();
    const Vector2 room = pill.Parent()->Size();
    const float floor = area ? area->Floor * room.y + Theme::Gap : 0;
    float bottom = std::max(PromptBottom, floor);
    // Nor does it stand on the board's arrows where there is room for it above them or below.
    const bool board = area && area->Kept.Size.x > 0;
    const float left = room.x / 2 + pill.AnchoredPosition().x - pill.Width() / 2;
    // Whether it would lie on the arrows that show between the bars, standing on that height.
    const auto onArrows = [&](float at) {
        if (!board) return false;
        const Rect& kept = area->Kept;
        const float low = std::max(kept.Min.y, area->Floor) * room.y;
        const float high = std::min(kept.Max().y, area->Ceiling) * room.y;
        return at < high && at + pill.Height() > low && left < kept.Max().x * room.x &&
               left + pill.Width() > kept.Min.x * room.x;
    };
    bool homeless = false;
    bool inside = false;
    if (board) {
        const TipRoom::Spot spot =
            TipRoom::Placed(bottom / room.y, pill.Height() / room.y, 0, left / room.x, (left + pill.Width()) / room.x);
        if (!spot.Covers) bottom = std::max(spot.Bottom * room.y, floor);
        homeless = spot.Covers;
    }
    for (Note* note : {&_text, &_dialogueText}) {
        Node& plate = note->Plate->Self();
        if (!plate.ActiveSelf()) continue;
        // The note's size as it stands at full scale, so that it keeps clear through the note's pop as well.
        const float tall = plate.Height() * note->Fit;
        const auto noteBottom = [&] { return plate.AnchoredPosition().y - tall / 2; };
        // A note that has moved to stand with the prompt keeps it under it, where the prompt's own place would now
        // part them again.
        if (note->HoldsPrompt) {
            bottom =
                note->PromptInside ? noteBottom() + NoteFoot * note->Fit : noteBottom() - Theme::Gap - pill.Height();
            inside = note->PromptInside;
            continue;
        }
        const float pillTop = bottom + pill.Height();
        const bool clash = pillTop + Theme::Gap > noteBottom() && bottom < noteBottom() + tall + Theme::Gap;
        if (!clash && !homeless) continue;
        // It stands under the note, in the room below its words, as the notes placed higher up have it. Where that
        // room runs into the ground's floor or onto the arrows, as under a note at the foot of a board in play or
        // with no ground left beside the board for it, the note and the prompt stand together where both keep clear
        // of the arrows, over the bar above if need be; and where nothing holds both, the note rises for it. Never
        // does the prompt stand over the boosters, which a player would read as the buttons it asks to press.
        const float under = noteBottom() - Theme::Gap - pill.Height();
        const bool held = under >= floor && !onArrows(under);
        if (!held && note->StandWith(pill.Height() + Theme::Gap)) {
            bottom = noteBottom() - Theme::Gap - pill.Height();
            continue;
        }
        if (!held && !clash) continue;
        bottom = std::max(under, floor);
        const float lift = bottom + pill.Height() + Theme::Gap - noteBottom();
        if (lift > 0) plate.SetAnchoredPosition(plate.AnchoredPosition() + Vector2{0, lift});
    }
    pill.SetAnchoredPosition({pill.AnchoredPosition().x, bottom});
    // In a note's card, on its white, its words take the note's blue, as the card's one thing to act on.
    const Color words = inside ? NoteRim : Theme::Paper.Text;
    if (_tapBadge->Caption->Color != words) _tapBadge->Caption->Color = words;
}

bool TutorialView::PromptShows() const {
    return _tap->Self().ActiveSelf() && _tap->Alpha > 0;
}

bool TutorialView::PromptAsks() const {
    return PromptShows() && _tap->Alpha >= 1;
}

void TutorialView::ShowMask(Function<Rect()> placement, const Sprite& sprite, Vector2 scale,
                            float pixelsPerUnitMultiplier) {
    // A cover that shows already stays, and its hole glides from where it stands to the new target, so that the
    // lesson's eye moves rather than the level flashing bright between two covers. A first one opens out on its target.
    Node& hole = _reverseMaskImage->Self();
    _maskGlide.Kill();
    const bool shines = MaskOnScreen().has_value();
    if (shines) {
        _maskFrom = Rect::Around(hole.AnchoredPosition(), hole.Size());
        _maskScaleFrom = Vector2(hole.LocalScale());
    } else if (placement) {
        const Rect target = placement();
        _maskFrom = Rect::Around(target.Center(), target.Size * LightOpensFrom);
        _maskScaleFrom = scale;
    }
    _veil->SetActive(!shines && placement);
    _maskShare = 1;
    if (shines || placement) {
        _maskShare = 0;
        _maskGlide = Tweens::Value(this, 0, 1, LightGlide, [this](float share) { _maskShare = share; });
    }
    _maskScale = scale;
    _maskFunc = std::move(placement);
    PlaceMask();

    const SpriteBorder border = sprite ? sprite.Border() : SpriteBorder();
    const bool hasBorder = border.Left + border.Bottom + border.Right + border.Top > 0;
    _reverseMaskImage->Sprite = sprite;
    _reverseMaskImage->Type = hasBorder ? ImageType::Sliced : ImageType::Simple;
    _reverseMaskImage->PixelsPerUnitMultiplier = pixelsPerUnitMultiplier;
    _veil->Sprite = sprite;
    _veil->Type = _reverseMaskImage->Type;
    _veil->PixelsPerUnitMultiplier = pixelsPerUnitMultiplier;
    hole.SetActive(true);
}

void TutorialView::HideMask() {
    ReturnHeldRoom();
    _maskGlide.Kill();
    _maskFunc = {};
    _reverseMaskImage->SetActive(false);
    _reverseMaskImage->Sprite = nullptr;
    _veil->SetActive(false);
    _veil->Sprite = nullptr;
}

void TutorialView::HoldMaskGlide(float seconds) {
    if (!_maskGlide.IsActive() || seconds <= 0) return;
    _maskGlide.Kill();
    const float from = _maskShare;
    _maskGlide = Tweens::Value(this, from, 1, LightGlide * (1 - from), [this](float share) {
                     _maskShare = share;
                 }).SetDelay(seconds);
}

bool TutorialView::LightOpens() const {
    return IsEnabled() && (_veil->Self().ActiveInHierarchy() || _maskGlide.IsActive());
}

std::optional<Rect> TutorialView::MaskOnScreen() const {
    if (!_maskFunc || !_reverseMaskImage->Self().ActiveSelf()) return std::nullopt;
    return TipRoom::OnScreen(_reverseMaskImage->Self());
}

std::optional<Rect> TutorialView::MaskAtRest() const {
    if (!MaskOnScreen()) return std::nullopt;
    const Rect area = _maskFunc();
    const Vector2 room = Canvas::Above(_reverseMaskImage->Self())->RootCanvas()->Self().Size();
    return Rect::Around(area.Center() / room, area.Size * _maskScale / room);
}

void TutorialView::PlaceMask() {
    if (!_maskFunc) return;
    const Rect area = _maskFunc();
    const float share = _maskShare;
    const Vector2 at = Lerp(_maskFrom.Center(), area.Center(), share), size = Lerp(_maskFrom.Size, area.Size, share);
    const Vector2 scale = Lerp(_maskScaleFrom, _maskScale, share);
    _reverseMaskImage->Self().SetAnchoredPosition(at).SetSize(size).SetLocalScale(scale);
    if (!_veil->Self().ActiveSelf()) return;
    if (share >= 1) {
        _veil->SetActive(false);
        return;
    }
    _veil->Self().SetAnchoredPosition(at).SetSize(size).SetLocalScale(scale);
    _veilDim->Color = Theme::Dim.WithAlpha(Theme::Dim.A * (1 - share));
}

Promise<> TutorialView::Note::Show(std::string_view text, float x, float screenHeightPercent,
                                   std::optional<Vector2> handPoint, std::optional<Rect> button, float under,
                                   const Function<bool(float)>& makeRoomOver) {
    Animation.Kill();
    Waiting.Kill();
    HoldsPrompt = false;
    TakePromptIn(0);
    Node& node = Plate->Self().SetActive(true).SetLocalScale(NotePopScale);
    Label& caption = *Plate->Caption;
    caption.SetTerm(text);
    caption.FontSize = NoteTextSize;
    Layout::Refresh(node);
    while (caption.LineCount() > NoteLines && caption.FontSize > Theme::LeastTextSize) {
        caption.FontSize = std::max(caption.FontSize - NoteTextStep, Theme::LeastTextSize);
        Layout::Refresh(node);
    }
    const float height = screenHeightPercent * ReferenceHeight;
    float bottom = height;
    if (handPoint && handPoint->y + HandClearance > height) {
        bottom = std::min(height, handPoint->y - HandReach) - node.Height();
    }
    // Over a board in play it covers none of the arrows, standing in the bars' ground above or below them.
    const Vector2 room = node.Parent()->Size();
    const float left = (room.x - node.Width()) / 2 + x;
    const float asked = bottom / room.y;
    const float tall = node.Height() / room.y;
    X = x;
    Button = button;
    if (const std::optional<float> byBar = OverBarButton(button, bottom, left, under, makeRoomOver)) {
        CoversPlay = false;
        Fit = 1;
        Asked = *byBar / room.y;
        node.SetAnchoredPosition({x, *byBar + node.Height() / 2});
        return Animation = Tweens::Scale(node, 1, Duration).SetEase(Ease::OutBack);
    }
    const TipRoom::Spot spot = TipRoom::Placed(asked, tall, 0, left / room.x, (left + node.Width()) / room.x);
    bottom = spot.Bottom * room.y;
    // Where the board fills the room between the bars, it stands over the bars above or below it instead, where they
    // leave it room, the board's arrows all in sight: on the side nearer the height asked, as beside the boosters, not
    // the side the board was moved off toward. Where that side holds it only over the button the lesson shows, it
    // stands by that button, over the board's edge.
    // Where the room between the board and a bar falls a little short of it, it stands there a little smaller, clear
    // of both, rather than over the bars' buttons and counts.
    CoversPlay = spot.Covers;
    Fit = 1;
    // One that the room on its own side of the board holds only a little smaller stands there so, by what it speaks
    // of, as a booster's note just above the boosters, rather than across the board from it.
    const std::optional<TipArea> area = TipRoom::Current();
    const auto below = [&](float at) { return at + tall / 2 < area->Kept.Center().y; };
    const float l = left / room.x;
    const float r = (left + node.Width()) / room.x;
    // A note on a button that the lesson shows keeps to the button's side of the board: in the room there, shrunk if
    // need be, and else by the button over the board's edge, rather than across the board from it; the hand then
    // points at the button from beside it. A prompt that comes under it later finds its own place.
    const bool byButton =
        button && area && area->Kept.Size.x > 0 && below(asked) == below(button->Center().y - tall / 2);
    if (!spot.Covers && spot.IsMoved && area && area->Kept.Size.x > 0 && below(asked) != below(spot.Bottom)) {
        if (const std::optional<TipRoom::Fit> fit = TipRoom::Shrunk(tall, NoteLeastFit, 0, !below(asked))) {
            Fit = fit->Scale;
            bottom = fit->Bottom * room.y;
        } else if (const std::optional<float> over =
                       byButton ? TipRoom::OverBars(asked, tall, l, r, button) : std::nullopt) {
            bottom = *over * room.y;
            CoversPlay = true;
        }
    }
    if (spot.Covers) {
        std::optional<TipRoom::Fit> fit =
            byButton ? TipRoom::Shrunk(tall, NoteLeastFit, 0, !below(asked)) : std::nullopt;
        if (!fit) fit = TipRoom::Shrunk(tall, NoteLeastFit, under / room.y);
        if (fit) {
            Fit = fit->Scale;
            bottom = fit->Bottom * room.y;
            CoversPlay = false;
        } else {
            // One that speaks of no button stands with its prompt under it between the bars in a hole of the board
            // that holds both. Else both stand over the bars, off the arrows and the story's steps, rather than on
            // the board; never over the boosters at the foot. There the prompt stands in the note's card, at its foot,
            // so that the card covers whole the rows of the bars that the two lie over, where a prompt under it left
            // the ends of the bar beneath it in sight, its word cut. Where the bars hold them nowhere, they stand over
            // the fewest arrows.
            const float prompt = under / room.y;
            const std::optional<TipRoom::Spot> among =
                button ? std::nullopt : TipRoom::AmongArrows(asked - prompt, tall + prompt, l, r);
            const std::optional<float> both =
                button || (among && !among->Covers)
                    ? std::nullopt
                    : TipRoom::OverBars(asked - prompt, tall + prompt, l, r, std::nullopt, false);
            if (among && (!among->Covers || !both)) {
                bottom = (among->Bottom + prompt) * room.y;
                CoversPlay = among->Covers;
                HoldsPrompt = under > 0;
            } else if (both) {
                bottom = *both * room.y;
                HoldsPrompt = under > 0;
                TakePromptIn(under);
            } else if (const std::optional<float> over = TipRoom::OverBars(asked, tall, l, r, button)) {
                bottom = *over * room.y;
            }
        }
    }
    X = x;
    Asked = asked;
    Button = button;
    node.SetLocalScale(NotePopScale * Fit);
    node.SetAnchoredPosition({x, bottom + node.Height() * Fit / 2});
    return Animation = Tweens::Scale(node, Fit, Duration).SetEase(Ease::OutBack);
}

void TutorialView::Note::WaitForRoom(float seconds) {
    const Handle<Node> node = Plate->Self();
    node->SetActive(false);
    Animation.SetDelay(seconds);
    Waiting.Kill();
    Waiting = Tweens::DelayedCall(node, seconds, [node] { node->SetActive(true); });
}

std::optional<float> TutorialView::Note::OverBarButton(const std::optional<Rect>& button, float bottom, float left,
                                                       float under, const Function<bool(float)>& makeRoomOver) const {
    const std::optional<TipArea> area = TipRoom::Current();
    if (!button || !makeRoomOver || !area || area->Kept.Size.x <= 0 || button->Center().y >= area->Floor) {
        return std::nullopt;
    }
    const Node& node = Plate->Self();
    const Vector2 room = node.Parent()->Size();
    // The hand comes down on the button from above, between the buttons beside it, and rests as high over the
    // button's top as this; the note stands over that, as it was asked to or higher.
    // One that "Tap to continue" closes has no hand under it, only its prompt, which stands a gap off each.
    const float clearance = under > 0 ? under + Theme::Gap : HandAbove;
    const float low = std::max(bottom, button->Max().y * room.y + clearance);
    const float high = low + node.Height();
    if (high > area->Ceiling * room.y) return std::nullopt;
    const Rect& kept = area->Kept;
    const bool onBoard = low < kept.Max().y * room.y && high > kept.Min.y * room.y && left < kept.Max().x * room.x &&
                         left + node.Width() > kept.Min.x * room.x;
    // Over the board's arrows, the board glides up out from under it, as it glides down under a note at the top.
    if (onBoard && !makeRoomOver((high + Theme::Gap) / room.y)) return std::nullopt;
    return low;
}

bool TutorialView::Note::StandWith(float under) {
    const std::optional<TipArea> area = TipRoom::Current();
    if (!area || area->Kept.Size.x <= 0 || area->Kept.Size.y <= 0) return false;
    Node& node = Plate->Self();
    const Vector2 room = node.Parent()->Size();
    const float tall = node.Height() * Fit / room.y;
    const float left = ((room.x - node.Width() * Fit) / 2 + X) / room.x;
    const float right = left + node.Width() * Fit / room.x;
    // Where the note and the prompt at its foot stand together, `prompt` tall under the note; the prompt never stands
    // over the boosters.
    const auto place = [&](float prompt) -> std::optional<float> {
        const TipRoom::Spot spot = TipRoom::Placed(Asked - prompt, tall + prompt, 0, left, right);
        const std::optional<float> both =
            spot.Covers ? TipRoom::OverBars(Asked - prompt, tall + prompt, left, right, Button, false) : spot.Bottom;
        if (!both || *both < area->Floor) return std::nullopt;
        return both;
    };
    float prompt = under / room.y;
    std::optional<float> both = place(prompt);
    if (!both) return false;
    // Down on the boosters' counts, the prompt keeps the kit's gap over them, as it does standing on its own, where
    // there is room for it: the pair rises by that gap at most, and never leaps past the board for it.
    const float gap = Theme::Gap / room.y;
    if (*both < area->Floor + gap) {
        if (const std::optional<float> raised = place(prompt + gap); raised && *raised <= *both + gap * 1.01f) {
            both = raised;
            prompt += gap;
        }
    }
    node.SetAnchoredPosition({X, (*both + prompt) * room.y + node.Height() * Fit / 2});
    HoldsPrompt = true;
    return true;
}

Promise<> TutorialView::Note::Hide() {
    Animation.Kill();
    Waiting.Kill();
    HoldsPrompt = false;
    const Handle<Node> node = Plate->Self();
    return Animation = Tweens::Scale(node, NotePopScale * Fit, Duration).SetEase(Ease::InBack).OnComplete(node, [node] {
        node->SetLocalScale(0).SetActive(false);
    });
}

void TutorialView::Note::TakePromptIn(float room) {
    PromptInside = room > 0;
    PromptGlide.Kill();
    Plate->Self().Find("PromptAhead")->SetActive(PromptInside);
    Plate->Self().Find("PromptRoom")->SetActive(PromptInside);
    SharePromptRoom(room, 0);
}

void TutorialView::Note::SharePromptRoom(float room, float shown) {
    Node& plate = Plate->Self();
    plate.Find("PromptAhead")->SetHeight(room / 2 * (1 - shown));
    plate.Find("PromptRoom")->SetHeight(room / 2 * (1 + shown));
    Layout::Refresh(plate);
}

void TutorialView::Note::MakeWayForPrompt(float duration) {
    if (!PromptInside || !Plate->Self().ActiveSelf()) return;
    const Handle<Node> ahead = Plate->Self().Find("PromptAhead");
    const float room = ahead->Height() + Plate->Self().Find("PromptRoom")->Height();
    const float from = 1 - ahead->Height() * 2 / room;
    PromptGlide.Kill();
    PromptGlide =
        Tweens::Value(Plate->Self(), from, 1, duration, [this, room](float shown) { SharePromptRoom(room, shown); });
}

void TutorialView::Note::HideInstantly() {
    Animation.Kill();
    Waiting.Kill();
    Plate->Icon->SetActive(false);
    HoldsPrompt = false;
    Plate->Self().SetLocalScale(0).SetActive(false);
}

}  // namespace Code
