#include "ecs/input_context.h"
#include "engine/core/serialize.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "play/board_test.h"
#include "scripted/scriptable_action.h"
#include "scripted/scriptable_events_factory.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "scripted/tutorials/tutorial_hand_view.h"
#include "scripted/tutorials/tutorial_view.h"

using namespace Code;

namespace {

class TutorialBoardTest : public BoardTest {
protected:
    template <class T>
    static T& Get() {
        return *Container::Current()->Resolve<T>();
    }
    static InputContext& Input() { return Get<InputContext>(); }

    /// Points at the arrow of that cell, as a tutorial step does.
    static Promise<> TapArrow(Vector2Int cell) {
        Get<TutorialController>().StartCustomActions();
        return Get<TutorialController>().PlayAction(TapArrowRecord(cell));
    }
    static Ref<IScriptableActionData> TapArrowRecord(Vector2Int cell) {
        return FromJson<Ref<IScriptableActionData>>(
            Format(R"({{"$type": "TapArrow", "Pos": {{"x": {0}, "y": {1}}}}})", cell.x, cell.y));
    }
};

}  // namespace

// The board takes no tap on a secret arrow, nor on one in a locked area, so a tutorial never waits for one: the
// nearest arrow that the player can use stands in.
TEST_F(TutorialBoardTest, ATapIsAskedOnlyOfAnArrowThePlayerCanUse) {
    const struct {
        const char* Story;
        bool LockedNeighbour;
        Vector2Int Expected;
    } cases[] = {
        {"a secret arrow", false, {3, 0}},
        {"a secret arrow next to a locked one", true, {0, 0}},
    };
    for (const auto& [story, lockedNeighbour, expected] : cases) {
        Play({"<<^>"});
        Cell(2, 0).isSecretArrow(true);
        if (lockedNeighbour) Cell(3, 0).ReplaceBlockedByArea(0);
        const Promise<> tap = TapArrow({2, 0});
        ASSERT_TRUE(Input().hasTutorialAllowedArrow()) << story;
        EXPECT_EQ(Input().TutorialAllowedArrow(), List<Vector2Int>({expected})) << story;

        Do(Format("cell {0} {1}", expected.x, expected.y));
        EXPECT_TRUE(tap.IsResolved()) << story;
        EXPECT_FALSE(Input().hasTutorialAllowedArrow()) << story;
        Get<TutorialController>().EndCustomActions();
    }
}

// A step that ends early, as one whose action fails does, takes its limits off the board with it.
TEST_F(TutorialBoardTest, ATapCalledOffLeavesTheWholeBoardToThePlayer) {
    Play({"<<^>"});
    const Promise<> tap = TapArrow({2, 0});
    ASSERT_TRUE(Input().hasTutorialAllowedArrow());
    Get<ScriptableEventsFactory>().Create(TapArrowRecord({2, 0}))->Dispose();
    EXPECT_TRUE(tap.IsResolved());
    EXPECT_FALSE(Input().hasTutorialAllowedArrow());
    Get<TutorialController>().EndCustomActions();

    Do("cell 0 0");
    EXPECT_TRUE(Cell(0, 0).isUnlockedArrow() || Cell(0, 0).isArrowFlying());
}

// A tap beside the arrow the hand points at makes the hand press again at once, instead of at its next round.
TEST_F(TutorialBoardTest, ATapBesideTheArrowShownMakesTheHandPressAgain) {
    Play({"^.^"});
    const Promise<> tap = TapArrow({2, 0});
    const auto overlay = Get<SceneObjectContainer>().TryGetObject<TutorialView>();
    ASSERT_TRUE(overlay);
    const Node& hand = *overlay->TutorialHandView->ParentTransform;
    // The hand has pressed and is on its way back.
    Do("wait 1.15");
    ASSERT_GT(hand.LocalScale().x, 1.05f);
    Do("cell 1 0");
    float least = hand.LocalScale().x;
    Driver().WaitUntil(
        [&] {
            least = std::min(least, hand.LocalScale().x);
            return false;
        },
        0.65);
    EXPECT_NEAR(least, 1, 0.01f) << "the hand has pressed on the arrow again";
    EXPECT_FALSE(tap.IsResolved());
    Get<TutorialController>().EndCustomActions();
}
