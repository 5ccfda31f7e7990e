#include <typeindex>

#include "content/configs/configs_provider.h"
#include "content/configs/lava_config.h"
#include "content/configs/tile_rush_config.h"
#include "content/configs/wheel_config.h"
#include "content/content_test.h"
#include "events/lava/lava_event_controller.h"
#include "events/tiles_rush/tiles_rush_controller.h"
#include "events/wheel/wheel_controller.h"
#include "foundation/time/time_provider.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/conditions/any_levels_completed.h"
#include "scripted/scriptable_events_factory.h"

using namespace Code;

namespace {

auto& ConditionBuilders() {
    return ScriptableEventsFactory::Builders<IConditionData>();
}

/// While it lives, the factory builds nothing from a levels-completed record, as when the container lacks what that
/// condition needs.
class UnbuildableLevelsCondition {
public:
    UnbuildableLevelsCondition() : _original(ConditionBuilders().At(typeid(AnyLevelsCompleted))) {
        ConditionBuilders()[typeid(AnyLevelsCompleted)] = [](const IConditionData&) { return Ref<ICondition>(); };
    }
    ~UnbuildableLevelsCondition() { ConditionBuilders()[typeid(AnyLevelsCompleted)] = _original; }
    UnbuildableLevelsCondition(const UnbuildableLevelsCondition&) = delete;
    UnbuildableLevelsCondition& operator=(const UnbuildableLevelsCondition&) = delete;

private:
    Ref<ICondition> (*_original)(const IConditionData&);
};

class FeatureConditionsTest : public ContentTest {
protected:
    FeatureConditionsTest() {
        Get<PlayerDataController>().ToggleSaving(false);
        Get<PlayerDataController>().SetModel(New<PlayerModel>());
    }

    static Ref<AnyLevelsCompleted> NoLevelsNeeded() {
        const auto condition = New<AnyLevelsCompleted>();
        condition->LevelsCompleted = 0;
        return condition;
    }
};

// The wheel and the tile rush ask their condition every second: one that cannot be built keeps the feature shut, with
// an error in the log, rather than throwing out of each tick. Built, the same record opens both.
TEST_F(FeatureConditionsTest, AFeatureWhoseConditionCannotBeBuiltStaysShut) {
    ConfigsProvider& configs = Get<ConfigsProvider>();
    configs.WheelConfig = New<WheelConfig>();
    configs.WheelConfig->Enabled = true;
    configs.WheelConfig->Condition = NoLevelsNeeded();
    configs.TileRushConfig = New<TileRushConfig>();
    configs.TileRushConfig->Enabled = true;
    configs.TileRushConfig->Condition = NoLevelsNeeded();
    WheelController& wheel = Get<WheelController>();
    TilesRushController& rush = Get<TilesRushController>();

    {
        const UnbuildableLevelsCondition unbuildable;
        EXPECT_NO_THROW(wheel.Initialize());
        EXPECT_NO_THROW(Get<TimeProvider>().OnEverySecond.Raise());
        EXPECT_FALSE(wheel.IsEnabled());
        EXPECT_FALSE(rush.IsEnabled());
        EXPECT_TRUE(TakeErrors().Any([](const std::string& error) { return Contains(error, "does not hold"); }));
    }
    Get<TimeProvider>().OnEverySecond.Raise();
    EXPECT_TRUE(wheel.IsEnabled());
    EXPECT_TRUE(rush.IsEnabled());
}

// The lava event asks its conditions as it loads: one that cannot be built keeps it shut as well, where it was taken
// for no condition at all and opened the event, its day counting down on the card. Built, the same record opens it.
TEST_F(FeatureConditionsTest, TheLavaEventWhoseConditionCannotBeBuiltStaysShut) {
    StartAssets();
    ConfigsProvider& configs = Get<ConfigsProvider>();
    Await(configs.Initialize());
    Get<TimeProvider>().Initialize();
    configs.LavaConfig->Enabled = true;
    configs.LavaConfig->AnounceCondition = nullptr;
    configs.LavaConfig->Condition = NoLevelsNeeded();
    LavaEventController& lava = Get<LavaEventController>();

    {
        const UnbuildableLevelsCondition unbuildable;
        Await(lava.Initialize());
        ASSERT_TRUE(lava.IsInitialized());
        EXPECT_EQ(lava.GetRemainingSeconds(), 0);
        EXPECT_TRUE(TakeErrors().Any([](const std::string& error) { return Contains(error, "does not hold"); }));
    }
    Await(lava.Initialize());
    EXPECT_GT(lava.GetRemainingSeconds(), 0);
}

}  // namespace
