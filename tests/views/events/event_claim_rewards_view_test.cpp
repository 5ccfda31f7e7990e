#include "views/events/event_claim_rewards_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/localization.h"
#include "events/common/common_event_data.h"
#include "support/ui_test.h"

namespace Code {
namespace {

using EventClaimRewardsViewTest = UiTest;

bool ShowsText(const EventClaimRewardsView& view, std::string_view text) {
    const List<Handle<Label>> labels = view.Self().GetAllInChildren<Label>();
    return std::ranges::any_of(labels, [&](const Handle<Label>& label) { return label->Text() == text; });
}

// The title names the ended event in the language chosen while the window shows, and a later event without a title
// leaves it as it was.
TEST_F(EventClaimRewardsViewTest, TheTitleFollowsTheLanguageAndAnUntitledEventKeepsIt) {
    Localization::AddTerms("en", {{"event.ended", "{0} has ended"}, {"reef.title", "Coral Reef"}});
    Localization::AddTerms("de", {{"event.ended", "{0} ist vorbei"}, {"reef.title", "Korallenriff"}});
    EventClaimRewardsView& view = Template<EventClaimRewardsView>::Default().Instantiate(Root);
    CommonEventData reef;
    reef.TitleTerm = "reef.title";
    view.Setup(reef, {});
    EXPECT_TRUE(ShowsText(view, "Coral Reef has ended"));

    Localization::SetLanguage("German");
    EXPECT_TRUE(ShowsText(view, "Korallenriff ist vorbei"));
    view.Setup(CommonEventData{}, {});
    EXPECT_TRUE(ShowsText(view, "Korallenriff ist vorbei"));
    Localization::SetLanguage("English");
}

}  // namespace
}  // namespace Code
