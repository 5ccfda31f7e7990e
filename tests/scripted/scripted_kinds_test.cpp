#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "events/event_info.h"
#include "foundation/time/time_provider.h"
#include "levels/data/level_data.h"
#include "levels/level_complete_listener.h"
#include "levels/level_type.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/register_kind.h"
#include "scripted/scriptable_events_extensions.h"
#include "scripted/trigger.h"
#include "states/level/level_initializer.h"
#include "support/service_test.h"

using namespace Code;

namespace {

struct Bell : ITriggerData {
    int Pitch = 0;
    RECORD(Pitch);
};

class BellTrigger : public Code::Trigger<Bell> {
public:
    void Ring() { Invoke(); }
    int Subscriptions = 0;

private:
    void Initialize() override { ++Subscriptions; }
    void Dispose() override { --Subscriptions; }
};
REGISTER_SCRIPTED_KIND(BellTrigger);

// A service that the container has nothing to build from.
class IMissingService : public Service {};

struct Unreachable : IConditionData {
    RECORD();
};

class UnreachableCondition : public Condition<Unreachable> {
    bool Check() override { return true; }
    IMissingService& _missing = Inject();
};
REGISTER_SCRIPTED_KIND(UnreachableCondition);

class ScriptedKindsTest : public ServiceTest {
protected:
    ScriptedKindsTest() {
        Get<PlayerDataController>().ToggleSaving(false);
        Get<PlayerDataController>().SetModel(Player);
    }

    template <class Family>
    auto Create(std::string_view json) {
        return Factory.Create(FromJson<Ref<Family>>(json, {.Strict = true}));
    }

    ScriptableEventsFactory& Factory = Get<ScriptableEventsFactory>();
    Ref<PlayerModel> Player = New<PlayerModel>();
};

TEST_F(ScriptedKindsTest, ATriggerIsSharedAndSubscribedWhileAnyoneListens) {
    const auto trigger = Create<ITriggerData>(R"({"$type": "Bell", "Pitch": 1})");
    EXPECT_EQ(Create<ITriggerData>(R"({"$type": "Bell", "Pitch": 2})"), trigger);
    BellTrigger& bell = *trigger.As<BellTrigger>();
    EXPECT_EQ(bell.Data.Pitch, 2);

    // The first to hear leaves, takes the third off and brings in a late one, all during the call: the third is not
    // called, and the late one only from the next call on.
    std::string heard;
    const Lifetime first, second, third, late;
    trigger->Initialize(first, [&] {
        heard += "1";
        trigger->InternalDispose(first);
        trigger->InternalDispose(third);
        trigger->Initialize(late, [&] { heard += "L"; });
    });
    trigger->Initialize(second, [&] { heard += "2"; });
    trigger->Initialize(third, [&] { heard += "3"; });
    bell.Ring();
    bell.Ring();
    EXPECT_EQ(heard, "122L");
    EXPECT_EQ(bell.Subscriptions, 1);
    for (const Lifetime* leaving : {&second, &second, &late}) trigger->InternalDispose(*leaving);
    EXPECT_EQ(bell.Subscriptions, 0);
}

TEST_F(ScriptedKindsTest, EachConditionAnswersFromItsOwnRecord) {
    Player->NonRestartCompleteCount = 10;
    Player->RegularCompleteCount = 4;
    Player->TotalCompleteCount = 12;
    Player->InterstitialWatched = 2;
    Player->CompletedTutorials = {"tap"};
    Player->CompletedStories = {"sea"};
    const int now = Get<TimeProvider>().GetTimeStamp();
    Player->Events["over"] = New<EventInfo>(EventStatus::NotActive, now - 1800);
    Player->Events["on"] = New<EventInfo>(EventStatus::Active, now - 1800);
    Get<LevelContext>().ReplaceLevelId("fox");
    Get<LevelContext>().ReplaceGameplayType(LevelGameplayType::TimerMode);

    // For each kind, values with which it holds and values with which it does not.
    const List<std::array<std::string, 3>> cases{
        {"AnyLevelsCompleted", R"("_levelsCompleted": 10)", R"("LevelsCompleted": 10, "Comparison": "Greater")"},
        {"RegularLevelsCompleted", R"("LevelsCompleted": 5, "_comparison": 3)", R"("LevelsCompleted": 5)"},
        {"TotalLevelsCompleted", R"("LevelsCompleted": 12)", R"("LevelsCompleted": 13)"},
        {"IntersWatched", R"("InterstitialsWatched": 2)", R"("_intersWatched": 3)"},
        {"TutorialCompleted", R"("_id": "tap")", R"("_id": "zoom")"},
        {"TutorialNotCompleted", R"("ID": "zoom")", R"("ID": "tap")"},
        {"StoriesCompleted", R"("Amount": 1)", R"("Amount": 2)"},
        {"CurrentLevel", R"("Level": "fox")", R"("Level": "owl")"},
        {"CurrentGameplayType", R"("GameplayType": 3)", R"("GameplayType": "Regular")"},
        {"CurrentLevelProgress", R"("Progress": 0)", R"("Progress": 1)"},
        {"HeartsRemaining", R"("Hearts": 0)", R"("Hearts": 1)"},
        {"EventCompleted", R"("RemoteId": "over")", R"("RemoteId": "on")"},
        {"EventCooldown", R"("RemoteId": "over", "Minutes": 30)", R"("RemoteId": "over", "Minutes": 31)"},
        {"EventActive", R"("IsEventActive": false)", R"("IsEventActive": true)"},
    };
    for (const auto& [kind, holding, failing] : cases) {
        const auto holds = Create<IConditionData>(R"({"$type": ")" + kind + "\", " + holding + "}");
        const auto fails = Create<IConditionData>(R"({"$type": ")" + kind + "\", " + failing + "}");
        EXPECT_TRUE(holds->Check()) << kind;
        EXPECT_FALSE(fails->Check()) << kind;
    }
}

// A condition whose kind the container cannot build comes back null from the factory and holds nothing in a list,
// where the checks of the ads and the events each second threw out of the tick.
TEST_F(ScriptedKindsTest, AConditionThatCannotBeBuiltDoesNotHold) {
    Player->NonRestartCompleteCount = 10;
    EXPECT_FALSE(Create<IConditionData>(R"({"$type": "Unreachable"})"));

    const auto conditions =
        FromJson<List<Ref<IConditionData>>>(R"([{"$type": "AnyLevelsCompleted", "LevelsCompleted": 5}, null])");
    EXPECT_TRUE(ScriptableEventsExtensions::CheckConditions(conditions, Factory));
    const auto withUnreachable = FromJson<List<Ref<IConditionData>>>(
        R"([{"$type": "AnyLevelsCompleted", "LevelsCompleted": 5}, {"$type": "Unreachable"}])");
    EXPECT_FALSE(ScriptableEventsExtensions::CheckConditions(withUnreachable, Factory));
    EXPECT_TRUE(TakeErrors().Any([](const std::string& error) { return Contains(error, "does not hold"); }));
}

// The wrong-move kinds count from the first wrong move of a window, and a window that runs out starts the count again.
// A kind that has fired hears no more wrong moves until it is subscribed anew.
TEST_F(ScriptedKindsTest, MistakesAreCountedWithinTheWindowTheFirstOneOpens) {
    InputContext& input = Get<InputContext>();
    TimeProvider& clock = Get<TimeProvider>();
    const auto wrongMove = [&] {
        input.ReplaceWrongMoveRequest(false);
        input.RemoveWrongMoveRequest();
    };
    const auto seconds = [&](int count) {
        for (int i = 0; i < count; ++i) clock.OnEverySecond.Raise();
    };

    // The seconds after the start at which wrong moves are made, and whether the last one fires.
    const List<std::pair<std::vector<int>, bool>> cases{
        {{0, 4, 8}, true},
        {{0, 4, 12}, false},
        {{0, 4, 12, 13, 21}, true},
        {{0, 9, 10}, false},
    };
    for (const auto& [moves, fires] : cases) {
        const auto trigger =
            Create<ITriggerData>(R"({"$type": "MistakesPerTime", "Seconds": 10, "WrongMovesCount": 3})");
        int fired = 0;
        const Lifetime step;
        trigger->Initialize(step, [&] { ++fired; });
        int now = 0;
        for (const int at : moves) {
            seconds(at - std::exchange(now, at));
            wrongMove();
        }
        EXPECT_EQ(fired, fires ? 1 : 0) << moves.back();
        wrongMove();
        wrongMove();
        EXPECT_LE(fired, 1) << moves.back();
        trigger->InternalDispose(step);
        seconds(11);
    }

    // With a count of one the first move only opens the window, and every later one has gone past the count.
    const auto once = Create<ITriggerData>(R"({"$type": "MistakesPerTime", "Seconds": 10, "WrongMovesCount": 1})");
    int fired = 0;
    const Lifetime step;
    once->Initialize(step, [&] { ++fired; });
    for (int i = 0; i < 3; ++i) wrongMove();
    EXPECT_EQ(fired, 0);
    once->InternalDispose(step);
    seconds(11);

    // The plain kind fires on the first wrong move, once for each subscription.
    const auto any = Create<ITriggerData>(R"({"$type": "WrongMove"})");
    any->Initialize(step, [&] { ++fired; });
    wrongMove();
    wrongMove();
    EXPECT_EQ(fired, 1);
    any->InternalDispose(step);
    any->Initialize(step, [&] { ++fired; });
    wrongMove();
    EXPECT_EQ(fired, 2);
    any->InternalDispose(step);
}

// Idle seconds count only in a level, between arrow taps; the count starts again at each tap and at each level.
TEST_F(ScriptedKindsTest, InactivityIsCountedInALevelFromTheLastTap) {
    TimeProvider& clock = Get<TimeProvider>();
    InputContext& input = Get<InputContext>();
    const auto seconds = [&](int count) {
        for (int i = 0; i < count; ++i) clock.OnEverySecond.Raise();
    };
    const auto tap = [&] {
        input.ReplaceTutorialArrowClicked({});
        input.RemoveTutorialArrowClicked();
    };
    Get<LevelContext>().ReplaceLevelData(New<LevelData>());

    const auto trigger = Create<ITriggerData>(R"({"$type": "InLevelInactivity", "Seconds": 5})");
    int fired = 0;
    const Lifetime step;
    trigger->Initialize(step, [&] { ++fired; });
    seconds(6);
    EXPECT_EQ(fired, 0) << "outside a level";

    Get<LevelInitializer>().OnLevelEntered.Raise();
    seconds(4);
    EXPECT_EQ(fired, 0);
    seconds(1);
    EXPECT_EQ(fired, 1);
    seconds(10);
    EXPECT_EQ(fired, 1) << "until the next tap";

    tap();
    seconds(3);
    tap();
    seconds(4);
    EXPECT_EQ(fired, 1);
    seconds(1);
    EXPECT_EQ(fired, 2);

    tap();
    Get<LevelCompleteListener>().OnLevelComplete.Raise(LevelType::Main);
    seconds(10);
    EXPECT_EQ(fired, 2) << "after the level";
    trigger->InternalDispose(step);
}

}  // namespace
