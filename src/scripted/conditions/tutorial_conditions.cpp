/*
 * Gates content and tutorial steps on how far the player has come with tutorials. The conditions
 * draw on different sources: the player's record for finished tutorials and seen windows,
 * LevelUtilsProvider for tutorial levels, TutorialController for steps under way, and the configs
 * for a switch. Each asks its source anew on every check and keeps no result of its own.
 */
#include "scripted/conditions/tutorial_conditions.h"

#include "content/configs/configs_provider.h"
#include "content/configs/gallery_rows_config.h"
#include "levels/level_utils_provider.h"
#include "scripted/conditions/player_condition.h"
#include "scripted/register_kind.h"
#include "scripted/tutorials/tutorial_controller.h"

namespace Code::Scripted {

struct TutorialCompleted : IConditionData {
    std::string ID;
    RECORD(ID);
};

class TutorialCompletedCondition : public PlayerCondition<TutorialCompleted> {
    bool Check() override { return _playerData.TutorialCompleted(Data.ID); }
};
REGISTER_SCRIPTED_KIND(TutorialCompletedCondition);

struct TutorialNotCompleted : IConditionData {
    std::string ID;
    RECORD(ID);
};

// The opposite of TutorialCompletedCondition has to be a kind of its own, as the record carries no
// flag to turn the answer round.
class TutorialNotCompletedCondition : public PlayerCondition<TutorialNotCompleted> {
    bool Check() override { return !_playerData.TutorialCompleted(Data.ID); }
};
REGISTER_SCRIPTED_KIND(TutorialNotCompletedCondition);

struct TutorialLevelsCompleted : IConditionData {
    int Levels = 0;
    RECORD(Levels);
};

class TutorialLevelsCompletedCondition : public Condition<TutorialLevelsCompleted> {
    bool Check() override {
        // A finished tutorial passes whatever number is asked. Otherwise, with Levels at 3, two
        // completed levels fail and three pass.
        return _levelUtils.TutorialCompleted() || _levelUtils.GetTutorialLevelsCompletedCount() >= Data.Levels;
    }

    LevelUtilsProvider& _levelUtils = Inject();
};
REGISTER_SCRIPTED_KIND(TutorialLevelsCompletedCondition);

class NoTutorialActiveCondition : public Condition<NoTutorialActive> {
    bool Check() override { return !_tutorials.HasActiveSteps(); }

    TutorialController& _tutorials = Inject();
};
REGISTER_SCRIPTED_KIND(NoTutorialActiveCondition);

struct HasNotSeenRowRemoveWindow : IConditionData {};

class HasNotSeenRowRemoveWindowCondition : public PlayerCondition<HasNotSeenRowRemoveWindow> {
    bool Check() override { return !Model().HasSeenGalleryRowWindow; }
};
REGISTER_SCRIPTED_KIND(HasNotSeenRowRemoveWindowCondition);

struct RowRemoveTutorialEnabled : IConditionData {};

class RowRemoveTutorialEnabledCondition : public Condition<RowRemoveTutorialEnabled> {
    // The config is reached through the provider at each check, so no pointer to it is held
    // between checks.
    bool Check() override { return _configs.GalleryRowsConfig->TutorialEnabled; }

    ConfigsProvider& _configs = Inject();
};
REGISTER_SCRIPTED_KIND(RowRemoveTutorialEnabledCondition);

}  // namespace Code::Scripted
