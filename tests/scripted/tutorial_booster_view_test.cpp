#include "scripted/tutorials/tutorial_booster_view.h"

#include <gmock/gmock.h>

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

// A showing that leaves a term out keeps what the label said: the claim button still says what it does.
TEST_F(TutorialBoosterViewTest, ALabelWithoutATermKeepsItsWords) {
    const auto view = Kit::View<TutorialBoosterView>(Root);
    view->Setup({}, "tutorial.hammer.title", "tutorial.hammer.description", "common.claim", {});
    const std::vector<std::string> first = Words(view->Self());
    ASSERT_THAT(first, testing::Contains(Localization::Translate("common.claim")));
    ASSERT_THAT(first, testing::Contains(Localization::Translate("tutorial.hammer.title")));

    view->Setup({}, "", "", "", {});
    EXPECT_EQ(Words(view->Self()), first);
}

}  // namespace
}  // namespace Code
