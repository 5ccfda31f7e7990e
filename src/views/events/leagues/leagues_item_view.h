#pragma once

#include <optional>
#include <utility>

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

struct GiftReward;

/// Which of a row's dividers show.
NAMED_ENUM(LeaguesActiveLines, Bottom, All, None, Top);

/// One place of a table: the place, a name, the points and the place's gift. Also a row of the win-screen card.
class LeaguesItemView : public Behaviour {
public:
    static constexpr float Height = 150;
    /// Places that carry a medal.
    static constexpr int PrizePlacesCount = 3;

    Event<Handle<LeaguesItemView>> OnGiftClick;

    void Build();

    Node& Rect() const { return Self(); }
    /// Where a gift's bubble opens.
    Handle<Node> GiftRect() const { return _giftParentRect; }
    /// Where the name's text ends, in world space.
    float NameEnd() const;
    /// Where the names of the rows shown under `table` end, the furthest right, in world space; given a band of world
    /// heights, of those rows only that reach into it, as a gift's bubble does into the rows beside its own.
    static float NamesEnd(const Node& table, std::optional<std::pair<float, float>> band = std::nullopt);
    /// Where the names end of the rows under `table` that a bubble opened beside this row's gift reaches over: its own
    /// and those next to it, whatever a row further away is called.
    float NamesBesideGift(const Node& table) const;
    int Position() const { return _position; }
    bool IsPlayer() const { return _isPlayer; }
    int Points() const { return _points; }
    /// The points the row reads now, part way through a count.
    int ShownPoints() const;

    void SetPosition(int place);
    void SetPoints(int points);
    /// Only for places without a medal.
    void SetPlaceColor(Color color);
    void SetLines(LeaguesActiveLines lines);
    void SetPlayer();
    void SetBot(std::string_view botName);
    void SetRewards(const GiftReward& reward, const Sprite& giftSprite);
    void SetNoRewards();
    /// The gift back in place, and no points added.
    void ResetWin();
    /// Raises the row's texts so that, drawn at `scale` of their size, none falls under the type scale; 1 gives the
    /// table's own sizes back.
    void KeepReadableAt(float scale);
    /// A row held at an edge of its table hides the rows that scroll under it, its gaps included.
    void SetPinned(bool pinned);
    /// The box of the row's place, name, points and gift, in world space, and how much of them shows over its card,
    /// which stays whole: a row sliding behind another lets its figures go before the other's edge would cut them.
    Engine::Rect FiguresRect() const;
    void SetFiguresShown(float alpha);
    /// Moves the figures up, or down for less than 0, by so much in world space within the row: a row sliding behind
    /// another keeps them in the part of it that still shows.
    void SetFiguresLift(float lift);
    /// Counts the points up from `prevPoints`, with the gain beside them, in `totalDuration`.
    Tween ShowAddPoints(int prevPoints, float& totalDuration);
    /// The same, up to the points given.
    Tween ShowAddPoints(int prevPoints, int currentPoints, float& totalDuration);
    /// How long the gain shows beside the points before they start to count.
    static constexpr float GainLead = 0.4f;
    /// The gain shown as with `ShowAddPoints`, but counted by the caller with `ShowCounted` through the
    /// `countDuration` after `GainLead`; it reads `currentPoints` when that time is up.
    Tween ShowAddPointsCountedBy(int prevPoints, int currentPoints, float countDuration, float& totalDuration);
    /// Part way through a gain: the points counted so far, and what is left of the gain beside them.
    void ShowCounted(int points);

private:
    Handle<Kit::Plate> _card;
    Handle<Node> _figures;
    /// How far the figures stand from their place in the row, in its own units.
    float _figuresLift = 0;
    Handle<Node> _placeBox;
    Handle<Node> _pinnedBackGo;
    Handle<Node> _topLineGo;
    Handle<Node> _bottomLineGo;
    Handle<Image> _prizePlateImage;
    Handle<Label> _placeText;
    Handle<Label> _nameText;
    /// The sizes the table's rows draw their name, points and gain at.
    float _nameSize = 0;
    float _pointsSize = 0;
    float _addPointsSize = 0;
    Handle<Kit::Plate> _pointsPlate;
    Handle<Label> _addPointsText;
    Handle<Node> _giftParentRect;
    Handle<Image> _giftImage;
    Handle<Button> _giftButton;
    int _position = 0;
    int _points = 0;
    /// The points a gain being shown ends at.
    int _gainTarget = 0;
    /// The zone's colour of the place, for a row without a medal.
    Color _placeColor;
    bool _isPlayer = false;
    Tween _sequence;
};

}  // namespace Code
