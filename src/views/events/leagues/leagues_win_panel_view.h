#pragma once

#include "views/level/win/cards_scroll_win_view.h"

namespace Code {

class CalendarGiftInfoView;
class LeaguesItemView;
struct LeagueData;

/// The win screen's card of a leagues event: the league and its timer above three rows of the table around the player.
class LeaguesWinPanelView : public ICardWinView {
public:
    void Build();

    void Setup(const LeagueData& league);
    void SetupTitle(std::string_view term);
    virtual void UpdateTime(std::string_view timer);
    /// Slot 0 is the top row of the three on show, 1 the middle one and 2 the lowest; others wait out of sight.
    Handle<LeaguesItemView> SpawnItemView(int index);
    void RecycleItems();
    /// The one bubble of the card, moved over a gift.
    Handle<CalendarGiftInfoView> SpawnGiftInfo(Handle<Node> gift);
    void SetWinAnimFunc(Function<Tween()> animation) { _winAnimFunc = std::move(animation); }
    void SetResultHold(float seconds) { _resultHold = seconds; }
    void SetPlaysAtItsPace(bool atItsPace) { _playsAtItsPace = atItsPace; }

    bool NeedAnimate() const override { return true; }
    Tween AnimateWin() override { return _winAnimFunc ? _winAnimFunc() : Tween(); }
    float ResultHold() const override { return _winAnimFunc ? _resultHold : 0; }
    bool PlaysAtItsPace() const override { return _winAnimFunc && _playsAtItsPace; }

    /// The height of a row, in the card's units.
    float RowHeight() const;
    /// A row beside the player's reads as itself: its figures stand out of the player's card enough to be read, as
    /// every frame fades them. Any row reads so when there is no player's row.
    bool ReadsBesidePlayer(const LeaguesItemView& row) const;
    /// The row shows in the list: the top or the foot of it has not faded the row to less than half, as one that no
    /// longer takes a touch.
    bool ShowsInList(const LeaguesItemView& row) const;

protected:
    virtual std::string RowTemplate() const { return "LeaguesItemView"; }
    void LateUpdate() override;

    Handle<Kit::Plate> _card;
    Handle<Label> _titleText;
    Handle<Kit::Plate> _timer;
    Handle<Image> _leagueIcon;
    Handle<Node> _contentRect;
    /// The part of the card the rows are seen through, under its header.
    Handle<Node> _list;
    Handle<CalendarGiftInfoView> _giftInfo;

private:
    static void KeepFiguresInSight(LeaguesItemView& item, const Engine::Rect& player, float height);
    /// How much of a row's figures shows beside the player's card, from 0 to 1, by the strip of the row in sight.
    static float FiguresShownBeside(const LeaguesItemView& item, const Engine::Rect& player, float height);

    List<Handle<LeaguesItemView>> _items;
    Function<Tween()> _winAnimFunc;
    float _resultHold = 0;
    bool _playsAtItsPace = false;
};

}  // namespace Code
