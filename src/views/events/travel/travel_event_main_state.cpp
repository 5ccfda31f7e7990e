#include "views/events/travel/travel_event_main_state.h"

#include "content/assets/asset_provider.h"
#include "content/configs/game_difficulty_config.h"
#include "ecs/rules/meta_variables.h"
#include "engine/render/screen.h"
#include "events/travel/travel_event.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "levels/level_start_data.h"
#include "levels/level_type.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/rewards/energy_animation_mediator.h"
#include "states/level/level_start_controller.h"
#include "states/level/lose/level_restart_controller.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_shower.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "ui/windows/floating_text_window.h"
#include "views/events/event_info_view.h"
#include "views/events/travel/travel_level_view.h"
#include "views/level/lose/event_energy_main_view.h"

namespace Code {
namespace {

/// Every stage's gift, the last one's too, is of one size: the island shows the picture the claim window opens.
constexpr GiftSize StageGift = GiftSize::Big;

}  // namespace

REGISTER_SERVICE(TravelEventMainState);

REGISTER_TEMPLATE_AS(EventInfoView, "TravelEventInfoView", [](EventInfoView& view) {
    view.Build("travel_event.info_title", {{"emoji/world-map", "travel_event.step1"},
                                           {"emoji/wrapped-gift", "travel_event.step2"},
                                           {"emoji/trophy", "travel_event.step3"}});
});
REGISTER_TEMPLATE_AS(EventInfoView, "TravelEventInfoEnergyView", [](EventInfoView& view) {
    view.Build("travel_event.info_title", {{"emoji/world-map", "travel_event.step1"},
                                           {"emoji/high-voltage", "travel_event.energy_step2"},
                                           {"emoji/wrapped-gift", "travel_event.step2"}});
});

Promise<> TravelEventMainState::OnEnter() {
    _reserved = -1;
    _metaVariables.VisibleTravelMainState = _payload.Event;
    _energyAnimation.OnAnimate.Connect(Visit(), [this](int amount, Vector2 start, Promise<> promise) {
        OnEnergyRewardAnimate(amount, start, std::move(promise));
    });
    _energyAnimation.OnReserveBefore.Connect(Visit(), [this] { OnReserveBefore(); });
    _energyAnimation.OnReserveAfter.Connect(Visit(), [this] { OnReserveAfter(); });
    return Promise<>::Resolved();
}

Promise<> TravelEventMainState::OnWindowLoaded() {
    const Owner visit = Visit();
    _settled = false;
    TravelEvent& event = *_payload.Event;
    const TravelEventProgress& progress = *event.Progress();
    const int stageCount = event.Data->Stages.Count();
    if (event.IsEventEnergyEnabled()) SpawnEnergyView();

    const bool allCompleted = !event.Data->Stages.HasIndex(progress.CurrentStage);
    const int shownStage = allCompleted ? stageCount - 1 : progress.CurrentStage;
    const bool hasNextStage = shownStage < stageCount - 1;
    MainView().Setup(allCompleted, event.Data->FinalRewardTerm);
    MainView().OnPlayClick.Connect(visit, [this] { OnPlayClick(); });
    MainView().OnDoneClick.Connect(visit, [this] { CloseWindowButton(); });
    const Handle<TravelEventMainItemView> current = BuildMap(shownStage);
    _current = current;
    MainView().Rebuild(hasNextStage, event.IsEventEnergyEnabled());
    MainView().SetCloudsState(hasNextStage);
    for (const TravelStage& stage : event.Data->Stages) _session.PreloadBadges(stage.Rewards);
    co_await PlayEntrySequence(current, hasNextStage).While(visit);
    // A journey that ran out while its window opened, or paid what it owed there, says so now that nothing on the map
    // moves any more.
    _settled = true;
    ShowEndIfOver();
}

void TravelEventMainState::OnWindowClosing() {
    if (_giftInfoView) _giftInfoView->Hide(true);
    _giftInfoView = nullptr;
    _current = nullptr;
    _settled = false;
    for (const auto& item : MainView().Dispose()) ObjectPool::Recycle(item->Self());
    if (_energyView) {
        _energyView->Dispose();
        ObjectPool::Recycle(std::exchange(_energyView, nullptr)->Self());
    }
    // A refill popup still open goes with the window.
    if (std::exchange(_energyPopupView, nullptr)) ExitViewMediator::SetPopupActive(false);
}

void TravelEventMainState::Exit() {
    EventMainState::Exit();
    _metaVariables.VisibleTravelMainState = nullptr;
}

Handle<TravelEventMainItemView> TravelEventMainState::BuildMap(int shownStage) {
    const TravelEvent& event = *_payload.Event;
    const TravelEventProgress& progress = *event.Progress();
    const List<TravelStage>& stages = event.Data->Stages;
    int total = 0;
    for (int stage = 0; stage <= shownStage && stages.HasIndex(stage); ++stage) total += stages[stage].Levels.Count();

    if (shownStage < stages.Count() - 1) MainView().SpawnView(total)->SetEmpty();
    Handle<TravelEventMainItemView> current;
    int index = total - 1;
    for (int stage = shownStage; stage >= 0; --stage) {
        const List<std::string>& levels = stages[stage].Levels;
        for (int level = levels.Count() - 1; level >= 0; --level, --index) {
            const bool isCurrentStage = stage == progress.CurrentStage;
            const bool isCompleted =
                isCurrentStage ? level < progress.CurrentStageLevel : stage < progress.CurrentStage;
            const bool isCurrent =
                isCurrentStage && level == std::clamp(progress.CurrentStageLevel, 0, levels.Count() - 1);
            const Handle<TravelEventMainItemView> item = MainView().SpawnView(index);
            item->Setup(levels[level], isCompleted, level == levels.Count() - 1, isCurrent, index);
            item->LevelView()->ToggleLoading(true);
            item->LevelView()->SetIndexes(stage, level);
            item->LevelView()->SetGiftPicture(_claimRewardView.GiftIcon(StageGift));
            if (isCurrent) current = item;
            LoadData(item);
        }
    }
    return current;
}

Promise<> TravelEventMainState::LoadData(Handle<TravelEventMainItemView> item) {
    const Handle<TravelLevelView> view = item->LevelView();
    const std::string levelId = view->LevelId();
    // A load that ends after the item went back to its pool is dropped.
    const Ref<LevelData> level = co_await _assets.Load<LevelData>(levelId).While(view->CurrentUse());
    // So is one that ends after the journey did, as when the device slept past its end: it has no stages left to mark.
    if (!level || !_payload.Event->HasProgress()) co_return;
    view->SetLevelSprite(level->MainSprite);
    const LevelDifficultyData difficulty = DataUtils::GetLevelDifficulty(*level, _configs);
    view->SetDifficulty(&difficulty);
    view->ToggleLoading(false);
    view->SetState(_payload.Event->Progress()->CompletedLevels.Contains(levelId));
    view->OnClick.Connect(Visit(), "click", [this](Handle<TravelLevelView> tapped) { OnLevelClick(tapped); });
    if (view->IsLastStageLevel()) {
        view->OnGiftClick.Connect(Visit(), "gift click",
                                  [this](Handle<TravelLevelView> tapped) { OnGiftClick(tapped); });
    }
}

Promise<> TravelEventMainState::PlayEntrySequence(Handle<TravelEventMainItemView> current, bool hasNextStage) {
    TravelEventProgress& progress = *_payload.Event->Progress();
    if (progress.ShowLevelCompletion) {
        progress.ShowLevelCompletion = false;
        MainView().SetPlayReady(false);
        const auto completed = co_await MainView().ShowLevelCompletion(current, false);
        co_await MainView().ShowNextLevel(current, completed);
        MainView().SetPlayReady(true);
    } else if (progress.ShowStageCompletion) {
        co_await ShowStageCompletion(current, hasNextStage);
    } else {
        // Without a level to play, the journey is sailed to its end, and the map opens on its last islands.
        MainView().ScrollTo(current);
        if (!progress.StartInfoShowed) {
            progress.StartInfoShowed = true;
            _playerData.Save();
            MainView().HideStageViews(0);
            MainView().HideDashes(0);
            co_await ShowInfo();
            // The islands pop in for show: Back and Play answer while they do.
            ReleaseEnterBlock();
            co_await MainView().ShowStageAnimation(0, hasNextStage);
            co_return;
        }
    }
    co_await _popupShower.TryShowPopup(WindowShowPosition::EventEntered);
}

Promise<> TravelEventMainState::ShowStageCompletion(Handle<TravelEventMainItemView> currentView, bool spawnClouds) {
    const Owner visit = Visit();
    const Ref<TravelEvent> event = _payload.Event;
    TravelEventProgress& progress = *event->Progress();
    // The grant, its mark and, with the last stage, the journey's completion are saved together, so that the window
    // cannot pay a stage twice, nor a journey left or run out while its last stage opens go unrecorded.
    List<Ref<ICurrency>> rewards;
    const bool hasRewards = event->ClaimFinishedStages(rewards);
    progress.ShowStageCompletion = false;
    _playerData.Save(true);

    const bool hasNextStage = static_cast<bool>(currentView);
    const int openedStage = progress.CurrentStage;
    // A stage won as the journey ran out is paid on a map that opens already saying it is over, with no energy or time
    // left to show, and the stage that will not come under its clouds; the way to the gallery waits until it is paid.
    if (hasNextStage && SecondsLeft() <= 0) {
        MainView().SetDoneReady(false);
        MainView().ShowEnded(event->Data->TitleTerm, std::string(TimeUpTerm()), currentView);
    }
    const auto finished = co_await MainView().SetStageOpen(openedStage, hasNextStage).While(visit);
    if (!finished) {
        // With no island of the stage to pay from, nothing is left to wait for.
        MainView().SetDoneReady(true);
        if (!hasNextStage) event->CompleteEvent();
        co_return;
    }
    finished->LevelView()->HideGift();
    const Vector2 at = finished->LevelView()->GiftRect->WorldRect().Center();
    if (hasNextStage) {
        // The map opens the next stage as the goods land, in sight of their counters, with no still sea between.
        if (hasRewards) {
            _claimRewardView.SetNextStaysInView();
            co_await _claimRewardView.ShowRewardView(rewards, at, StageGift).While(visit);
        }
        ReleaseEnterBlock();
        // A journey over has no level left to play: the window says it is over, with the gift opened, and the stage
        // that will not come stays under its clouds.
        if (SecondsLeft() <= 0) {
            _settled = true;
            ShowEndIfOver(true);
            MainView().SetDoneReady(true);
        } else {
            co_await MainView().ShowStageOpen(openedStage, currentView, spawnClouds).While(visit);
        }
        co_return;
    }
    event->CompleteEvent();
    if (hasRewards) {
        co_await _claimRewardView
            .ShowRewardView(rewards, at, StageGift, false, true, true, event->Data->FinalRewardTerm)
            .While(visit);
    }
}

Ref<LevelStartData> TravelEventMainState::StartDataOf(int stage, int level) const {
    const List<TravelStage>& stages = _payload.Event->Data->Stages;
    if (!stages.HasIndex(stage) || stages[stage].Levels.IsEmpty()) return nullptr;
    const List<std::string>& levels = stages[stage].Levels;
    level = std::clamp(level, 0, levels.Count() - 1);
    const auto start = New<LevelStartData>();
    start->LevelId = levels[level];
    start->StartSource = "book_event";
    start->Type = LevelType::TravelEvent;
    start->TravelEvent = _payload.Event;
    start->UseSecretArrows = level == levels.Count() - 1 && stages[stage].IsSecret;
    return start;
}

void TravelEventMainState::OnPlayClick() {
    if (MetaGameInputBlocker::StateTransitionBlocked() || IsOver()) return;
    const TravelEvent& event = *_payload.Event;
    // Without energy the refill comes first, a free one ready to claim included, instead of a board that the lack of
    // energy stops at once.
    if (event.IsEventEnergyEnabled() && !event.HasInfiniteEnergy() && event.GetEnergy().first < 1) {
        PlusClicked();
        return;
    }
    const auto start = CurrentStart();
    if (!start) return;
    // The journey's own place is a new win even when its level was won before, as when a shortened stage holds the
    // place past its end, so that the win moves the journey on. A level played again from the map moves nothing.
    start->CountsAsNewLevel = true;
    _levelStart.TryPlayLevel(start);
}

/// The level of the journey's own place: past the last stage, the last one's end.
Ref<LevelStartData> TravelEventMainState::CurrentStart() const {
    const TravelEvent& event = *_payload.Event;
    const TravelEventProgress& progress = *event.Progress();
    if (!event.Data->Stages.HasIndex(progress.CurrentStage))
        return StartDataOf(event.Data->Stages.Count() - 1, INT32_MAX);
    return StartDataOf(progress.CurrentStage, progress.CurrentStageLevel);
}

int TravelEventMainState::PlayCost() const {
    const auto start = CurrentStart();
    return start ? _levelStart.EnergyToStart(*start) : 0;
}

void TravelEventMainState::OnLevelClick(Handle<TravelLevelView> levelView) {
    if (MetaGameInputBlocker::StateTransitionBlocked()) return;
    // Over, the journey has no level ahead to play nor a Play to point at: only its won levels answer.
    if (!levelView->IsCompleted() && IsOver()) return;
    if (levelView->IsCurrent()) return OnPlayClick();
    if (levelView->IsCompleted()) {
        const auto start = StartDataOf(levelView->IndexStage(), levelView->IndexLevel());
        if (!start) return;
        const TravelEventProgress& progress = *_payload.Event->Progress();
        if (progress.CompletedLevels.Contains(start->LevelId) && !progress.LevelProgress.ContainsKey(start->LevelId) &&
            !LevelStartController::IsOfGoneEvent(*start)) {
            _levelRestart.Show(start);
        } else {
            _levelStart.TryPlayLevel(start);
        }
        return;
    }
    const auto floating = _scene.TryGetObject<FloatingTextWindow>();
    const Handle<Node> play = MainView().PlayButtonRect;
    if (!floating || !play) return;
    const Vector2 at = play->WorldRect().Center();
    floating->ShowText(at.x / Screen::Width(), (at.y + 200) / Screen::Height(),
                       Localization::Translate(MainView().LockedInfoTerm), 2);
    // A punch still playing from an earlier tap would fight this one and leave the button off its size.
    Tweens::Kill(*play);
    play->SetLocalScale(1);
    Tweens::PunchScale(play, 0.15f, 0.5f, 0, 1);
}

void TravelEventMainState::OnGiftClick(Handle<TravelLevelView> levelView) {
    const Handle<CalendarGiftInfoView> bubble = levelView->GiftInfo;
    if (!bubble || bubble->Opened) return;
    const List<TravelStage>& stages = _payload.Event->Data->Stages;
    if (!stages.HasIndex(levelView->IndexStage())) return;
    _giftInfoView = bubble;
    bubble->ShowRewards(stages[levelView->IndexStage()].Rewards, _currency);
}

Promise<> TravelEventMainState::ShowInfo() {
    const TravelEvent& event = *_payload.Event;
    const std::string title = event.Data->TitleTerm;
    const bool isEnergy = event.IsEventEnergyEnabled();
    const std::string key = isEnergy ? "TravelEventInfoEnergyView" : "TravelEventInfoView";
    // The hint about a stage's gift shows the gift that the map shows.
    const Sprite gift = _claimRewardView.GiftIcon(StageGift);
    return _session.ShowInfo(key, [title, gift, isEnergy](EventInfoView& view) {
        view.SetTitle(title);
        view.StepIcon(isEnergy ? 2 : 1).Sprite = gift;
    });
}

void TravelEventMainState::OnSecondTick() {
    EventMainState::OnSecondTick();
    ShowEndIfOver();
    UpdateEnergyUI();
    UpdatePopupFreeEnergy();
}

// A journey that still owes a stage's gift keeps its Play, which leads to the payment.
bool TravelEventMainState::IsOver() const {
    return SecondsLeft() <= 0 && !_payload.Event->HasUnclaimedRewards();
}

// A window left open over the journey's end, with nothing left to pay, has no level to start and no time to count: it
// says the journey is over, and its way on leads to the gallery. It waits for the map to come to rest, since the
// change moves the map's foot.
void TravelEventMainState::ShowEndIfOver(bool smoothly) {
    if (!_settled || !IsOver()) return;
    MainView().ShowEnded(_payload.Event->Data->TitleTerm, std::string(TimeUpTerm()), _current, smoothly);
}

}  // namespace Code
