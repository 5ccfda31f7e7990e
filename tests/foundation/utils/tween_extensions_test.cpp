/*
 * Checks that fading in a canvas group takes the time asked for and turns its input on at the end,
 * and that the wait is the same without a group.
 */
#include "foundation/utils/tween_extensions.h"

#include "engine/ui/canvas_group.h"
#include "support/engine_test.h"

namespace Code {
namespace {

using ToggleCanvasTest = EngineTest;

// Wrapping the awaited fade in a coroutine lets a test hold its promise while it runs the loop.
Promise<> FadeIn(Handle<CanvasGroup> group) {
    co_await TweenExtensions::ToggleCanvas(group, true, 0.5f);
}

TEST_F(ToggleCanvasTest, GroupTakesTouchesOnlyOnceItHasFadedIn) {
    CanvasGroup& group = Node::Create("Panel").Add<CanvasGroup>();
    group.Alpha = 0;
    const Promise<> shown = FadeIn(group);
    Loop::Run(0.25f);
    // Half the time gives 0.75 and not 0.5, because the fade slows toward its end.
    EXPECT_NEAR(group.Alpha, 0.75f, 1e-3f);
    EXPECT_FALSE(group.Interactable || group.BlocksRaycasts);
    Loop::Run(0.3f);
    EXPECT_TRUE(shown.IsResolved() && group.Interactable && group.BlocksRaycasts);
}

TEST_F(ToggleCanvasTest, MissingGroupStillTakesItsTime) {
    const Promise<> shown = FadeIn(nullptr);
    // The checks at 0.45 and 0.55 seconds lie on either side of the half second.
    Loop::Run(0.45f);
    EXPECT_TRUE(shown.IsPending());
    Loop::Run(0.1f);
    EXPECT_TRUE(shown.IsResolved());
}

}  // namespace
}  // namespace Code
