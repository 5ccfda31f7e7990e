#include "scripted/tutorials/tutorial_booster_view.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/text/label.h"
#include "support/ui_test.h"

namespace Code {
namespace {

using TutorialBoosterViewTest = UiTest;

std::vector<std::string> Words(const Node& view) {
    std::vector<std::string> words;
    for (const Handle<Label>& label : view.GetAllInChildren<Label>()) words.push_back(label->Text());
    return words;
}

// The claim button says what it does even on a first showing that gives it no term; a later showing that leaves a
// term out keeps what the label said.
TEST_F(TutorialBoosterViewTest, ALabelWithoutATermKeepsItsWords) {
    const auto view = Kit::View<TutorialBoosterView>(Root);
    view->Setup({}, "", "", "", {});
    EXPECT_THAT(Words(view->Self()), testing::Contains(Localization::Translate("common.claim")));

    view->Setup({}, "tutorial.hammer.title", "tutorial.hammer.description", "common.claim", {});
    const std::vector<std::string> shown = Words(view->Self());
    ASSERT_THAT(shown, testing::Contains(Localization::Translate("tutorial.hammer.title")));
    view->Setup({}, "", "", "", {});
    EXPECT_EQ(Words(view->Self()), shown);
}

// A new booster's picture, landed on its button, stays there for as long as the lesson's light takes to open on it,
// however long that is, and goes a frame after it has, or at once where no light opens; a light that never ends
// opening keeps it no more than a second.
TEST_F(TutorialBoosterViewTest, ALandedPictureStaysOnItsButtonWhileTheLightOpens) {
    const struct {
        const char* Case;
        float Opens;
        float Gone;
    } cases[] = {{"no light", 0, 0.05f}, {"a slow light", 0.7f, 0.75f}, {"a light that never ends", 1e9f, 1.05f}};
    for (const auto& at : cases) {
        SCOPED_TRACE(at.Case);
        const auto view = Kit::View<TutorialBoosterView>(Root);
        view->Enable();
        view->ToggleReward(true);
        const float start = Time::Now();
        view->Leave([&] { return Time::Now() - start < at.Opens; });
        float stayed = 0;
        while (view->IsEnabled() && stayed < 2) {
            Loop::Frame();
            stayed = Time::Now() - start;
            if (view->IsEnabled()) {
                EXPECT_TRUE(view->Picture().ActiveInHierarchy());
            }
        }
        EXPECT_FALSE(view->Picture().ActiveInHierarchy());
        EXPECT_GE(stayed, std::min(at.Opens, 1.f)) << "gone before the light had opened";
        EXPECT_LE(stayed, at.Gone);
        view->Self().Destroy();
    }
}

}  // namespace
}  // namespace Code
