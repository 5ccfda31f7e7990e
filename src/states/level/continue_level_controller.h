#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class CalendarLevelsProvider;
class CollectionsController;
class ConfigsProvider;
class PlayerDataController;
class ScriptableEventsFactory;
class TimeProvider;
enum class LevelType;
struct LevelStartData;

/// Finds the level that the player was last in, if it can still be continued.
class ContinueLevelController : public Service {
public:
    bool CanContinueLevelOnSessionStart() const;
    /// Gives null when there is nothing to continue.
    Promise<Ref<LevelStartData>> FindContinueLevel();
    /// `contextId` names the level's story or collection.
    bool HasHeartsOrNoProgress(const std::string& levelId, LevelType levelType, const std::string& contextId) const;
    void ClearContinueData();

private:
    /// Adds what the level's kind needs; false when the level is no longer to be had.
    bool TryCompleteStartData(LevelStartData& data, const std::string& ownerId);
    Promise<Ref<LevelStartData>> LoadStory(Ref<LevelStartData> data, std::string storyId);

    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    ScriptableEventsFactory& _scriptedFactory = Inject();
    TimeProvider& _timeProvider = Inject();
    CalendarLevelsProvider& _calendar = Inject();
    AssetProvider& _assets = Inject();
    CollectionsController& _collections = Inject();

    /// The last search that had to load a story.
    Promise<Ref<LevelStartData>> _activePromise;
};

}  // namespace Code
