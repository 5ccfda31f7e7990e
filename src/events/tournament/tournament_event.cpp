#include "events/tournament/tournament_event.h"

#include "content/assets/asset_provider.h"
#include "content/configs/generated_names_config.h"
#include "content/configs/tournament_event_bot_config.h"
#include "engine/core/serialize.h"
#include "engine/render/screen.h"
#include "events/event_kinds.h"
#include "events/tournament/tournament_bots_controller.h"
#include "events/tournament/tournament_event_screens.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/number_extensions.h"
#include "meta/gallery/gallery_state.h"
#include "meta/meta_state_machine.h"
#include "playerdata/goods/currency_processor.h"
#include "sdks/analytics/economy_events.h"
#include "sdks/analytics/feature_events.h"
#include "states/level/win/level_end_controller.h"
#include "ui/rewards/claim_reward_view_controller.h"

namespace Code {

REGISTER_SUBTYPE(EventDataModel, TournamentEventData);
REGISTER_EVENT_KIND(TournamentEvent);

Event<int>& TournamentEvent::OnEndTournament() {
    static Static<Event<int>> onEnd;
    return *onEnd;
}

void TournamentEvent::Initialize() {
    _isNewRecord = !_playerData.Model().TournamentEventsProgress.ContainsKey(RemoteID);
    TimedEvent::Initialize();
}

void TournamentEvent::OnStarted() {
    _bots = _services.Resolve<TournamentBotsController>(InstantiationPolicy::Transient);
    Load();
}

Promise<> TournamentEvent::Load() {
    _loading = true;
    co_await Promises::All({_assets.LoadSingleConfig<GeneratedNamesConfig>().Then(nullptr, [] {}),
                            _assets.LoadSingleConfig<TournamentEventBotConfig>().Then(nullptr, [] {})})
        .While(_run);

    if (std::exchange(_isNewRecord, false)) Send(TournamentAction::start_tournament);
    _playerData.Save();
    _bots->Setup([this] { return Progress(); });
    _bots->OnPlaceChanged.Connect(_run, [this] { OnPlaceChanged(); });
    // Once its gift is paid the table is settled: the bots run no more, over the windows or in a later launch.
    if (!HasProgress() || Progress()->PaidPlace == 0) _bots->Start();
    _levelEnd.OnAnimationsStart.Connect(_run, [this] { OnWinAnimationsStart(); });
    _levelEnd.OnCleanUp.Connect(_run, [this] { _screens.RemoveWinCard(); });

    _playerData.Save();
    _loading = false;
    if (NeedToCleanup) BeginCleanup();
}

// Without the gallery on show, the end comes as a popup at the next visit.
void TournamentEvent::BeginCleanup() {
    if (_loading) return;
    RemoveCard();
    TimedEvent::BeginCleanup();
    if (CleanupComplete) return;
    if (_popupShower.ShowingPopups || MetaGameInputBlocker::IsInputBlocked()) return;
    if (_menu.IsIn<GalleryState>()) ShowCompleteView();
}

void TournamentEvent::Dispose(bool removeProgress) {
    if (IsRunning() && removeProgress && HasProgress()) OnEndTournament().Raise(Progress()->Place);
    TimedEvent::Dispose(removeProgress);
}

void TournamentEvent::OnStopped() {
    if (_bots) _bots->Dispose();
    _playerData.Save();
    _screens.RemoveWinCard();
}

int TournamentEvent::GetLevelReward(int tilesCount) const {
    if (Data->LevelTilesPerPoint == 0) return 1;
    const double points =
        static_cast<double>(static_cast<float>(tilesCount) / static_cast<float>(Data->LevelTilesPerPoint));
    return std::clamp(RoundToInt(points), 1, 15);
}

void TournamentEvent::AddEventPointsByLevel(int tiles) {
    AddPoints(GetLevelReward(tiles));
}

void TournamentEvent::AddEventPoints(int points) {
    AddPoints(points);
}

void TournamentEvent::AddPoints(int points) {
    if (NeedToCleanup || !HasProgress() || _loading) return;
    TournamentEventProgress& progress = *Progress();
    _winPointsReceived = true;
    _prevWinPlace = progress.Place;
    const int before = progress.PrevSeenEventPoints = progress.EventPoints;
    progress.EventPoints += points;
    _bots->OnPlayerGotPoints(before, progress.EventPoints);
    RefreshCard();
}

std::string TournamentEvent::GetTimer() const {
    return NumberExtensions::ToTimer(std::max(0, SecondsLeft()));
}

const GiftReward* TournamentEvent::GiftOf(int place) const {
    return Data->GiftRewards.HasIndex(place - 1) ? &Data->GiftRewards[place - 1] : nullptr;
}

void TournamentEvent::SendPlayLevel() const {
    Send(TournamentAction::play_level);
}

Promise<> TournamentEvent::ShowCompleteView() {
    // The end may be asked for at once and again by the popup queue; it is shown once.
    if (!HasProgress() || IsMarkedCompleted() || _showingEnd) return Promise<>::Resolved();
    _showingEnd = true;
    RemoveCard();
    MetaGameInputBlocker::SetTransitionBlocked(true, MetaGameInputBlockSource::TournamentEventComplete);
    TournamentEventProgress& progress = *Progress();
    const int place = progress.PaidPlace > 0 ? progress.PaidPlace : progress.Place;
    const GiftReward* gift = GiftOf(place);
    if (!gift) return FinishShowing(ShowEnd());

    const auto seen = [this](Promise<> shown) { return FinishShowing(shown.Then(_run, [this] { CompleteEvent(); })); };
    if (progress.PaidPlace > 0) {
        // Paid under windows that a quit cut short: the place is told again alone, as its goods have stood in their
        // counters since.
        _screens.ShowPrizePlace(place, std::nullopt);
        return seen(_claimRewardView.ShowPreView());
    }
    // Paid and saved before anything shows, so that quitting under the windows cannot pay twice; the completion waits
    // for them to close, so that the next launch tells the place again.
    progress.PaidPlace = place;
    _bots->Dispose();
    ClaimRewards(gift->Rewards);
    _playerData.Save(true);
    _screens.ShowPrizePlace(place, gift->GiftSize);
    return seen(_claimRewardView.ShowRewardView(gift->Rewards, Screen::Size() / 2.0f, gift->GiftSize));
}

Promise<> TournamentEvent::ShowEnd() {
    const Handle<EventPopupView> view = co_await _screens.SpawnEndPopup(StartPopupTemplate(), _run);
    if (HasProgress()) {
        _screens.SetEndPopup(*view, *Data, Progress()->Place);
        co_await Present(view);
    }
    CompleteEvent();
}

// Not tied to the run: the input comes free however the windows end, the event disposed under them or not.
Promise<> TournamentEvent::FinishShowing(Promise<> shown) {
    return shown.Finally(nullptr, [] {
        MetaGameInputBlocker::SetTransitionBlocked(false, MetaGameInputBlockSource::TournamentEventComplete);
    });
}

void TournamentEvent::ClaimRewards(const List<Ref<ICurrency>>& rewards) {
    Grant(rewards, "Tournament_event_" + RemoteID);
    Send(TournamentAction::claim_reward,
         [&](TournamentAnalyticsData& data) { data.Rewards = EconomyEvents::GetStringFromRewards(rewards); });
}

void TournamentEvent::CompleteEvent() {
    if (!IsRunning() || IsMarkedCompleted()) return;
    Send(TournamentAction::end_tournament);
    _bots->OnCompleteEvent();
    TimedEvent::CompleteEvent();
}

void TournamentEvent::OpenWindow(const std::string& enterType) {
    TournamentEventProgress& progress = *Progress();
    progress.SeenPlaceChange = true;
    _playerData.Save();
    Send(TournamentAction::enter_tournament, [&](TournamentAnalyticsData& data) { data.Source = enterType; });
    ++progress.AnalyticsEnterNumber;
    _screens.OpenWindow(RefTo(this), Progress(), _bots, enterType);
    RefreshCard();
}

void TournamentEvent::FillCard(EventCardView& card) {
    _screens.FillCard(card, {.ButtonTerm = Data->CardButtonTerm,
                             .Stars = Progress()->EventPoints,
                             .InFocus = !Progress()->SeenPlaceChange});
}

void TournamentEvent::FillPopup(EventPopupView& popup) {
    _screens.SetStartPopup(popup);
}

Promise<PopupShowResult> TournamentEvent::ShowEventStart() {
    if (!IsStartDue()) co_return PopupShowResult::Continue;
    const Handle<EventPopupView> view = co_await SpawnPopup(StartPopupTemplate());
    MarkStartSeen();
    _playerData.Save();
    const bool play = co_await Present(view);
    // A cup that ended under its start popup tells its place and pays its gift there, by either button, rather than
    // open a window that would close at once or go with nothing paid.
    if (NeedToCleanup) {
        co_await ShowCompleteView();
        co_return PopupShowResult::Continue;
    }
    if (!play || !ShowMainView("pop_up")) co_return PopupShowResult::Continue;
    co_return PopupShowResult::PopupChangedState;
}

Promise<PopupShowResult> TournamentEvent::ShowEventComplete() {
    if (!HasProgress()) co_return PopupShowResult::Continue;
    co_await ShowCompleteView();
    co_return PopupShowResult::Continue;
}

void TournamentEvent::OnWinAnimationsStart() {
    if (!_winPointsReceived || NeedToCleanup) return;
    _winPointsReceived = false;
    if (!HasProgress()) return;
    // The gain and the place count as seen once the win screen shows them.
    TournamentEventProgress& progress = *Progress();
    const int prevPoints = std::exchange(progress.PrevSeenEventPoints, progress.EventPoints);
    progress.SeenPlace = progress.Place;
    progress.SeenPlaceChange = true;
    _screens.ShowWinCard(RefTo(this), Progress(), _prevWinPlace, prevPoints);
    RefreshCard();
}

void TournamentEvent::OnPlaceChanged() {
    if (HasProgress()) {
        Progress()->SeenPlaceChange = Progress()->Place == Progress()->SeenPlace;
        RefreshCard();
    }
    Send(TournamentAction::change_place);
}

void TournamentEvent::Send(TournamentAction action, const Action<TournamentAnalyticsData&>& fill) const {
    TournamentAnalyticsData data{.Action = action};
    if (const Ref<TournamentEventProgress> progress = Progress()) {
        data.RemoteID = RemoteID;
        data.DiffConfigIndex = _playerData.Model().TournamentStatistics.CurrentDifficultyIndex;
        data.StarsBalance = progress->EventPoints;
        data.Place = progress->Place;
        data.EnterNumber = progress->AnalyticsEnterNumber;
        data.TimeLeft = EndTimestamp() - _timeProvider.GetTimeStamp();
    }
    if (fill) fill(data);
    FeatureEvents::SendTournament(data);
}

}  // namespace Code
