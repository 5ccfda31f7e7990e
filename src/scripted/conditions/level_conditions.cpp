#include "ecs/easter_baskets_context.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/game_variables.h"
#include "ecs/rules/level_state.h"
#include "levels/level_type.h"
#include "levels/level_utils_provider.h"
#include "scripted/conditions/any_levels_completed.h"
#include "scripted/conditions/current_level.h"
#include "scripted/register_kind.h"

namespace Code::Scripted {

/// A condition on the level being played. Outside a level it sees no id, no hearts and no progress.
template <class T>
class LevelCondition : public Condition<T> {
protected:
    LevelContext& _level = Inject();
};

class CurrentLevelCondition : public LevelCondition<CurrentLevel> {
    bool Check() override { return _level.hasLevelId() && _level.LevelId() == Data.Level; }
};
REGISTER_SCRIPTED_KIND(CurrentLevelCondition);

struct CurrentGameplayType : IConditionData {
    LevelGameplayType GameplayType{};
    RECORD(GameplayType);
};

class CurrentGameplayTypeCondition : public LevelCondition<CurrentGameplayType> {
    bool Check() override {
        if (!_level.hasGameplayType()) return false;
        const int current = static_cast<int>(_level.GameplayType());
        return (current & static_cast<int>(Data.GameplayType)) == current;
    }
};
REGISTER_SCRIPTED_KIND(CurrentGameplayTypeCondition);

struct CurrentLevelProgress : ComparisonConditionData {
    float Progress = 0;  ///< percent
    DERIVED_RECORD(ComparisonConditionData, Progress);
};

class CurrentLevelProgressCondition : public LevelCondition<CurrentLevelProgress> {
    bool Check() override { return Data.Holds(Fill(), Data.Progress / 100); }

    float Fill() const {
        const bool inLevel = _level.hasLevelId() && _level.hasLevelData() && _level.hasLevelProgress();
        return inLevel ? LevelUtilsProvider::GetFillFromProgress(*_level.LevelProgress()) : 0;
    }
};
REGISTER_SCRIPTED_KIND(CurrentLevelProgressCondition);

struct HeartsRemaining : ComparisonConditionData {
    int Hearts = 0;
    DERIVED_RECORD(ComparisonConditionData, Hearts);
};

class HeartsRemainingCondition : public LevelCondition<HeartsRemaining> {
    bool Check() override {
        return Data.Holds(_level.hasHeartsRemaining() ? _level.HeartsRemaining() : 0, Data.Hearts);
    }
};
REGISTER_SCRIPTED_KIND(HeartsRemainingCondition);

struct BoardOpensCut : IConditionData {};

/// Play in the running level began on a part of its board, which goes on beyond the view's edges.
class BoardOpensCutCondition : public LevelCondition<BoardOpensCut> {
    bool Check() override { return _level.hasLevelId() && _variables.StartsCut; }

    GameVariables& _variables = Inject();
};
REGISTER_SCRIPTED_KIND(BoardOpensCutCondition);

struct ZoomLessonDue : IConditionData {
    bool IsDue = true;
    RECORD(IsDue);
};

/// Whether the running board opens cut for a player not yet shown how to zoom, so that the zoom lesson comes on it: a
/// lesson about something else then waits for a later board, as the first thing to say there is how to reach the rest.
class ZoomLessonDueCondition : public LevelCondition<ZoomLessonDue> {
    bool Check() override { return Due() == Data.IsDue; }

    bool Due() const { return _level.hasLevelId() && _variables.ZoomLessonDue; }

    GameVariables& _variables = Inject();
};
REGISTER_SCRIPTED_KIND(ZoomLessonDueCondition);

struct ComboBarShown : IConditionData {};

/// The running level shows the combo bar.
class ComboBarShownCondition : public LevelCondition<ComboBarShown> {
    bool Check() override { return _level.hasLevelId() && _variables.ShowsComboBar; }

    GameVariables& _variables = Inject();
};
REGISTER_SCRIPTED_KIND(ComboBarShownCondition);

struct SecretArrowsShown : IConditionData {
    bool IsShown = true;
    RECORD(IsShown);
};

/// Whether the running board hides arrows behind their question marks, so that a lesson about something else can stand
/// aside on the board that brings them, and theirs can come there.
class SecretArrowsShownCondition : public LevelCondition<SecretArrowsShown> {
    bool Check() override { return Shown() == Data.IsShown; }

    bool Shown() {
        return _level.hasLevelId() && _level.isSecretArrows() &&
               _cells.GetGroup(LevelImageMatcher::SecretArrow).Count() > 0;
    }

    LevelImageContext& _cells = Inject();
};
REGISTER_SCRIPTED_KIND(SecretArrowsShownCondition);

struct ActiveEventEnergy : IConditionData {};

class ActiveEventEnergyCondition : public LevelCondition<ActiveEventEnergy> {
    bool Check() override { return EcsExtensions::IsEventEnergy(_level); }
};
REGISTER_SCRIPTED_KIND(ActiveEventEnergyCondition);

struct IsEaster : IConditionData {};

class IsEasterCondition : public LevelCondition<IsEaster> {
    bool Check() override { return _level.isEasterEggs() && !EcsExtensions::IsHalloweenCauldron(_level); }
};
REGISTER_SCRIPTED_KIND(IsEasterCondition);

struct IsHalloween : IConditionData {};

class IsHalloweenCondition : public LevelCondition<IsHalloween> {
    bool Check() override { return EcsExtensions::IsHalloweenCauldron(_level); }
};
REGISTER_SCRIPTED_KIND(IsHalloweenCondition);

struct EasterBasketIsFilled : IConditionData {};

class EasterBasketIsFilledCondition : public Condition<EasterBasketIsFilled> {
    bool Check() override { return _baskets.GetGroup(EasterBasketsMatcher::EasterBasketFilled).Count() > 0; }

    EasterBasketsContext& _baskets = Inject();
};
REGISTER_SCRIPTED_KIND(EasterBasketIsFilledCondition);

}  // namespace Code::Scripted
