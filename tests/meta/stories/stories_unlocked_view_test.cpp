#include "meta/stories/stories_unlocked_view.h"

#include <algorithm>

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "support/ui_test.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

using StoriesUnlockedViewTest = UiTest;

// The three frames fall onto the stage, wobble and settle at their tilts: tilted, and at the top of their wobble too,
// their corners stay inside the stage's well rather than run over the card's margin.
TEST_F(StoriesUnlockedViewTest, ItsTiltedFramesKeepWithinTheStage) {
    const auto view = Kit::View<StoriesUnlockedView>(Root);
    view->Enable();
    Layout::Refresh(view->Self());
    const Handle<Node> stage = view->Self().Find("Frames");
    ASSERT_TRUE(stage);
    const Node* fader = nullptr;
    for (const Node* child : stage->Children())
        if (child->Get<CanvasGroup>() && child->Find("Wobble")) fader = child;
    ASSERT_TRUE(fader);
    List<Handle<Node>> wobbles;
    for (const Node* container : fader->Children()) wobbles.Add(container->Find("Wobble"));
    ASSERT_EQ(wobbles.Count(), 3);

    // The wobble turns quickly about its peak: frames far shorter than a display's catch it.
    const Promise<> shown = view->ShowView();
    constexpr float Step = Loop::FrameSeconds / 10;
    float farthest = -1000;
    for (float seconds = 0; !shown.IsResolved() && seconds < 10; seconds += Step) {
        Loop::Frame(Step);
        const Rect well = stage->WorldRect();
        for (const Handle<Node>& wobble : wobbles) {
            const Rect frame = wobble->WorldRect();
            farthest = std::max({farthest, well.Min.x - frame.Min.x, frame.Max().x - well.Max().x});
        }
    }
    ASSERT_TRUE(shown.IsResolved());
    EXPECT_LE(farthest, 0) << "a frame reaches past the well";
    // A square frame's upright box widens as it turns, so the outer frames stand wider than the upright middle one:
    // were they not tilted, keeping within the well would prove nothing.
    const Rect left = wobbles[0]->WorldRect(), middle = wobbles[1]->WorldRect(), right = wobbles[2]->WorldRect();
    ASSERT_LT(left.Center().x, middle.Center().x);
    ASSERT_LT(middle.Center().x, right.Center().x);
    EXPECT_GT(left.Width(), middle.Width() * 1.15f) << "the left frame has not been tilted";
    EXPECT_GT(right.Width(), middle.Width() * 1.15f) << "the right frame has not been tilted";
}

}  // namespace
}  // namespace Code
