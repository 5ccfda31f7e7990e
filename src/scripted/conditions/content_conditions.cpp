/*
 * Answers two conditions from the player's saved progress: how many stories are completed, and how
 * many levels the unlocked collections have left. Both reduce to a count set against an authored
 * number.
 */
#include "content/data/level_collection.h"
#include "meta/collections/collections_controller.h"
#include "playerdata/model/level_progress.h"
#include "scripted/conditions/levels_completed.h"
#include "scripted/conditions/player_condition.h"
#include "scripted/register_kind.h"
#include "scripted/scriptable_events_extensions.h"

namespace Code::Scripted {

class StoriesCompletedCondition : public PlayerCondition<StoriesCompleted>, public IRemainCondition {
    bool Check() override { return Remain() <= 0; }
    // Drops below zero once the player is past the goal: an amount of 3 with 5 stories completed
    // gives -2, which `Check` still takes as met.
    int Remain() const override { return Data.Amount - Model().CompletedStories.Count(); }
};
REGISTER_SCRIPTED_KIND(StoriesCompletedCondition);

/// Whether the unlocked collections still hold so many levels to complete.
struct HasEnoughCollectionLevels : IConditionData {
    int Levels = 0;
    RECORD(Levels);
};

class HasEnoughCollectionLevelsCondition : public PlayerCondition<HasEnoughCollectionLevels> {
    bool Check() override {
        int left = 0;
        for (const ActiveCollectionData& entry : _collections.ActiveCollections) {
            if (ScriptableEventsExtensions::CheckCondition(entry.Collection->Condition, _factory)) {
                left += entry.Collection->Levels.Count();
            }
        }
        // Completed levels come off the sum of the unlocked collections: 20 and 30 levels with 12
        // completed leave 38.
        for (const auto& [id, progress] : Model().CollectionsProgress) left -= progress->CompletedLevels.Count();
        return left >= Data.Levels;
    }

    CollectionsController& _collections = Inject();
    ScriptableEventsFactory& _factory = Inject();
};
REGISTER_SCRIPTED_KIND(HasEnoughCollectionLevelsCondition);

}  // namespace Code::Scripted
