#pragma once

#include "engine/tween/tween.h"
#include "views/events/event_main_view.h"

namespace Code {

class ScrollEdgeFade;
class ScrollSnap;

class CalendarGiftInfoView;
class LeaguesItemView;
class TournamentItemView;

/// Divider lines of a tournament row.
NAMED_ENUM(ActiveLines, Bottom, All, None);

/// The tournament's window: the whole table, whose first place and the player stay pinned to the top and the bottom
/// of the list while they are scrolled out of it, and the button that plays a level for it.
class TournamentEventMainView : public EventMainView {
public:
    Event<> OnPlayClick;
    /// The first place may pin.
    bool IsAutoSnap = false;
    /// The player may pin.
    bool IsAutoPlayerSnap = false;

    void Build();

    /// The player's row; the first place's when the player leads.
    Handle<TournamentItemView> PlayerView() const { return _playerView ? _playerView : _topView; }
    void SetTitle(std::string titleTerm);
    void SetScrollState(bool isActive);
    void SetScrollRectState(bool isActive);
    Handle<TournamentItemView> SpawnItemView();
    /// The bubble of a row's gift, over that row, or off its name over the next.
    Handle<CalendarGiftInfoView> SpawnGiftInfo(const LeaguesItemView& row);
    void SetViewsPositions(const List<Handle<TournamentItemView>>& views, int playerPosition);
    /// Pins or unpins the first place and the player.
    void Tick();
    void ScrollTo(Handle<TournamentItemView> itemView);
    void UpdateAnchorViews(Handle<TournamentItemView> playerView, Handle<TournamentItemView> topItemView);
    float RowHeight() const;

private:
    void Awake() override;
    void ApplyTexts();
    float VisibleHeight() const;
    /// Where the list rests with the row at `rowY` in the content near its middle.
    float ScrollTarget(float rowY) const;
    void FitTable();
    void PinRows(float contentY);
    /// Marks the rows that a pinned row hides between itself and the rest of the list, once they are out of sight.
    void ShowGaps(float contentY);
    void PlaceFades();
    /// The rows that the list may come to rest on after a drag.
    void RefreshRests();
    /// Takes the player's row, in the list at its place, as the row that pins at the list's foot.
    void AnchorPlayer();

    Handle<ScrollRect> _scrollRect;
    Handle<ScrollSnap> _snap;
    Handle<Node> _scrollRectTransform;
    Handle<Node> _content;
    Handle<Node> _scrollGo;
    Handle<Node> _conenctionPanelGo;
    Handle<Kit::PushButton> _playButton;
    Handle<CalendarGiftInfoView> _giftInfo;
    Handle<ScrollEdgeFade> _fades;
    Handle<CanvasGroup> _topGap;
    Handle<CanvasGroup> _playerGap;
    std::string _titleTerm;

    Handle<TournamentItemView> _topView;
    Vector2 _topDefaultAnchor{0, 0};
    bool _topInScroll = false;
    Handle<TournamentItemView> _playerView;
    Vector2 _playerDefaultAnchor{0, 0};
    Vector2 _playerDefaultPosition{0, 0};
    float _playerMaxContentY = 0;
    bool _playerInScroll = false;
};

}  // namespace Code
