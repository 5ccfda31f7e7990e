/*
 * Tests authored thresholds against the player's progress and belongings. Most conditions here
 * pass a current value and the record's number, in that order, to the record's own Holds, which
 * decides by the authored comparison. The level, day and interstitial counts come from the player
 * model, while coins and boosters are asked of their own classes. Each registration ties a record
 * to its condition, so that the factory can build one from the other.
 */
#include "content/configs/booster_type.h"
#include "playerdata/goods/booster_currency_processor.h"
#include "playerdata/goods/coins_controller.h"
#include "scripted/conditions/levels_completed.h"
#include "scripted/conditions/player_condition.h"
#include "scripted/register_kind.h"

namespace Code::Scripted {

class TrueCondition : public Condition<TrueConditionData> {
    bool Check() override { return true; }
};
REGISTER_SCRIPTED_KIND(TrueCondition);

// LevelsLeft subtracts this same counter, so the two must change together, or the count shown as
// missing would disagree with the check. The regular and total kinds below are paired with it in
// the same way.
class AnyLevelsCompletedCondition : public PlayerCondition<AnyLevelsCompleted> {
    bool Check() override { return Data.Holds(Model().NonRestartCompleteCount, Data.LevelsCompleted); }
};
REGISTER_SCRIPTED_KIND(AnyLevelsCompletedCondition);

class RegularLevelsCompletedCondition : public PlayerCondition<RegularLevelsCompleted> {
    bool Check() override { return Data.Holds(Model().RegularCompleteCount, Data.LevelsCompleted); }
};
REGISTER_SCRIPTED_KIND(RegularLevelsCompletedCondition);

class TotalLevelsCompletedCondition : public PlayerCondition<TotalLevelsCompleted> {
    bool Check() override { return Data.Holds(Model().TotalCompleteCount, Data.LevelsCompleted); }
};
REGISTER_SCRIPTED_KIND(TotalLevelsCompletedCondition);

struct ActiveDays : ComparisonConditionData {
    int Days = 0;
    DERIVED_RECORD(ComparisonConditionData, Days);
};

class ActiveDaysCondition : public PlayerCondition<ActiveDays> {
    bool Check() override { return Data.Holds(Model().ActiveDays, Data.Days); }
};
REGISTER_SCRIPTED_KIND(ActiveDaysCondition);

struct IntersWatched : ComparisonConditionData {
    int InterstitialsWatched = 0;

    // Written out instead of using DERIVED_RECORD, because the name string passed for the field is
    // more than the member's own name. The base has to be visited by hand for the same reason:
    // without that call its fields would be left out.
    template <class Visitor>
    void VisitFields(Visitor& visit) {
        visit("_intersWatched, InterstitialsWatched", InterstitialsWatched, InterstitialsWatched);
        ComparisonConditionData::VisitFields(visit);
    }
};

class IntersWatchedCondition : public PlayerCondition<IntersWatched> {
    bool Check() override { return Data.Holds(Model().InterstitialWatched, Data.InterstitialsWatched); }
};
REGISTER_SCRIPTED_KIND(IntersWatchedCondition);

struct CurrentCoins : ComparisonConditionData {
    int Coins = 0;
    DERIVED_RECORD(ComparisonConditionData, Coins);
};

// Takes the balance from CoinsController and not from the player model, hence the plain Condition
// base.
class CurrentCoinsCondition : public Condition<CurrentCoins> {
    bool Check() override { return Data.Holds(_coins.GetCoins(), Data.Coins); }

    CoinsController& _coins = Inject();
};
REGISTER_SCRIPTED_KIND(CurrentCoinsCondition);

struct BoosterIsActive : IConditionData {
    // The type is qualified because the member has the same name and would otherwise hide it
    // inside the struct.
    Code::BoosterType BoosterType{};
    RECORD(BoosterType);
};

class BoosterIsActiveCondition : public Condition<BoosterIsActive> {
    bool Check() override { return BoosterCurrencyProcessor::ActiveBoosters().Contains(Data.BoosterType); }
};
REGISTER_SCRIPTED_KIND(BoosterIsActiveCondition);

}  // namespace Code::Scripted
