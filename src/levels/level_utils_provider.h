#pragma once

#include "foundation/injection/service.h"
#include "levels/level_progress_payload.h"

namespace Code {

class AssetProvider;
class BundleLoadList;
class ConfigsProvider;
class GameStatsService;
class ILevelKind;
class LevelKinds;
class PlayerDataController;
class PremiumLevelsHelper;
class TimeProvider;
struct LevelProgress;
struct LoadListItem;
struct NewLevelHistory;
struct PlayerModel;

struct TutorialLevelInfo {
    bool IsTutorial = false;
    bool IsCompleted = false;
};

/// A revealed new level.
struct GalleryLevelInfo {
    std::string Id;
    /// Part of the latest reveal.
    bool IsNew = false;
    /// The gallery has yet to show it arriving.
    bool NeedReveal = false;
};

/// A level to play or, for an event or a story, the place where one waits. By default, nothing was found.
struct GetFirstLevelResult {
    Code::LevelType LevelType = Code::LevelType::Main;
    std::string LevelID;
    bool Valid = false;
    /// False only for a level picked for a replay.
    bool IsIncomplete = false;
    Ref<LevelCollection> Collection;
    std::string StoryID;
    Ref<Code::CommonEvent> CommonEvent;
    Ref<Code::TravelEvent> TravelEvent;
    Ref<Code::CommonKeysEvent> CommonKeysEvent;
};

/// The catalogue: which levels exist, how far the player is with each, and which comes next. It saves nothing but the
/// daily reveal; whoever changes a record asks for the save.
class LevelUtilsProvider : public Service {
public:
    /// A story ends with its third level.
    static constexpr int StoryLength = 3;

    Event<LevelType> OnNotRestartComplete;
    /// Just before the count of first completions grows.
    Event<> OnPreNotRestartComplete;
    Event<> OnStoryCompleted;
    Event<> OnCollectionComplete;
    /// Whether the larger daily share is now in force, the levels left to play, and the share.
    Event<bool, int, int> OnAdaptiveUpdated;

    // Records and numbers: level_utils_provider.cpp

    /// Null for a level that has not been started.
    Ref<LevelProgress> GetLevelProgress(const LevelProgressPayload& level) const;
    void SetLevelProgress(const LevelProgressPayload& level, Ref<LevelProgress> progress);
    /// A story keeps the level's gold and combo for its next stage, unless it is being restarted.
    void RemoveLevelProgress(const LevelProgressPayload& level, bool isRestart);
    bool IsLevelCompleted(const LevelProgressPayload& level) const;
    bool IsBeingRestarted(const LevelProgressPayload& level) const;
    int GetLevelNumber(const LevelProgressPayload& level) const;
    /// For analytics: "1.7" is the seventh gallery level.
    static std::string GetTypedLevelNumber(const LevelProgressPayload& level, int progressNumber);
    /// Counts from 1; -1 for a level that is not listed.
    static int CountLevel(const std::string& levelId, const List<std::string>& levels);
    static float GetFillFromProgress(const LevelProgress& progress);
    bool CanLoadLevel(const std::string& levelId) const;

    TutorialLevelInfo GetTutorialLevelInfo(const std::string& levelId) const;
    bool LevelIsTutorialAndNotCompleted(const std::string& levelId) const;
    bool LevelIsNotTutorialOrCompleted(const std::string& levelId) const;
    int GetTutorialLevelsCount() const;
    /// The tutorial levels, in the order they are played.
    const List<std::string>& TutorialLevels() const;
    int GetTutorialLevelsCompletedCount() const;
    bool TutorialCompleted() const;
    /// Empty when none is left.
    std::string GetFirstIncompleteTutorialLevel() const;

    /// The first unplayed secret level, else any; empty when there is none but the one to avoid.
    std::string GetSecretLevel(const std::string& avoidedId) const;
    void SetNewSecretLevel();

    void FillLoadList(List<LoadListItem>& list, bool ignoreLoadDays) const;
    void LoadAssetsOnDayUpdate();

    // What to play next: level_selection.cpp. An empty id means that there is nothing.

    /// Appends until `results` holds `amount`, looking through the gallery, events, collections and stories.
    void GetIncompleteLevels(int amount, List<GetFirstLevelResult>& results, bool onlyIncompleted,
                             bool onlyWithoutProgress) const;
    bool HasIncompleteLevels(int amount) const;
    GetFirstLevelResult GetIncompleteLevel() const;
    /// Prefers a level that has never been started.
    GetFirstLevelResult GetGalleryPlayButtonLevel() const;
    void FillWithCommonAndNewLevels(List<std::string>& levels) const;
    std::string GetNextMainLevel(const std::string& currentLevelId, bool firstIncomplete, bool onlyFree) const;
    bool IsInNextBlackList(const std::string& levelId) const;
    /// Fills `buffer` with fresh levels about as hard as the given one.
    void GetNextMainLevels(int amount, const std::string& levelID, List<std::string>& buffer);
    std::string GetNextCollectionsLevel(const Ref<LevelCollection>& collection) const;
    /// These append to `buffer`.
    void GetNextCollectionLevels(int amount, const Ref<LevelCollection>& collection, List<std::string>& buffer) const;
    void GetNextSelectCommonEventLevels(int amount, const Ref<CommonEvent>& event, List<std::string>& buffer) const;
    void GetNextSelectCommonKeysEventLevels(int amount, const Ref<CommonKeysEvent>& event,
                                            List<std::string>& buffer) const;
    void GetNextTravelEventLevel(const Ref<TravelEvent>& event, List<std::string>& buffer) const;

    // The daily reveal: new_levels.cpp

    /// Reveals what is due and rebuilds `ActiveNewLevels`.
    void RefreshNewLevels();
    void CheckAdaptiveNewLevelsAmount(NewLevelHistory& history);
    /// Newest day first. Empty until the first refresh.
    const List<GalleryLevelInfo>& ActiveNewLevels() const { return _activeNewLevels; }
    bool IsLevelNew(const std::string& levelId) const;
    static int CountNewLevelsRevealed(const NewLevelHistory& history);

    // Completion: level_completion.cpp

    void MarkLevelComplete(const LevelProgressPayload& level, bool isNewStartTutorLevel);
    void IncrementTotalCompleteCount(bool restart, LevelType type, bool isInitialTutorLevel);
    void IncrementPictureCompleteCount(const std::string& levelId);

private:
    struct SelectPanel;
    using LevelRecords = Dictionary<std::string, Ref<LevelProgress>>;

    [[noreturn]] static void ThrowUnknown(LevelType type);
    PlayerModel& Model() const;
    /// Where the records of the level's kind are kept; null when its owner has none. Not for stories.
    LevelRecords* FindRecords(const LevelProgressPayload& level) const;
    void SetStoryLevelProgress(const LevelProgressPayload& level, const Ref<LevelProgress>& progress);
    void RemoveStoryLevelProgress(const std::string& storyId, bool isRestart);
    bool IsStoryLevelCompleted(const LevelProgressPayload& level) const;

    List<std::string> FreeMainLevels() const;
    List<std::string> NewAndCommonLevels() const;
    bool IsLockedAsPremium(const std::string& levelId) const;
    bool CanSuggest(const std::string& levelId) const;
    bool IsFreshMainLevel(const std::string& levelId) const;
    void AddGalleryLevels(int amount, List<GetFirstLevelResult>& results, bool onlyWithoutProgress) const;
    void AddStories(int amount, List<GetFirstLevelResult>& results) const;
    void TrySetLevelForSelectPanel(const std::string& levelId, SelectPanel& panel);
    void InsertSparePremiumLevel(List<std::string>& suggestions);
    void AddUnstartedLevels(int amount, LevelProgressPayload owner, const List<std::string>& levels,
                            List<std::string>& buffer) const;

    int NewLevelsPerDay(const NewLevelHistory& history) const;
    void RevealNewLevels(NewLevelHistory& history);
    void RebuildActiveNewLevels(const NewLevelHistory& history);

    void MarkSecretLevelComplete(const LevelProgressPayload& level);
    void MarkStoryLevelComplete(const Story& story);
    void MarkCollectionLevelComplete(const LevelProgressPayload& level);
    /// Who answers for a kind that an event or a tab owns; throws for any other.
    ILevelKind& Kind(LevelType type) const;

    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    PremiumLevelsHelper& _premiumLevels = Inject();
    AssetProvider& _assets = Inject();
    TimeProvider& _timeProvider = Inject();
    LevelKinds& _kinds = Inject();
    BundleLoadList& _loadList = Inject();
    GameStatsService& _gameStats = Inject();

    List<GalleryLevelInfo> _activeNewLevels;
    /// Premium levels that found no place among earlier suggestions.
    List<std::string> _selectLevelsSparePremiumBuffer;
};

}  // namespace Code
