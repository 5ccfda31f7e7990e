/*
 * Checks a book's page turn on bare nodes, without a real window. The fixture wires one flipper to
 * its layers and measures the book before each test. Two tests call the geometry directly, in
 * coordinates centred on the book; the other two start a turn, advance the loop by hand and look
 * at the events and at how the layers are left.
 */
#include "views/events/book/book_flipper.h"

#include "engine/scene/node.h"
#include "support/engine_test.h"

using namespace Code;

namespace {

/// A book of 1000 by 800, with the layers the turn moves.
class BookFlipperTest : public EngineTest {
protected:
    BookFlipperTest() {
        Node& panel = Node::Create("Book").SetSize({1000, 800});
        _flipper = &panel.Add<BookFlipper>();
        _flipper->BookPanel = panel;
        _flipper->ClippingPlane = Node::Create("Clip", &panel);
        _flipper->RightRect = Node::Create("Back", _flipper->ClippingPlane);
        _flipper->Shadow = Node::Create("Shadow", _flipper->RightRect);
        _flipper->RightNext = Node::Create("Page", &panel);
        // Runs once the panel is sized and wired: 1000 by 800 puts the bottom right corner at
        // (500, -400).
        _flipper->MeasureBook();
    }

    BookFlipper* _flipper;
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.05f);
    EXPECT_NEAR(actual.y, expected.y, 0.05f);
}

}  // namespace

TEST_F(BookFlipperTest, TheCornerFollowsAParabolaAcrossTheBookInEitherDirection) {
    const struct {
        int Step;
        bool RightToLeft;
        Vector2 Expected;
    } cases[] = {
        {0, true, {450, -360}},   {20, true, {0, 0}},  {39, true, {-427.5f, -324.9f}},
        {0, false, {-450, -360}}, {20, false, {0, 0}}, {39, false, {427.5f, -324.9f}},
    };
    // Over 40 steps x moves 22.5 a step and y is -360 * (x / 450)^2. Step 39 gives x = 450 - 877.5
    // = -427.5 and y = -360 * 0.9025 = -324.9, one step short of the far side.
    for (const auto& turn : cases) ExpectNear(_flipper->FollowPoint(turn.Step, turn.RightToLeft), turn.Expected);
    EXPECT_EQ(_flipper->EndBottomRight(), Vector2(500, -400));
    EXPECT_EQ(_flipper->Height(), 800);
}

TEST_F(BookFlipperTest, TheCornerStaysWithinReachOfTheSpineAndTheFoldOnItsSide) {
    const Vector2 spineBottom{0, -400};
    ExpectNear(_flipper->GetCornerPosition({100, -300}), {100, -300});
    // The reach is 500, half the book's width, from the spine's foot: this point is 900 away and
    // is pulled in along the same line.
    const Vector2 far = _flipper->GetCornerPosition({-900, -400});
    ExpectNear(far, {-500, -400});
    EXPECT_NEAR(Distance(_flipper->GetCornerPosition({300, 600}), spineBottom), 500, 0.05f);

    EXPECT_EQ(_flipper->ClampFoldX(-20, {500, -400}, spineBottom), 0);
    EXPECT_EQ(_flipper->ClampFoldX(120, {500, -400}, spineBottom), 120);
    Vector2 fold;
    _flipper->GetFoldAngle({-400, 300}, _flipper->EndBottomRight(), fold);
    EXPECT_EQ(fold, Vector2(0, -400)) << "a fold beyond the spine is held at it";
}

TEST_F(BookFlipperTest, ATurnTakesItsTimeAndRestoresTheLayers) {
    int steps = 0, ends = 0;
    _flipper->OnFlipping.Connect(_flipper, [&] { ++steps; });
    _flipper->OnFlip.Connect(_flipper, [&] { ++ends; });
    _flipper->FlipRightPage();
    EXPECT_TRUE(_flipper->ClippingPlane->ActiveSelf());
    Loop::Run(0.5f);
    EXPECT_EQ(ends, 0);
    Loop::Run(0.6f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(steps, 40);
    EXPECT_FALSE(_flipper->ClippingPlane->ActiveSelf());
    EXPECT_FALSE(_flipper->RightRect->ActiveSelf());
    // The fixture made this layer a child of the clipping plane, so the parent shows that the
    // turn's end moved it.
    EXPECT_EQ(_flipper->RightRect->Parent(), _flipper->BookPanel);
}

// A window put away in the middle of a turn shows no half-turned page when it is next opened.
TEST_F(BookFlipperTest, ATurnStoppedHalfwayLeavesTheLayersAtRestAndAnnouncesNoEnd) {
    int ends = 0;
    _flipper->OnFlip.Connect(_flipper, [&] { ++ends; });
    _flipper->FlipRightPage();
    Loop::Run(0.4f);
    _flipper->Cleanup();
    // With the 0.4 s before, this outlasts the 1.1 s in which a whole turn ends, so a turn still
    // running would have raised OnFlip.
    Loop::Run(1);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(_flipper->ClippingPlane->ActiveSelf());
    EXPECT_FALSE(_flipper->RightRect->ActiveSelf());
    EXPECT_FALSE(_flipper->Shadow->ActiveSelf());
    EXPECT_EQ(_flipper->RightRect->Parent(), _flipper->BookPanel);
}
