#pragma once

#include "events/leagues/leagues_event_data.h"
#include "events/leagues/leagues_event_progress.h"
#include "events/timed_event.h"

namespace Code {

class LeaguesBotsController;
struct ILeaguesEventScreens;
class LevelEndController;
class BadgeReward;
enum class LeaguesAction;
enum class LeaguesCycleResult;
enum class LeaguesZone;
struct LeaguesAnalyticsData;

/// A ladder of leagues, climbed week by week: won levels give points against simulated players, and when the week is
/// up the place moves the player up, keeps them, or moves them down, and pays its gift. The record is never removed,
/// for it carries the player's league from one run to the next.
class LeaguesEvent : public EventKind<LeaguesEventData, LeaguesEventProgress, &PlayerModel::LeaguesEventsProgress> {
public:
    void Initialize() override;
    void BeginCleanup() override;
    void Dispose(bool removeProgress) override;

    /// The points of a won level go to the running cycle, or start one.
    void AddEventPointsByLevel(int tiles);
    int GetLevelReward(int tilesCount) const;
    /// The end of the running cycle, or the one that a cycle begun now would have.
    int EndTimestamp() const override;
    std::string GetTimer() const;
    const LeagueData& GetCurrentLeagueData() const;
    int GetLeagueIndex(LeagueType league) const;
    LeaguesZone GetLeagueZone(int place) const;
    /// The league the player will be in after finishing on that place.
    LeagueType GetLeagueAfterResult(int place) const;
    LeaguesCycleResult GetCycleResult(LeagueType current, LeagueType next) const;
    /// A league that the player can no longer drop below.
    bool IsLeagueProtected(int leagueIndex) const;
    bool IsCurrentLeagueProtected() const;
    /// The current league's badge, for first place, unless it was won before.
    bool TryGetLeagueBadgeReward(int place, Ref<BadgeReward>& badgeReward) const;
    bool IsLeagueBadgeReceived(const std::string& badgeId) const;
    /// The gift of a place in the current league, if it has one.
    const GiftReward* GiftOf(int place) const;
    /// What the finished week's claim pays for its place: the place's gift and the badge of first place, or nothing
    /// once they have been paid. `size` is the gift's.
    List<Ref<ICurrency>> WeekRewards(GiftSize* size = nullptr) const;

    /// Claims a finished cycle: pays the gift, shows the result, and once it has been seen opens the next cycle.
    Promise<> ShowCompleteView();
    void ClaimRewards(const List<Ref<ICurrency>>& rewards);
    /// Moves the player to the league that the place has earned, and opens the next cycle.
    void CompleteResult();

    LeaguesBotsController& Bots() const { return *_bots; }

private:
    void OnStarted() override;
    void OnStopped() override;
    void OnEverySecond() override;
    void OnPopupPosition(WindowShowPosition position) override;
    Promise<PopupShowResult> ShowEventStart() override;
    void OpenWindow(const std::string& enterType) override;
    std::string CardTemplate() const override { return "LeaguesEventCardView"; }
    void FillCard(EventCardView& card) override;
    void OnCardClick() override { ShowMainView("gallery_banner"); }
    std::string StartPopupTemplate() const override { return "LeaguesEventPopupView"; }
    void FillPopup(EventPopupView& popup) override;

    Promise<> Load();
    /// Gives the end of a cycle begun at `now`, and whether it is a late one.
    std::pair<int, bool> CycleEndFrom(DateTime now) const;
    bool StartLeague();
    void EndLeague();
    /// Empties the record for the next cycle, in that league.
    void OpenNextCycle(LeagueType league);
    void OnWinAnimationsStart();
    void OnPlaceChanged();
    void Send(LeaguesAction action, const Action<LeaguesAnalyticsData&>& fill = {}) const;
    Promise<> Unblock(Promise<> shown);

    IFactory<Service>& _services = Inject();
    LevelEndController& _levelEnd = Inject();
    ILeaguesEventScreens& _screens = Inject();

    Ref<LeaguesBotsController> _bots;
    bool _loading = false;
    bool _isNewRecord = false;
    bool _winPointsReceived = false;
    int _prevWinPlace = 0;
};

}  // namespace Code
