#pragma once

#include <optional>

#include "ui/windows/ui_window.h"

namespace Code {

class TutorialButton;
class TutorialHandView;

/// The overlay in which tutorials are shown: it swallows every touch, and holds their texts, mask and hand.
/// Its units are the canvas's, counted from the bottom left corner.
class TutorialView : public UiWindow {
public:
    /// How long a light takes to glide to a new target, or to open where none shone.
    static constexpr float LightGlide = 0.3f;

    TutorialView() { PauseWhileHidden(); }

    Handle<Code::TutorialHandView> TutorialHandView;
    Handle<Button> BlockerButton;

    void Build();
    Handle<Node> TutorialViewTransform() const { return Self(); }
    /// Where a part of the menu or of a level's bars lies.
    static Rect AreaOf(const Node& node);
    Vector2 FromViewport(Vector2 point) const { return point * Self().Size(); }
    Vector2 FromScreen(Vector2 point) const;

    /// Off, every touch reaches what lies below. `Enable` turns it on.
    void SetActiveRaycaster(bool value);
    /// Lets taps through to that button until the proxy is recycled.
    Handle<TutorialButton> SpawnProxy(Handle<Button> button);
    static void RecycleProxy(Handle<TutorialButton> proxy);

    /// Both take a term or a finished text, whose lower edge goes to that fraction of the reference screen's height.
    /// The plate stands on that height. Given the point where the hand taps, in this view's units, it keeps clear of
    /// the hand instead: above the height when the hand points below it, and under the hand when it points above.
    /// A `prompted` note, one that "Tap to continue" will close, stands from the start where it keeps room for it.
    Promise<> ShowText(std::string_view text, float screenHeightPercent, bool dark,
                       std::optional<Vector2> handPoint = std::nullopt, bool prompted = false);
    Promise<> ShowDialogueText(std::string_view text, float screenHeightPercent);
    Promise<> HideText();
    Promise<> HideDialogueText() { return _dialogueText.Hide(); }
    void HideTextInstantly();
    void SetColor(bool dark);
    /// A text shown that stands over that area of the screen, as the hand's stroke does, moves to stand above it, or
    /// below it: above a hand that points from above at a button at the screen's foot, below one that hangs under a
    /// large card. Over a board in play it covers none of its arrows either, standing past the board where the stroke's
    /// side has no room for it.
    void KeepTextsClear(Rect screenArea, bool above);
    /// Where the texts shown stand on the screen, at their full size.
    List<Rect> TextsOnScreen() const;
    /// The places that the step's notes take as they come, as over a grid of cards: the heights of the screen, in its
    /// pixels, that their middles may stand on, as the gaps between rows, or that an edge may stand on beside the row
    /// of `kept`, the card the step shows; `top`, that their upper edge keeps under, as over the top row's upper part,
    /// and `bottom`, that their lower edge keeps above. Each takes the place nearest the card that covers none of it;
    /// where none is, it stands as asked. The step's end forgets them.
    void SeatNotes(List<float> middles, std::optional<float> top, std::optional<float> bottom, Rect kept);

    /// "Tap to continue". A tap on the overlay neither hurries it nor a note in: they come in at their own pace.
    Promise<> ShowTap();
    Promise<> HideTap();
    bool PromptShows() const;
    /// "Tap to continue" stands in full: the note waits for a tap.
    bool PromptAsks() const;

    /// Dims all but the sprite's shape, which follows `placement` from frame to frame.
    void ShowMask(Function<Rect()> placement, const Sprite& sprite, Vector2 scale, float pixelsPerUnitMultiplier);
    void HideMask();
    /// A glide of the hole under way waits `seconds` where it has got to, and then goes on: the lesson's eye stays on
    /// what it showed until its new target comes in.
    void HoldMaskGlide(float seconds);
    /// The board goes back from the room of a note closed under the cover, which kept it there.
    void ReturnHeldRoom();
    /// Whether the light is still coming to rest on its target.
    bool LightOpens() const;
    /// What the mask shows through it, in shares of the screen from its bottom left corner; none while it is hidden.
    std::optional<Rect> MaskOnScreen() const;
    /// The same, where its hole comes to rest once it has glided to its target: what a note shown meanwhile stands by.
    std::optional<Rect> MaskAtRest() const;

private:
    /// A text on a plate that grows and shrinks.
    struct Note {
        Handle<Kit::Plate> Plate;
        Tween Animation;
        /// Where it was last shown, the room between the bars held it nowhere off the arrows of the board in play.
        bool CoversPlay = false;
        /// The share of its size that it stands at once popped in: less than whole where only so it fits between the
        /// board in play and a bar.
        float Fit = 1;

        /// Where it was asked to stand: its offset across, in the view's units, and its lower edge, as a share of the
        /// screen's height; and the button that the lesson shows, if any.
        float X = 0;
        float Asked = 0;
        std::optional<Rect> Button;
        /// Moved to where its prompt stands under it too: the prompt keeps to it there, frame after frame.
        bool HoldsPrompt = false;
        /// The prompt it holds stands in its card, at its foot, rather than under it.
        bool PromptInside = false;
        Tween PromptGlide;
        /// The wait before a note held back for the board's room shows; hiding or showing it again calls it off.
        Tween Waiting;

        /// Its pop, just begun, waits that long, and it shows only then.
        void WaitForRoom(float seconds);
        /// Over a board that leaves it no room off the arrows, it stands by `button`, the button that the lesson
        /// shows, where the bars' side nearer the height asked holds it only over that button. Shrunk into the room
        /// under a board, or over the bars, it leaves `under` free below it, for the prompt.
        /// A note on a button in the bar at the screen's foot stands clear of the hand's reach over it, where the
        /// hand points at the button from above, and `makeRoomOver` makes room for it there over the board, given the
        /// height, a share of the screen, above which the board is to stand; true where it did.
        Promise<> Show(std::string_view text, float x, float screenHeightPercent,
                       std::optional<Vector2> handPoint = std::nullopt, std::optional<Rect> button = std::nullopt,
                       float under = 0, const Function<bool(float)>& makeRoomOver = {});
        /// Moves it, at the size it has, to where `under` below it is free as well and neither covers an arrow:
        /// between the bars where they hold both, else over the bars. False where neither holds them, or where no board
        /// is in play.
        bool StandWith(float under);
        /// Where the lower edge of a note on that button stands, `left` its left edge, when the button stands in the
        /// bar at the screen's foot: over the hand's reach above it, or over the prompt, `under` tall, where one closes
        /// it, off the board's arrows, as it is or once the board has made room for it. None where the button stands
        /// elsewhere, or where no place holds it so.
        std::optional<float> OverBarButton(const std::optional<Rect>& button, float bottom, float left, float under,
                                           const Function<bool(float)>& makeRoomOver) const;
        /// Makes that much room in its card for the prompt to stand in, or none: half of it over the words until
        /// `MakeWayForPrompt`, as the prompt comes, takes it all to the card's foot over `duration`.
        void TakePromptIn(float room);
        void MakeWayForPrompt(float duration);
        /// The prompt's room in the card, the part of it over the words gone as far as `shown` says, from 0 to 1.
        void SharePromptRoom(float room, float shown);
        Promise<> Hide();
        void HideInstantly();
    };

    void BuildMask();
    void BuildNotes();
    void FadeDim(bool shown);
    void Awake() override;
    void LateUpdate() override {
        PlaceMask();
        PlacePrompt();
    }
    void PlaceMask();
    /// Moves a note that has just come to the nearest of the seats, before it shows.
    void Seat(Note& note) const;
    /// A note that the board leaves no room for off its arrows, and that speaks of no button, stands under the bars
    /// above, its prompt under it, and the board glides down and out under them while it grows: every arrow stays in
    /// sight as the player reads it, and the note stands where it will stay from the start. Whether it did.
    bool MakeRoomFor(Note& note, bool prompted);
    /// Has the board in play glide to stand whole above that height, a share of the screen. Whether it did.
    bool MakeRoomOver(float bottom);
    void GiveRoomBack();
    /// Turns the note's tail toward the card that the seats keep clear, above it or below it.
    void PointTail(Note& note, bool up) const;
    /// Keeps "Tap to continue" clear of the notes' words, wherever they have been placed or moved to; `ahead` of the
    /// prompt's coming, the notes take the places they will keep with it.
    void PlacePrompt(bool ahead = false);

    Handle<Node> _buttonsParent;
    Note _text;
    /// Whether the board in play stepped down and out under the note, and is to return once it has gone.
    bool _roomMade = false;
    /// That room outlives its note, closed while the cover stayed.
    bool _roomHeld = false;
    Note _dialogueText;
    Handle<CanvasGroup> _tap;
    Handle<Kit::Plate> _tapBadge;
    Tween _tapTween;
    Handle<Image> _reverseMaskImage;
    /// Over the hole while a light opens where none was.
    Handle<Image> _veil;
    Handle<Image> _veilDim;
    /// The lesson's dim under a note that has to stand over the board's arrows.
    Handle<CanvasGroup> _dim;
    Tween _dimTween;
    Function<Rect()> _maskFunc;
    Vector2 _maskScale{1, 1};
    /// Where the hole stood when a new target took it, and how far it has glided from there.
    Rect _maskFrom{};
    Vector2 _maskScaleFrom{1, 1};
    float _maskShare = 1;
    Tween _maskGlide;
    struct Seats {
        List<float> Middles;
        std::optional<float> Top;
        std::optional<float> Bottom;
        Rect Kept;
    };
    std::optional<Seats> _seats;
};

}  // namespace Code
