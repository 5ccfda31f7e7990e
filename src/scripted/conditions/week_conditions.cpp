#include "foundation/time/time_provider.h"
#include "scripted/conditions/player_condition.h"
#include "scripted/register_kind.h"

namespace Code::Scripted {

/// Holds in one week of a cycle of weeks, counted in the player's time from a Monday: several assets of one kind
/// take turns in that kind's days.
struct WeekOfCycle : IConditionData {
    int Cycle = 1;
    int Week = 0;
    RECORD(Cycle, Week);
};

class WeekOfCycleCondition : public Condition<WeekOfCycle> {
    bool Check() override {
        constexpr int64_t FirstMonday = 4 * int64_t{SecondsPerDay};  // 5 January 1970
        constexpr int64_t SecondsPerWeek = 7 * int64_t{SecondsPerDay};
        if (Data.Cycle < 1) return false;
        const int64_t weeks = (int64_t{_time.GetLocalTimeStamp()} - FirstMonday) / SecondsPerWeek;
        return weeks % Data.Cycle == Data.Week;
    }

    TimeProvider& _time = Inject();
};
REGISTER_SCRIPTED_KIND(WeekOfCycleCondition);

}  // namespace Code::Scripted
