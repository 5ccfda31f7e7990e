/*
 * Fills the keys event's window with level cards, chooses where the list opens and starts the
 * levels tapped. `OnWindowLoaded` builds the cards through `AddLevels`, which also sets the lock
 * below them, then plays the keys won in the last level and shows either the first visit's
 * explanation or a popup. Progress flags are read before they are reset, and the reset is then
 * saved. `StartLevel` notes the scroll position, which `ShowOpeningPosition` uses when the player
 * comes back from a completed level.
 */
#include "views/events/keys/common_keys_event_main_state.h"

#include "content/configs/game_difficulty_config.h"
#include "events/achievements/achievements_plates_controller.h"
#include "events/keys/common_keys_event.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "levels/level_start_data.h"
#include "playerdata/hearts/heart_restorer.h"
#include "sdks/analytics/feature_events.h"
#include "states/level/level_start_controller.h"
#include "views/events/common/event_level_items.h"
#include "views/events/event_info_view.h"
#include "views/events/keys/common_keys_event_item_view.h"
#include "views/events/keys/common_keys_popups.h"

namespace Code {

REGISTER_SERVICE(CommonKeysEventMainState);

Promise<> CommonKeysEventMainState::OnEnter() {
    FeatureEvents::SendCommonEventEnter(_payload.EnterType, _payload.Event->GetCommonAnalyticsData());
    _achievementPlates.ShowAchievementPlates();
    return Promise<>::Resolved();
}

Promise<> CommonKeysEventMainState::OnWindowLoaded() {
    CommonKeysEventProgress& progress = *_payload.Progress;
    // The cards come first: the opening position is worked out from them and from the list's
    // height.
    AddLevels(_payload.Event->OpenedLevelIds());
    SetMainViewKeys();
    ShowOpeningPosition();
    for (const CommonKeyStage& stage : _payload.Event->Data->Stages) _session.PreloadBadges(stage.Rewards);

    // Swapping in 0 makes the keys of the last level fly just once; on a later visit the amount is
    // 0 and `AnimateKeys` does nothing. The flight is not waited for.
    AnimateKeys(std::exchange(progress.LastLevelKeys, 0), MainView().CoinsSpawnRt->Position(),
                MainView().KeysPosition(), true);
    SendKeyEvent(KeyEventAction::Enter, 0);

    // Cleared only now, as `ShowOpeningPosition` above still needs it.
    progress.WasLevelCompletion = false;
    // The first visit marks the hint as seen and shows it in place of the popups.
    const bool isFirstVisit = !std::exchange(progress.HintWindowSeen, true);
    _playerData.Save();
    if (isFirstVisit) return ShowInfo();
    return _popupShower.TryShowPopup(WindowShowPosition::EventEntered);
}

// The lock is destroyed, while the cards that `Clear` hands over go back through
// `EventLevelItems`.
void CommonKeysEventMainState::OnWindowClosing() {
    RemoveLock();
    for (const auto& item : MainView().Clear()) EventLevelItems::Recycle(item);
}

void CommonKeysEventMainState::Exit() {
    EventMainState::Exit();
    _achievementPlates.DisposePlateViews();
}

Promise<> CommonKeysEventMainState::ShowInfo() {
    const std::string title = _payload.Event->Data->TitleTerm;
    return _session.ShowInfo("CommonKeysInfoView", [title](EventInfoView& view) { view.SetTitle(title); });
}

// A return from a completed level comes before unclaimed rewards, so the list then stays where the
// player left it. In the last case it opens on the card with the fewest keys collected, which need
// not be an empty one.
void CommonKeysEventMainState::ShowOpeningPosition() {
    if (_payload.Progress->WasLevelCompletion) {
        MainView().SetScrollPosition(_lastAnchoredPos);
    } else if (_payload.Event->HasUnclaimedRewards()) {
        MainView().ShowBottom();
    } else {
        MainView().ShowFirstNoKeysView(true);
    }
}

// Adds to the cards already there, so any earlier lock must be gone by now. An empty list gives an
// empty handle, for which `ScrollToTop` does nothing.
Handle<CommonKeysEventItemView> CommonKeysEventMainState::AddLevels(const List<std::string>& levelIds) {
    Handle<CommonKeysEventItemView> first;
    for (const std::string& levelId : levelIds) {
        const Handle<CommonKeysEventItemView> item = MainView().SpawnLevelItem();
        item->OnClick.Connect(this, "click", [this, item] { StartLevel(item); });
        FillItem(item, levelId);
        if (!first) first = item;
    }
    // Sets the height to that of the cards, which the lock added next takes as its top edge.
    MainView().RebuildScroll();
    AddAdditionalViews();
    return first;
}

// Also fills the preview cards on the lock, so the tap that starts a level is connected in
// `AddLevels` instead. A level counts as completed by having an entry, whatever its value: one
// finished with 0 keys is still completed.
void CommonKeysEventMainState::FillItem(Handle<CommonKeysEventItemView> item, const std::string& levelId) {
    const CommonKeysEventProgress& progress = *_payload.Progress;
    item->SetKeys(TotalHearts(levelId), progress.CompletedLevelsKeys.GetOr(levelId));
    _items.Fill(item, levelId, progress.CompletedLevelsKeys.ContainsKey(levelId), progress.LevelProgress.GetOr(levelId),
                _payload.Event->EndTimestamp(), WonCardLook::Spring);
}

void CommonKeysEventMainState::SetMainViewKeys() {
    const CommonKeysEvent& event = *_payload.Event;
    // Once the last stage is claimed the index is out of range, so the panel is hidden and no cost
    // is read.
    const bool hasLock = event.Data->Stages.HasIndex(event.NextStage());
    MainView().ToggleKeysPanel(hasLock);
    if (hasLock) MainView().SetKeys(event.GetRemainKeys(), event.Data->Stages[event.NextStage()].KeysToComplete);
}

Promise<> CommonKeysEventMainState::StartLevel(Handle<CommonKeysEventItemView> item) {
    if (MetaGameInputBlocker::IsInputBlocked()) co_return;
    const Ref<LevelStartData> start = _items.StartDataOf(*item, LevelType::CommonKeysEvent);
    start->CommonKeysEvent = _payload.Event;
    start->CountsAsNewLevel = true;
    _lastAnchoredPos = MainView().ScrollPosition();

    // A completed level asks before it is replayed, unless its event is gone: then the question is
    // skipped and `TryPlayLevel` gets the start data directly.
    if (item->Completed && !LevelStartController::IsOfGoneEvent(*start)) {
        const auto info = co_await _session.SpawnOverlay<CommonKeysLevelInfoView>();
        info->Setup(item->LevelData->MainSprite, DataUtils::GetLevelDifficulty(start->LevelId, _configs),
                    TotalHearts(start->LevelId), item->KeysCollected());
        _session.GiveBackKey(info, [info] { info->OnBackKey(); });
        const bool replays = co_await info->Ask().While(Visit());
        // Closed before the answer is looked at, so the card goes away whether the player replays
        // or not.
        _session.CloseOverlay(info);
        if (!replays) co_return;
    }
    _levelStart.TryPlayLevel(start);
}

int CommonKeysEventMainState::TotalHearts(const std::string& levelId) const {
    return _heartRestorer.GetLevelTotalHearts(levelId);
}

// The total covers every level of the event, opened or not: three levels of 3 hearts give 9. The
// remaining keys are read at the time of the call, so an unlock, sent after its claim, reports
// what is left then.
void CommonKeysEventMainState::SendKeyEvent(KeyEventAction action, int spend) const {
    const CommonKeysEvent& event = *_payload.Event;
    int totalKeys = 0;
    for (const std::string& levelId : event.LevelIds()) totalKeys += TotalHearts(levelId);
    const KeysEventAnalyticsData keys{event.Data->name, _payload.EnterType, event.Data->Stages.Count(),
                                      _payload.Progress->LastClaimedStage};
    FeatureEvents::SendKeyEvent(keys, action, totalKeys, event.GetRemainKeys(), SecondsLeft(), spend);
}

}  // namespace Code
