#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/tween/tween.h"
#include "ui/kit/tip_room.h"
#include "ui/view.h"

namespace Code {

/// Which side of its control a tip beside it stands on.
enum class TipSide { Left, Right };

/// A text that rises, lingers, fades and goes back to its pool.
class FloatingTextView : public Behaviour {
public:
    void Build();
    /// From the parent's bottom left corner.
    void ShowText(float x, float y, std::string_view text, float scale);
    /// Rises to end with its rim at `foot`, so that it never reaches over what stands above.
    void ShowTextUnder(float x, float foot, std::string_view text, float scale);
    /// A tip about a control: it stands still just above the point, its tail pointing down at it. It reads at once or,
    /// `asMessage`, comes in and stands as a rising message does.
    void ShowTip(float x, float y, std::string_view text, float scale, bool asMessage = false);
    /// A tip about a control with a title, a bar or a board close over it: it stands on `side` of the control, level
    /// with its middle (`y`), from its edge on that side `x`, its tail pointing back at it. Where the room there is too
    /// narrow for a few words a line, it stands over the control instead; `top` is the control's top edge and `left`
    /// the middle of it. Its plate keeps a gap within the band from `floor` up to `ceiling`, moving off the control's
    /// level for it, and drawn a little smaller where its lines are too many for the band.
    void ShowTipBeside(float x, float y, float top, float left, std::string_view text, float scale, float floor = -1e9f,
                       float ceiling = 1e9f, TipSide side = TipSide::Right);
    /// "-1" beside the picture of what was spent.
    void ShowSpent(float x, float y, const Sprite& picture, int amount, float scale);
    /// A tip is about the control it points at, on the screen that shows it: it leaves as soon as that control is no
    /// longer drawn where it stood, as when its screen gives way to another or slides off.
    void Follow(const Node& control);
    /// What a start spends belongs to the screen it starts, which may come up only after it, or come anew, as a level
    /// begun again: it comes with that screen once it stands whole, at the top of the room between its bars or else
    /// at the nearest spot there clear of the board's arrows; and once that screen has shown, it leaves as soon as the
    /// screen does, rather than stay over the one the player goes back to.
    void GoWith(const Node& screen);
    /// A tip shown standing higher over its control than it need: where it stands there on the arrows of a board in
    /// play, it comes down towards `lowest`, where it would stand with no raise, as far as it must to stand off them.
    void KeepOffArrows(float lowest);
    /// Drawn at a place of its own in the frame, after all that is there now at `order`; or, with none, as a part of
    /// the canvas it stands in, after what it holds now.
    void StandAt(std::optional<int> order);
    /// Stands at its place over `window` only while that shows: once it has gone, as a lesson's overlay goes with the
    /// tap that it asked for, it stands over what is in front then, a popup under that window or the screen itself, so
    /// that a window or a lesson's dim that comes after covers it, though it comes on a canvas that stood under it
    /// before. Of the windows in `stoodBefore`, those on show as it was raised, it may stand over one that lay under
    /// that window; over none that came after it.
    void StandOver(const Node& window, std::vector<Handle<const Node>> stoodBefore = {});

private:
    void Update() override;
    void StandInFront();
    /// Keeps all of it on the screen, within the column that `x` stands in, whatever it says and wherever it starts.
    void Place(float x, float y, float width, float scale);
    /// Where its middle goes, in its parent's units, off a board's arrows.
    TipRoom::Spot ClearOfPlay(float y) const;
    void Rise(float y);
    /// Comes in at that height, rising `rise` as it does, stands and fades.
    void Come(float y, float rise);
    void RiseWithScreen();
    bool LiesOnArrows() const;
    struct ClearSpot {
        Vector2 Middle;
        float Scale = 1;
        /// How much of the arrows it hides there, in shares of the screen's area.
        float Hides = 0;
    };
    /// The nearest place to `near`, its middle in its parent's units, where a spent sign stands whole off a board's
    /// arrows and the bars' items, at its full size where that holds it; none where nothing does.
    std::optional<ClearSpot> FindClearSpot(Vector2 near) const;
    /// Where, nearest to `near`, a spent sign at the counter's size hides the least of the arrows.
    std::optional<ClearSpot> LeastHiding(Vector2 near) const;
    void StandOn(const ClearSpot& spot);
    bool MustMakeWay() const;
    void MakeWay();
    /// Its size at that scale, rim and all, in shares of its parent.
    Vector2 SizeAt(float scale) const;
    /// Where it stands, rim and all, in those shares.
    Rect Footprint() const;
    /// Where the column that it keeps to on a wide window runs across its parent, within the margins, in those shares.
    std::pair<float, float> ColumnRange() const;
    /// How far across it may reach at the last: within the safe area, by half the margin.
    std::pair<float, float> EdgeRange() const;
    /// The text on its plate, in its place on the screen, with or without a tail.
    void ShowPlate(float x, float y, std::string_view text, float scale, bool withTail);
    void Linger(bool asMessage);
    /// Fades as quickly as a window closes, and goes back to its pool.
    void Leave();
    /// Goes back to its pool at once.
    void GoNow();

    Handle<Canvas> _canvas;
    Handle<CanvasGroup> _canvasGroup;
    Handle<Image> _plate;
    Handle<Image> _tail;
    Handle<Label> _text;
    Handle<Node> _spent;
    Handle<Kit::Plate> _counter;
    Tween _tween;
    /// A spent sign making way for arrows that came under it.
    Tween _moveTween;
    /// A spent sign's size where it stands whole.
    float _fullScale = 1;
    /// What a tip is about, and where it stood as the tip came; none for a text that rises on its own.
    Handle<const Node> _control;
    Vector2 _controlAt;
    bool _follows = false;
    /// The screen that it goes with, and whether that has shown yet.
    Handle<const Node> _screen;
    bool _screenShown = false;
    /// How much longer it waits for that screen to come up, in seconds; none once it has.
    float _screenWait = 0;
    /// Come with a board to a place clear of its arrows, it makes way once they lie under it.
    bool _keepsOffArrows = false;
    /// Come with a board to where it hides the least of its arrows, how much it hides: it makes way once it hides more.
    float _hides = 0;
    /// How many more times a spent sign may make way for arrows.
    int _movesLeft = 0;
    /// The window that it stands over, while that shows, and those that were on show as it was raised.
    Handle<const Node> _over;
    std::vector<Handle<const Node>> _stoodBefore;
};

/// Shows short messages above the interface. Positions run from 0 to 1 across the screen, from its bottom left.
class FloatingTextWindow : public Behaviour {
public:
    void Build() {}

    void ShowText(float viewportX, float viewportY, std::string_view text, float scale);
    /// Rises from under `above` to just beneath its foot, the text about what it holds kept clear of it.
    void ShowTextUnder(const Node& above, std::string_view text, float scale);
    /// How long a text shown so stays on the screen.
    static float TextSeconds();
    /// The scale at which a text shown so stands at `textSize`.
    static float ScaleFor(float textSize);
    /// Over `control`, pointing at it, wherever that is on the screen, for as long as the control shows there; or,
    /// given the `screen` that holds a control which moves about on it, for as long as that shows where it stood. With
    /// a `raise`, a share of the screen's height, it stands that much higher over the control, or less where it would
    /// stand there on the arrows of a board in play, as one that fills the room down to the bar. `asMessage`, it comes
    /// in over as long as a rising message takes, and stands as long after, in place of reading at once. `over`, a part
    /// that stands out above the control's top, as a count's badge, the tip keeps clear of as well.
    void ShowTipAt(const Node& control, std::string_view text, float scale, const Node* screen = nullptr,
                   float raise = 0, bool asMessage = false, const Node* over = nullptr);
    /// Beside `control`, on `side` of it, pointing at it, where the room there holds the text; else over it. Beside
    /// it, it keeps within the band from `floor` up to `ceiling`, heights of the screen in those fractions. It, too,
    /// leaves with the control.
    void ShowTipBeside(const Node& control, std::string_view text, float scale, float floor = -1e9f,
                       float ceiling = 1e9f, TipSide side = TipSide::Right);
    void ShowNoInternet(float viewportX, float viewportY);
    /// With a `screen`, the one that the spending starts, it leaves with that screen.
    void ShowTicketUse(float viewportX, float viewportY, const Node* screen = nullptr);
    void ShowEnergyUse(float viewportX, float viewportY, int amount, const Node* screen = nullptr);

private:
    void ShowSpent(float viewportX, float viewportY, const Sprite& picture, int amount, const Node* screen);
    /// A view for a text raised now, in front of the window in front at this moment, and under any that opens later.
    Handle<FloatingTextView> Raise();
};

}  // namespace Code
