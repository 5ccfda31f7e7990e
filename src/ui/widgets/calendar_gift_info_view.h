#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

class CurrencyProcessor;
class ICurrency;
struct CurrencyViewData;

/// One reward inside a gift's bubble, or, given a card's size, on a card in a popup that pays it.
class CalendarGifItem : public Behaviour {
public:
    void Build(float cardSize = 0);
    void Setup(const CurrencyViewData& data);

private:
    Handle<Kit::RewardIcon> _icon;
};

/// The bubble that lists what a gift holds. Its node is the tip of its tail: place it at the gift's edge.
class CalendarGiftInfoView : public Behaviour {
public:
    bool Opened = false;

    /// How far it reaches from its node, tail and body, in canvas units.
    static constexpr float Reach = 217;

    /// It hangs under its node, or stands above it.
    void Build(bool isAbove = false);
    /// Hangs it under its node, or stands it above, as where it opens has room.
    void SetAbove(bool isAbove);
    /// Sets its tail on the gift's edge, `edge` units from its centre: standing above the gift where it keeps inside
    /// `area`, and hanging under it where it would reach past the area's top, onto what stands over the area.
    void PlaceBy(const Node& gift, const Node& area, float edge);
    /// Sets its tail on the gift's left edge, `edge` units from its centre, with the body to the left of it: over the
    /// gift's own row of a table, so that it hides nothing of the rows above and below. The body keeps inside `area`,
    /// or, given `room` (in world space), inside that part of it: the rows in sight between rows pinned at the table's
    /// edges. Where a row of its goods that wide would reach left of `clearOfX` (in world space: where the names of the
    /// rows around the gift end), and the gift is in the first row in sight with room up to `ceiling` (in world space)
    /// over the area's top, it stands above the gift there and leaves the whole row in view. Else, given
    /// `columnClearOfX` (where the names of all the rows in the room end), its goods stand in a column beside the gift,
    /// over the blank middles of the rows above and below, where it fits in the room with its tail still on its
    /// straight side. Without that room, the row of goods stands over the gift, or under it where the room above is
    /// short, over the gifts and points of the rows beside and clear of the names; where even that would reach over the
    /// names, a column beside the gift still keeps clear of them; and only where names reach too far for a column too
    /// does it stand over the gift and the points of its own row.
    void PlaceBeside(const Node& gift, const Node& area, float edge, std::optional<float> clearOfX = std::nullopt,
                     std::optional<float> ceiling = std::nullopt, std::optional<Rect> room = std::nullopt,
                     std::optional<float> columnClearOfX = std::nullopt);

    /// Sets its tail on the side of a gift on a bar, `edge` units from its centre, with the body beside it: to the
    /// gift's right where the body keeps inside `area` there, else to its left, so that it keeps off what stands beside
    /// the area; and lifted so that its foot stays over `floor` (in world space), above what hangs under the gifts. A
    /// side where the body would cover one of `others` (in world space: the other gifts on the bar) has no room for it.
    /// With no room on either side, it stands beside the gift within `spare` (in world space: what the bar stands in)
    /// on the side where it covers the fewest of them; with no room there either, it stands above the gift instead,
    /// its tail on the gift's top.
    void PlaceOverBar(const Node& gift, const Node& area, float edge, float floor, const List<Rect>& others = {},
                      std::optional<Rect> spare = std::nullopt);

    /// Sets its tail on the left of a gift at the end of a track, `edge` units from its centre, with the body beside it
    /// over the track: level with the gift, or lower where its top would reach above `roof` (in world space: the foot
    /// of the row over the track, whose buttons it leaves uncovered).
    void PlaceUnderRoof(const Node& gift, const Node& area, float edge, float roof);

    /// Fills and opens it, inside the screen. The next touch anywhere closes it, unless it is `held`: it then opens at
    /// once and stands until its owner hides it.
    void ShowRewards(const List<Ref<ICurrency>>& rewards, CurrencyProcessor& currencyProcessor, bool held = false);

    /// A new, blank item. Its `CurrentUse` ends when the bubble is cleared.
    Handle<CalendarGifItem> GetView();
    void Clear();
    Promise<> Show(bool instant = false, bool setOverrideSorting = true);
    Promise<> Hide(bool instant = false);
    void SetOverrideSorting(bool isEnabled);
    /// Centres the body on the tail, or puts it to the tail's left.
    void SetSide(bool isCenter);
    /// Shifts the body sideways so that it stays inside the node.
    void SetAutoSide(const Node& parent);
    /// Shifts the body sideways so that it stays inside the screen, wherever its gift stands.
    void KeepOnScreen();

private:
    void Awake() override;
    void OnDisable() override { Hide(true); }
    Promise<> ScaleTo(float scale, float duration);
    void Interrupt();
    void ShiftBody(float shift);
    /// Beside the gift, the body's near edge at the tail's root, its goods in a row or else in a column; or over the
    /// gift, where beside it the body would cover the rows' names.
    void SetBodyBeside();
    /// Whether the body as laid out stands beside the gift inside the room's top and foot, leaning no further than its
    /// tail lets it.
    bool FitsBeside() const;
    /// The body to the left of the tail, which points at the gift from its side.
    void StandBeside();
    /// Beside a gift on a bar, on the side with room, its foot over the floor; or over the gift, without room.
    void StandOverBar();
    /// Over the gift, its tail down on the gift's top, or else under it, its tail up on the gift's foot; the body kept
    /// inside the area's sides.
    void StandAboveGift(bool above = true);
    /// Where the body over or under the gift stands across from it, off the middle of the tail.
    float OverGiftX() const;
    /// To the gift's left, its top under the roof.
    void StandUnderRoof();
    /// How far a body of that height moves up or down to stay within the area's top and foot.
    float LeanIntoRoom(float height) const;
    /// Sizes the body to its goods, in a row or in a column.
    void LayItems(bool column);

    /// Where `PlaceBeside` set it, in world space but for `Edge`, in the area's units.
    struct Beside {
        Vector2 Gift;
        float Edge = 0;
        /// The area the body keeps inside, and its world size of one of its units.
        Rect Room;
        float Unit = 1;
        std::optional<float> ClearOfX;
        std::optional<float> Ceiling;
        std::optional<float> Floor;
        /// What the body keeps off beside a gift on a bar, and the wider room it may take to stand beside it still.
        List<Rect> Others;
        std::optional<Rect> Spare;
        /// What the body keeps under beside a track's gift: the foot of the row over the track.
        std::optional<float> Roof;
        std::optional<float> ColumnClearOfX;
    };

    Handle<Canvas> _canvas;
    Handle<Node> _bubbleTransform;
    Handle<Node> _tail;
    Handle<Node> _body;
    Handle<GridLayoutGroup> _grid;
    List<Handle<CalendarGifItem>> _items;
    Tween _tween;
    Promise<> _promise;
    int _popupId = 0;
    bool _beside = false;
    Beside _besideAt;
};

}  // namespace Code
