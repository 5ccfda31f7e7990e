#pragma once

#include <functional>

#include "events/leagues/leagues_event_progress.h"
#include "views/events/event_main_view.h"

namespace Code {

class CalendarGiftInfoView;
class LeaguesItemView;
struct LeagueData;
struct LeaguesEventData;

/// One league of the window's strip: its picture once reached, its shape with a padlock before.
class LeaguesHeaderItemView : public Behaviour {
public:
    void Build();
    void Setup(const LeagueData& data, bool unlocked, bool selected, Color silhouetteColor);

private:
    void OnDestroy() override { _rays.Kill(); }

    Handle<Image> _iconImage;
    Handle<Node> _lockGo;
    Handle<Node> _raysGo;
    Tween _rays;
};

/// The band between the zones of the table that move up, stay and move down.
class LeaguesZoneSeparatorView : public Behaviour {
public:
    static constexpr float Height = 90;

    void Build();
    void Setup(bool promotion);

private:
    Handle<Image> _backgroundImage;
    Handle<Label> _text;
    Handle<Image> _leftArrow;
    Handle<Image> _rightArrow;
};

/// The leagues event's window: the ladder above the week's table, or a word on how to begin the week.
class LeaguesEventMainView : public EventMainView {
public:
    static constexpr Color PromotionPlaceColor = Color::Hex(0x2FBF68);
    static constexpr Color SafePlaceColor = Color::Hex(0x7A83A8);
    static constexpr Color DemotionPlaceColor = Color::Hex(0xFF5A6A);

    Event<> OnContinueClick;
    /// The way on into a level: the open card's button, whose points begin the week, or the one under the table.
    Event<> OnPlayClick;

    void Build();

    void Setup(const LeaguesEventData& data, const LeaguesEventProgress& progress);
    void SetStatus(LeaguesEventStatus status);
    void SetConnectionState(bool hasInternet);
    void UpdateTime(std::string_view timer);
    void SetContinueButtonState(bool isActive);
    /// A finished week's button claims what its place gives, or, with nothing to give, shows the result.
    void SetClaimGives(bool gives);
    /// What a week not begun yet plays for: the gifts of the first places, in order, and who moves up and down.
    void ShowOpenStakes(const List<Sprite>& gifts, const LeaguesEventData& data, const LeaguesEventProgress& progress,
                        bool isProtected);
    Handle<LeaguesItemView> SpawnItemView();
    Handle<Node> SpawnSeparatorView(bool promotion);
    /// The bubble of a row's gift, over that row, or off its name over the next.
    Handle<CalendarGiftInfoView> SpawnGiftInfo(const LeaguesItemView& row);
    /// Stacks rows and bands from the top.
    void SetViewsPositions(const List<Handle<Node>>& views, Handle<LeaguesItemView> topView,
                           Handle<LeaguesItemView> playerView);
    void ScrollToPlayer();
    void CenterLeague(int index);
    /// Gives the rows and bands back to their pools.
    void Clear();

private:
    void LateUpdate() override;
    void UpdateState();
    void ApplyTexts();
    void FitOpenHero();

    Handle<Image> _headerPatternImage;
    Handle<ScrollRect> _leaguesScrollRect;
    Handle<Node> _leaguesContent;
    List<Handle<LeaguesHeaderItemView>> _leagueViews;
    Handle<Node> _scrollGo;
    Handle<Node> _openGo;
    Handle<Node> _openCard;
    Handle<Node> _openHero;
    Handle<Node> _openArt;
    /// The heights of the room and of the card that the star was last fitted for.
    std::pair<float, float> _openFittedFor{-1.f, -1.f};
    /// Each a gift's picture above its place.
    List<Handle<Node>> _openPrizes;
    List<Handle<Image>> _openGifts;
    Handle<Label> _openPromotion;
    Handle<Label> _openDemotion;
    /// The terms of the open week's zones and their arguments, again on a change of language.
    std::function<void()> _applyOpenStakes;
    Handle<Node> _connectionPanelGo;
    Handle<Kit::PushButton> _playButton;
    Handle<Node> _continueGo;
    Handle<Kit::PushButton> _continueButton;
    Handle<Node> _content;
    Handle<Node> _scrollRectTransform;
    Handle<CalendarGiftInfoView> _giftInfo;
    List<Handle<Node>> _spawned;

    Handle<LeaguesItemView> _playerView;
    LeaguesEventStatus _status = LeaguesEventStatus::Open;
    std::string _leagueTitleTerm;
    bool _hasInternet = true;
};

}  // namespace Code
