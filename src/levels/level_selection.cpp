/*
 * Chooses which level to offer next, from the gallery, the stories, the collections and the
 * events. GetIncompleteLevels gathers what is left to play; GetNextMainLevel walks the gallery
 * onward from one level; GetNextMainLevels fills a SelectPanel with fresh levels near the
 * difficulty of a given one. Suggestions for collections and events start from their owner's list.
 * Spare premium levels wait in _selectLevelsSparePremiumBuffer, which outlives the call, so one
 * call's suggestions can depend on earlier ones.
 */
#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/configs/game_difficulty_config.h"
#include "content/configs/premium_levels_config.h"
#include "content/configs/stories_config.h"
#include "content/data/level_collection.h"
#include "foundation/utils/random_extensions.h"
#include "levels/data_utils.h"
#include "levels/level_kinds.h"
#include "levels/level_utils_provider.h"
#include "levels/premium_levels_helper.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

namespace Code {

/// The slots of the win screen's suggestions, each of which wants a level of a certain difficulty.
struct LevelUtilsProvider::SelectPanel {
    struct Slot {
        int Band = 0;
        std::string LevelId;
    };

    SelectPanel(int slotCount, int band, const List<LevelDifficultyData>& bands) {
        int firstBand = band;
        // Centres three slots on `band` where both neighbours exist, and shifts them down at the
        // top end. With five bands, band 2 gives 1, 2, 3, band 0 gives 0, 1, 2 and band 4 gives 2,
        // 3, 4. An index outside the list falls back to `band`: band 1 of two gives 1, 0, 1.
        if (bands.HasIndex(band - 1)) firstBand -= bands.HasIndex(band + 1) ? 1 : 2;
        for (int wanted = firstBand; Slots.Count() < slotCount; ++wanted) {
            Slots.Add({.Band = bands.HasIndex(wanted) ? wanted : band});
        }
    }

    List<std::string> Placed() const {
        return Slots.Select(&LevelOf).Where([](const std::string& id) { return !id.empty(); });
    }
    bool IsFull() const { return Placed().Count() == Slots.Count(); }

    List<Slot> Slots;
    /// Levels that no slot wanted.
    List<std::string> Spares;
    // Set by the first premium level that competes, whether or not it gets a slot.
    bool MetPremium = false;

private:
    static std::string LevelOf(const Slot& slot) { return slot.LevelId; }
};

namespace {

GetFirstLevelResult Unplayed(LevelType type, std::string levelId = {}) {
    return {.LevelType = type, .LevelID = std::move(levelId), .Valid = true, .IsIncomplete = true};
}

}  // namespace

void LevelUtilsProvider::GetIncompleteLevels(int amount, List<GetFirstLevelResult>& results, bool onlyIncompleted,
                                             bool onlyWithoutProgress) const {
    AddGalleryLevels(amount, results, onlyWithoutProgress);
    // The running events, then the collections.
    _kinds.AddIncompleteLevels(amount, results);
    AddStories(amount, results);
    // The gallery's levels count a second time, since they can be played again.
    AddGalleryLevels(amount, results, onlyWithoutProgress);
    // Past this point nothing was gathered: a random free level stands in, and IsIncomplete is not
    // set on it.
    if (!results.IsEmpty() || onlyIncompleted) return;

    const List<std::string> replayable = FreeMainLevels();
    if (!replayable.IsEmpty()) results.Add({.LevelID = RandomExtensions::GetRandom(replayable), .Valid = true});
}

void LevelUtilsProvider::AddGalleryLevels(int amount, List<GetFirstLevelResult>& results,
                                          bool onlyWithoutProgress) const {
    if (results.Count() >= amount) return;
    for (const std::string& id : FreeMainLevels()) {
        if (Model().CompletedLevels.Contains(id)) continue;
        if (onlyWithoutProgress && Model().LevelProgress.ContainsKey(id)) continue;
        results.Add(Unplayed(LevelType::Main, id));
        if (results.Count() >= amount) return;
    }
}

void LevelUtilsProvider::AddStories(int amount, List<GetFirstLevelResult>& results) const {
    for (const std::string& id : _configs.StoriesConfig->Stories) {
        if (results.Count() >= amount) return;
        if (!Model().PurchasedStories.Contains(id) || Model().CompletedStories.Contains(id)) continue;
        // Add returns the stored entry, so the story's id lands in the list; LevelID stays empty.
        results.Add(Unplayed(LevelType::Story)).StoryID = id;
    }
}

// Since the gallery is walked twice, one gallery level left is enough for an amount of 2.
bool LevelUtilsProvider::HasIncompleteLevels(int amount) const {
    List<GetFirstLevelResult> results;
    GetIncompleteLevels(amount, results, true, false);
    return results.Count() >= amount;
}

GetFirstLevelResult LevelUtilsProvider::GetIncompleteLevel() const {
    List<GetFirstLevelResult> results;
    GetIncompleteLevels(1, results, false, false);
    return results.GetOr(0);
}

// In the gallery this prefers a level without saved progress; when nothing at all is found,
// GetIncompleteLevel also takes started levels and then replays.
GetFirstLevelResult LevelUtilsProvider::GetGalleryPlayButtonLevel() const {
    List<GetFirstLevelResult> results;
    GetIncompleteLevels(1, results, true, true);
    return results.IsEmpty() ? GetIncompleteLevel() : results.First();
}

// Replaces what `levels` held. Common levels come first here and new ones first in
// NewAndCommonLevels; the order matters, because the walks take the first level that fits.
void LevelUtilsProvider::FillWithCommonAndNewLevels(List<std::string>& levels) const {
    levels = _configs.GameConfig->GetLevels();
    for (const GalleryLevelInfo& level : _activeNewLevels) levels.Add(level.Id);
}

List<std::string> LevelUtilsProvider::FreeMainLevels() const {
    List<std::string> levels;
    FillWithCommonAndNewLevels(levels);
    levels.RemoveAll([this](const std::string& id) { return IsLockedAsPremium(id); });
    return levels;
}

List<std::string> LevelUtilsProvider::NewAndCommonLevels() const {
    List<std::string> levels = _activeNewLevels.Select([](const GalleryLevelInfo& level) { return level.Id; });
    levels.AddRange(_configs.GameConfig->GetLevels());
    return levels;
}

bool LevelUtilsProvider::IsLockedAsPremium(const std::string& levelId) const {
    return _configs.PremiumLevelsConfig->Enabled && _premiumLevels.IsPremiumLevel(levelId);
}

bool LevelUtilsProvider::IsInNextBlackList(const std::string& levelId) const {
    return _configs.GameConfig->NextBlackList.Contains(levelId);
}

bool LevelUtilsProvider::CanSuggest(const std::string& levelId) const {
    return !IsInNextBlackList(levelId) && CanLoadLevel(levelId);
}

bool LevelUtilsProvider::IsFreshMainLevel(const std::string& levelId) const {
    return !Model().CompletedLevels.Contains(levelId) && !Model().LevelProgress.ContainsKey(levelId);
}

// Returns the first unfinished level after the current one, or the earliest unfinished one when
// none follows. Of A, B, C, D with A and D unfinished, B leads to D, and D itself leads to A.
// `firstIncomplete` takes A at once. The result is empty when nothing qualifies.
std::string LevelUtilsProvider::GetNextMainLevel(const std::string& currentLevelId, bool firstIncomplete,
                                                 bool onlyFree) const {
    std::string firstFound;
    bool passedCurrent = false;
    for (const std::string& id : NewAndCommonLevels()) {
        if (!CanSuggest(id) || (onlyFree && IsLockedAsPremium(id))) continue;
        if (!Model().CompletedLevels.Contains(id)) {
            if (firstIncomplete || passedCurrent) return id;
            if (firstFound.empty()) firstFound = id;
        }
        // Set after the test above, so the current level is not taken as its own successor. A
        // current level skipped by the filter never sets it, and the search then ends with
        // firstFound.
        if (id == currentLevelId) passedCurrent = true;
    }
    return firstFound;
}

void LevelUtilsProvider::GetNextMainLevels(int amount, const std::string& levelID, List<std::string>& buffer) {
    const GameDifficultyConfig& difficulty = *_configs.GameDifficultyConfig;
    SelectPanel panel(amount, DataUtils::GetLevelDifficultyIndex(levelID, difficulty), difficulty.DifficultyData);
    for (const std::string& id : NewAndCommonLevels()) {
        if (panel.IsFull()) break;
        TrySetLevelForSelectPanel(id, panel);
    }

    buffer = panel.Placed();
    // Spares go in at the front, so they stand before the placed levels, the last inserted first.
    // If no premium level came up in this walk, one left from an earlier call gets the first
    // chance; then come the levels no slot wanted, then more premium ones.
    if (!panel.IsFull() && !panel.MetPremium) InsertSparePremiumLevel(buffer);
    while (buffer.Count() < amount && !panel.Spares.IsEmpty()) buffer.Insert(0, panel.Spares.RemoveFirst());
    while (buffer.Count() < amount && !_selectLevelsSparePremiumBuffer.IsEmpty()) InsertSparePremiumLevel(buffer);
}

void LevelUtilsProvider::TrySetLevelForSelectPanel(const std::string& levelId, SelectPanel& panel) {
    if (!CanSuggest(levelId) || !IsFreshMainLevel(levelId)) return;
    // Adds to a store only while it holds fewer levels than there are slots; later ones are
    // dropped.
    const auto keepSpare = [&](List<std::string>& spares) {
        if (spares.Count() < panel.Slots.Count()) spares.Add(levelId);
    };

    if (_premiumLevels.IsPremiumLevel(levelId)) {
        // With the premium config off, premium levels are left out entirely rather than treated as
        // ordinary ones.
        if (!_configs.PremiumLevelsConfig->Enabled) return;
        // Only one premium level competes for a slot.
        if (std::exchange(panel.MetPremium, true)) return keepSpare(_selectLevelsSparePremiumBuffer);
    }

    const int band = DataUtils::GetLevelDifficultyIndex(levelId, *_configs.GameDifficultyConfig);
    SelectPanel::Slot* slot =
        panel.Slots.Find([band](const SelectPanel::Slot& one) { return one.LevelId.empty() && one.Band == band; });
    if (!slot) return keepSpare(panel.Spares);
    slot->LevelId = levelId;
}

// An id from an earlier call may have been started or suggested since, so it is checked again and
// dropped if stale. Each round removes one id, which ends the loop, and at most one is inserted.
void LevelUtilsProvider::InsertSparePremiumLevel(List<std::string>& suggestions) {
    while (!_selectLevelsSparePremiumBuffer.IsEmpty()) {
        const std::string id = _selectLevelsSparePremiumBuffer.RemoveFirst();
        if (IsFreshMainLevel(id) && !suggestions.Contains(id)) return suggestions.Insert(0, id);
    }
}

std::string LevelUtilsProvider::GetNextCollectionsLevel(const Ref<LevelCollection>& collection) const {
    const Ref<CollectionProgress> progress = Model().CollectionsProgress.GetOr(collection->ID());
    // A collection without a progress record gives an empty id, not its first level.
    if (!progress) return {};
    return collection->Levels.FindOr([&](const std::string& id) { return !progress->CompletedLevels.Contains(id); });
}

void LevelUtilsProvider::GetNextCollectionLevels(int amount, const Ref<LevelCollection>& collection,
                                                 List<std::string>& buffer) const {
    AddUnstartedLevels(amount, {.LevelType = LevelType::Collections, .Collection = collection}, collection->Levels,
                       buffer);
}

void LevelUtilsProvider::GetNextSelectCommonEventLevels(int amount, const Ref<CommonEvent>& event,
                                                        List<std::string>& buffer) const {
    const LevelProgressPayload owner{.LevelType = LevelType::CommonEvent, .CommonEvent = event};
    AddUnstartedLevels(amount, owner, Kind(owner.LevelType).LevelsToSuggest(owner), buffer);
}

void LevelUtilsProvider::GetNextSelectCommonKeysEventLevels(int amount, const Ref<CommonKeysEvent>& event,
                                                            List<std::string>& buffer) const {
    const LevelProgressPayload owner{.LevelType = LevelType::CommonKeysEvent, .CommonKeysEvent = event};
    AddUnstartedLevels(amount, owner, Kind(owner.LevelType).LevelsToSuggest(owner), buffer);
}

// Takes the owner's list whole: no amount applies and started levels are not filtered here.
void LevelUtilsProvider::GetNextTravelEventLevel(const Ref<TravelEvent>& event, List<std::string>& buffer) const {
    const LevelProgressPayload owner{.LevelType = LevelType::TravelEvent, .TravelEvent = event};
    buffer.AddRange(Kind(owner.LevelType).LevelsToSuggest(owner));
}

// `owner` is a copy because its LevelId is rewritten for each candidate. `amount` limits the whole
// buffer, including what it held before: with 2 in it and an amount of 3, at most one is added.
// When the owner has no records, nothing is.
void LevelUtilsProvider::AddUnstartedLevels(int amount, LevelProgressPayload owner, const List<std::string>& levels,
                                            List<std::string>& buffer) const {
    if (!FindRecords(owner)) return;
    for (const std::string& id : levels) {
        if (buffer.Count() >= amount) return;
        owner.LevelId = id;
        if (!IsLevelCompleted(owner) && !GetLevelProgress(owner)) buffer.Add(id);
    }
}

}  // namespace Code
