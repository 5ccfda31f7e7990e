#pragma once

#include "events/pass/pass_event_data.h"
#include "events/pass/pass_event_progress.h"
#include "events/timed_event.h"
#include "sdks/analytics/feature_events.h"

namespace Code {

class GoldenTileSkinController;
class LevelEndController;
struct IPassEventScreens;

/// A track of stages, opened by points that golden tiles bring. Each reached stage has a reward to claim, and some
/// offer one more for an advert or a ticket.
class PassEvent : public EventKind<PassEventData, PassEventProgress, &PlayerModel::PassEventsProgress> {
public:
    /// An open main window closes on it: when the event ends with stages unclaimed, and when it is disposed.
    Event<> OnNeedCloseMainWindow;

    void Initialize() override;
    void BeginCleanup() override;
    void Dispose(bool removeProgress) override;

    /// The points that stage `index` takes, counted from the start of the track.
    int Threshold(int index) const;
    /// The last stage reached; 0 when none is.
    int GetStageIndex() const;
    /// The stage whose number the window and the card show: the first still out of reach, or the last when every one
    /// is reached.
    int ShownStage() const;
    bool IsEventCompleted() const;
    bool HasUnclaimedRewards() const override;
    /// Reached stages whose free reward waits.
    int GetStagesToOpen() const;
    /// The free rewards of every reached stage not claimed, merged.
    List<Ref<ICurrency>> GetUnclaimedRewards(const PassEventProgress& progress, bool autoClaimAnalytics) const;
    const List<Ref<ICurrency>>& GetRewards(int index) const;

    /// False once the pass has ended: it then only waits for its end popup, and what was reached at the end is all
    /// it pays.
    bool TakesPoints() const { return Progress() && !NeedToCleanup; }
    /// Does nothing while the pass takes no points.
    void AddPoints(int points, const std::string& source);
    /// Grants the goods under the event's place, and holds them back for their flight.
    void ClaimRewards(const List<Ref<ICurrency>>& rewards);
    /// Refreshes the card's stage and claim look.
    void CheckIfNeedToUpdateCard() { RefreshCard(); }
    void CompleteEvent() override;

    PassEventAnalyticsData AnalyticsData(const std::string& enterType) const;

private:
    void OpenWindow(const std::string& enterType) override;
    void OnCardClick() override { ShowMainView("gallery_banner"); }
    std::string CardTemplate() const override { return "PassEventCardView"; }
    void FillCard(EventCardView& card) override;
    std::string StartPopupTemplate() const override { return "PassEventPopupView"; }
    std::string EndPopupTemplate() const override { return "PassEventEndPopupView"; }
    void FillPopup(EventPopupView& popup) override;
    List<Ref<ICurrency>> ClaimDueRewards() override;
    List<Ref<ICurrency>> DueRewards() const override;

    void SetupWinWidget();
    void RemoveWinButton();

    GoldenTileSkinController& _goldenTileSkin = Inject();
    LevelEndController& _levelEnd = Inject();
    IPassEventScreens& _screens = Inject();

    bool _hasWinButtonTemplate = false;
};

}  // namespace Code
