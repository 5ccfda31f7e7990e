/*
 * Runs the lava event between the saved record, the rules in LavaRace and the screens behind
 * ILavaEventScreens. Load fetches the preset and leaves the event idle, announced with a locked
 * card, or enabled with the clock and the popup queue connected. After that, completed levels,
 * ticks and card taps arrive as events; their handlers let the race change the record, then save,
 * redraw the card and send analytics as its answer requires. The start popup leads through
 * matchmaking to the main window, and GiveRewards pays a won prize, called from ShowProgress or
 * from the gallery's popup queue.
 */
#include "events/lava/lava_event_controller.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/lava_config.h"
#include "content/data/lava_event_preset.h"
#include "ecs/level_context.h"
#include "engine/text/localization.h"
#include "events/lava/lava_event_progress.h"
#include "foundation/random/dependent_random.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/number_extensions.h"
#include "levels/data_utils.h"
#include "levels/level_utils_provider.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/scriptable_events_extensions.h"
#include "sdks/analytics/feature_events.h"
#include "states/game/meta_state_payload.h"
#include "ui/popups/popup_shower.h"

namespace Code {

REGISTER_SERVICE(LavaEventController);

int LavaEventController::Now() const {
    return _time.GetTimeStamp();
}

// The record is shared with the player model, so a change made through this reference is live at
// once but reaches the save only through a later Save.
Ref<LavaEventProgress> LavaEventController::EventProgress() const {
    return _playerData.Model().LavaEventProgress;
}

// Start-up

Promise<> LavaEventController::Initialize() {
    if (_configs.LavaConfig->Enabled) return Load();
    // A remote patch may switch it on later.
    _time.OnEverySecond.Connect(this, &LavaEventController::WaitForEnabled);
    // Start-up does not wait for a switched-off event, so the promise is resolved while the
    // polling goes on.
    return Promise<>::Resolved();
}

void LavaEventController::WaitForEnabled() {
    if (!_configs.LavaConfig->Enabled) return;
    // Disconnecting before Load keeps the next second's tick from loading a second time.
    _time.OnEverySecond.Disconnect(this, &LavaEventController::WaitForEnabled);
    Load();
}

Promise<> LavaEventController::Load() {
    const LavaConfig& config = *_configs.LavaConfig;
    const Ref<LavaEventPreset> preset = co_await _assets.Load<LavaEventPreset>(config.Preset);
    // Stage 0 is the start, so a preset with one stage has nothing to win. Leaving here keeps
    // _isInitialized false, and ShowMainView, SetFail and IsActive then refuse.
    if (!preset || preset->Stages.Count() < 2) {
        Log::Error(Format("The lava preset {0} needs a start and at least one stage", config.Preset));
        co_return;
    }
    _race.SetPreset(preset);
    // Must be set before the lost-level check below, since SetFail does nothing while it is false.
    _isInitialized = true;

    PlayerModel& model = _playerData.Model();
    if (!model.LavaEventProgress) {
        model.LavaEventProgress = New<LavaEventProgress>();
        _playerData.Save();
    }
    // The game was closed at a lost level's lose window: the level is given up, and the run with it.
    if (std::exchange(model.LavaEventProgress->IsLevelLost, false)) {
        SetFail();
        _playerData.Save();
    }
    // Connected whatever the conditions say now, because OnLevelComplete is also what announces or
    // enables the event later in the session.
    _levels.OnNotRestartComplete.Connect(this, &LavaEventController::OnLevelComplete);
    _screens.OnCardClick.Connect(this, &LavaEventController::OnCardClick);
    _screens.OnStartPopupOpened.Connect(this, &LavaEventController::OnEverySecond);
    _screens.OnStartPopupOpened.Connect(this, &LavaEventController::WriteCardTime);

    if (HoldsAnnounceCondition() && !HoldsCondition()) {
        Announce();
    } else if (HoldsCondition() && _levels.HasIncompleteLevels(LevelsToComplete())) {
        // Ticking first lets the race act on the time that passed while the game was closed,
        // before Enable reads the record to decide on a card.
        OnEverySecond();
        Enable();
    }
}

// Each is built anew as it is asked, so that it reads the levels won by then; one that cannot be built does not hold.
bool LavaEventController::HoldsCondition() const {
    return ScriptableEventsExtensions::CheckCondition(_configs.LavaConfig->Condition, _scripted);
}

bool LavaEventController::HoldsAnnounceCondition() const {
    const Ref<AnyLevelsCompleted>& announce = _configs.LavaConfig->AnounceCondition;
    return announce && ScriptableEventsExtensions::CheckCondition(announce, _scripted);
}

void LavaEventController::Announce() {
    // Set before the card is spawned, because CardFace picks the locked state by this flag. Taps
    // on that card do nothing, as OnCardClick also asks for _enabled.
    _announced = true;
    SpawnGalleryCard();
}

// OnLevelComplete calls this only while _enabled is false, so later levels cannot connect the
// handlers a second time. Both flags change before the card is spawned, or its face would still
// come out locked.
void LavaEventController::Enable() {
    _enabled = true;
    _announced = false;
    SpawnGalleryCard();
    _popups.OnPositionTriggered.Connect(this, &LavaEventController::OnPopupPosition);
    _time.OnEverySecond.Connect(this, &LavaEventController::OnEverySecond);
    _time.OnCountdowns.Connect(this, &LavaEventController::WriteCardTime);
    // Runs both handlers by hand so that the record and the card's timer are right now and not
    // from the next tick on.
    OnEverySecond();
    WriteCardTime();
}

// Preset

int LavaEventController::LevelsToComplete() const {
    return _race.LevelsToComplete();
}

int LavaEventController::GetMaxPlayers() const {
    return _race.GetMaxPlayers();
}

const LavaStage& LavaEventController::StageAt(int index) const {
    return _race.StageAt(index);
}

// The daily window

void LavaEventController::OnEverySecond() {
    const Ref<LavaEventProgress> progress = EventProgress();
    if (!progress) return;
    // The race changes the record and reports what happened. A renewal spawns a card anew, since a
    // completed run has none to redraw; an ended run redraws the one shown. OnRunEnded comes last,
    // so its listeners find the record saved and the card up to date.
    const LavaRaceTick tick = _race.Tick(*progress, *_configs.LavaConfig, Now());
    if (tick.Renewed || tick.Ended) _playerData.Save();
    if (tick.Renewed) SpawnGalleryCard();
    if (tick.Ended) UpdateCard();
    if (tick.Ended) OnRunEnded.Raise();
}

void LavaEventController::WriteCardTime() {
    if (EventProgress()) _screens.SetCardTime(GetRemainingTime());
}

int LavaEventController::GetRemainingSeconds() const {
    const Ref<LavaEventProgress> progress = EventProgress();
    return progress ? LavaRace::RemainingSeconds(*progress, Now()) : 0;
}

std::string LavaEventController::GetRemainingTime() const {
    return NumberExtensions::ToTimer(GetRemainingSeconds());
}

// The run

void LavaEventController::StartPlayTime() {
    // Needs an existing record, which ShowMainView has checked. When the race refuses to start, as
    // with a run under way, nothing is saved or redrawn.
    if (!_race.Start(*EventProgress(), *_configs.LavaConfig, Now())) return;
    _playerData.Save();
    UpdateCard();
}

void LavaEventController::ResetProgress() {
    const Ref<LavaEventProgress> progress = EventProgress();
    if (!progress) return;
    _race.Reset(*progress);
    _playerData.Save();
}

bool LavaEventController::IsActive() const {
    const Ref<LavaEventProgress> progress = EventProgress();
    // A saved record can hold a running run before the preset has loaded, so the loaded flag is
    // asked as well.
    return _isInitialized && progress && LavaRace::IsRunning(*progress);
}

bool LavaEventController::IsLevelActive() const {
    return IsActive() && !_levels.IsLevelCompleted(DataUtils::RunningLevel(_level));
}

bool LavaEventController::IsNeedFailAnim() const {
    const Ref<LavaEventProgress> progress = EventProgress();
    return progress && LavaRace::IsNeedFailAnim(*progress);
}

bool LavaEventController::IsNeedWinAnim() const {
    const Ref<LavaEventProgress> progress = EventProgress();
    return _isInitialized && progress && LavaRace::IsNeedWinAnim(*progress);
}

// Works in two modes. Until the event is enabled, a completed level can only announce it, enable
// it or refresh the locked card; once enabled, the level is offered to the race as a passed stage.
void LavaEventController::OnLevelComplete(LevelType) {
    if (!_enabled) {
        // Announcing ends the handling of this level; the start condition is looked at from the
        // next completed level on.
        if (!_announced && HoldsAnnounceCondition()) return Announce();
        if (_configs.LavaConfig->Condition && HoldsCondition()) {
            // With fewer unfinished levels than a run takes, the event stays off and the check is
            // repeated at the next completed level. The level that enables the event returns here
            // too and does not count towards a run.
            if (_levels.HasIncompleteLevels(LevelsToComplete())) Enable();
            return;
        }
        // One more completed level lowers the locked card's count of levels still to win.
        if (_announced) UpdateCard();
        return;
    }

    const Ref<LavaEventProgress> progress = EventProgress();
    if (!progress || !_race.PassStage(*progress, *_configs.LavaConfig)) return;
    const int stage = progress->LevelsCompleted;
    // The goal's draw starts the rolls' memory afresh.
    if (_race.IsLastStage(stage)) _random.ClearHistory();
    _screens.SetCardLevelProgress(stage, LevelsToComplete());
    if (progress->IsCompleted) _playerData.Save();
    SendAnalytics(LavaAction::stage_complete, LevelCompleteSource);
}

void LavaEventController::SetFail() {
    const Ref<LavaEventProgress> progress = EventProgress();
    if (!_isInitialized || !progress) return;
    // The message tells the time the run had left, before its cool-down began.
    const int timeLeft = GetRemainingSeconds();
    // When the race refuses, nothing is sent, redrawn or saved. When Load calls this, no card has
    // been asked for yet, and UpdateCard does nothing.
    if (!_race.Fail(*progress, *_configs.LavaConfig, Now())) return;
    SendAnalytics(LavaAction::stage_fail, LevelCompleteSource, timeLeft);
    UpdateCard();
    _playerData.Save();
}

void LavaEventController::MarkLevelLost() {
    // Marks only a level that counts for the run, so losing a replay of a completed level cannot
    // end the run at the next launch.
    if (IsLevelActive()) EventProgress()->IsLevelLost = true;
}

void LavaEventController::ForgetLevelLost() {
    const Ref<LavaEventProgress> progress = EventProgress();
    // Reads and clears the mark in one step, so repeated calls do not write the save again.
    if (!progress || !std::exchange(progress->IsLevelLost, false)) return;
    _playerData.Save();
}

void LavaEventController::SetIconDatas(int amount, int first) {
    const Ref<LavaEventProgress> progress = EventProgress();
    if (!progress) return;
    // The translated term is cut at its spaces: "A B C" gives three letters. Without the term the
    // list is empty.
    const List<std::string> letters =
        Localization::HasTerm(InitialsTerm) ? Split(Localization::Translate(InitialsTerm), " ") : List<std::string>();
    if (_race.SetIconDatas(*progress, amount, *_configs.LavaConfig, first, letters)) _playerData.Save();
}

// Screens

bool LavaEventController::ShowMainView(Promise<> progressPromise) {
    const Ref<LavaEventProgress> progress = EventProgress();
    if (!progress || !_isInitialized) return false;
    // Starting comes before opening, so that the window is given a record whose run has begun.
    StartPlayTime();
    return _screens.OpenMainWindow(progress, progressPromise);
}

Promise<> LavaEventController::ShowProgress(Ref<MetaStatePayload> payload) {
    // Both marks are cleared before any early return, or the same stage's animation would still
    // count as due afterwards.
    _race.ForgetStageAnim();
    payload->ShowLavaAnimation = false;
    const Ref<LavaEventProgress> progress = EventProgress();
    // A run that has been reset meanwhile has no stage to show.
    if (!_isInitialized || !progress || !progress->IsStarted) {
        _screens.EnterMenu(payload);
        co_return;
    }

    // The window resolves this promise when its animation is done; paying the prize and entering
    // the menu wait for it.
    const Promise<> shown = Promise<>::Pending();
    SendAnalytics(LavaAction::enter, IsNeedFailAnim() ? "level_fail" : "level_completion");
    ShowMainView(shown);
    co_await shown;

    // The record is fetched again because the wait above gives ticks and other events time to
    // change it.
    const Ref<LavaEventProgress> record = EventProgress();
    if (record && record->IsCompleted && record->Reward > 0) {
        co_await GiveRewards(LevelCompleteSource);
        // With WasRestore set, the paid run is reset at once and its card redrawn. Otherwise the
        // completed record stays, and the card goes until the race renews the run.
        if (record->WasRestore) {
            ResetProgress();
            UpdateCard();
        } else {
            RemoveGalleryCard();
        }
    }
    _screens.EnterMenu(payload);
}

// Popups at the gallery

void LavaEventController::OnPopupPosition(WindowShowPosition position) {
    const Ref<LavaEventProgress> progress = EventProgress();
    if (position != WindowShowPosition::GalleryEntered || !progress) return;
    // The run on offer ends with the day's restore, which its card counts down to: of windows alike, the one whose
    // event ends soonest comes first.
    const int left = GetRemainingSeconds();
    // EndsAt is a point in time, not a duration: at 1000 with 300 seconds left it is 1300, and
    // with none left it is 0.
    const PopupData popup{.Position = position,
                          .Type = PopupViewType::GameEventStart,
                          .StringID = PopupId,
                          .EndsAt = left > 0 ? Now() + left : 0};
    // An unclaimed prize and the start offer can both be queued at one visit, the prize first.
    // Their functions check the record again when their turn comes.
    if (progress->Reward > 0) {
        PopupData prize = popup;
        prize.Function = [this](WindowShowPosition at) { return ShowPrizePopup(at); };
        _popups.Enqueue(prize);
    }
    if (progress->NeedToShowPopUp) {
        PopupData start = popup;
        start.Function = [this](WindowShowPosition at) { return ShowStartPopupFromQueue(at); };
        _popups.Enqueue(start);
    }
}

Promise<PopupShowResult> LavaEventController::ShowStartPopupFromQueue(WindowShowPosition) {
    const Ref<LavaEventProgress> progress = EventProgress();
    // The popup may have been opened from the card since it was queued, which clears
    // NeedToShowPopUp; the queue then simply moves on.
    if (!progress || !progress->NeedToShowPopUp) return Promise<PopupShowResult>::Resolved(PopupShowResult::Continue);
    // Releases a queue still waiting on an earlier popup before its promise is replaced.
    ResolvePopup(PopupShowResult::Continue);
    _popupPromise = Promise<PopupShowResult>::Pending();
    // Keeps a copy, because ResolvePopup empties the member and may do so before OpenStartPopup
    // returns.
    const Promise<PopupShowResult> result = _popupPromise;
    OpenStartPopup("pop_up");
    return result;
}

Promise<PopupShowResult> LavaEventController::ShowPrizePopup(WindowShowPosition) {
    const Ref<LavaEventProgress> progress = EventProgress();
    // The prize may have been paid by ShowProgress while this entry waited in the queue.
    if (!progress || progress->Reward < 1) co_return PopupShowResult::Continue;
    co_await GiveRewards(GameEnterSource);
    if (const auto record = EventProgress(); record && record->WasRestore) {
        ResetProgress();
        UpdateCard();
    }
    co_return PopupShowResult::Continue;
}

void LavaEventController::ResolvePopup(PopupShowResult result) {
    // The member is emptied before resolving, so a second call finds nothing to resolve. A popup
    // opened from the card with no queue waiting passes through here without effect.
    if (const auto pending = std::exchange(_popupPromise, nullptr); pending && pending.IsPending()) {
        pending.Resolve(result);
    }
}

Promise<> LavaEventController::OpenStartPopup(std::string source) {
    const Ref<LavaEventProgress> progress = EventProgress();
    // Cleared and saved before the popup shows, so quitting while it is open does not bring the
    // offer back. Both callers have checked that the record exists.
    progress->NeedToShowPopUp = false;
    _playerData.Save();
    // Kept for ShowMatchmaking, which reports it with the enter message: "pop_up" from the queue,
    // "banner" from the card.
    _popupSource = source;
    const bool isPlay = co_await _screens.ShowStartPopup(LevelsToComplete(), _configs.LavaConfig->TotalCoins);
    if (!isPlay) {
        ResolvePopup(PopupShowResult::Continue);
        co_return;
    }
    co_await ShowMatchmaking();
}

Promise<> LavaEventController::ShowMatchmaking() {
    // The screen says how many badges it has; the race draws that many players into its list, and
    // the list is handed back.
    co_await _screens.ShowMatchmaking(_configs.LavaConfig->TotalCoins, GetMaxPlayers(), [this](int amount) {
        SetIconDatas(amount);
        return PlayerIconDatas();
    });
    // Sent before ShowMainView starts the run, so its stage and time left are those from before
    // the start.
    SendAnalytics(LavaAction::enter, _popupSource);
    // Refused while a level loads under the popup, the window leaves the game where it was, and the level goes on.
    ResolvePopup(ShowMainView(nullptr) ? PopupShowResult::PopupChangedState : PopupShowResult::Continue);
}

// Expects a record with a Reward above zero, which both callers check.
Promise<> LavaEventController::GiveRewards(std::string source) {
    const Ref<LavaEventProgress> progress = EventProgress();
    const auto prize = New<Coins>(progress->Reward, PrizePlace);
    _currency.Add(prize);
    _currency.ReserveAdd(prize);
    // Has to go before Reward is cleared, since the message takes its prize from the record.
    SendAnalytics(LavaAction::claim_prize, source);
    progress->Reward = 0;
    // The grant and its mark reach the disk together, so that quitting before the claim cannot pay twice.
    _playerData.Save(true);
    // The player is one of those rewarded, so 12 winners are shown as 11 others sharing the prize.
    co_await _screens.ShowPrize(prize, _configs.LavaConfig->TotalCoins, progress->PlayersRewarded - 1);
}

// The gallery card

Promise<> LavaEventController::SpawnGalleryCard() {
    const Ref<LavaEventProgress> progress = EventProgress();
    // A won run has no card until it starts over.
    return _screens.SpawnCard(!(progress && progress->IsCompleted), [this] { return CardFace(); });
}

void LavaEventController::RemoveGalleryCard() {
    _screens.RemoveCard();
}

void LavaEventController::UpdateCard() {
    _screens.ShowCard(CardFace());
}

// The announced state outranks whatever the record holds. A completed run matches no branch and
// leaves State empty, so a card keeps its state.
LavaCardFace LavaEventController::CardFace() const {
    const Ref<LavaEventProgress> progress = EventProgress();
    LavaCardFace face{.Coins = _configs.LavaConfig->TotalCoins, .Time = GetRemainingTime()};
    if (!progress) return face;
    if (_announced) {
        const LavaConfig& config = *_configs.LavaConfig;
        const int needed = config.Condition ? config.Condition->LevelsCompleted : 0;
        face.State = LavaCardState::Locked;
        // With 20 levels needed and 17 completed, 3 remain; with 25 completed the difference of -5
        // is raised to 0.
        face.LevelsLocked = std::max(needed - _playerData.Model().NonRestartCompleteCount, 0);
    } else if (progress->IsStarted && !progress->IsFailed) {
        face.State = LavaCardState::Active;
        face.LevelsToComplete = LevelsToComplete();
        // Keeps a saved count above the preset's number of levels from showing as more than full.
        face.LevelsCompleted = std::min(progress->LevelsCompleted, face.LevelsToComplete);
    } else if (progress->IsFailed) {
        face.State = LavaCardState::Restart;
    } else if (!progress->IsStarted && !progress->IsCompleted) {
        face.State = LavaCardState::Start;
    }
    return face;
}

void LavaEventController::OnCardClick() {
    const Ref<LavaEventProgress> progress = EventProgress();
    if (!progress || !_enabled) return;
    // A started run goes straight to its window; otherwise the start popup asks first.
    if (progress->IsStarted) {
        SendAnalytics(LavaAction::enter, "banner");
        ShowMainView(nullptr);
    } else {
        OpenStartPopup("banner");
    }
}

void LavaEventController::SendAnalytics(LavaAction action, std::string_view source) const {
    SendAnalytics(action, source, GetRemainingSeconds());
}

// Takes the time left as an argument for SetFail, which must measure it before the race changes
// the record.
void LavaEventController::SendAnalytics(LavaAction action, std::string_view source, int timeLeft) const {
    const Ref<LavaEventProgress> progress = EventProgress();
    LavaAnalyticsData data;
    // Without a record or a preset the message still goes out, with its default values.
    if (progress && Preset()) {
        data = {.Source = std::string(source),
                .TotalLevels = LevelsToComplete(),
                .TotalPrize = _configs.LavaConfig->TotalCoins,
                .TotalPlayers = GetMaxPlayers(),
                .StageNumber = progress->LevelsCompleted,
                .Winners = progress->PlayersRemain,
                .Prize = progress->Reward,
                .Action = action,
                .TimeLeft = timeLeft};
    }
    FeatureEvents::SendLava(data);
}

}  // namespace Code
