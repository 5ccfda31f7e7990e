/*
 * Decides when the player is told that stories have opened, and presents that popup through the
 * popup queue. Flags in the player data carry the state: one says the popup is owed, one that it
 * was seen, and one that the stories themselves were seen. A triggered position enqueues
 * ShowWindow, which hands out a pending promise while Present loads three frames and opens the
 * view. Each button handler then resolves that promise through Answer, which lets the queue go on.
 */
#include "meta/stories/stories_unlocked_controller.h"

#include "content/assets/asset_provider.h"
#include "content/assets/asset_provider_utils.h"
#include "content/configs/configs_provider.h"
#include "content/configs/stories_config.h"
#include "content/data/story.h"
#include "foundation/injection/scene_object_container.h"
#include "meta/meta_state_machine.h"
#include "meta/stories/stories_unlocked_view.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/scriptable_events_extensions.h"
#include "ui/audio/audio_controller.h"
#include "ui/popups/popup_shower.h"

namespace Code {

REGISTER_SERVICE(StoriesUnlockedController);

void StoriesUnlockedController::Init() {
    _popups.OnPositionTriggered.Connect(this, &StoriesUnlockedController::PopupShowerOnOnPositionTriggered);
}

bool StoriesUnlockedController::ConditionsPass() const {
    return ScriptableEventsExtensions::CheckConditions(_configs.StoriesConfig->Conditions, _factory);
}

bool StoriesUnlockedController::AreStoriesRecentlyUnlocked() const {
    return _configs.StoriesConfig->Enabled && ConditionsPass() && !_playerData.Model().HasSeenStories;
}

void StoriesUnlockedController::ProcessNeedToShowStoriesWindow() {
    if (AreStoriesRecentlyUnlocked()) _playerData.SetNeedToShowStoriesUnlocked(true);
}

// Marks the popup as seen when the conditions hold and none is owed. Run before
// ProcessNeedToShowStoriesWindow has set its flag, it would make CanShowPopup refuse the popup.
void StoriesUnlockedController::ProcessStoriesSeenWindow() {
    if (ConditionsPass() && !_playerData.Model().NeedToShowStoriesWindow) _playerData.SetSeenStoriesWindow(true);
}

bool StoriesUnlockedController::CanShowPopup(WindowShowPosition position) const {
    const PlayerModel& model = _playerData.Model();
    // Recent unlocking is checked again here, so a player who has visited the stories since the
    // popup became due is not shown it.
    return position == WindowShowPosition::GalleryEntered && _configs.StoriesConfig->NotificationViewEnabled &&
           !model.HasSeenStoriesWindow && model.NeedToShowStoriesWindow && AreStoriesRecentlyUnlocked();
}

void StoriesUnlockedController::PopupShowerOnOnPositionTriggered(WindowShowPosition position) {
    if (!CanShowPopup(position)) return;
    _popups.Enqueue({.Position = position,
                     .Function = [this](WindowShowPosition where) { return ShowWindow(where); },
                     .Type = PopupViewType::StoriesModeUnlocked,
                     .StringID = "stories_mode_unlocked"});
}

Promise<PopupShowResult> StoriesUnlockedController::ShowWindow(WindowShowPosition) {
    // A call made while the popup is still unanswered shares its promise and does not present it
    // twice.
    if (_hasPromise) return _promise;
    _hasPromise = true;
    _promise = Promise<PopupShowResult>::Pending();
    // Copied before Present, which may answer at once and empties _promise when it does.
    const Promise<PopupShowResult> result = _promise;
    Present();
    return result;
}

Promise<Ref<StoryInfo>> StoriesUnlockedController::LoadStory(std::string id) {
    const Ref<Story> story = co_await _assets.Load<Story>(std::move(id));
    if (!story) co_return nullptr;
    co_return co_await AssetProviderUtils::GetStoryInfo(_assets, story);
}

Promise<> StoriesUnlockedController::Present() {
    const StoriesConfig& config = *_configs.StoriesConfig;
    try {
        // All three loads are started before the first is awaited, so they run side by side.
        auto first = LoadStory(config.Frame1Story);
        auto second = LoadStory(config.Frame2Story);
        auto third = LoadStory(config.Frame3Story);
        _storyInfo1 = co_await first;
        _storyInfo2 = co_await second;
        _storyInfo3 = co_await third;
    } catch (...) {
        // A frame that cannot be had shows nothing, changes no flag, and lets the next popup come.
        if (const Error error = Error::Current(); !error.IsCancellation()) Log::Exception(error);
        co_return Answer(PopupShowResult::Continue);
    }
    // LoadStory gives null for a story that did not load; the popup needs all three frames.
    if (!_storyInfo1 || !_storyInfo2 || !_storyInfo3) co_return Answer(PopupShowResult::Continue);

    _storiesUnlockedView = _scene.TryGetObject<StoriesUnlockedView>();
    if (!_storiesUnlockedView) co_return Answer(PopupShowResult::Continue);
    _storiesUnlockedView->Setup(*_storyInfo1, *_storyInfo2, *_storyInfo3);
    _storiesUnlockedView->Enable();
    _audio.PlaySfxClip(SoundType::StoriesUnlockedPictureOpen);
    // Both flags change before the opening is awaited, so the popup is no longer owed even if it
    // is cut short.
    _playerData.SetNeedToShowStoriesUnlocked(false);
    _playerData.SetSeenStoriesWindow(true);
    co_await _storiesUnlockedView->ShowView();
    // The buttons are connected only after the opening, and not if the view has gone or the popup
    // was answered meanwhile.
    if (!_storiesUnlockedView || !_hasPromise) co_return;
    _storiesUnlockedView->OnOpenClick.Connect(this, &StoriesUnlockedController::EnterStories);
    _storiesUnlockedView->OnHomeClick.Connect(this, &StoriesUnlockedController::GoBack);
}

void StoriesUnlockedController::Unsubscribe() {
    if (!_storiesUnlockedView) return;
    _storiesUnlockedView->OnOpenClick.Disconnect(this);
    _storiesUnlockedView->OnHomeClick.Disconnect(this);
}

/// The popup queue is answered first, so that the menu takes the request to open the stories.
void StoriesUnlockedController::EnterStories() {
    // Disconnected before hiding, so a second tap during the hide does nothing.
    Unsubscribe();
    if (_storiesUnlockedView) _storiesUnlockedView->HideView();
    // Under a level that started meanwhile the menu opens no tab, and the level waits for this answer.
    const bool opens = _menu.ShowsScreens();
    Answer(opens ? PopupShowResult::PopupChangedState : PopupShowResult::Continue);
    // Raised only when the menu can open the tab; otherwise the popup just closes and the queue
    // continues.
    if (opens) OnBadgesEnter.Raise();
}

void StoriesUnlockedController::GoBack() {
    Unsubscribe();
    if (_storiesUnlockedView) _storiesUnlockedView->HideView();
    Answer(PopupShowResult::Continue);
}

void StoriesUnlockedController::Answer(PopupShowResult result) {
    // Only the first answer counts. The flag and the promise are both cleared before Resolve, so a
    // ShowWindow called from its continuation starts afresh.
    if (!std::exchange(_hasPromise, false)) return;
    std::exchange(_promise, {}).Resolve(result);
}

}  // namespace Code
