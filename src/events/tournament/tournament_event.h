#pragma once

#include "events/timed_event.h"
#include "events/tournament/tournament_event_data.h"
#include "events/tournament/tournament_event_progress.h"

namespace Code {

class LevelEndController;
class TournamentBotsController;
struct ITournamentEventScreens;
enum class TournamentAction;
struct TournamentAnalyticsData;

/// A race for points against simulated players while the event runs; the final place wins its gift, and steps the
/// keenness of the players of the tournaments to come.
class TournamentEvent
    : public EventKind<TournamentEventData, TournamentEventProgress, &PlayerModel::TournamentEventsProgress> {
public:
    /// A tournament's record is gone, with the player's final place.
    static Event<int>& OnEndTournament();

    void Initialize() override;
    void BeginCleanup() override;
    void Dispose(bool removeProgress) override;
    /// Until the end has been shown.
    bool HasUnclaimedRewards() const override { return !IsMarkedCompleted(); }

    void AddEventPointsByLevel(int tiles);
    /// Points that a reward carries.
    void AddEventPoints(int points);
    int GetLevelReward(int tilesCount) const;
    std::string GetTimer() const;
    /// Says that a restart gives up the points this level would add, `{0}`.
    std::string RestartLevelTerm() const { return Data->RestartLevelTerm; }
    const GiftReward* GiftOf(int place) const;
    void SendPlayLevel() const;

    /// The end: the final place with its gift, or the place alone, and then the completion.
    Promise<> ShowCompleteView();
    void ClaimRewards(const List<Ref<ICurrency>>& rewards);
    void CompleteEvent() override;

    TournamentBotsController& Bots() const { return *_bots; }

private:
    void OnStarted() override;
    void OnStopped() override;
    void OpenWindow(const std::string& enterType) override;
    std::string CardTemplate() const override { return "TournamentEventCardView"; }
    void FillCard(EventCardView& card) override;
    void OnCardClick() override { ShowMainView("gallery_banner"); }
    std::string StartPopupTemplate() const override { return "TournamentEventPopupView"; }
    void FillPopup(EventPopupView& popup) override;
    Promise<PopupShowResult> ShowEventStart() override;
    Promise<PopupShowResult> ShowEventComplete() override;

    Promise<> Load();
    void AddPoints(int points);
    void OnWinAnimationsStart();
    void OnPlaceChanged();
    void Send(TournamentAction action, const Action<TournamentAnalyticsData&>& fill = {}) const;
    Promise<> ShowEnd();
    Promise<> FinishShowing(Promise<> shown);

    IFactory<Service>& _services = Inject();
    LevelEndController& _levelEnd = Inject();
    ITournamentEventScreens& _screens = Inject();

    Ref<TournamentBotsController> _bots;
    bool _loading = false;
    bool _isNewRecord = false;
    bool _showingEnd = false;
    bool _winPointsReceived = false;
    int _prevWinPlace = 0;
};

}  // namespace Code
