/*
 * Plays tutorial steps through the controller with a trigger and an action that the test works by
 * hand: striking the gong starts the steps, and the promises of their chores stay pending until
 * the test resolves them. Each test adds its steps as JSON, initializes the controller, strikes,
 * and lets frames pass where the controller must move on. The outcome is read from the player's
 * record, the analytics events the fixture gathers and the list of chores under way.
 */
#include "scripted/tutorials/tutorial_controller.h"

#include "content/assets/game_assets.h"
#include "content/configs/configs_provider.h"
#include "content/configs/tutorials_to_disable_config.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/actions/tutorial_action.h"
#include "scripted/register_kind.h"
#include "scripted/trigger.h"
#include "scripted/tutorials/tutorial_step.h"
#include "sdks/analytics/analytics_sink.h"
#include "support/service_test.h"

using namespace Code;

namespace {

struct Gong : ITriggerData {};

class GongTrigger : public Code::Trigger<Gong> {
public:
    void Strike() { Invoke(); }

private:
    void Initialize() override {}
    void Dispose() override {}
};
REGISTER_SCRIPTED_KIND(GongTrigger);

/// Waits until the test lets it go, or fails at once.
struct Chore : LoggedActionData {
    bool Fails = false;
    RECORD(Fails);
};

// Shared by the actions and the tests, and static, so it outlasts a single test: the fixture
// clears it. Resolved chores stay in it, so an index is the order in which chores began.
List<Promise<>>& ChoresUnderWay() {
    static List<Promise<>> chores;
    return chores;
}

class ChoreAction : public ScriptableAction<Chore> {
    Promise<> Execute() override {
        if (Data.Fails) return Promise<>::Rejected("the chore went wrong");
        // The list keeps the promise that the controller waits on, so resolving the entry ends
        // this action. A failing chore returns before this and never enters the list.
        return ChoresUnderWay().Add(Promise<>::Pending());
    }
    void Dispose() override {}
};
REGISTER_SCRIPTED_KIND(ChoreAction);

class TutorialControllerTest : public ServiceTest {
protected:
    TutorialControllerTest() {
        ChoresUnderWay().Clear();
        const Promise<> loaded = Get<PlayerDataController>().LoadSave();
        // The limit of 100 frames keeps a load that never settles from hanging the test.
        for (int frame = 0; frame < 100 && loaded.IsPending(); ++frame) Loop::Frame();
        Get<ConfigsProvider>().DisabledTutorialsConfig = New<TutorialsToDisableConfig>();
        Get<GameAssets>().Tutorials.Clear();
        AnalyticsSink::OnSent().Connect(Watch, [this](const std::string& name, const AnalyticsParameters& data) {
            if (name == "tutorial") Steps.Add(data.Find("step_name")->ToString());
            if (name == "tutorial_complete") ++Completions;
        });
    }

    /// The asset's name differs from the step's id, as it does where a step names its own.
    static void AddStep(const std::string& name, std::string_view json) {
        const auto step = FromJson<Ref<TutorialStep>>(json, {.Strict = true});
        step->name = name;
        // The id is the key here and in the player's completed tutorials, while analytics names
        // its steps after the asset's name.
        Get<GameAssets>().Tutorials.Set(step->id, step);
    }

    // A trigger kind is shared, so creating a Gong again gives the instance the controller listens
    // to, and striking it reaches the steps.
    static void Strike() {
        Get<ScriptableEventsFactory>()
            .Create(FromJson<Ref<ITriggerData>>(R"({"$type": "Gong"})"))
            .As<GongTrigger>()
            ->Strike();
    }

    static void Settle() {
        for (int frame = 0; frame < 3; ++frame) Loop::Frame();
    }

    static PlayerModel& Player() { return Get<PlayerDataController>().Model(); }
    TutorialController& Tutorials = Get<TutorialController>();
    Lifetime Watch;
    List<std::string> Steps;
    int Completions = 0;
};

// A failure is no reason to hold the game back: the step ends, as one skipped does, and is on record.
TEST_F(TutorialControllerTest, AnActionThatFailsEndsItsStep) {
    AddStep("tutorial_chores", R"({"id": "chores", "Triggers": [{"$type": "Gong"}],
        "Actions": [{"$type": "Chore", "Fails": true}, {"$type": "Chore"}]})");
    Tutorials.Initialize();
    Strike();
    Settle();

    EXPECT_FALSE(Tutorials.HasActiveSteps());
    EXPECT_TRUE(ChoresUnderWay().IsEmpty()) << "the action after the failure is passed over";
    EXPECT_TRUE(Player().CompletedTutorials.Contains("chores"));
    EXPECT_EQ(Completions, 1);
    // The second chore is reported though it never ran: had it run, its pending promise would be
    // in the list.
    EXPECT_EQ(Steps, List<std::string>({"tutorial_chores_00_Chore", "tutorial_chores_01_Chore"}));
    EXPECT_EQ(TakeErrors().Count(), 1);
}

// Two steps due at once play one after the other. The save that begins the second already holds the end of the
// first, so that what the first gave is never on disk without it.
TEST_F(TutorialControllerTest, AFinishedStepIsOnRecordBeforeTheNextStarts) {
    AddStep("tutorial_one", R"({"id": "one", "Triggers": [{"$type": "Gong"}], "Actions": [{"$type": "Chore"}]})");
    AddStep("tutorial_two", R"({"id": "two", "Triggers": [{"$type": "Gong"}], "Actions": [{"$type": "Chore"}]})");
    List<bool> writtenWithFirst;
    // Notes at each write whether the first step is already recorded as completed.
    Get<PlayerDataController>().OnBeforeWrite.Connect(
        Watch, [&] { writtenWithFirst.Add(Player().CompletedTutorials.Contains("one")); });
    Tutorials.Initialize();
    Strike();
    // No frame has passed: the first step starts within the strike itself, and the second waits
    // though the same gong called it.
    ASSERT_EQ(ChoresUnderWay().Count(), 1);
    EXPECT_EQ(writtenWithFirst, List<bool>({false}));

    ChoresUnderWay()[0].Resolve();
    Settle();
    ASSERT_EQ(ChoresUnderWay().Count(), 2) << "the second step has begun";
    // Just one write has come since. A separate save for the end of the first step would add a
    // third entry, and a second step saved too early would add false.
    EXPECT_EQ(writtenWithFirst, List<bool>({false, true}));
    EXPECT_TRUE(Tutorials.HasActiveSteps());
    EXPECT_EQ(Completions, 1);

    ChoresUnderWay()[1].Resolve();
    Settle();
    EXPECT_FALSE(Tutorials.HasActiveSteps());
    EXPECT_TRUE(Player().CompletedTutorials.Contains("two"));
    EXPECT_EQ(Completions, 2);
}

}  // namespace
