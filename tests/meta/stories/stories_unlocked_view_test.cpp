#include "meta/stories/stories_unlocked_view.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "support/ui_test.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

using StoriesUnlockedViewTest = UiTest;

// The three frames fall onto the stage and settle at their tilts: tilted, their corners stay inside the stage's well
// rather than run over the card's margin.
TEST_F(StoriesUnlockedViewTest, ItsTiltedFramesSettleWithinTheStage) {
    const auto view = Kit::View<StoriesUnlockedView>(Root);
    view->Enable();
    const Promise<> shown = view->ShowView();
    for (float seconds = 0; !shown.IsResolved() && seconds < 10; seconds += Loop::FrameSeconds) Loop::Frame();
    ASSERT_TRUE(shown.IsResolved());
    Layout::Refresh(view->Self());
    const Handle<Node> stage = view->Self().Find("Frames");
    ASSERT_TRUE(stage);
    const Rect well = stage->WorldRect();
    const Node* fader = nullptr;
    for (const Node* child : stage->Children())
        if (child->Get<CanvasGroup>() && child->Find("Wobble")) fader = child;
    ASSERT_TRUE(fader);
    int frames = 0;
    for (const Node* container : fader->Children()) {
        ++frames;
        const Handle<Node> wobble = container->Find("Wobble");
        ASSERT_TRUE(wobble);
        const Rect frame = wobble->WorldRect();
        EXPECT_GE(frame.Min.x, well.Min.x - 0.5f) << "frame " << frames;
        EXPECT_LE(frame.Max().x, well.Max().x + 0.5f) << "frame " << frames;
    }
    EXPECT_EQ(frames, 3);
}

}  // namespace
}  // namespace Code
