#include "events/pass/pass_event.h"

#include "engine/core/serialize.h"
#include "events/event_kinds.h"
#include "events/events_utils.h"
#include "events/pass/pass_event_screens.h"
#include "playerdata/goods/currency.h"
#include "sdks/analytics/economy_events.h"
#include "states/level/golden_tile_skin_controller.h"
#include "states/level/win/level_end_controller.h"

namespace Code {

REGISTER_SUBTYPE(EventDataModel, PassEventData);
REGISTER_EVENT_KIND(PassEvent);

void PassEvent::Initialize() {
    EventKind::Initialize();
    if (!Data->GoldenTileSkinID.empty()) _goldenTileSkin.SetSkin(Data->GoldenTileSkinID, RemoteID);
    _levelEnd.OnAnimationsStart.Connect(_run, [this] { SetupWinWidget(); });
    _levelEnd.OnForecastWidgets.Connect(_run, [this](WinWidgetsForecast& forecast) {
        if (_hasWinButtonTemplate && HasProgress() && !NeedToCleanup && !IsEventCompleted()) ++forecast.EventButtons;
    });
    _screens.LoadWinButton().Then(_run, [this] { _hasWinButtonTemplate = true; });
}

void PassEvent::BeginCleanup() {
    EventKind::BeginCleanup();
    if (CleanupComplete) return;
    // The end popup at the next gallery entry pays what is left; until then nothing else of the event shows.
    RemoveCard();
    RemoveWinButton();
    ClosePopup();
    OnNeedCloseMainWindow.Raise();
}

// A pass that ends with nothing left to pay, or leaves the schedule, is never completed: its look goes with it.
void PassEvent::Dispose(bool removeProgress) {
    _goldenTileSkin.ResetSkin(RemoteID);
    RemoveWinButton();
    EventKind::Dispose(removeProgress);
    OnNeedCloseMainWindow.Raise();
}

int PassEvent::Threshold(int index) const {
    int points = 0;
    for (int stage = 0; stage <= index && stage < Data->Stages.Count(); ++stage)
        points += Data->Stages[stage].PointsToOpen;
    return points;
}

int PassEvent::GetStageIndex() const {
    if (!HasProgress()) return 0;
    const int points = Progress()->Points;
    int reached = 0;
    for (int stage = 0; stage < Data->Stages.Count() && points >= Threshold(stage); ++stage) reached = stage;
    return reached;
}

int PassEvent::ShownStage() const {
    const int points = HasProgress() ? Progress()->Points : 0;
    const int count = Data->Stages.Count();
    for (int stage = 0; stage < count; ++stage) {
        if (points < Threshold(stage)) return stage;
    }
    return std::max(0, count - 1);
}

bool PassEvent::IsEventCompleted() const {
    return HasProgress() && Progress()->Points >= Threshold(Data->Stages.Count() - 1);
}

bool PassEvent::HasUnclaimedRewards() const {
    return GetStagesToOpen() > 0;
}

int PassEvent::GetStagesToOpen() const {
    if (!HasProgress()) return 0;
    const PassEventProgress& progress = *Progress();
    int count = 0;
    for (int stage = 0; stage < Data->Stages.Count() && progress.Points >= Threshold(stage); ++stage) {
        if (!progress.ClaimedFree.Contains(stage)) ++count;
    }
    return count;
}

List<Ref<ICurrency>> PassEvent::GetUnclaimedRewards(const PassEventProgress& progress, bool autoClaimAnalytics) const {
    List<Ref<ICurrency>> collected;
    for (int stage = 0; stage < Data->Stages.Count() && progress.Points >= Threshold(stage); ++stage) {
        if (progress.ClaimedFree.Contains(stage)) continue;
        const List<Ref<ICurrency>>& stageRewards = Data->Stages[stage].FreeRewards.Rewards;
        if (autoClaimAnalytics) {
            FeatureEvents::SendPassEvent(AnalyticsData("pop_up"), PassEventAction::ClaimRewardAuto, stage,
                                         SecondsLeft(), &stageRewards, false);
        }
        collected.AddRange(stageRewards);
    }
    // One sum of each good over all the stages, so that the end window gives each good one card.
    List<Ref<ICurrency>> rewards;
    EventsUtils::CombineRewards(rewards, collected, _currency);
    return rewards;
}

const List<Ref<ICurrency>>& PassEvent::GetRewards(int index) const {
    return Data->Stages[index].FreeRewards.Rewards;
}

void PassEvent::AddPoints(int points, const std::string& source) {
    if (!TakesPoints()) return;
    const Ref<PassEventProgress> progress = Progress();
    progress->Points += points;
    progress->Stage = GetStageIndex();
    CheckIfNeedToUpdateCard();
    _playerData.Save();
    if (!source.empty()) EconomyEvents::SendPassEventPointsConsumables(source, points, progress->Points);
}

void PassEvent::ClaimRewards(const List<Ref<ICurrency>>& rewards) {
    Grant(rewards, "pass_event_" + RemoteID);
}

// The grant and the marks are saved together by the end popup, so quitting before its tap cannot pay twice.
List<Ref<ICurrency>> PassEvent::ClaimDueRewards() {
    const Ref<PassEventProgress> progress = Progress();
    if (!progress) return {};
    List<Ref<ICurrency>> rewards = GetUnclaimedRewards(*progress, true);
    for (int stage = 0; stage < Data->Stages.Count() && progress->Points >= Threshold(stage); ++stage) {
        progress->ClaimedFree.Add(stage);
    }
    ClaimRewards(rewards);
    return rewards;
}

List<Ref<ICurrency>> PassEvent::DueRewards() const {
    const Ref<PassEventProgress> progress = Progress();
    return progress ? GetUnclaimedRewards(*progress, false) : List<Ref<ICurrency>>();
}

void PassEvent::CompleteEvent() {
    _goldenTileSkin.ResetSkin(RemoteID);
    EventKind::CompleteEvent();
}

PassEventAnalyticsData PassEvent::AnalyticsData(const std::string& enterType) const {
    const Ref<PassEventProgress> progress = Progress();
    return {.EnterType = enterType,
            .Points = progress ? progress->Points : 0,
            .TotalStages = Data->Stages.Count(),
            .Enters = progress ? progress->Enters : 0};
}

void PassEvent::OpenWindow(const std::string& enterType) {
    if (NeedToCleanup) return;
    _screens.OpenWindow(RefTo(this), Progress(), enterType);
}

void PassEvent::FillCard(EventCardView& card) {
    _screens.FillCard(card,
                      {.Stage = ShownStage(), .HasClaims = GetStagesToOpen() > 0, .ButtonTerm = Data->CardButtonTerm});
}

void PassEvent::FillPopup(EventPopupView& popup) {
    // The end popup pays one card for each good that the stages left to claim hold.
    const Ref<PassEventProgress> progress = Progress();
    _screens.FillPopup(popup, *Data, progress ? GetUnclaimedRewards(*progress, false).Count() : 0);
}

void PassEvent::SetupWinWidget() {
    if (!_hasWinButtonTemplate || !HasProgress()) return;
    // An ended pass no longer opens its window; the end popup pays what is left.
    if (NeedToCleanup) return RemoveWinButton();
    if (IsEventCompleted()) {
        RemoveWinButton();
        if (_card) _screens.ShowCardCompleted(*_card, Look()->BannerShowTerm);
        return;
    }
    const bool hasClaims = HasUnclaimedRewards();
    _screens.ShowWinButton(RefTo(this), hasClaims ? Data->WinIconActive : Data->WinIcon,
                           hasClaims ? Data->GetTerm : Data->PassTerm, hasClaims);
}

// The template is dropped with the button, so that no later win shows it again.
void PassEvent::RemoveWinButton() {
    _hasWinButtonTemplate = false;
    _screens.RemoveWinButton(*this);
}

}  // namespace Code
