/*
 * Gathers levels still to be completed from the active collections that the player has acquired,
 * and after a win has the unlocked collections' controller process the unseen ones. Progress is
 * read from the player model at each call, so nothing is cached here.
 */
#include "meta/collections/collection_levels.h"

#include "content/data/level_collection.h"
#include "levels/level_utils_provider.h"
#include "meta/collections/collections_controller.h"
#include "meta/collections/collections_unlocked_controller.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

namespace Code {

REGISTER_SERVICE(CollectionLevels);

// The amount caps the whole list, not this call's share: with 5 asked and 3 already in it, at most
// 2 are added.
void CollectionLevels::AddIncompleteLevels(int amount, List<GetFirstLevelResult>& results) const {
    const PlayerModel& model = _playerData.Model();
    for (const ActiveCollectionData& entry : _collections.Resolve<CollectionsController>()->ActiveCollections) {
        const Ref<LevelCollection>& collection = entry.Collection;
        if (!model.AcquiredCollections.Contains(collection->ID())) continue;
        const Ref<CollectionProgress> progress = model.CollectionsProgress.GetOr(collection->ID());
        // A collection without a progress record counts as not started, so all its levels qualify.
        if (progress && progress->AllLevelsCompleted) continue;

        for (const std::string& id : collection->Levels) {
            if (results.Count() >= amount) return;
            if (progress && progress->CompletedLevels.Contains(id)) continue;
            results.Add({.LevelType = LevelType::Collections,
                         .LevelID = id,
                         .Valid = true,
                         .IsIncomplete = true,
                         .Collection = collection});
        }
    }
}

void CollectionLevels::FollowLevelWin() {
    _unlocked.ProcessUnseenCollections();
}

}  // namespace Code
