#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "ui/kit/ground_end.h"
#include "views/level/win/widget_column_view.h"

namespace Code {

class OffersContainerView;
class SceneObjectContainer;

/// Where offers put their icons.
namespace OfferColumns {
/// Above the board, below the bars.
Handle<OffersContainerView> Level(const SceneObjectContainer& scene);
/// On the win screen.
Handle<OffersContainerView> Win(const SceneObjectContainer& scene);
/// The share of the screen's height, from its top, down to where the ground under the row above the board ends; none
/// while the row is empty.
float CoveredTop(const SceneObjectContainer& scene);
}  // namespace OfferColumns

/// The icon of a running offer, with its countdown. The offer writes the text.
class OfferIngameWidget : public Behaviour {
public:
    Event<> OnClick;
    /// The countdown came to want room for more or fewer figures of days than before, or went on from days to hours
    /// or from hours to minutes, so that its column measures the room of its countdowns again.
    Event<> OnTimerRoomChanged;

    Handle<Engine::Image> Image;
    Handle<Label> Text;
    Handle<Kit::PushButton> Button;
    Handle<Node> DiscountGo;
    Handle<Label> DiscountText;
    Handle<Engine::CanvasGroup> CanvasGroup;
    Vector2 TargetPosition;
    int Priority = 0;
    /// It has been put on its first slot.
    bool Initialized = false;

    /// The height of an icon whose card is drawn at that scale; its badges keep their size, and its countdown its one
    /// line.
    static float Height(float cardScale);
    /// Above the board, an icon is as wide as its countdown.
    static float Width(float cardScale);
    /// How far the discount badge stands out past the side of the icon's box, at its upper corner.
    static constexpr float BadgeOverhang = 28;
    /// How far the discount badge stands out above the top of a card drawn at that scale: above the board, as far as
    /// keeps it off the picture.
    static float BadgeAboveCard(float cardScale);

    void Build();
    void SetCardScale(float scale);
    /// How far the countdown's badge keeps its words from its ends, with its clock before them or without.
    void SetTimerPadding(float padding, bool clock = true);
    /// Keeps the countdown's badge within that width, on its one line, for as long as its form lasts: a form that
    /// reads longer keeps its words a little nearer the ends, and one longer still goes without its clock.
    void KeepTimerWithin(float width);
    /// Puts the discount badge at the card's upper corner, clear of the picture above the board.
    void PlaceBadge();
    /// How far right of its middle an icon that wide reaches, with its discount badge if it has one.
    float Reach(float width) const;
    /// Whether the countdown shows its clock before its time.
    bool HasClock() const { return _clock; }

    /// Drops every subscriber of `OnClick` and `OnTimerRoomChanged`.
    void Clear() {
        OnClick.Clear();
        OnTimerRoomChanged.Clear();
    }
    void ScaleSpawn();
    /// Shrinks, and then goes back to its pool.
    void ScaleDestroy();
    /// It is shrinking away, to go back to its pool.
    bool Leaving() const { return _leaving; }
    /// Shows the discount badge, written as the language of the moment writes it.
    void SetDiscount(float discount);
    /// The badge in the language chosen since, which may set its percent sign apart.
    void WriteDiscount();
    /// Takes the badge away.
    void ClearDiscount();
    /// The countdown, the same on every offer's icon: the clock, and the time left.
    void SetTimer(int seconds);
    /// How wide the countdown's badge grows for the longest time it may show, in the language of the moment, up to
    /// the days of `longest` seconds.
    float TimerRoom(int longest = 0) const;
    /// How wide the countdown's badge grows, with that padding and with its clock or without, for the longest time of
    /// the form it shows now: until its days, hours or minutes run out, or it needs another figure of days.
    float OwnTimerRoom(float padding, bool clock = true) const;
    int Seconds() const { return _seconds; }
    /// How many figures the days of so many seconds take: 1 under ten days.
    static int DayFigures(int seconds);
    /// Higher priorities first.
    bool ComesBefore(const OfferIngameWidget& other) const { return other.Priority < Priority; }

private:
    /// The countdown's width for that text, shaped once for each text and font size: the column measures the room
    /// again whenever the bar beside it moves, as it does on every frame of a win.
    float CountdownWidth(const std::string& text) const;

    struct MeasuredTimer {
        std::string Text;
        float FontSize;
        float Width;
    };

    Tween _scaleTween;
    mutable std::vector<MeasuredTimer> _measuredTimers;
    int _seconds = 0;
    std::optional<float> _discount;
    float _cardScale = 1;
    bool _clock = true;
    bool _leaving = false;
};

/// A column of the icons of running offers, the highest priority at the foot. Icons slide to their slots when the
/// set changes. Above the board the icons stand in rows below the bars, on a band of their ground, so that the board
/// starts below them rather than under them.
class OffersContainerView : public WidgetColumnView {
public:
    /// Cards drawn smaller than on the win screen stand in a row, highest priority first, on a band of the ground of
    /// the bars above them that reaches across the window. Every countdown keeps to its one line, so that the row
    /// keeps its depth: a row too narrow for them all with their clocks shows them without, four at most; more go on
    /// in rows below, with their clocks.
    void Build(bool placeToTop = true, float cardScale = 1);
    /// The colour of the ground of the bars where the band leaves it.
    void SetGroundColor(Color color);

    /// Draws the icons, with their countdowns, at a place of their own in the frame, in front of what passes over the
    /// band they stand on, as what flies over the board does: it passes under their countdowns rather than through
    /// them. Without, they are drawn with the canvas they stand in.
    void DrawIconsAt(std::optional<int> order) { _iconsOrder = order; }
    Handle<OfferIngameWidget> AddOfferView(const Sprite& sprite, int priority);
    /// Changes nothing for an icon that the column does not hold.
    void RemoveOfferView(Handle<OfferIngameWidget> widget);
    void RefreshPositions();
    int ViewsCount() const { return _views.Count(); }
    /// How wide the longest countdown's badge grows, in canvas units, as measured when the icons were last placed;
    /// none while there are none. On the win screen a tag wide, in every language.
    float CountdownRoom() const { return _timerRoom; }
    /// How far from the bottom of the screen the lowest icon's timer ends, in pixels; the screen's height while there
    /// are none.
    float ScreenFoot() const;
    /// How far from the bottom of the screen the highest icon's button begins, in pixels; none while none shows.
    std::optional<float> ScreenTop() const;
    /// Where across the window each icon's timer stands, from its left to its right, in pixels; none while there are
    /// none.
    List<Vector2> ScreenTimerSpans() const;
    /// The same, added to `spans`.
    void ScreenTimerSpans(List<Vector2>& spans) const;
    /// How far from the bottom of the screen the solid part of the band's ground ends, below the icons however they
    /// are moving, in pixels; the screen's height while there are none.
    float ScreenBandFoot() const;
    /// How far the board shows as going on under the band's ground, from none to fully, with its rows that tall in
    /// canvas units, as under the bars' ground; and how far the marks at its end over the columns that go on under
    /// it show, at those places across the window, over columns that reach across it as far as `reach` says, and
    /// whose arrows leave free inside its end as much as `clear` says.
    void ShowBoardUnder(float under, float row, float marked = 0, const List<float>& along = {},
                        const List<Vector2>& reach = {}, const List<Vector2>& clear = {});

private:
    /// The band reaches up past the tops of the discount badges above the cards by this much, under the bars' ground.
    static constexpr float GroundAboveBadges = 4;
    static float GroundAbove(float cardScale) {
        return OfferIngameWidget::BadgeAboveCard(cardScale) + GroundAboveBadges;
    }
    /// Below the countdowns the band reaches further, so that the board's first row comes out from under it clear of
    /// them, with a strip of ground between, rather than touching their feet, and the marks at its end keep off them.
    static constexpr float FootPadding = 38;
    /// How far the band reaches past the content on either side: to the sides of the widest window.
    static constexpr float GroundOverhang = 400;
    /// The soft edge at the band's foot, where the board comes out from under it.
    static constexpr float GroundEdge = 56;
    /// From one icon of the row to the next: room for the longest countdown, and for the discount badge that stands
    /// out at its card's corner.
    static constexpr float AcrossPitch = 256;
    /// How far apart countdowns side by side stand: twice the kit's gap, so that a row of them reads as so many apart
    /// rather than as one strip; and a little closer, still plainly apart, in a row that only just fails to hold them
    /// so, and in a row whose countdowns keep their clocks each as wide as its own form needs.
    static constexpr float CountdownsApart = 2 * Theme::Gap;
    static constexpr float CountdownsCloser = 1.5f * Theme::Gap;
    /// A row that holds its countdowns only without their clocks, each as wide as its own form needs, comes as close
    /// as this, and its badges keep their words this near their ends, at the least.
    static constexpr float CountdownsClosest = Theme::Gap / 2;
    static constexpr float LeastTimerPadding = 7.5f;
    /// The most icons that a row without clocks holds: more than that, squeezed so close, would read as one strip, and
    /// go on in rows below instead.
    static constexpr int MostInOneRow = 4;

    std::optional<int> _iconsOrder;
    /// The longest countdown's badge, and the rows' room, as measured when the icons were last placed.
    float _timerRoom = 0;
    float _rowsRoom = 0;

    /// How wide an icon of the row is: its card, or its countdown at its longest where that is wider.
    float IconWidth() const;
    static float IconWidth(float timerRoom, float cardScale);
    /// From one icon of the row to the next.
    float Pitch() const;
    /// From one icon of the row to the next, with the longest countdown's badge that wide, countdowns side by side
    /// standing `apart`.
    static float Pitch(float timerRoom, float cardScale, float apart = CountdownsApart);
    /// How many icons each row above the board holds, the rows sharing them evenly.
    int PerRow() const;
    /// How many icons a row that wide holds with the longest countdown's badge that wide (none: the cards alone);
    /// with `lastReach`, with the last one's discount badge, reaching that far past its side, inside the row too.
    static int PerRow(float timerRoom, float cardScale, float room, float apart = CountdownsApart,
                      std::optional<float> lastReach = {});
    /// How wide the rows above the board may run: the content of the column that holds them, which grows on a wide
    /// window.
    float RowsRoom() const;
    /// On the win screen, from one icon of a line to the next, however long its countdowns.
    float LineStep() const override;
    List<Handle<Node>> Refresh() override;
    void PlaceRows() override;
    void Update() override;
    bool InRows() const { return _cardScale != 1; }

    bool _placeToTop = true;
    float _cardScale = 1;
    /// How far apart the countdowns of the rows stand, side by side.
    float _apart = CountdownsApart;
    /// The countdowns stand each as wide as its own form needs, closer and with less padding, where that alone lets
    /// one row hold them; how far from its ends each one's badge then keeps its words; and whether they keep their
    /// clocks, which a row that holds them only without gives up, all together.
    bool _fitted = false;
    float _padding = 0;
    bool _clocks = true;
    /// Where the fitted row puts each icon's middle, by slot, from the left of the rows' room.
    List<float> _fittedMiddles;
    /// Lays the row out with each countdown as wide as its own form needs, with their clocks or without, if it then
    /// holds them all.
    bool Fit(bool clocks);
    /// How wide an icon of a fitted row is, its countdown with that padding, with its clock or without.
    static float FittedWidth(const OfferIngameWidget& view, float padding, float cardScale, bool clock);
    Handle<Node> _ground;
    Handle<Node> _groundEdge;
    /// The band's height with its fade at its own depth, and how much deeper the fade stands now.
    float _groundHeight = 0;
    float _groundDeeper = 0;
    List<Handle<Engine::Image>> _groundParts;
    GroundEnd _groundEnd;
    /// Where the countdowns stand across the window, with the kit's gap on either side, which the marks keep off.
    List<Vector2> _heldSpans;
    List<Handle<OfferIngameWidget>> _views;
    bool _isMoving = false;
    float _moveSpeed = 546;
};

}  // namespace Code
