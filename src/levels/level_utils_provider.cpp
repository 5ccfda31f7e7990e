/*
 * Reads and writes the player's level records in the player model and answers questions about
 * completion, numbering, tutorials and the secret level. Reading, storing and removing share one
 * lookup, FindRecords, which knows the gallery, secret and collection dictionaries and passes
 * other kinds on to the object registered for them. Stories bypass that lookup: they hold one
 * record at a time and carry gold and combo from stage to stage. The tutorial methods choose
 * between two configured lists, so they must agree on which one is in force.
 */
#include "levels/level_utils_provider.h"

#include "content/assets/asset_provider.h"
#include "content/assets/bundle_load_list.h"
#include "content/configs/configs_provider.h"
#include "content/configs/daily_quest_config.h"
#include "content/configs/game_config.h"
#include "content/configs/new_start_config.h"
#include "content/data/level_collection.h"
#include "content/data/story.h"
#include "foundation/utils/random_extensions.h"
#include "levels/level_kinds.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

namespace Code {

REGISTER_SERVICE(LevelUtilsProvider);

namespace {

// Used in both directions, from story to stage and from stage to story, so a new combo field must
// exist under the same name in both types.
template <class From, class To>
void CopyTapChain(const From& from, To& to) {
    to.ChainIndex = from.ChainIndex;
    to.CurrentChainTapAmount = from.CurrentChainTapAmount;
    to.MaxChainTapAmount = from.MaxChainTapAmount;
    to.TapChainAmount = from.TapChainAmount;
}

}  // namespace

// A story is found by its own id and not by the level's, so the answer is the record of the stage
// stored last, or null between stages.
Ref<LevelProgress> LevelUtilsProvider::GetLevelProgress(const LevelProgressPayload& level) const {
    if (level.LevelType == LevelType::Story) {
        const Ref<StoryProgress> story = Model().StoriesProgress.GetOr(level.Story->ID());
        return story ? story->LevelProgress : nullptr;
    }
    const LevelRecords* records = FindRecords(level);
    return records ? records->GetOr(level.LevelId) : nullptr;
}

void LevelUtilsProvider::SetLevelProgress(const LevelProgressPayload& level, Ref<LevelProgress> progress) {
    if (level.LevelType == LevelType::Story) return SetStoryLevelProgress(level, progress);
    // FindRecords gives null for a collection that has no progress yet, so an entry is made first;
    // otherwise the first record of a collection would be dropped below.
    if (level.LevelType == LevelType::Collections && !FindRecords(level)) {
        Model().CollectionsProgress.Set(level.Collection->ID(), New<CollectionProgress>());
    }
    if (LevelRecords* records = FindRecords(level)) records->Set(level.LevelId, std::move(progress));
}

void LevelUtilsProvider::RemoveLevelProgress(const LevelProgressPayload& level, bool isRestart) {
    if (level.LevelType == LevelType::Story) return RemoveStoryLevelProgress(level.Story->ID(), isRestart);
    if (LevelRecords* records = FindRecords(level)) records->Remove(level.LevelId);
}

// The pointer leads into the player model, so use it at once and don't keep it past a change to
// the model. The local collection reference may go out of scope because the model holds the same
// object.
LevelUtilsProvider::LevelRecords* LevelUtilsProvider::FindRecords(const LevelProgressPayload& level) const {
    PlayerModel& model = Model();
    switch (level.LevelType) {
        case LevelType::Main: return &model.LevelProgress;
        case LevelType::Secret: return &model.SecretLevelProgress;
        case LevelType::Collections: {
            const Ref<CollectionProgress> collection = model.CollectionsProgress.GetOr(level.Collection->ID());
            return collection ? &collection->LevelsProgress : nullptr;
        }
        default: return Kind(level.LevelType).FindRecords(level);
    }
}

void LevelUtilsProvider::SetStoryLevelProgress(const LevelProgressPayload& level, const Ref<LevelProgress>& progress) {
    // Indexing adds an empty entry for an unknown story, which is filled just below.
    Ref<StoryProgress>& story = Model().StoriesProgress[level.Story->ID()];
    if (!story) {
        // A story that has just been made has no combo to pass on, so the copy is skipped. It is
        // also skipped when the same record is stored again, as the story's older combo would then
        // overwrite what the player has built up in this stage.
        story = New<StoryProgress>();
    } else if (story->LevelProgress != progress) {
        // A new stage takes up the combo where the last one left it.
        CopyTapChain(*story, *progress);
    }
    story->LevelProgress = progress;
    story->LevelIndex = level.StoryIndex;
}

// A restart or a finished story drops the whole entry. Otherwise the stage's earnings are folded
// into the story: with 20 collected gold in the story and 15 in the stage, the story holds 35 and
// waits without a level record.
void LevelUtilsProvider::RemoveStoryLevelProgress(const std::string& storyId, bool isRestart) {
    if (isRestart || Model().CompletedStories.Contains(storyId)) {
        Model().StoriesProgress.Remove(storyId);
        return;
    }

    const Ref<StoryProgress> story = Model().StoriesProgress.GetOr(storyId);
    if (!story || !story->LevelProgress) return;
    // Detaching the stage before adding its gold means that a second call stops at the check above
    // and can't add the same gold twice.
    const Ref<LevelProgress> stage = std::exchange(story->LevelProgress, nullptr);
    story->CollectedGold += stage->CollectedGold;
    story->InstantGold += stage->InstantGold;
    CopyTapChain(*stage, *story);
}

bool LevelUtilsProvider::IsLevelCompleted(const LevelProgressPayload& level) const {
    const PlayerModel& model = Model();
    const std::string& id = level.LevelId;
    switch (level.LevelType) {
        case LevelType::Main: return model.CompletedLevels.Contains(id);
        case LevelType::Secret: return model.CompletedSecretLevels.Contains(id);
        case LevelType::Story: return IsStoryLevelCompleted(level);
        case LevelType::Collections: {
            const Ref<CollectionProgress> collection = model.CollectionsProgress.GetOr(level.Collection->ID());
            return collection && collection->CompletedLevels.Contains(id);
        }
        default: return Kind(level.LevelType).IsLevelCompleted(level);
    }
}

// LevelIndex is the stage the player has reached, so the stages before it are done: at 2, stages 0
// and 1 are completed and stage 2 is not. A level that is not in the story counts as completed
// only if the whole story is.
bool LevelUtilsProvider::IsStoryLevelCompleted(const LevelProgressPayload& level) const {
    if (Model().CompletedStories.Contains(level.Story->ID())) return true;
    const Ref<StoryProgress> story = Model().StoriesProgress.GetOr(level.Story->ID());
    const int stage = level.Story->Levels.IndexOf(level.LevelId);
    return story && stage >= 0 && stage < story->LevelIndex;
}

// A story is played as one piece, so a single marked level makes all its stages count as being
// restarted.
bool LevelUtilsProvider::IsBeingRestarted(const LevelProgressPayload& level) const {
    const auto isRestarted = [this](const std::string& id) { return Model().LevelsBeingRestarted.Contains(id); };
    return level.LevelType == LevelType::Story ? level.Story->Levels.Any(isRestarted) : isRestarted(level.LevelId);
}

// The secret number is that of the next one to complete, whatever the level's id. A level missing
// from its collection gets 0, but a gallery level missing from both lists gets -1.
int LevelUtilsProvider::GetLevelNumber(const LevelProgressPayload& level) const {
    const std::string& id = level.LevelId;
    switch (level.LevelType) {
        case LevelType::Main: {
            // The two gallery lists are numbered separately, each from 1, so a regular level and a
            // new one can have the same number.
            const int number = CountLevel(id, _configs.GameConfig->GetLevels());
            return number > 0 ? number : CountLevel(id, _configs.GameConfig->GetNewLevels());
        }
        case LevelType::Secret: return Model().SecretLevelState.TotalCompleted + 1;
        case LevelType::Story: return level.StoryIndex + 1;
        case LevelType::Collections: return level.Collection->Levels.IndexOf(id) + 1;
        default: return Kind(level.LevelType).GetLevelNumber(level);
    }
}

std::string LevelUtilsProvider::GetTypedLevelNumber(const LevelProgressPayload& level, int progressNumber) {
    // COUNT is no kind of level, so it is refused along with values outside the enum. The enum
    // counts from 0, hence the 1 added below: the fifth secret level gives "2.5".
    if (level.LevelType < LevelType::Main || level.LevelType >= LevelType::COUNT) ThrowUnknown(level.LevelType);
    return Format("{0}.{1}", static_cast<int>(level.LevelType) + 1, progressNumber);
}

int LevelUtilsProvider::CountLevel(const std::string& levelId, const List<std::string>& levels) {
    const int index = levels.IndexOf(levelId);
    return index < 0 ? -1 : index + 1;
}

float LevelUtilsProvider::GetFillFromProgress(const LevelProgress& progress) {
    // A record without cells would otherwise divide by zero. With 30 of 120 cells opened the
    // result is 0.25.
    if (progress.TotalCells == 0) return 0;
    return static_cast<float>(progress.OpenedCells.Count()) / static_cast<float>(progress.TotalCells);
}

bool LevelUtilsProvider::CanLoadLevel(const std::string& levelId) const {
    return _assets.IsAssetAvailableOffline(levelId);
}

const List<std::string>& LevelUtilsProvider::TutorialLevels() const {
    return _configs.NewStartConfig->Enabled ? _configs.NewStartConfig->Levels : _configs.GameConfig->TutorialLevels;
}

// Once the tutorial is over, no level counts as part of it. Under the new start, progress is a
// count and not a set of ids: with 2 completed, the levels at 0 and 1 are done, whatever
// CompletedLevels says.
TutorialLevelInfo LevelUtilsProvider::GetTutorialLevelInfo(const std::string& levelId) const {
    const int index = TutorialCompleted() ? -1 : TutorialLevels().IndexOf(levelId);
    if (index < 0) return {};
    if (_configs.NewStartConfig->Enabled) return {true, index < Model().NewStartTutorsCompleted};
    return {true, Model().CompletedLevels.Contains(levelId)};
}

bool LevelUtilsProvider::LevelIsTutorialAndNotCompleted(const std::string& levelId) const {
    const TutorialLevelInfo info = GetTutorialLevelInfo(levelId);
    return info.IsTutorial && !info.IsCompleted;
}

bool LevelUtilsProvider::LevelIsNotTutorialOrCompleted(const std::string& levelId) const {
    return !LevelIsTutorialAndNotCompleted(levelId);
}

int LevelUtilsProvider::GetTutorialLevelsCount() const {
    return TutorialLevels().Count();
}

// Unlike GetTutorialLevelInfo, this doesn't look at whether the tutorial is over, so the count
// stays usable afterwards.
int LevelUtilsProvider::GetTutorialLevelsCompletedCount() const {
    if (_configs.NewStartConfig->Enabled) return Model().NewStartTutorsCompleted;
    return TutorialLevels().CountIf([this](const std::string& id) { return Model().CompletedLevels.Contains(id); });
}

bool LevelUtilsProvider::TutorialCompleted() const {
    return Model().TutorialLevelsCompleted;
}

std::string LevelUtilsProvider::GetFirstIncompleteTutorialLevel() const {
    return TutorialLevels().FindOr([this](const std::string& id) { return LevelIsTutorialAndNotCompleted(id); });
}

// Levels that can't be loaded offline are left out before the choice is made. With a, b and c
// listed, a avoided and b played, the result is c; once c is played too, it is b or c at random.
std::string LevelUtilsProvider::GetSecretLevel(const std::string& avoidedId) const {
    const List<std::string> playable = _configs.DailyQuestConfig->GetLevels().Where(
        [&](const std::string& id) { return id != avoidedId && CanLoadLevel(id); });
    if (playable.IsEmpty()) return {};

    // The pointer refers to an element of the local list, and the id is copied out on return.
    const std::string* unplayed =
        playable.Find([this](const std::string& id) { return !Model().CompletedSecretLevels.Contains(id); });
    return unplayed ? *unplayed : RandomExtensions::GetRandom(playable);
}

// The current level is the one to avoid, so the same level doesn't come twice in a row. If no
// other can be loaded, the current level becomes empty.
void LevelUtilsProvider::SetNewSecretLevel() {
    SecretLevelState& secret = Model().SecretLevelState;
    secret.CurrentLevel = GetSecretLevel(secret.CurrentLevel);
}

void LevelUtilsProvider::FillLoadList(List<LoadListItem>& list, bool ignoreLoadDays) const {
    _loadList.FillLoadList(list, ignoreLoadDays);
}

void LevelUtilsProvider::LoadAssetsOnDayUpdate() {
    _loadList.LoadAssetsOnDayUpdate();
}

// Callers deal with the gallery, secret levels, collections and stories before they get here; any
// other kind needs a registered object.
ILevelKind& LevelUtilsProvider::Kind(LevelType type) const {
    ILevelKind* kind = _kinds.Find(type);
    if (!kind) ThrowUnknown(type);
    return *kind;
}

void LevelUtilsProvider::ThrowUnknown(LevelType type) {
    throw std::out_of_range(Format("LevelType: {0}", static_cast<int>(type)));
}

PlayerModel& LevelUtilsProvider::Model() const {
    return _playerData.Model();
}

}  // namespace Code
