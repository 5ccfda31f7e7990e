#pragma once

#include "engine/core/date_time.h"
#include "ui/kit/buttons.h"
#include "ui/windows/popup_window.h"

namespace Code {

class AchievementItemView;
class BadgesButtonView;
struct Badge;
struct BadgeRewardData;
struct MonthCompleteData;

NAMED_ENUM(RewardsViewState, Achievements, DailyCups, EventBadges);

/// A cup for one month of daily pictures: faded with its progress until the month is done.
class DailyCupItemView : public Behaviour {
public:
    static constexpr float MaxProgressWidth = 257;

    /// With the month's first day.
    Event<DateTime> OnClick;

    void Build();
    void Setup(std::string_view nameTerm, const MonthCompleteData& month, DateTime dateTime);
    void SetIcon(const Sprite& sprite);
    float ProgressWidth() const;

private:
    void Awake() override;
    void Translate();

    Handle<Image> _icon;
    Handle<Kit::PushButton> _button;
    Handle<Node> _completedGo;
    Handle<Node> _progressGo;
    Handle<Kit::ProgressBar> _progressBar;
    Handle<Label> _progressText;
    Handle<Label> _monthText;
    DateTime _dateTime;
    int _completed = 0;
    int _total = 0;
};

/// A heading, a year or a title, over a grid of cups or badges.
class RewardsYearItemView : public Behaviour {
public:
    void Build();
    void SetYear(int year);
    void SetTitle(std::string_view term);
    void Rebuild();

protected:
    Handle<Node> _contentTransform;

private:
    Handle<Label> _yearText;
};

class DailyCupYearItemView : public RewardsYearItemView {
public:
    Handle<DailyCupItemView> SpawnCup();
};

/// A badge won in an event, which tells of itself when tapped; or a league's badge, won or not yet.
class EventBadgeItemView : public Behaviour {
public:
    Event<Ref<Badge>, BadgeRewardData> OnClickEvent;

    void Build();
    void Setup(std::string_view monthTerm, const Ref<Badge>& badge, const BadgeRewardData& badgeData);
    void Setup(std::string_view titleTerm, std::string_view monthTerm, const Sprite& sprite, bool received);
    void ClearBadge();

private:
    void Awake() override;
    void Translate();
    void OnClick();

    Handle<Image> _icon;
    Handle<Label> _titleText;
    Handle<Label> _monthText;
    Handle<Kit::PushButton> _button;
    Handle<Node> _checkGo;
    Ref<Badge> _badge;
    Ref<BadgeRewardData> _badgeData;
    std::string _titleTerm;
    std::string _monthTerm;
};

class EventBadgeYearItemView : public RewardsYearItemView {
public:
    Handle<EventBadgeItemView> SpawnBadge();
};

/// One won badge, with the event's name and the month it was won in.
class EventBadgeItemPopupView : public PopupWindow {
public:
    Event<> OnCloseButtonClickEvent;

    void Build();
    void SetData(std::string_view eventNameTerm, const std::string& dateString, const Sprite& badgeSprite);

private:
    void Awake() override;

    Handle<Image> _badgeImage;
    Handle<Label> _eventNameText;
    Handle<Label> _dateText;
    Handle<Kit::PushButton> _closeButton;
};

/// The rewards tab: medals, the cups of the daily pictures, and the badges of events, each a list of its own.
class RewardsView : public UiWindow {
public:
    /// Sub-tab taps are ignored while it is set.
    bool InputBlocked = false;
    Event<> OnAchievementsClick;
    Event<> OnDailyCupsClick;
    Event<> OnEventBadgesClick;
    /// The ways on from the cups' hint, to the calendar, and from the empty or the league's badges, to the events.
    Event<> OnCupsGoClick;
    Event<> OnBadgesGoClick;

    Handle<Node> AchievementsContent;
    /// The medals' cards, under the count of them won.
    Handle<Node> AchievementsGrid;
    Handle<Node> DailyCupsContent;
    Handle<Node> EventBadgesContent;

    void Build();
    void Initialize(RewardsViewState state, int achievementsLevelLockedCount, bool achievementsUnlocked,
                    bool badgesUnlocked);
    void Translate();
    void HideViews();
    void SetViewState(RewardsViewState state);
    /// The sub-tab on show; none once the views are hidden.
    std::optional<RewardsViewState> ShownState() const { return _shownState; }
    void Clear();
    void SetButtons(bool isAchievementsVisible);
    void RefreshButtonTextFonts();
    void RebuildAchievements(float bottomViewOffset);
    void RebuildDailyCups(float bottomViewOffset);
    void RebuildEventBadges(float bottomViewOffset);
    /// The card under a league's badges that tells how they are won.
    void ShowLeaguesHint(bool shown);
    /// How many medals, of all the stages there are, cups, of the months so far, and badges, of all there are, are won.
    void ShowTallies(int medals, int allMedals, int cups, int allCups, int badges, int allBadges);
    Handle<AchievementItemView> SpawnAchievement();
    Handle<DailyCupYearItemView> SpawnYear();
    Handle<EventBadgeYearItemView> SpawnEventBadgeYear();
    /// Destroys the medals, cups and badges that wait in their pools once the tab is left, hundreds of nodes that only
    /// its next visit asks for again.
    static void DrainPools();

    Handle<BadgesButtonView> AchievementsButton() const { return _achievementsButton; }
    Handle<BadgesButtonView> DailyCupsButton() const { return _dailyCupsButton; }
    Handle<BadgesButtonView> EventBadgesButton() const { return _eventBadgesButton; }
    /// The viewport of the medals list.
    Node& AchievementsScrollView() const { return *_achievementsScrollView; }

private:
    void Awake() override;
    void OnSubTab(RewardsViewState state);
    void Rebuild(Node& viewport, Node& content, float bottomViewOffset);
    float TopOf(const Node& list) const;

    Handle<BadgesButtonView> _achievementsButton;
    Handle<BadgesButtonView> _dailyCupsButton;
    Handle<BadgesButtonView> _eventBadgesButton;
    Handle<Node> _buttonsGroup;
    Handle<Node> _safeArea;
    Handle<Label> _achievementsLockedText;
    Handle<Node> _lockedAchievementsGo;
    Handle<Node> _lockedEventBadgesGo;
    Handle<Node> _cupsHint;
    Handle<Node> _leaguesHint;
    Handle<Kit::Tally> _medalsTally;
    Handle<Kit::Tally> _cupsTally;
    Handle<Kit::Tally> _badgesTally;
    Handle<Kit::PushButton> _cupsGoButton;
    Handle<Kit::PushButton> _badgesGoButton;
    Handle<Kit::PushButton> _leaguesGoButton;
    Handle<Node> _achievementsScrollView;
    Handle<Node> _dailyScrollView;
    Handle<Node> _eventsScrollView;
    Handle<ScrollRect> _scrollRectAchievements;
    Handle<ScrollRect> _scrollRectDailyCups;
    Handle<ScrollRect> _scrollRectEventBadges;
    /// The largest size the three labels may take: the sub-tabs' size, as on every other screen.
    float _buttonsFontSizeMax = Kit::SegmentTextSize;
    int _achievementsLevelLockedCount = 0;
    bool _achievementsUnlocked = false;
    bool _badgesUnlocked = false;
    std::optional<RewardsViewState> _shownState;
};

}  // namespace Code
