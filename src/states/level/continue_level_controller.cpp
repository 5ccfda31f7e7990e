/*
 * Turns the ids saved in the player model into the start data for resuming a level.
 * CanContinueLevelOnSessionStart is a cheap gate on config and saved id, while FindContinueLevel
 * does the real search: it checks hearts, then adds what the level's kind needs, at once for most
 * kinds and through an asset load for stories. A saved level found to be expired or gone is wiped
 * from the model, so later searches end early with null.
 */
#include "states/level/continue_level_controller.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/continue_config.h"
#include "content/data/level_collection.h"
#include "content/data/story.h"
#include "foundation/time/time_provider.h"
#include "levels/level_start_data.h"
#include "meta/calendar/calendar_levels_provider.h"
#include "meta/collections/collections_controller.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/condition.h"
#include "scripted/scriptable_events_extensions.h"

namespace Code {

REGISTER_SERVICE(ContinueLevelController);

namespace {

// Null means no progress is recorded. Only stories and collections look at ownerId, and a story
// holds a single record, so there levelId plays no part.
Ref<LevelProgress> FindRecord(const PlayerModel& model, const std::string& levelId, LevelType type,
                              const std::string& ownerId) {
    switch (type) {
        case LevelType::Main: return model.LevelProgress.GetOr(levelId);
        case LevelType::Secret: return model.SecretLevelProgress.GetOr(levelId);
        case LevelType::Calendar: return model.CalendarLevelProgress.GetOr(levelId);
        case LevelType::Story: {
            const Ref<StoryProgress> story = model.StoriesProgress.GetOr(ownerId);
            return story ? story->LevelProgress : nullptr;
        }
        case LevelType::Collections: {
            const Ref<CollectionProgress> collection = model.CollectionsProgress.GetOr(ownerId);
            return collection ? collection->LevelsProgress.GetOr(levelId) : nullptr;
        }
        default: return nullptr;
    }
}

}  // namespace

// Hearts and expiry aren't checked here, so a true answer can still be followed by a null from
// FindContinueLevel.
bool ContinueLevelController::CanContinueLevelOnSessionStart() const {
    const Ref<ContinueConfig> config = _configs.ContinueConfig;
    return config && config->Enabled && !_playerData.Model().ContinueLevelId.empty() &&
           ScriptableEventsExtensions::CheckCondition(config->Amount, _scriptedFactory);
}

Promise<Ref<LevelStartData>> ContinueLevelController::FindContinueLevel() {
    using Search = Promise<Ref<LevelStartData>>;
    // A call made while a story is loading shares that search instead of starting a second load.
    if (_activePromise.IsPending()) return _activePromise;

    const PlayerModel& model = _playerData.Model();
    const std::string ownerId = model.ContinuePlaymodeId;
    const auto data = New<LevelStartData>();
    data->LevelId = model.ContinueLevelId;
    data->Type = model.ContinueLevelType;

    // A level out of hearts gives null but keeps its saved ids.
    if (data->LevelId.empty() || !HasHeartsOrNoProgress(data->LevelId, data->Type, ownerId)) {
        return Search::Resolved(nullptr);
    }
    if (data->Type == LevelType::Story && !ownerId.empty()) return _activePromise = LoadStory(data, ownerId);
    return Search::Resolved(TryCompleteStartData(*data, ownerId) ? data : nullptr);
}

bool ContinueLevelController::TryCompleteStartData(LevelStartData& data, const std::string& ownerId) {
    switch (data.Type) {
        case LevelType::Main: return true;
        case LevelType::Secret:
            // Past the refresh time the saved secret level is no longer offered, so it is
            // forgotten.
            if (!_timeProvider.IsTimePassed(_playerData.Model().SavedSecretRefreshTime)) return true;
            ClearContinueData();
            return false;
        case LevelType::Calendar:
            data.CalendarDateTime = _calendar.GetLevelDate(data.LevelId);
            // A default date stands for a level the calendar doesn't know, and is ruled out before
            // the month is looked up by it.
            if (data.CalendarDateTime == DateTime()) {
                ClearContinueData();
                return false;
            }
            data.CalendarMonth = _calendar.GetMonthAsset(data.CalendarDateTime);
            return true;
        case LevelType::Collections:
            // A collection that isn't active gives null here, yet the saved ids stay, so a later
            // search can succeed once it is active.
            data.Collection =
                _collections.ActiveCollections
                    .FindOr([&](const ActiveCollectionData& entry) { return entry.Collection->ID() == ownerId; })
                    .Collection;
            return static_cast<bool>(data.Collection);
        // A story saved without an owner id also ends here, as FindContinueLevel loads only those
        // that have one.
        default: return false;
    }
}

// Both parameters are taken by value because the coroutine outlives its caller's locals while it
// waits for the asset.
Promise<Ref<LevelStartData>> ContinueLevelController::LoadStory(Ref<LevelStartData> data, std::string storyId) {
    try {
        data->Story = co_await _assets.Load<Story>(storyId);
    } catch (const std::exception& failure) {
        // A failed load is logged and then handled like a missing story, so whoever awaits the
        // search gets null rather than an exception.
        Log::Exception(failure);
    }
    if (!data->Story) {
        ClearContinueData();
        co_return nullptr;
    }
    data->StoryIndex = _playerData.Model().ContinueStoryIndex;
    co_return data;
}

bool ContinueLevelController::HasHeartsOrNoProgress(const std::string& levelId, LevelType levelType,
                                                    const std::string& contextId) const {
    const Ref<LevelProgress> record = FindRecord(_playerData.Model(), levelId, levelType, contextId);
    // A level with no record counts as playable; one with a record needs at least one heart left.
    return !record || record->HeartsRemaining > 0;
}

// The type and story index may stay behind, since an empty level id is enough to stop both the
// gate and the search.
void ContinueLevelController::ClearContinueData() {
    _playerData.Model().ContinueLevelId.clear();
    _playerData.Model().ContinuePlaymodeId.clear();
    _playerData.Save();
}

}  // namespace Code
