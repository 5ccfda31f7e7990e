/*
 * Runs the map window of a lines event, from its opening to its exit. On load it fills the map
 * from the event's stages and the player's progress, then either plays the completion of the level
 * just won, with the stage's gift after it, or scrolls to the current level. After that, taps
 * start, replay or refuse a level, or open a gift's tooltip, which the state keeps track of and
 * closes on the next touch. Level pictures load in the background and fill in as they arrive.
 */
#include "views/events/lines/lines_event_main_state.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/game_difficulty_config.h"
#include "content/configs/gift.h"
#include "content/configs/window_show_position.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "events/lines/lines_event.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "playerdata/player_data_controller.h"
#include "states/level/lose/level_restart_controller.h"
#include "ui/popups/popup_shower.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "ui/windows/floating_text_window.h"
#include "views/events/event_info_view.h"
#include "views/events/lines/lines_level_view.h"

namespace Code {

REGISTER_SERVICE(LinesEventMainState);

namespace {

constexpr float LockedTextRaise = 200;

}  // namespace

Promise<> LinesEventMainState::OnWindowLoaded() {
    const Owner visit = Visit();
    LinesEvent& event = *_payload.Event;
    LinesEventProgress& progress = *_payload.Progress;
    LinesEventMainView& view = MainView();
    progress.NeedToShowPopUp = false;
    const bool allDone = event.IsAllLevelsCompleted();
    view.SetupMap(allDone);
    view.SpawnItems(event.StageSizes());
    view.OnPlayClick.Connect(visit, [this] { OnPlayClick(); });

    // The count doubles as an index, since levels are won in map order: with 3 completed, item 2
    // is the one just won and item 3 the current one. With none completed, the index of the won
    // item is -1, hence the null check before the animation.
    const int completed = progress.CompletedLevels.Count();
    const bool animated = progress.ShowLevelCompletion || progress.ShowStageCompletion;
    SetupItems(completed, animated);
    const List<Handle<LinesEventMainItemView>>& items = view.Items();
    const Handle<LinesEventMainItemView> completedItem = items.GetOr(completed - 1);
    const Handle<LinesEventMainItemView> currentItem = allDone ? nullptr : items.GetOr(completed);
    if (currentItem) {
        const int stage = currentItem->LevelView->StageIndex;
        // Finds the last item of the current level's stage, where scrolling stops. With stages of
        // 3 and 4 levels and 4 completed, the current item is 4 and the limit is item 6. The stage
        // indexes are read from the views, so SetupItems has to come before this.
        Handle<LinesEventMainItemView> last = currentItem;
        for (const auto& item : items) {
            if (item->LevelView->StageIndex == stage) last = item;
        }
        view.SetScrollLimit(last);
    }

    if (animated && completedItem) {
        // The stage flag is read before the first wait, so the choice below rests on its value at
        // opening. The level flag is cleared and saved ahead of the animation, so leaving midway
        // does not leave it set for the next visit.
        const bool stageClosed = progress.ShowStageCompletion;
        progress.ShowLevelCompletion = false;
        _playerData.Save();
        co_await view.ShowLevelCompletion(completedItem, currentItem).While(visit);
        if (stageClosed) co_await ShowStageRewards(completedItem);
        co_await view.FocusNext(currentItem).While(visit);
    } else {
        view.ScrollTo(currentItem ? currentItem : items.IsEmpty() ? nullptr : items.Last());
        // The exchange marks the info as shown and tells whether it was before. It is saved before
        // the info opens, so closing the game while reading does not bring it up again.
        if (!std::exchange(progress.StartInfoShowed, true)) {
            _playerData.Save();
            co_await ShowInfo();
        }
    }
    co_await _popupShower.TryShowPopup(WindowShowPosition::EventEntered).While(visit);
}

// Walks stages and levels with one running index that matches the order of the spawned items, and
// stops if the items run out. Numbers on the map are that index plus one, counting on across
// stages.
void LinesEventMainState::SetupItems(int completedCount, bool animated) {
    const LinesEvent& event = *_payload.Event;
    const LinesEventProgress& progress = *_payload.Progress;
    const bool allDone = event.IsAllLevelsCompleted();
    const List<Handle<LinesEventMainItemView>>& items = MainView().Items();
    int index = 0;
    for (int stage = 0; stage < event.Data->Stages.Count(); ++stage) {
        const LinesStage& data = event.Data->Stages[stage];
        for (int j = 0; j < data.Levels.Count() && items.HasIndex(index); ++j, ++index) {
            const std::string& levelId = data.Levels[j];
            const bool won = progress.CompletedLevels.Contains(levelId);
            // The level just won is set up as not yet won, so that the completion animation has a
            // change to show.
            const bool isAnimated = animated && index == completedCount - 1;
            // The gift sits on a stage's last level while that stage is unclaimed: with 1 claimed,
            // stage 0 shows none and stage 1 still does. A stage without rewards has none.
            const bool gift =
                j == data.Levels.Count() - 1 && stage >= progress.RewardsClaimed && !data.Rewards.IsEmpty();
            const Handle<LinesLevelView> view = items[index]->LevelView;
            view->Setup(levelId, index + 1, stage, won && !isAnimated,
                        (index == completedCount && !allDone) || isAnimated, gift);
            if (gift) view->SetGiftPicture(_claimWindow.GiftIcon(LinesEvent::StageGift));
            view->OnClick.Connect(Visit(), "click", [this](Handle<LinesLevelView> level) { OnLevelClick(level); });
            view->OnGiftClick.Connect(Visit(), "gift click",
                                      [this](Handle<LinesLevelView> level) { OnGiftClick(level); });
            // Not awaited, so the map does not wait for its pictures.
            LoadLevel(view, levelId);
        }
    }
}

// The id is taken by value because the coroutine still needs it after the load, when the caller's
// string may be gone.
Promise<> LinesEventMainState::LoadLevel(Handle<LinesLevelView> view, std::string levelId) {
    const Owner visit = Visit();
    const Ref<LevelData> data = co_await _assets.Load<LevelData>(levelId).While(visit);
    // By the time the load ends the view may be gone or set up for another level; a late result is
    // then dropped.
    if (!view || view->LevelId != levelId || !data) co_return;
    view->SetSprites(data->MainSprite, data->CollectionsSprite ? data->CollectionsSprite : data->MainSprite);
    const LevelDifficultyData difficulty = DataUtils::GetLinesLevelDifficulty(*data, _configs);
    view->SetDifficulty(&difficulty);
}

// Claims before it shows, so the rewards do not depend on the animation being watched. The event
// is completed ahead of the early return, so a last stage with no rewards still ends it.
Promise<> LinesEventMainState::ShowStageRewards(Handle<LinesEventMainItemView> completed) {
    LinesEvent& event = *_payload.Event;
    const List<Ref<ICurrency>> rewards = event.ClaimStageRewards();
    completed->LevelView->HideGift();
    const bool allDone = event.IsAllLevelsCompleted();
    if (allDone) event.CompleteEvent();
    if (rewards.IsEmpty()) co_return;
    const Vector2 from = completed->LevelView->GiftRect->Position();
    co_await event
        .ShowRewards(rewards, from, LinesEvent::StageGift, allDone ? event.Data->FinalRewardTerm : std::string())
        .While(Visit());
}

Promise<> LinesEventMainState::ShowInfo() {
    const Ref<LinesEventData> data = _payload.Event->Data;
    const Sprite gift = _claimWindow.GiftIcon(LinesEvent::StageGift);
    // The callback holds the data and the picture themselves and needs nothing from this state.
    // Steps count from 0, and a MaxHearts below 1 picks the unlimited wording.
    return _session.ShowInfo("LinesEventInfoView", [data, gift](EventInfoView& view) {
        view.SetTitle(data->TitleTerm);
        // What the event's levels give to spend on blocked arrows.
        view.StepText(1).SetText(data->MaxHearts >= 1
                                     ? Localization::TranslateCount("lines_event.step2", data->MaxHearts)
                                     : Localization::Translate("lines_event.step2_unlimited"));
        // The event's pictures for the second and third hints; for those it lacks, the window's own, and for the
        // third, which speaks of a stage's gift, the gift the map shows.
        if (data->InfoViewHint2) view.StepIcon(1).Sprite = data->InfoViewHint2;
        view.StepIcon(2).Sprite = data->InfoViewHint3 ? data->InfoViewHint3 : gift;
    });
}

void LinesEventMainState::OnPlayClick() {
    if (MetaGameInputBlocker::StateTransitionBlocked()) return;
    if (LeavesAnEndedRun()) return;
    _payload.Event->StartCurrentLevel();
}

// An ended run takes no more levels, though its window stays for the gift it owes: the gallery has its end window.
bool LinesEventMainState::LeavesAnEndedRun() {
    if (!_payload.Event->HasEnded()) return false;
    CloseWindow();
    return true;
}

// A completed level offers a replay, the current one acts as the play button, and a locked one
// shows a hint and points to that button.
void LinesEventMainState::OnLevelClick(Handle<LinesLevelView> view) {
    if (MetaGameInputBlocker::StateTransitionBlocked() || !view) return;
    if (LeavesAnEndedRun()) return;
    if (view->IsCompleted) {
        // Copied out of the view because the restart callback may run after the map is gone.
        const Ref<LinesEvent> event = _payload.Event;
        const std::string levelId = view->LevelId;
        const int number = view->Number;
        _levelRestart.ShowCustomRestart(levelId, [event, levelId, number] { event->ReplayLevel(levelId, number); });
    } else if (view->IsCurrent) {
        OnPlayClick();
    } else if (const auto text = _scene.TryGetObject<FloatingTextWindow>()) {
        const Vector2 screen = Vector2(Screen::Size());
        const Vector2 at = MainView().PlayButtonRect->Position() + Vector2(0, LockedTextRaise);
        // The text is placed by fractions of the screen: a button at (540, 400) on a 1080 by 2000
        // screen puts it at 0.5 and 0.3.
        text->ShowText(at.x / screen.x, at.y / screen.y, Localization::Translate(MainView().LockedInfoTerm), 2);
        MainView().PunchPlayButton();
    }
}

void LinesEventMainState::OnGiftClick(Handle<LinesLevelView> view) {
    if (!view || MetaGameInputBlocker::IsInputBlocked() || _openTooltip == view->GiftInfo) return;
    HideTooltip(true);
    _openTooltip = view->GiftInfo;
    // The touch that opened the tooltip may still be down at the next Update, which would close it
    // at once without this mark.
    _tooltipJustOpened = true;
    const List<LinesStage>& stages = _payload.Event->Data->Stages;
    if (!stages.HasIndex(view->StageIndex)) return;
    _openTooltip->ShowRewards(stages[view->StageIndex].Rewards, _currency);
}

void LinesEventMainState::HideTooltip(bool instant) {
    // The field is emptied before hiding, so a repeated call finds nothing to do.
    if (const auto tooltip = std::exchange(_openTooltip, nullptr)) tooltip->Hide(instant);
}

// The mark is cleared once no finger is down; the next touch, wherever it lands, then closes the
// tooltip.
void LinesEventMainState::Update() {
    if (!_window || !_openTooltip) return;
    if (Input::TouchCount() == 0) {
        _tooltipJustOpened = false;
    } else if (!_tooltipJustOpened) {
        HideTooltip(false);
    }
}

// The tooltip belongs to a level's view, so it is hidden before the map is disposed of.
void LinesEventMainState::OnWindowClosing() {
    HideTooltip(true);
    MainView().Dispose();
}

void LinesEventMainState::Exit() {
    HideTooltip(true);
    EventWindowState::Exit();
}

}  // namespace Code
