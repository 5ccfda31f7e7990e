#include "content/configs/configs_provider.h"
#include "content/configs/travel_energy_config.h"
#include "events/events_observer.h"
#include "events/pass/pass_event.h"
#include "events/travel/travel_event.h"
#include "foundation/injection/container.h"
#include "foundation/time/time_provider.h"
#include "play/event_play_test.h"
#include "playerdata/goods/currency.h"

using namespace Code;

namespace {

class PassTravelTest : public EventPlayTest {
protected:
    template <class Kind>
    static Ref<Kind> Running() {
        return Container::Current()->Resolve<EventsObserver>()->Running<Kind>().GetOr(0);
    }

    static int Now() { return Container::Current()->Resolve<TimeProvider>()->GetTimeStamp(); }
};

TEST_F(PassTravelTest, PassStagesOpenAtTheirThresholdsAndTheEndPopupPaysOnce) {
    KeepOnly({"golden_meadow"});
    StartAt(45, Monday);
    const Ref<PassEvent> pass = Running<PassEvent>();
    ASSERT_TRUE(pass);
    const int first = pass->Data->Stages[0].PointsToOpen;
    const int second = pass->Threshold(1);

    struct Case {
        int Points, Stage, ToOpen;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{first - 1, 0, 0}, Case{first, 0, 1}, Case{second, 1, 2}}) {
        pass->Progress()->Points = c.Points;
        EXPECT_EQ(pass->GetStageIndex(), c.Stage) << c.Points;
        EXPECT_EQ(pass->GetStagesToOpen(), c.ToOpen) << c.Points;
    }
    pass->Progress()->Points = 0;
    pass->AddPoints(second, "level_completion");
    EXPECT_EQ(pass->Progress()->Stage, 1);
    EXPECT_FALSE(pass->IsEventCompleted());

    // It ends with two stages unclaimed: the end popup pays them as it shows, and only once.
    const int coins = Model().Coins;
    Relaunch(3 * SecondsPerDay);
    Do("wait 4");
    const int paid = Model().Coins;
    EXPECT_GT(paid, coins);
    Relaunch();
    Do("wait 4");
    EXPECT_EQ(Model().Coins, paid);
}

TEST_F(PassTravelTest, TravelEnergyComesBackByWholePeriodsAndAZeroPeriodRestoresNothing) {
    KeepOnly({"sunny_islands"});
    StartAt(55, Thursday);
    const Ref<TravelEvent> travel = Running<TravelEvent>();
    ASSERT_TRUE(travel);
    ASSERT_TRUE(travel->IsEventEnergyEnabled());
    TravelEnergyConfig& config = *Container::Current()->Resolve<ConfigsProvider>()->TravelEnergyConfig;
    const int max = config.MaxEnergy;
    EXPECT_EQ(travel->GetEnergy().first, max);

    config.RestoreDuration = 30;
    travel->LoseEnergy();
    travel->LoseEnergy();
    travel->Progress()->Energy = max - 3;
    travel->Progress()->EnergyTimestamp = Now() - 65 * 60;
    Do("wait 1.5");
    EXPECT_EQ(travel->GetEnergy().first, max - 1);
    EXPECT_NEAR(travel->GetEnergyRestoreTimeRemaining(), 25 * 60, 3);

    config.RestoreDuration = 0;
    EXPECT_EQ(travel->GetEnergyRestoreTimeRemaining(), 0);
    Do("wait 1.5");
    EXPECT_EQ(travel->GetEnergy().first, max - 1);

    travel->RestoreEnergy(10, "test");
    EXPECT_EQ(travel->GetEnergy().first, max);
    travel->ActivateInfiniteEnergy(1);
    travel->LoseEnergy();
    EXPECT_EQ(travel->GetEnergy().first, max);
}

}  // namespace
